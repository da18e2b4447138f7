// SPDX-License-Identifier: MIT
#include "windows/PersonTextEdit.h"

#include "base/Cp932.h"

PersonTextEdit::PersonTextEdit(QWidget* parent) : QLineEdit(parent) {}

void PersonTextEdit::SetText(const std::string& bytes)
{
    given_ = bytes;
    givenShown_ = Cp932ToQString(bytes);
    setText(givenShown_);
}

std::string PersonTextEdit::CheckedText(EntryField field) const
{
    // The given bytes came from the data file or an earlier entry, so they fit a line as they
    // are; only the user's own typing is checked.
    if (Untouched())
        return given_;
    return EntryFieldBytes(text(), field);
}

std::string PersonTextEdit::TextForComparison() const
{
    return Untouched() ? given_ : Cp932FromQStringLossy(text());
}

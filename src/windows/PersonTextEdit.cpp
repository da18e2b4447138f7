// SPDX-License-Identifier: MIT
#include "windows/PersonTextEdit.h"

#include "base/Cp932.h"

PersonTextEdit::PersonTextEdit(QWidget* parent) : QLineEdit(parent) {}

void PersonTextEdit::setBytes(const std::string& bytes)
{
    given_ = bytes;
    givenShown_ = cp932ToQString(bytes);
    setText(givenShown_);
}

std::string PersonTextEdit::checkedText(EntryField field) const
{
    // The given bytes came from the data file or an earlier entry, so they fit a line as they
    // are; only the user's own typing is checked.
    if (untouched())
        return given_;
    return entryFieldBytes(text(), field);
}

std::string PersonTextEdit::textForComparison() const
{
    return untouched() ? given_ : cp932FromQStringLossy(text());
}

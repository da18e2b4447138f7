// SPDX-License-Identifier: MIT
#pragma once

#include <string>

#include <QLineEdit>

#include "model/EntryValidation.h"

// A one-line edit for a CP932 text. It remembers the bytes it was given: as long as the shown
// text is still what those bytes decode to, the same bytes come back. A name read from the data
// file thus goes back byte for byte, also where CP932 has two codes for one character or the
// file holds bytes that are not CP932 at all.
class PersonTextEdit : public QLineEdit {
    Q_OBJECT
public:
    explicit PersonTextEdit(QWidget* parent);

    void setBytes(const std::string& bytes);

    // The bytes to store. A typed text is refused (EncodingError) for a control character or a
    // character that CP932 cannot hold; `field` names the edit in the message. Untouched, the
    // given bytes come back as they are, control characters the data file held included.
    std::string checkedText(EntryField field) const;

    // The bytes for comparison only: never refuses (a character without a CP932 code becomes
    // '?').
    std::string textForComparison() const;

private:
    bool untouched() const { return text() == givenShown_; }

    std::string given_;
    QString givenShown_;
};

// SPDX-License-Identifier: MIT
#pragma once

#include <string>

#include <QDate>
#include <QDateEdit>
#include <QLineEdit>

#include "base/DateTime.h"
#include "model/EntryValidation.h"

// A one-line edit for a CP932 text. It remembers the bytes it was given: as long as the shown
// text is still what those bytes decode to, the same bytes come back. A name read from the data
// file thus goes back byte for byte, also where CP932 has two codes for one character or the
// file holds bytes that are not CP932 at all.
class PersonTextEdit : public QLineEdit {
    Q_OBJECT
public:
    explicit PersonTextEdit(QWidget* parent);

    void SetText(const std::string& bytes);

    // The bytes to store. A typed text is refused (EncodingError) for a control character or a
    // character that CP932 cannot hold; `field` names the edit in the message. Untouched, the
    // given bytes come back as they are, control characters the data file held included.
    std::string CheckedText(EntryField field) const;

    // The bytes for comparison only: never refuses (a character without a CP932 code becomes
    // '?').
    std::string TextForComparison() const;

private:
    bool Untouched() const { return text() == givenShown_; }

    std::string given_;
    QString givenShown_;
};

// The date picker: whole days from 1 January 1 to 31 December 9999, shown as a Japanese long
// date and edited field by field or in the drop-down calendar; typed text is never parsed as a
// whole.
class DatePicker : public QDateEdit {
    Q_OBJECT
public:
    explicit DatePicker(QWidget* parent);
    ~DatePicker() override;

    // The date as a whole number of days; a time of day in `value` is dropped.
    DayNumber Date() const;
    void SetDate(DayNumber value);

protected:
    // One tab stop for the whole date: Tab and Shift+Tab go on to the next or previous control,
    // and the left and right cursor keys go from one part of the date to the next.
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
};

// Exact conversions between the two date types for the years 1 to 9999.
QDate qDateOf(DayNumber value);
DayNumber dayNumberFromQDate(const QDate& date);

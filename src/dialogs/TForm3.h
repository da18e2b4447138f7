// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <string>

#include <QDate>
#include <QDateEdit>
#include <QLineEdit>

#include "dialogs/EntryValidation.h"
#include "framework/DateTime.h"
#include "framework/Form.h"

class QPushButton;
class TLabel;

// A one-line edit for a CP932 text. It remembers the bytes it was given: as long as the shown
// text is still what those bytes decode to, the same bytes come back. A name read from the data
// file thus goes back byte for byte, also where CP932 has two codes for one character or the
// file holds bytes that are not CP932 at all.
class TEdit : public QLineEdit {
    Q_OBJECT
public:
    explicit TEdit(QWidget* parent);

    void SetText(const std::string& bytes);

    // The bytes to store. A typed text is refused (EEncodingError) for a control character or a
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
class TDatePicker : public QDateEdit {
    Q_OBJECT
public:
    explicit TDatePicker(QWidget* parent);
    ~TDatePicker() override;

    // The date as a whole number of days; a time of day in `value` is dropped.
    TDateTime Date() const;
    void SetDate(TDateTime value);

protected:
    // One tab stop for the whole date: Tab and Shift+Tab go on to the next or previous control,
    // and the left and right cursor keys go from one part of the date to the next.
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
};

// Exact conversions between the two date types for the years 1 to 9999.
QDate QDateFromDateTime(TDateTime value);
TDateTime DateTimeFromQDate(const QDate& date);

// The person entry: filled and shown by the list's choose and new commands; "決 定" stores the
// entry when the table has changes and makes it the current person, "中 止" goes back to the
// list.
class TForm3 : public TForm {
    Q_OBJECT
public:
    TForm3();

    TLabel* Label1;
    TLabel* Label2;
    TLabel* Label3;
    TEdit* Edit1;                 // name
    TDatePicker* DateTimePicker1; // birthday
    TEdit* Edit2;                 // Class
    QPushButton* Button1;         // 決 定
    QPushButton* Button2;         // 中 止

    // The controls as the opener filled them: "決 定" stores only what differs from them (or
    // everything once the table has changed). Going to another window and back keeps them, so
    // what was typed before still counts.
    std::string OrigName;
    TDateTime OrigDate = 0.0;
    std::string OrigClass;

    // The record the dialog edits (its Serial), set by the list's choose command. The list may
    // delete, sort or move records while the dialog is open; "決 定" looks the record up again.
    uint64_t EditedSerial = 0;

    // Event handlers.
    void FormActivate();
    void FormKeyDown(uint16_t& key);
    void Button1Click();
    void Button2Click();

    // Brings the record at `row` to the top of the table, one exchange at a time, keeping the
    // order of the records it passes.
    void MoveToTop(int row);

    // The snapshot of the controls, taken by the opener once it has filled them.
    void TakeSnapshot();
};

extern TForm3* Form3;

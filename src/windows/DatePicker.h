// SPDX-License-Identifier: MIT
#pragma once

#include <QDateEdit>

// The date picker: whole days from 1 January 1 to 31 December 9999, shown as a Japanese long
// date and edited field by field or in the drop-down calendar; typed text is never parsed as a
// whole.
class DatePicker : public QDateEdit {
    Q_OBJECT
public:
    explicit DatePicker(QWidget* parent);
    ~DatePicker() override;

protected:
    // One tab stop for the whole date: Tab and Shift+Tab go on to the next or previous control,
    // and the left and right cursor keys go from one part of the date to the next.
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
};

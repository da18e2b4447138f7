// SPDX-License-Identifier: MIT
#include "windows/EntryFields.h"

#include <algorithm>

#include <QCalendarWidget>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLocale>

#include "base/Cp932.h"
#include "base/Translation.h"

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

DatePicker::DatePicker(QWidget* parent) : QDateEdit(parent)
{
    setDateRange(QDate(1, 1, 1), QDate(9999, 12, 31));
    // The same order of year, month and day in either language, so that the arrow keys walk
    // the parts alike; English writes them the international way.
    if (currentLanguage() == Language::English) {
        setLocale(QLocale(QLocale::English, QLocale::UnitedStates));
        setDisplayFormat(QStringLiteral("yyyy-MM-dd"));
    } else {
        setLocale(QLocale(QLocale::Japanese, QLocale::Japan));
        setDisplayFormat(QString::fromUtf8("yyyy年M月d日"));
    }
    setCalendarPopup(true);
    setKeyboardTracking(true);
}

DatePicker::~DatePicker()
{
    // A date typed into the drop-down calendar keeps a helper alive until Escape or Enter ends
    // the typing, and the calendar does not free it when destroyed: end the typing first. The
    // calendar exists only once it has been opened; without typing, Escape changes nothing.
    auto* calendar = findChild<QCalendarWidget*>();
    if (calendar && calendar->focusProxy()) {
        QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QCoreApplication::sendEvent(calendar->focusProxy(), &escape);
    }
}

bool DatePicker::event(QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        const bool tab = key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab;
        if (tab && !(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
            const bool forward =
                key->key() == Qt::Key_Tab && !(key->modifiers() & Qt::ShiftModifier);
            // The window's focus chain, not the date's own parts.
            QWidget::focusNextPrevChild(forward);
            return true;
        }
    }
    return QDateEdit::event(event);
}

void DatePicker::keyPressEvent(QKeyEvent* event)
{
    const bool left = event->key() == Qt::Key_Left;
    const bool right = event->key() == Qt::Key_Right;
    const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
    if ((left || right) && modifiers == Qt::NoModifier && sectionCount() > 0) {
        const int index =
            std::clamp(currentSectionIndex() + (right ? 1 : -1), 0, sectionCount() - 1);
        setCurrentSectionIndex(index);
        setSelectedSection(sectionAt(index));
        event->accept();
        return;
    }
    QDateEdit::keyPressEvent(event);
}

DayNumber DatePicker::Date() const
{
    return dayNumberFromQDate(date());
}

void DatePicker::SetDate(DayNumber value)
{
    setDate(qDateOf(value));
}

QDate qDateOf(DayNumber value)
{
    const DateParts parts = datePartsOf(value);
    return QDate(parts.year, parts.month, parts.day);
}

DayNumber dayNumberFromQDate(const QDate& date)
{
    return dayNumberOf(date.year(), date.month(), date.day());
}

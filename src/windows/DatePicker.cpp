// SPDX-License-Identifier: MIT
#include "windows/DatePicker.h"

#include <algorithm>

#include <QCalendarWidget>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLocale>

#include "base/DayCount.h"
#include "base/Translation.h"

DatePicker::DatePicker(QWidget* parent) : QDateEdit(parent)
{
    setDateRange(firstCalendarDate(), lastCalendarDate());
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

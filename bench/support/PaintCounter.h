// SPDX-License-Identifier: MIT
#pragma once

#include <QApplication>
#include <QEvent>
#include <QObject>
#include <QWidget>

// Counts the paint events of one widget, so a benchmark can time an action through to the
// repaint it causes.
class PaintCounter : public QObject {
public:
    explicit PaintCounter(QWidget* widget) : widget_(widget) { widget->installEventFilter(this); }
    ~PaintCounter() override { widget_->removeEventFilter(this); }

    int paints = 0;

    // Processes events until the widget has painted more than `seen` times; false when it
    // never does.
    bool WaitBeyond(int seen) const
    {
        for (int round = 0; round < 100000 && paints <= seen; ++round)
            QApplication::processEvents();
        return paints > seen;
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == widget_ && event->type() == QEvent::Paint)
            ++paints;
        return false;
    }

private:
    QWidget* widget_;
};

// Lets queued events (activation, deferred repaints) run.
inline void ProcessEvents()
{
    for (int i = 0; i < 5; ++i)
        QApplication::processEvents();
}

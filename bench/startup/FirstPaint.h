// SPDX-License-Identifier: MIT
#pragma once

// Shared by the start-up programs (the probe and the floor, which links Qt only) and the
// benchmark that starts them.
#include <cstdio>
#include <ctime>
#include <functional>

#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QTimer>

inline long long MonotonicNanoseconds()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec;
}

// Installed on the application, watches for the first paint event of the window `isWindow`
// picks out, then writes the monotonic clock (nanoseconds) to standard output and ends the
// process. The paint itself (and the flush of the window's backing store that follows it)
// completes before a zero timer started from inside it can fire.
class FirstPaint : public QObject {
public:
    explicit FirstPaint(std::function<bool(QObject*)> isWindow) : isWindow_(std::move(isWindow))
    {
        QCoreApplication::instance()->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (!seen_ && event->type() == QEvent::Paint && isWindow_(watched)) {
            seen_ = true;
            QTimer::singleShot(0, [] {
                std::printf("%lld\n", MonotonicNanoseconds());
                std::fflush(stdout);
                // Leaves the message loop without closing the windows (quit() would close them
                // and run the close handler): what is timed is the start, not the close.
                QCoreApplication::exit(0);
            });
        }
        return false;
    }

private:
    std::function<bool(QObject*)> isWindow_;
    bool seen_ = false;
};

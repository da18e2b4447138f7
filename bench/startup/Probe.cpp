// The real program as a user starts it, which ends right after its main window's first paint
// has completed and been handed to the window system. It writes the monotonic clock at that
// moment (nanoseconds) to standard output, so that the benchmark can tell the time to the first
// picture apart from the time the process takes to exit.
#include <cstdio>
#include <ctime>

#include <QApplication>
#include <QEvent>
#include <QTimer>

#include "app/Program.h"
#include "app/TForm1.h"

namespace {

long long MonotonicNanoseconds()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec;
}

// Watches the whole application for the main window's first paint event. The paint itself
// (and the flush of the window's backing store that follows it) completes before a zero timer
// started from inside it can fire.
class FirstPaint : public QObject {
protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (!seen_ && Form1 && watched == Form1 && event->type() == QEvent::Paint) {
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
    bool seen_ = false;
};

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Wendrel"));
    FirstPaint watcher;
    app.installEventFilter(&watcher);
    return RunProgram();
}

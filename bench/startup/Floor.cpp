// The yardstick of the start-up benchmark: the least a Qt Widgets program does to show a window
// of the main window's client size with one Japanese label in the program's label font (the
// same family substitution, 13 pixels, no antialiasing), ending right after the first paint.
// It writes the monotonic clock at that moment (nanoseconds) to standard output. It links Qt
// Widgets only, nothing of the program.
#include <cstdio>
#include <ctime>

#include <QApplication>
#include <QEvent>
#include <QFont>
#include <QLabel>
#include <QTimer>
#include <QWidget>

namespace {

long long MonotonicNanoseconds()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec;
}

class FirstPaint : public QObject {
public:
    explicit FirstPaint(QWidget* window) : window_(window) { window->installEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (!seen_ && watched == window_ && event->type() == QEvent::Paint) {
            seen_ = true;
            QTimer::singleShot(0, [] {
                std::printf("%lld\n", MonotonicNanoseconds());
                std::fflush(stdout);
                QCoreApplication::exit(0);
            });
        }
        return false;
    }

private:
    QWidget* window_;
    bool seen_ = false;
};

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    // The program's font: its designed family served by IPAPGothic.
    const QString family = QString::fromUtf8("ＭＳ Ｐゴシック");
    QFont::insertSubstitutions(family,
                               {QStringLiteral("IPAPGothic"), QString::fromUtf8("IPA Pゴシック")});
    QFont font(family);
    font.setPixelSize(13);
    font.setStyleStrategy(QFont::NoAntialias);
    font.setHintingPreference(QFont::PreferFullHinting);

    QWidget window;
    window.setWindowTitle(QStringLiteral("Floor"));
    window.setFixedSize(472, 293);
    QLabel label(QString::fromUtf8("お誕生日 (満33歳) おめでとうございます。"), &window);
    label.setFont(font);
    label.move(0, 14);
    label.adjustSize();
    FirstPaint watcher(&window);
    window.show();
    return app.exec();
}

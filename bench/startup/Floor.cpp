// SPDX-License-Identifier: MIT
// The yardstick of the start-up benchmark: the least a Qt Widgets program does to show a window
// of the main window's client size with one Japanese label in the program's label font (the
// same family substitution, 13 pixels, no antialiasing), ending right after the first paint.
// It writes the monotonic clock at that moment (nanoseconds) to standard output. It links Qt
// Widgets only, nothing of the program.

#include <QApplication>
#include <QFont>
#include <QLabel>
#include <QWidget>

#include "FirstPaint.h"
#include "support/FloorFont.h"

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QFont font = floorLabelFont();
    font.setHintingPreference(QFont::PreferFullHinting);

    QWidget window;
    window.setWindowTitle(QStringLiteral("Floor"));
    window.setFixedSize(472, 293);
    QLabel label(QString::fromUtf8("お誕生日 (満33歳) おめでとうございます。"), &window);
    label.setFont(font);
    label.move(0, 14);
    label.adjustSize();
    FirstPaint watcher([&window](QObject* watched) { return watched == &window; });
    window.show();
    return app.exec();
}

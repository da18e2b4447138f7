// SPDX-License-Identifier: MIT
#include <cstdio>

#include <QApplication>
#include <QIcon>

#include "base/Translation.h"
#include "program/Program.h"

int main(int /*argc*/, char** argv)
{
    // Without any display there is nothing to show; say so instead of letting Qt abort.
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") &&
        qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        std::fprintf(stderr, "wendrel: no display found (DISPLAY is not set). Start it in a "
                             "desktop session, or under xvfb-run for a virtual display.\n");
        return 1;
    }
    // Arguments are the command line's (the `wendrel` dispatcher); none of them, Qt's own
    // options included, may change a text or the geometry of the windows.
    int qtArgc = 1;
    char* qtArgv[] = {argv[0], nullptr};
    QApplication app(qtArgc, qtArgv);
    QApplication::setApplicationName(QStringLiteral("Wendrel"));
    // The installed icon and desktop entry, so that the title bar, the task bar and Wayland
    // compositors show the program as the launcher does.
    QApplication::setDesktopFileName(QStringLiteral("org.wendrel.Wendrel"));
    QApplication::setWindowIcon(QIcon::fromTheme(QStringLiteral("org.wendrel.Wendrel")));
    // English for a desktop in English; everything else keeps the Japanese texts.
    useLanguage(preferredLanguage());
    return RunProgram();
}

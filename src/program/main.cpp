// SPDX-License-Identifier: MIT
#include <QApplication>
#include <QIcon>

#include "language/TerminalText.h"
#include "base/Translation.h"
#include "program/Program.h"
#include "program/QtMessages.h"

int main(int /*argc*/, char** argv)
{
    // English for a desktop in English; everything else keeps the Japanese texts. Before the
    // application, so that a display that cannot be reached is said in the user's language.
    const Language language = preferredLanguage();
    useLanguage(language);
    // Without any display there is nothing to show; say so instead of letting Qt abort.
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") &&
        qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        writeToStandardError(
            translateBeforeApplication(
                "QtMessages",
                "ディスプレイがありません (DISPLAY が設定されていません)。デスクトップの"
                "セッションで起動するか、仮想のディスプレイなら xvfb-run の下で起動して"
                "ください")
                .toStdString());
        return 1;
    }
    installQtMessageHandler();
    // Arguments are the command line's (the `wendrel` dispatcher); none of them, Qt's own
    // options included, may change a text or the geometry of the windows.
    int qtArgc = 1;
    char* qtArgv[] = {argv[0], nullptr};
    QApplication app(qtArgc, qtArgv);
    qtStartedUp();
    QApplication::setApplicationName(QStringLiteral("Wendrel"));
    // The installed icon and desktop entry, so that the title bar, the task bar and Wayland
    // compositors show the program as the launcher does.
    QApplication::setDesktopFileName(QStringLiteral("org.wendrel.Wendrel"));
    QApplication::setWindowIcon(QIcon::fromTheme(QStringLiteral("org.wendrel.Wendrel")));
    // Again, now for the application's tr() too.
    useLanguage(language);
    return runProgram();
}

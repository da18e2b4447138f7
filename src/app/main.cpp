#include <cstdio>

#include <QApplication>

#include "app/Program.h"

int main(int argc, char** argv)
{
    // Without any display there is nothing to show; say so instead of letting Qt abort.
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") &&
        qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        std::fprintf(stderr, "wendrel: no display found (DISPLAY is not set). Start it in a "
                             "desktop session, or under xvfb-run for a virtual display.\n");
        return 1;
    }
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Wendrel"));
    return RunProgram();
}

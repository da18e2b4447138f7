// SPDX-License-Identifier: MIT
// `wendrel-chart`: `wendrel chart`, started by `wendrel` for that command alone. It draws the
// main window's month chart into a PNG picture or the printed page's PDF, on Qt's offscreen
// platform: no display is needed and no window appears anywhere. The person, the day and the
// output file are the command line's (cli/CommandLine), so they behave as for the other
// commands; this program only adds the drawing.
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <string>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFontDatabase>

#include "language/TerminalText.h"
#include "base/Translation.h"
#include "arguments/Arguments.h"
#include "cli/CommandLine.h"
#include "arguments/CommandLineError.h"
#include "framework/CaptionLabel.h"
#include "framework/ApplicationSetup.h"
#include "framework/Printing.h"
#include "framework/UserDialogs.h"
#include "model/CurrentPerson.h"
#include "model/SelectedDate.h"
#include "windows/ChartPicture.h"
#include "windows/MainWindow.h"

namespace {

// Whatever the environment says, the picture is the offscreen platform's at the scale asked
// for: the variables that would change the platform or the scale are replaced or dropped.
void useOffscreenPlatform(int scale)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_SCALE_FACTOR", QByteArray::number(scale));
    for (const char* name :
         {"QT_SCREEN_SCALE_FACTORS", "QT_ENABLE_HIGHDPI_SCALING", "QT_AUTO_SCREEN_SCALE_FACTOR",
          "QT_SCALE_FACTOR_ROUNDING_POLICY", "QT_USE_PHYSICAL_DPI", "QT_FONT_DPI",
          "QT_DEVICE_PIXEL_RATIO", "QT_QPA_PLATFORMTHEME", "QT_STYLE_OVERRIDE",
          // Qt's remarks are dropped (keepOnlyFatalMessages): made fatal, they would end the
          // command silently over a remark that is no concern of its user (a missing
          // XDG_RUNTIME_DIR, a substituted font).
          "QT_FATAL_WARNINGS", "QT_FATAL_CRITICALS"})
        qunsetenv(name);
}

// Standard error holds the command's one line: Qt's own remarks (a missing XDG_RUNTIME_DIR, a
// font it substitutes) are no concern of the user of a command line and are dropped.
void keepOnlyFatalMessages(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    if (type == QtFatalMsg)
        writeToStandardError(message.toStdString());
}

// Qt wants a runtime folder of the user's own (XDG_RUNTIME_DIR, mode 0700); without one it
// remarks on it and makes $TMPDIR/runtime-$USER, which stays. A command started from a script
// or over ssh often has none: it gets a private one for its run, removed again at the end.
class PrivateRuntimeFolder {
public:
    PrivateRuntimeFolder()
    {
        const QByteArray given = qgetenv("XDG_RUNTIME_DIR");
        struct stat status {};
        if (!given.isEmpty() && ::stat(given.constData(), &status) == 0 &&
            S_ISDIR(status.st_mode) && status.st_uid == ::geteuid() &&
            (status.st_mode & 0777) == 0700)
            return;
        QByteArray base = qgetenv("TMPDIR");
        if (base.isEmpty())
            base = "/tmp";
        QByteArray pattern = base + "/wendrel-chart-XXXXXX";
        if (::mkdtemp(pattern.data()) == nullptr)
            return;
        path_ = pattern;
        qputenv("XDG_RUNTIME_DIR", path_);
    }
    ~PrivateRuntimeFolder()
    {
        if (path_.isEmpty())
            return;
        QDir(QFile::decodeName(path_)).removeRecursively();
        ::rmdir(path_.constData());
    }
    PrivateRuntimeFolder(const PrivateRuntimeFolder&) = delete;
    PrivateRuntimeFolder& operator=(const PrivateRuntimeFolder&) = delete;

private:
    QByteArray path_;
};

// Fontconfig tells of a configuration it cannot read (a malformed FONTCONFIG_FILE) on standard
// error itself, when the fonts are first looked up, and goes on with its defaults. Standard
// error holds the command's one line, so the fonts are looked up here, once, with standard
// error led to nowhere.
void loadFontsQuietly()
{
    std::fflush(stderr);
    const int saved = ::dup(STDERR_FILENO);
    const int nowhere = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
    const bool quiet = saved >= 0 && nowhere >= 0 && ::dup2(nowhere, STDERR_FILENO) >= 0;
    if (nowhere >= 0)
        ::close(nowhere);
    QFontDatabase::families();
    if (saved >= 0) {
        if (quiet) {
            std::fflush(stderr);
            ::dup2(saved, STDERR_FILENO);
        }
        ::close(saved);
    }
}

std::string bytes(const QByteArray& data)
{
    return std::string(data.constData(), size_t(data.size()));
}

std::string makeChart(const ChartRequest& request)
{
    UserDialogs dialogs;
    CurrentPerson person;
    person.set(request.person.nameCp932, request.person.birth, 1);
    SelectedDate date;
    date.selectDay(request.day);
    MainWindow window(dialogs, person, date);
    // Shown as the program shows it, but to no screen: the show path draws the texts and the
    // chart as the user sees them.
    window.setAttribute(Qt::WA_DontShowOnScreen);
    window.show();
    QCoreApplication::processEvents();
    // After the activation, which writes the person's texts again.
    if (!request.fromList)
        window.findChild<CaptionLabel*>(QStringLiteral("personNameLabel"))->setCaption(QString());

    const QByteArray data =
        chartPicture(window, request.pdf ? PictureFormat::Pdf : PictureFormat::Png);
    window.hide();
    if (data.isEmpty())
        throw CommandLineError(
            (request.pdf ? QCoreApplication::translate("ChartCommand", "PDF を作成できません")
                         : QCoreApplication::translate("ChartCommand", "PNG を作成できません"))
                .toStdString(),
            ExitWriteFailed);
    return bytes(data);
}

} // namespace

int main(int argc, char** argv)
{
    std::ios::sync_with_stdio(false);
    const std::vector<std::string> args(argv + 1, argv + argc);
    // The scale must be known before Qt starts; a command line that does not parse is reported
    // by runCommandLine below, as for any other command.
    int scale = 1;
    try {
        scale = parseArguments(args).scale;
    } catch (const CommandLineError&) {
    }
    useOffscreenPlatform(scale);
    // Goes after the application.
    const PrivateRuntimeFolder runtimeFolder;
    qInstallMessageHandler(keepOnlyFatalMessages);
    // None of the arguments are Qt's.
    int qtArgc = 1;
    char* qtArgv[] = {argv[0], nullptr};
    QApplication app(qtArgc, qtArgv);
    QApplication::setApplicationName(QStringLiteral("Wendrel"));
    // The fonts the window program finds.
    setUpApplication();
    loadFontsQuietly();
    // The chart's texts follow the language, as the window's do.
    useLanguage(preferredLanguage());
    return runCommandLine(args, std::cout, std::cerr, makeChart);
}

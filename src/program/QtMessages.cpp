// SPDX-License-Identifier: MIT
#include "program/QtMessages.h"

#include <cstdlib>
#include <utility>

#include <QRegularExpression>
#include <QStringList>

#include "language/TerminalText.h"
#include "base/Translation.h"

namespace {

struct StartState {
    bool starting = true;
    QStringList held;
    // The platform plugin Qt named last, and whether it was missing (rather than found and
    // failing to connect).
    QString platform;
    bool pluginMissing = false;
    // Qt's X platform said it could not connect to the X server.
    bool xConnectionFailed = false;
};

StartState& state()
{
    static StartState instance;
    return instance;
}

void writeQtLine(const QString& line)
{
    // Qt's lines keep their own form ("qt.qpa.xcb: ..."); only their control characters go.
    writeToStandardError(line.toStdString(), "");
}

// The first platform of QT_QPA_PLATFORM ("wayland;xcb", "xcb:option"), else the X server of
// Qt's default: what Qt tries when none of its messages named a plugin.
QString platformFromEnvironment()
{
    const QString wanted = qEnvironmentVariable("QT_QPA_PLATFORM");
    const QString first = wanted.section(QLatin1Char(';'), 0, 0).section(QLatin1Char(':'), 0, 0);
    return first.trimmed().isEmpty() ? QStringLiteral("xcb") : first.trimmed();
}

void notePlatform(const QString& message)
{
    if (message.contains(QLatin1String("could not connect to display")))
        state().xConnectionFailed = true;
    static const QRegularExpression plugin(QStringLiteral("Qt platform plugin \"([^\"]*)\""));
    const QRegularExpressionMatch match = plugin.match(message);
    if (!match.hasMatch())
        return;
    state().platform = match.captured(1);
    state().pluginMissing = message.contains(QLatin1String("Could not find"));
}

QString platformTried()
{
    const StartState& s = state();
    return s.platform.isEmpty() ? platformFromEnvironment() : s.platform;
}

// Whether the one line says all: the plugin is missing, or its display cannot be reached. A
// plugin that was found and failed for another reason (a library it needs, a device) has Qt's
// own lines before it, which say why; so has a start asked to tell of the plugins it tries.
bool lineSaysAll()
{
    if (qEnvironmentVariableIsSet("QT_DEBUG_PLUGINS"))
        return false;
    const StartState& s = state();
    const QString platform = platformTried();
    return s.pluginMissing || platform.startsWith(QLatin1String("wayland")) ||
           (platform == QLatin1String("xcb") && s.xConnectionFailed);
}

QString displayLine()
{
    const StartState& s = state();
    const QString platform = platformTried();
    if (s.pluginMissing)
        return translateBeforeApplication("QtMessages",
                                          "表示に使う Qt のプラットフォーム「%1」が見つかりません"
                                          "。QT_QPA_PLATFORM を確かめてください")
            .arg(platform);
    QString display;
    if (platform == QLatin1String("xcb") && s.xConnectionFailed)
        display = qEnvironmentVariable("DISPLAY");
    else if (platform.startsWith(QLatin1String("wayland")))
        display = qEnvironmentVariable("WAYLAND_DISPLAY", QStringLiteral("wayland-0"));
    else
        return translateBeforeApplication("QtMessages",
                                          "表示に使う Qt のプラットフォーム「%1」を使えません")
            .arg(platform);
    return translateBeforeApplication("QtMessages", "ディスプレイ %1 に接続できません")
        .arg(display);
}

void handleMessage(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    StartState& s = state();
    // Where the environment makes warnings fatal, Qt ends right after this one: it is said now.
    const bool endsNow =
        (type == QtWarningMsg && qEnvironmentVariableIsSet("QT_FATAL_WARNINGS")) ||
        (type == QtCriticalMsg && (qEnvironmentVariableIsSet("QT_FATAL_WARNINGS") ||
                                   qEnvironmentVariableIsSet("QT_FATAL_CRITICALS")));
    if (!s.starting || endsNow) {
        writeQtLine(qFormatLogMessage(type, context, message));
        return;
    }
    notePlatform(message);
    if (type == QtFatalMsg) {
        // Nothing is loaded yet, so nothing is lost.
        if (!lineSaysAll())
            for (const QString& line : std::as_const(s.held))
                writeQtLine(line);
        writeToStandardError(displayLine().toStdString());
        std::_Exit(1);
    }
    s.held << qFormatLogMessage(type, context, message);
}

} // namespace

void installQtMessageHandler()
{
    qInstallMessageHandler(handleMessage);
}

void qtStartedUp()
{
    StartState& s = state();
    s.starting = false;
    for (const QString& line : std::as_const(s.held))
        writeQtLine(line);
    s.held.clear();
}

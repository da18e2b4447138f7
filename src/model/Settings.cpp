// SPDX-License-Identifier: MIT
#include "model/Settings.h"

#include <unistd.h>

#include <QCoreApplication>

#include "base/AtomicFile.h"
#include "base/Exceptions.h"
#include "base/IniFile.h"
#include "base/ProcessLocks.h"
#include "base/Translation.h"
#include "model/SettingsPath.h"

// Carries the options and the window's place between the settings file and this object, opening
// the file anew for each load and save. Loading fills the public option fields but hands the
// position back, and saving takes the position from its caller. Both share toldNotUsable_, so an
// unusable file brings at most one notice per object.
Settings::Settings(Tell tell) : tell_(std::move(tell)) {}

WindowPosition Settings::load()
{
    {
        // A settings file that a kill kept from taking its name holds at most the values of
        // one close, beside a settings file that is whole: nothing worth a word to the user,
        // and putting it in place could undo a later save of another run. It goes. The lock
        // keeps another run's save in progress from being taken for one; it is taken only when
        // there is something to look at, since a lock file costs a flush to the disk and
        // nearly every start finds nothing.
        const QByteArray path = settingsFileNativePath();
        if (!leftoverTemporaries(path).empty()) {
            const SaveLock lock(path);
            if (lock.acquired())
                for (const QByteArray& leftover : leftoverTemporaries(path))
                    ::unlink(leftover.constData());
        }
    }
    const IniFile ini(settingsFileNativePath());
    if (const QString reason = ini.notUsableReason(); !reason.isEmpty() && !toldNotUsable_) {
        toldNotUsable_ = true;
        if (tell_)
            tell_(QCoreApplication::translate("Settings",
                                              "設定ファイル %1 を読み込めません: %2。\n"
                                              "ファイルはそのまま残します。設定は既定の値で始まり、"
                                              "終了するときにも保存しません。")
                      .arg(ini.fileName(), reason));
    }
    WindowPosition position;
    position.left = ini.readInteger(SettingsSection, SettingsKeyLeft, DefaultLeft);
    position.top = ini.readInteger(SettingsSection, SettingsKeyTop, DefaultTop);
    saveOnClose = ini.readBool(SettingsSection, SettingsKeySaveOption, DefaultSaveOption);
    newPersonsFirst = ini.readBool(SettingsSection, SettingsKeyPosition, DefaultNewFirst);
    markCriticalDays =
        ini.readBool(SettingsSection, SettingsKeyMarkCriticalDays, DefaultMarkCriticalDays);
    return position;
}

void Settings::save(const WindowPosition& position)
{
    writeKeys([&](IniFile& ini) {
        if (saveOnClose) {
            ini.writeInteger(SettingsSection, SettingsKeyLeft, position.left);
            ini.writeInteger(SettingsSection, SettingsKeyTop, position.top);
            ini.writeBool(SettingsSection, SettingsKeyPosition, newPersonsFirst);
        }
        ini.writeBool(SettingsSection, SettingsKeySaveOption, saveOnClose);
    });
}

void Settings::setMarkCriticalDays(bool mark)
{
    markCriticalDays = mark;
    writeKeys(
        [&](IniFile& ini) { ini.writeBool(SettingsSection, SettingsKeyMarkCriticalDays, mark); });
}

void Settings::writeKeys(const std::function<void(IniFile&)>& write)
{
    // Runs in other folders share the settings file; each one's keys are read and written
    // whole, never mixed with another's.
    const SaveLock lock(settingsFileNativePath());
    IniFile ini(settingsFileNativePath());
    try {
        write(ini);
    } catch (const IniFileNotUsable& error) {
        // Nothing the user could do at this close would let the file be written as it is, so
        // the close is not held up; the file stays as it was.
        if (toldNotUsable_)
            return;
        toldNotUsable_ = true;
        if (tell_)
            tell_(QCoreApplication::translate("Settings",
                                              "設定ファイル %1 に設定を保存しませんでした: %2。\n"
                                              "ファイルは元のまま残っています。")
                      .arg(ini.fileName(), error.reason()));
    }
}

// SPDX-License-Identifier: MIT
#include "model/Settings.h"

#include "base/Exceptions.h"
#include "base/IniFile.h"
#include "model/SettingsPath.h"

Settings::Settings(Tell tell) : tell_(std::move(tell)) {}

WindowPosition Settings::load()
{
    const IniFile ini(SettingsFileNativePath());
    if (const QString reason = ini.NotUsableReason(); !reason.isEmpty() && !toldNotUsable_) {
        toldNotUsable_ = true;
        if (tell_)
            tell_(QString::fromUtf8("設定ファイル ") + ini.FileName() +
                  QString::fromUtf8(" を読み込めません: ") + reason +
                  QString::fromUtf8("。\nファイルはそのまま残します。設定は既定の値で始まり、"
                                    "終了するときにも保存しません。"));
    }
    WindowPosition position;
    position.left = ini.ReadInteger(SettingsSection, SettingsKeyLeft, DefaultLeft);
    position.top = ini.ReadInteger(SettingsSection, SettingsKeyTop, DefaultTop);
    saveOnClose = ini.ReadBool(SettingsSection, SettingsKeySaveOption, DefaultSaveOption);
    newPersonsFirst = ini.ReadBool(SettingsSection, SettingsKeyPosition, DefaultNewFirst);
    return position;
}

void Settings::save(const WindowPosition& position)
{
    IniFile ini(SettingsFileNativePath());
    try {
        if (saveOnClose) {
            ini.WriteInteger(SettingsSection, SettingsKeyLeft, position.left);
            ini.WriteInteger(SettingsSection, SettingsKeyTop, position.top);
            ini.WriteBool(SettingsSection, SettingsKeyPosition, newPersonsFirst);
        }
        ini.WriteBool(SettingsSection, SettingsKeySaveOption, saveOnClose);
    } catch (const IniFileNotUsable& error) {
        // Nothing the user could do at this close would let the file be written as it is, so
        // the close is not held up; the file stays as it was.
        if (toldNotUsable_)
            return;
        toldNotUsable_ = true;
        if (tell_)
            tell_(QString::fromUtf8("設定ファイル ") + ini.FileName() +
                  QString::fromUtf8(" に設定を保存しませんでした: ") + error.Reason() +
                  QString::fromUtf8("。\nファイルは元のまま残っています。"));
    }
}

// SPDX-License-Identifier: MIT
#include "model/Settings.h"

#include "base/IniFile.h"
#include "model/SettingsPath.h"

WindowPosition Settings::load()
{
    const TIniFile ini(SettingsFileNativePath());
    WindowPosition position;
    position.left = ini.ReadInteger(SettingsSection, SettingsKeyLeft, DefaultLeft);
    position.top = ini.ReadInteger(SettingsSection, SettingsKeyTop, DefaultTop);
    saveOnClose = ini.ReadBool(SettingsSection, SettingsKeySaveOption, DefaultSaveOption);
    newPersonsFirst = ini.ReadBool(SettingsSection, SettingsKeyPosition, DefaultNewFirst);
    return position;
}

void Settings::save(const WindowPosition& position) const
{
    TIniFile ini(SettingsFileNativePath());
    if (saveOnClose) {
        ini.WriteInteger(SettingsSection, SettingsKeyLeft, position.left);
        ini.WriteInteger(SettingsSection, SettingsKeyTop, position.top);
        ini.WriteBool(SettingsSection, SettingsKeyPosition, newPersonsFirst);
    }
    ini.WriteBool(SettingsSection, SettingsKeySaveOption, saveOnClose);
}

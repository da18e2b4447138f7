// The main window's position and the two options, kept in the settings file between runs.
#include "app/TForm1.h"
#include "framework/IniFile.h"
#include "settings/SettingsPath.h"

void TForm1::LoadSettings()
{
    const TIniFile ini(SettingsFilePath());
    const int left = ini.ReadInteger(SettingsSection, SettingsKeyLeft, DefaultLeft);
    const int top = ini.ReadInteger(SettingsSection, SettingsKeyTop, DefaultTop);
    move(left, top);
    SaveOption = ini.ReadBool(SettingsSection, SettingsKeySaveOption, DefaultSaveOption) ? 1 : 0;
    NewFirst = ini.ReadBool(SettingsSection, SettingsKeyPosition, DefaultNewFirst) ? 1 : 0;
}

void TForm1::SaveSettings()
{
    TIniFile ini(SettingsFilePath());
    if (SaveOption == 1) {
        ini.WriteInteger(SettingsSection, SettingsKeyLeft, Left());
        ini.WriteInteger(SettingsSection, SettingsKeyTop, Top());
        ini.WriteBool(SettingsSection, SettingsKeyPosition, NewFirst != 0);
    }
    ini.WriteBool(SettingsSection, SettingsKeySaveOption, SaveOption != 0);
}

// SPDX-License-Identifier: MIT
// The main window's position and the two options, kept in the settings file between runs.
#include "app/TForm1.h"
#include "framework/IniFile.h"
#include "framework/ScreenPlacement.h"
#include "settings/SettingsPath.h"

void TForm1::LoadSettings()
{
    const TIniFile ini(SettingsFileNativePath());
    const int left = ini.ReadInteger(SettingsSection, SettingsKeyLeft, DefaultLeft);
    const int top = ini.ReadInteger(SettingsSection, SettingsKeyTop, DefaultTop);
    // A position saved on a larger screen, or one that has gone, would leave the buttons out
    // of reach; the window comes as near to it as the current screen allows.
    MoveOnScreen(this, left, top);
    SaveOption = ini.ReadBool(SettingsSection, SettingsKeySaveOption, DefaultSaveOption) ? 1 : 0;
    NewFirst = ini.ReadBool(SettingsSection, SettingsKeyPosition, DefaultNewFirst) ? 1 : 0;
}

void TForm1::SaveSettings()
{
    // Each write replaces the file on its own; a failing one ends the close there, with the
    // keys before it written.
    TIniFile ini(SettingsFileNativePath());
    if (SaveOption == 1) {
        ini.WriteInteger(SettingsSection, SettingsKeyLeft, Left());
        ini.WriteInteger(SettingsSection, SettingsKeyTop, Top());
        ini.WriteBool(SettingsSection, SettingsKeyPosition, NewFirst != 0);
    }
    ini.WriteBool(SettingsSection, SettingsKeySaveOption, SaveOption != 0);
}

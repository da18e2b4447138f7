// The main window's position and the two options, kept in the settings file between runs.
#include <algorithm>

#include "app/TForm1.h"
#include "framework/IniFile.h"
#include "settings/SettingsPath.h"

namespace {

// The file may hold any 32-bit number. Window systems keep positions in 16 bits, and the
// windows place each other at offsets from the main window, so a position outside that range
// would overflow there; it is brought to the nearest edge of the range instead. Any position
// inside it is used as read, on screen or not.
constexpr int32_t MinPosition = -32768;
constexpr int32_t MaxPosition = 32767;

int32_t UsablePosition(int32_t value)
{
    return std::clamp(value, MinPosition, MaxPosition);
}

} // namespace

void TForm1::LoadSettings()
{
    const TIniFile ini(SettingsFilePath());
    const int left = ini.ReadInteger(SettingsSection, SettingsKeyLeft, DefaultLeft);
    const int top = ini.ReadInteger(SettingsSection, SettingsKeyTop, DefaultTop);
    move(UsablePosition(left), UsablePosition(top));
    SaveOption = ini.ReadBool(SettingsSection, SettingsKeySaveOption, DefaultSaveOption) ? 1 : 0;
    NewFirst = ini.ReadBool(SettingsSection, SettingsKeyPosition, DefaultNewFirst) ? 1 : 0;
}

void TForm1::SaveSettings()
{
    // Each write replaces the file on its own; a failing one ends the close there, with the
    // keys before it written.
    TIniFile ini(SettingsFilePath());
    if (SaveOption == 1) {
        ini.WriteInteger(SettingsSection, SettingsKeyLeft, Left());
        ini.WriteInteger(SettingsSection, SettingsKeyTop, Top());
        ini.WriteBool(SettingsSection, SettingsKeyPosition, NewFirst != 0);
    }
    ini.WriteBool(SettingsSection, SettingsKeySaveOption, SaveOption != 0);
}

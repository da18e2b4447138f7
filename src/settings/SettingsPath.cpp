#include "settings/SettingsPath.h"

#include <QDir>
#include <QStandardPaths>

const char* const SettingsSection = "Wendrel";
const char* const SettingsKeyLeft = "Left";
const char* const SettingsKeyTop = "Top";
const char* const SettingsKeySaveOption = "SaveOption";
const char* const SettingsKeyPosition = "Position";

QString SettingsFilePath()
{
    QString dir = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    // Never fall back to a path relative to the current directory.
    if (dir.isEmpty())
        dir = QDir::homePath() + QStringLiteral("/.config");
    return dir + QStringLiteral("/!Ostane.ini");
}

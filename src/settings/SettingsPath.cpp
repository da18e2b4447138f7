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
    // Never a path relative to the current directory: a relative XDG_CONFIG_HOME is invalid and
    // is ignored, as the base-directory rules say.
    if (dir.isEmpty() || QDir::isRelativePath(dir))
        dir = QDir::homePath() + QStringLiteral("/.config");
    return dir + QStringLiteral("/!Ostane.ini");
}

// SPDX-License-Identifier: MIT
#include "model/SettingsPath.h"

#include <pwd.h>
#include <unistd.h>

#include <QtGlobal>

#include "base/NativePath.h"

namespace {

QByteArray withoutTrailingSlashes(QByteArray dir)
{
    while (dir.size() > 1 && dir.endsWith('/'))
        dir.chop(1);
    return dir;
}

// Only an absolute directory counts: a relative one would depend on the current directory.
bool isUsableDirectory(const QByteArray& dir)
{
    return dir.startsWith('/');
}

QByteArray homeDirectory()
{
    const QByteArray home = qgetenv("HOME");
    if (isUsableDirectory(home))
        return home;
    if (const passwd* user = ::getpwuid(::getuid());
        user && user->pw_dir && isUsableDirectory(user->pw_dir))
        return user->pw_dir;
    return QByteArrayLiteral("/");
}

} // namespace

QByteArray xdgFolderNativePath(const char* variable, const char* underHome)
{
    // The environment's bytes are kept as they are: a folder name that is not valid UTF-8
    // would come back from a QString as another name, and the files would be looked for, and
    // created, in a folder that is not the user's.
    QByteArray dir = qgetenv(variable);
    if (!isUsableDirectory(dir)) {
        // A home of "/" (a system account) must not give "//.config".
        const QByteArray home = withoutTrailingSlashes(homeDirectory());
        dir = (home == "/" ? QByteArray() : home) + '/' + underHome;
    }
    dir = withoutTrailingSlashes(dir);
    return dir == "/" ? QByteArray() : dir;
}

QByteArray settingsFileNativePath()
{
    return xdgFolderNativePath("XDG_CONFIG_HOME", ".config") + "/!Ostane.ini";
}

QByteArray homeFolderNativePath()
{
    return homeDirectory();
}

QString settingsFilePath()
{
    return nativePathToDisplay(settingsFileNativePath());
}

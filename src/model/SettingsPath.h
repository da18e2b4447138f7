// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>

#include <QByteArray>
#include <QString>

// Where the program keeps its settings, and the names and defaults of what it keeps there.

// "!Ostane.ini" in the user's configuration directory ($XDG_CONFIG_HOME, normally ~/.config):
// one fixed place, whatever the current directory is. The path as the system's bytes, which
// the file is opened by, and as shown in messages.
QByteArray settingsFileNativePath();
QString settingsFilePath();

// The user's home folder as the system's bytes: $HOME when it is absolute, else the account's,
// else "/".
QByteArray homeFolderNativePath();

// A per-user folder of the XDG base directories as the system's bytes: what `variable` names
// when it is an absolute path (a relative one is ignored, as the XDG rules say), else
// `underHome` in the home folder; without trailing slashes, and empty for the root itself so
// that a file name can follow a slash.
QByteArray xdgFolderNativePath(const char* variable, const char* underHome);

inline constexpr char SettingsSection[] = "Wendrel";
inline constexpr char SettingsKeyLeft[] = "Left";             // main window's left edge
inline constexpr char SettingsKeyTop[] = "Top";               // main window's top edge
inline constexpr char SettingsKeySaveOption[] = "SaveOption"; // save position and options
inline constexpr char SettingsKeyPosition[] = "Position";     // the NewFirst option
// The main window's context menu: critical days marked on the chart. Written only once the
// user has chosen, so a file of the four designed keys stays as it is.
inline constexpr char SettingsKeyMarkCriticalDays[] = "MarkCriticalDays";

constexpr int32_t DefaultLeft = 280;
constexpr int32_t DefaultTop = 120;
constexpr bool DefaultSaveOption = false;
constexpr bool DefaultNewFirst = false;
constexpr bool DefaultMarkCriticalDays = false;

// SPDX-License-Identifier: MIT
#pragma once

#include <functional>

#include <QString>

class IniFile;

// The options of the settings dialog and the main window's place, kept in the settings file
// between runs.
struct WindowPosition {
    int left = 0;
    int top = 0;
};

class Settings {
public:
    // Notices for the user go to `tell`.
    using Tell = std::function<void(const QString& message)>;

    explicit Settings(Tell tell = {});

    // Keep the window's place and the options at the close ("設定を保存する").
    bool saveOnClose = false;
    // New persons go to the top of the list ("新規データを優先する").
    bool newPersonsFirst = false;
    // Critical days marked on the chart (the main window's context menu).
    bool markCriticalDays = false;

    // Reads the options and returns the saved window position; what the file lacks or cannot
    // give comes from the defaults. A file in a form that is not read (UTF-16, too large) is
    // told about once.
    WindowPosition load();
    // Writes the options (and `position` when they are to be kept). Each key replaces the file
    // on its own; a failing write raises its error with the keys before it written. A file in a
    // form that is not read, or one a write would make too large to read, is left alone: told
    // about once a run (unless the start-up did), and no error.
    void save(const WindowPosition& position);

    // The user's choice of the critical-day marks, kept at once: the menu item has no close of
    // its own to wait for, and the choice is the user's whether or not the other options are
    // kept. Fails and tells as save() does.
    void setMarkCriticalDays(bool mark);

private:
    // Runs `write` on the settings file under the settings' save lock; a file in a form that
    // is not read is told about once and left alone.
    void writeKeys(const std::function<void(IniFile&)>& write);

    Tell tell_;
    bool toldNotUsable_ = false;
};

// SPDX-License-Identifier: MIT
#pragma once

// The options of the settings dialog and the main window's place, kept in the settings file
// between runs.
struct WindowPosition {
    int left = 0;
    int top = 0;
};

class Settings {
public:
    // Keep the window's place and the options at the close ("設定を保存する").
    bool saveOnClose = false;
    // New persons go to the top of the list ("新規データを優先する").
    bool newPersonsFirst = false;

    // Reads the options and returns the saved window position; what the file lacks or cannot
    // give comes from the defaults.
    WindowPosition load();
    // Writes the options (and `position` when they are to be kept). Each key replaces the file
    // on its own; a failing write raises its error with the keys before it written.
    void save(const WindowPosition& position) const;
};

// SPDX-License-Identifier: MIT
#pragma once

#include <string>

#include <QByteArray>
#include <QString>

#include "support/AppFixture.h"

namespace testsupport {

// Points the settings directory ($XDG_CONFIG_HOME) somewhere else for as long as it lives, and
// puts the previous value back afterwards, also when a test fails half-way.
class ScopedConfigHome {
public:
    explicit ScopedConfigHome(const QString& path);
    ~ScopedConfigHome();
    ScopedConfigHome(const ScopedConfigHome&) = delete;
    ScopedConfigHome& operator=(const ScopedConfigHome&) = delete;

private:
    QByteArray previous_;
    bool hadPrevious_;
};

// The whole program with its settings file: place the file before the start, read it after the
// close, restart the program as a user would, open the settings dialog through its button.
class SettingsFixture : public AppFixture {
protected:
    // Writes the settings file at the program's settings path, creating its directory.
    void putSettings(const std::string& bytes);
    // The bytes of the settings file, or "<missing>".
    std::string settingsBytes() const;
    // Destroys the windows and starts the program again, as the next run would.
    void restart();
    // Clicks the main window's "設 定" button.
    void openSettingsDialog();
};

} // namespace testsupport

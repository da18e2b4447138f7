// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>

#include "framework/Window.h"

class QCheckBox;
class QFrame;
class QPushButton;
class Settings;

// The settings dialog: the two options as check boxes, and the way back to the main window's
// initial position. It keeps no options of its own: the boxes show the settings whenever the
// dialog is activated, and "決 定" takes them.
class SettingsDialog : public Dialog {
    Q_OBJECT
public:
    // `mainWindow` is where the dialog opens beside and returns to.
    SettingsDialog(UserDialogs& dialogs, Settings& settings, ProgramWindow& mainWindow);

    // Shows the dialog beside the main window.
    void openBesideMainWindow();

    // The options as they were when the dialog was last activated; "中 止" puts them back.
    bool savedSaveOnClose() const { return oldSaveOnClose_; }
    bool savedNewPersonsFirst() const { return oldNewPersonsFirst_; }

protected:
    void activated() override;

signals:
    // "初期化": the main window is to go back to its initial position.
    void initialPositionRequested();

private:
    // The controls, found by their objectNames (the same as the members' names).
    QFrame* optionsPanel_;
    QCheckBox* saveOnCloseBox_;     // 設定を保存する
    QCheckBox* newPersonsFirstBox_; // 新規データを優先する
    QPushButton* confirmButton_;    // 決 定
    QPushButton* cancelButton_;     // 中 止
    QPushButton* resetButton_;      // 初期化

    void takeCurrentOptions();
    void confirm();
    void cancel();
    void resetToInitialState();
    void backToMainWindow();

    Settings& settings_;
    bool oldSaveOnClose_ = false;
    bool oldNewPersonsFirst_ = false;
};

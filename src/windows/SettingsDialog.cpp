// SPDX-License-Identifier: MIT
#include "windows/SettingsDialog.h"

#include <QCheckBox>
#include <QFrame>
#include <QPushButton>

#include "framework/ScreenPlacement.h"
#include "model/Settings.h"

namespace {

constexpr int ClientWidth = 232;
constexpr int ClientHeight = 133;

// The check boxes are no tab stops: a click ticks and focuses one, but Tab moves only among the
// three buttons.
QCheckBox* makeCheckBox(QWidget* parent, int left, int top, int width, int height,
                        const QString& caption, const QString& hint)
{
    auto* box = new QCheckBox(caption, parent);
    box->setGeometry(left, top, width, height);
    box->setToolTip(hint);
    box->setAccessibleDescription(hint);
    box->setFocusPolicy(Qt::ClickFocus);
    return box;
}

} // namespace

SettingsDialog::SettingsDialog(UserDialogs& dialogs, Settings& settings, ProgramWindow& mainWindow)
    : Dialog(dialogs, mainWindow, ClientWidth, ClientHeight), settings_(settings)
{
    setWindowTitle(tr("Wendrel : 設定画面"));

    // Created in tab order: the panel, then the three buttons.
    optionsPanel_ = new QFrame(this);
    optionsPanel_->setGeometry(8, 8, 217, 81);
    optionsPanel_->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    optionsPanel_->setLineWidth(1);
    saveOnCloseBox_ = makeCheckBox(optionsPanel_, 16, 20, 105, 17, tr("設定を保存する"),
                                   tr("終了時の位置、設定条件を記憶します"));
    newPersonsFirstBox_ = makeCheckBox(optionsPanel_, 16, 44, 137, 21, tr("新規データを優先する"),
                                       tr("新規データを一番上に登録します"));
    confirmButton_ = makeButton(this, 8, 100, 65, 25, tr("決 定"), tr("指定の設定に変更します"));
    cancelButton_ = makeButton(this, 80, 100, 65, 25, tr("中 止"), tr("キャンセルします"));
    resetButton_ = makeButton(this, 160, 100, 65, 25, tr("初期化"), tr("初期状態に戻します"));
    // The first opening starts on "決 定"; later openings find the focus where it was left.
    confirmButton_->setFocus();

    nameControls({{optionsPanel_, "optionsPanel"},
                  {saveOnCloseBox_, "saveOnCloseBox"},
                  {newPersonsFirstBox_, "newPersonsFirstBox"},
                  {confirmButton_, "confirmButton"},
                  {cancelButton_, "cancelButton"},
                  {resetButton_, "resetButton"}});
    bindClicks(dialogs, this,
               {{confirmButton_, &SettingsDialog::confirm},
                {cancelButton_, &SettingsDialog::cancel},
                {resetButton_, &SettingsDialog::resetToInitialState}});
    setDialogKeys([this] { confirm(); }, [this] { cancel(); });
}

void SettingsDialog::openBesideMainWindow()
{
    moveOnScreen(this, opener().left() + 120, opener().top() + 60);
    showInFront();
}

void SettingsDialog::takeCurrentOptions()
{
    // Ticks not yet confirmed give way to the stored options whenever the dialog comes back.
    oldSaveOnClose_ = settings_.saveOnClose;
    oldNewPersonsFirst_ = settings_.newPersonsFirst;
    saveOnCloseBox_->setChecked(settings_.saveOnClose);
    newPersonsFirstBox_->setChecked(settings_.newPersonsFirst);
}

void SettingsDialog::activated()
{
    takeCurrentOptions();
}

void SettingsDialog::confirm()
{
    settings_.saveOnClose = saveOnCloseBox_->isChecked();
    settings_.newPersonsFirst = newPersonsFirstBox_->isChecked();
    backToMainWindow();
}

void SettingsDialog::cancel()
{
    settings_.saveOnClose = oldSaveOnClose_;
    settings_.newPersonsFirst = oldNewPersonsFirst_;
    backToMainWindow();
}

void SettingsDialog::resetToInitialState()
{
    emit initialPositionRequested();
    settings_.newPersonsFirst = false;
    backToMainWindow();
}

void SettingsDialog::backToMainWindow()
{
    hide();
    opener().showInFront();
}

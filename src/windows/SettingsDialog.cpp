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
QCheckBox* MakeCheckBox(QWidget* parent, int left, int top, int width, int height,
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

SettingsDialog::SettingsDialog(UserDialogs& dialogs, Settings& settings, Window& mainWindow)
    : Window(dialogs, Kind::Dialog, ClientWidth, ClientHeight), settings_(settings),
      mainWindow_(mainWindow)
{
    setWindowTitle(tr("Wendrel : 設定画面"));

    // Created in tab order: the panel, then the three buttons.
    optionsPanel = new QFrame(this);
    optionsPanel->setGeometry(8, 8, 217, 81);
    optionsPanel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    optionsPanel->setLineWidth(1);
    saveOnCloseBox = MakeCheckBox(optionsPanel, 16, 20, 105, 17, tr("設定を保存する"),
                                  tr("終了時の位置、設定条件を記憶します"));
    newPersonsFirstBox = MakeCheckBox(optionsPanel, 16, 44, 137, 21, tr("新規データを優先する"),
                                      tr("新規データを一番上に登録します"));
    confirmButton = MakeButton(this, 8, 100, 65, 25, tr("決 定"), tr("指定の設定に変更します"));
    cancelButton = MakeButton(this, 80, 100, 65, 25, tr("中 止"), tr("キャンセルします"));
    resetButton = MakeButton(this, 160, 100, 65, 25, tr("初期化"), tr("初期状態に戻します"));
    // The first opening starts on "決 定"; later openings find the focus where it was left.
    confirmButton->setFocus();

    nameControls({{optionsPanel, "optionsPanel"},
                  {saveOnCloseBox, "saveOnCloseBox"},
                  {newPersonsFirstBox, "newPersonsFirstBox"},
                  {confirmButton, "confirmButton"},
                  {cancelButton, "cancelButton"},
                  {resetButton, "resetButton"}});
    bindClicks(dialogs, this,
               {{confirmButton, &SettingsDialog::confirm},
                {cancelButton, &SettingsDialog::cancel},
                {resetButton, &SettingsDialog::resetToInitialState}});
    setDialogKeys([this] { confirm(); }, [this] { cancel(); });
}

void SettingsDialog::openBesideMainWindow()
{
    MoveOnScreen(this, mainWindow_.left() + 120, mainWindow_.top() + 60);
    showInFront();
}

void SettingsDialog::takeCurrentOptions()
{
    // Ticks not yet confirmed give way to the stored options whenever the dialog comes back.
    oldSaveOnClose_ = settings_.saveOnClose;
    oldNewPersonsFirst_ = settings_.newPersonsFirst;
    saveOnCloseBox->setChecked(settings_.saveOnClose);
    newPersonsFirstBox->setChecked(settings_.newPersonsFirst);
}

void SettingsDialog::activated()
{
    takeCurrentOptions();
}

void SettingsDialog::confirm()
{
    settings_.saveOnClose = saveOnCloseBox->isChecked();
    settings_.newPersonsFirst = newPersonsFirstBox->isChecked();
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
    mainWindow_.showInFront();
}

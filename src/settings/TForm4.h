// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>

#include "framework/Form.h"

class QCheckBox;
class QFrame;
class QPushButton;

// The settings dialog: the two options as check boxes, and the way back to the main window's
// initial position. It keeps no options of its own; it reads and writes Form1's fields.
class TForm4 : public TForm {
    Q_OBJECT
public:
    TForm4();

    QFrame* Panel1;
    QCheckBox* CheckBox1; // 設定を保存する: SaveOption
    QCheckBox* CheckBox2; // 新規データを優先する: NewFirst
    QPushButton* Button1; // 決 定
    QPushButton* Button2; // 中 止
    QPushButton* Button3; // 初期化

    // The options as they were when the dialog was last activated; "中 止" puts them back.
    int32_t OldSaveOption = 0;
    int32_t OldNewFirst = 0;

    // Event handlers.
    void FormActivate();
    void FormKeyDown(uint16_t& key);
    void Button1Click(); // take the check boxes
    void Button2Click(); // put the noted options back
    void Button3Click(); // initial position, NewFirst off

private:
    void BackToMainWindow();
};

extern TForm4* Form4;

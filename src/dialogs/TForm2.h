// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>

#include "framework/Form.h"

class QPushButton;
class TLabel;
class TStringGrid;

// The person list: the table as a grid, and the commands that reorder, sort, open the entry
// dialog and ask for a deletion.
class TForm2 : public TForm {
    Q_OBJECT
public:
    TForm2();

    TLabel* Label1;
    TStringGrid* StringGrid1;
    QPushButton* Button1; // 決 定
    QPushButton* Button2; // 新 規
    QPushButton* Button3; // ↑
    QPushButton* Button4; // ↓
    QPushButton* Button7; // ソート
    QPushButton* Button5; // 削 除
    QPushButton* Button6; // 中 止

    int32_t ShiftDown = 0;
    int32_t EntryMode = 0;

    // Event handlers.
    void FormCreate();
    void FormKeyDown(uint16_t& key);
    void FormKeyUp(uint16_t& key);
    void StringGrid1Click();
    void Button1Click(); // choose (opens the entry dialog)
    void Button2Click(); // new (opens the entry dialog)
    void Button3Click();
    void Button4Click();
    void Button5Click(); // delete (opens the confirmation)
    void Button6Click();
    void Button7Click();

    // Table operations used by the other dialogs. The selection follows a moved record. A row
    // the operation cannot apply to (MoveUp on row 0, MoveDown on the last record, any row
    // without a record) is left alone.
    void MoveUp(int row);
    void MoveDown(int row);
    void DeletePerson(int row);

    // Rows lo..hi of the table changed: their grid rows show the records again.
    void PersonRowsChanged(int lo, int hi);

protected:
    bool event(QEvent* event) override;
};

extern TForm2* Form2;

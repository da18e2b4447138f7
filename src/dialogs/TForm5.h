// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>

#include "framework/Form.h"

class QPushButton;
class TLabel;

// The delete confirmation. It names no record: "削 除" acts on whatever row the list has
// selected at the moment it is pressed.
class TForm5 : public TForm {
    Q_OBJECT
public:
    TForm5();

    TLabel* Label1;
    QPushButton* Button1; // 削 除
    QPushButton* Button2; // 中 止

    // Event handlers.
    void FormActivate();
    void FormKeyDown(uint16_t& key);
    void Button1Click();
    void Button2Click();
};

extern TForm5* Form5;

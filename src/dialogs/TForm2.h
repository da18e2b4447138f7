#pragma once

#include <cstdint>

#include "framework/Form.h"

// The person list.
class TForm2 : public TForm {
    Q_OBJECT
public:
    TForm2();

    int32_t ShiftDown = 0;
    int32_t EntryMode = 0;

    // Rows lo..hi of the table changed: their grid rows show the records again.
    void PersonRowsChanged(int lo, int hi);
};

extern TForm2* Form2;

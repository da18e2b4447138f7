#pragma once

#include <cstdint>

#include "framework/Form.h"

// The settings dialog.
class TForm4 : public TForm {
    Q_OBJECT
public:
    TForm4();

    int32_t OldSaveOption = 0;
    int32_t OldNewFirst = 0;
};

extern TForm4* Form4;

#pragma once

#include "framework/Form.h"

// The delete confirmation.
class TForm5 : public TForm {
    Q_OBJECT
public:
    TForm5();
};

extern TForm5* Form5;

#pragma once

#include <string>

#include "framework/DateTime.h"
#include "framework/Form.h"

// The person entry.
class TForm3 : public TForm {
    Q_OBJECT
public:
    TForm3();

    std::string OrigName;
    TDateTime OrigDate = 0.0;
    std::string OrigClass;
};

extern TForm3* Form3;

#include "dialogs/TForm5.h"

TForm5* Form5 = nullptr;

TForm5::TForm5() : TForm(Kind::Dialog, 170, 65)
{
    setWindowTitle(QString::fromUtf8("Wendrel : 確認"));
}

#include "settings/TForm4.h"

TForm4* Form4 = nullptr;

TForm4::TForm4() : TForm(Kind::Dialog, 232, 133)
{
    setWindowTitle(QString::fromUtf8("Wendrel : 設定画面"));
}

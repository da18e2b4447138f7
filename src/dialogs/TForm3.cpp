#include "dialogs/TForm3.h"

TForm3* Form3 = nullptr;

TForm3::TForm3() : TForm(Kind::Dialog, 272, 93)
{
    setWindowTitle(QString::fromUtf8("Wendrel : よろしいですか？"));
}

#include "dialogs/TForm2.h"

TForm2* Form2 = nullptr;

TForm2::TForm2() : TForm(Kind::Dialog, 316, 213)
{
    setWindowTitle(QString::fromUtf8("Wendrel : データ選択"));
    move(488, 145);
}

void TForm2::PersonRowsChanged(int, int) {}

// The list's commands that open the entry dialog.
#include "dialogs/TForm2.h"

void TForm2::Button1Click() {}
void TForm2::Button2Click() {}

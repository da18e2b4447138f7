// SPDX-License-Identifier: MIT
#pragma once

#include <QFont>

// The windows are designed for the font "ＭＳ Ｐゴシック"; on this platform it is served by
// IPAPGothic, a proportional gothic of the same metrics class.
void installFontSubstitutions();

// Fonts and palette the windows rely on, and that only the program ends the program (windows are
// hidden and shown by it). Call once a QApplication exists.
void setUpApplication();

// The designed UI font at a character height of `pixels`, drawn without antialiasing so that
// every pixel of a text is predictable.
QFont designFont(int pixels);

// SPDX-License-Identifier: MIT
#pragma once

#include <QFont>

// The windows are designed for the font "ＭＳ Ｐゴシック"; on this platform it is served by
// IPAPGothic, a proportional gothic of the same metrics class.
void InstallFontSubstitutions();

// The designed UI font at a character height of `pixels`, drawn without antialiasing so that
// every pixel of a text is predictable.
QFont DesignFont(int pixels);

// SPDX-License-Identifier: MIT
#pragma once

// The program's label font as the floor programs set it up without linking any of the program:
// its designed family served by IPAPGothic, 13 pixels, no antialiasing. Qt Gui only.

#include <QFont>
#include <QString>

inline QFont floorLabelFont()
{
    const QString family = QString::fromUtf8("ＭＳ Ｐゴシック");
    QFont::insertSubstitutions(family,
                               {QStringLiteral("IPAPGothic"), QString::fromUtf8("IPA Pゴシック")});
    QFont font(family);
    font.setPixelSize(13);
    font.setStyleStrategy(QFont::NoAntialias);
    return font;
}

// SPDX-License-Identifier: MIT
#include "framework/ApplicationSetup.h"

#include <QApplication>
#include <QString>
#include <QStringList>

namespace {
const char* const DesignFamily = "ＭＳ Ｐゴシック";
}

void installFontSubstitutions()
{
    QFont::insertSubstitutions(
        QString::fromUtf8(DesignFamily),
        QStringList{QStringLiteral("IPAPGothic"), QString::fromUtf8("IPA Pゴシック")});
}

void setUpApplication()
{
    installFontSubstitutions();
    // Windows are hidden and shown by the program itself; only the main window's close ends it.
    QApplication::setQuitOnLastWindowClosed(false);
}

QFont designFont(int pixels)
{
    QFont font(QString::fromUtf8(DesignFamily));
    font.setPixelSize(pixels);
    font.setStyleStrategy(QFont::NoAntialias);
    font.setHintingPreference(QFont::PreferFullHinting);
    return font;
}

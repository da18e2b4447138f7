// SPDX-License-Identifier: MIT
#include "framework/Controls.h"

#include "base/Cp932.h"

TLabel::TLabel(QWidget* parent, int left, int top, const char* designCaption) : QLabel(parent)
{
    move(left, top);
    setAutoFillBackground(false);
    setTextFormat(Qt::PlainText);
    SetCaption(Cp932FromUtf8(designCaption));
}

void TLabel::SetCaption(const std::string& caption)
{
    // A new label's text is null, so the first call goes through even for an empty caption, which
    // already equals the initial caption_.
    if (caption == caption_ && !text().isNull())
        return;
    caption_ = caption;
    setText(Cp932ToQString(caption));
    adjustSize();
}

// SPDX-License-Identifier: MIT
#include "framework/CaptionLabel.h"

#include "base/Cp932.h"

CaptionLabel::CaptionLabel(QWidget* parent, int left, int top, const char* designCaption)
    : QLabel(parent)
{
    move(left, top);
    setAutoFillBackground(false);
    setTextFormat(Qt::PlainText);
    setCaption(cp932FromUtf8(designCaption));
}

CaptionLabel::CaptionLabel(QWidget* parent, int left, int top, const QString& caption)
    : CaptionLabel(parent, left, top, "")
{
    setCaption(qStringToCp932(caption));
}

void CaptionLabel::setCaption(const std::string& caption)
{
    if (captionSet_ && caption == caption_)
        return;
    captionSet_ = true;
    caption_ = caption;
    setText(cp932ToQString(caption));
    adjustSize();
}

QSize CaptionLabel::sizeHint() const
{
    // An empty caption takes no width, also on a label that has never shown a text, which Qt
    // would size as if it held a blank; an empty label then never needs painting.
    const QSize hint = QLabel::sizeHint();
    return caption_.empty() ? QSize(0, hint.height()) : hint;
}

// SPDX-License-Identifier: MIT
#include "framework/CaptionLabel.h"

CaptionLabel::CaptionLabel(QWidget* parent, int left, int top, const QString& caption)
    : QLabel(parent)
{
    move(left, top);
    setAutoFillBackground(false);
    setTextFormat(Qt::PlainText);
    setCaption(caption);
}

void CaptionLabel::setCaption(const QString& caption)
{
    if (captionSet_ && caption == caption_)
        return;
    captionSet_ = true;
    caption_ = caption;
    setText(caption);
    adjustSize();
}

QSize CaptionLabel::sizeHint() const
{
    // An empty caption takes no width, also on a label that has never shown a text, which Qt
    // would size as if it held a blank; an empty label then never needs painting.
    const QSize hint = QLabel::sizeHint();
    return caption_.isEmpty() ? QSize(0, hint.height()) : hint;
}

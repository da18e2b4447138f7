// SPDX-License-Identifier: MIT
#pragma once

#include <QLabel>
#include <QString>

// A label that sizes itself to its text. Setting the caption it already has leaves the window
// untouched, so a window may set its labels on every refresh and only the ones whose text
// changed are repainted.
class CaptionLabel : public QLabel {
    Q_OBJECT
public:
    // `caption` in the language shown (a window's tr()), or none yet.
    CaptionLabel(QWidget* parent, int left, int top, const QString& caption = QString());
    void setCaption(const QString& caption);
    const QString& caption() const { return caption_; }
    QSize sizeHint() const override;

private:
    QString caption_;
    // Whether caption_ has been shown: an empty caption reads the same as no caption at all.
    bool captionSet_ = false;
};

// SPDX-License-Identifier: MIT
#pragma once

#include <string>

#include <QLabel>

// A label that sizes itself to its text. Its caption is CP932. Setting the caption it already
// has leaves the window untouched, so a window may set its labels on every refresh and only
// the ones whose text changed are repainted.
class CaptionLabel : public QLabel {
    Q_OBJECT
public:
    CaptionLabel(QWidget* parent, int left, int top, const char* designCaption);
    // The same with a caption already in the language shown (a window's tr()).
    CaptionLabel(QWidget* parent, int left, int top, const QString& caption);
    void setCaption(const std::string& caption);
    const std::string& caption() const { return caption_; }
    QSize sizeHint() const override;

private:
    std::string caption_;
    // Whether caption_ has been shown: an empty caption reads the same as no caption at all.
    bool captionSet_ = false;
};

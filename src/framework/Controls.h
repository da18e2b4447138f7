// SPDX-License-Identifier: MIT
#pragma once

#include <string>

#include <QLabel>

// A label that sizes itself to its text. Its caption is CP932. Setting the caption it already
// has leaves the window untouched, which matters because the main window sets its labels on
// every paint.
class TLabel : public QLabel {
public:
    TLabel(QWidget* parent, int left, int top, const char* designCaption);
    void SetCaption(const std::string& caption);
    const std::string& Caption() const { return caption_; }
    QSize sizeHint() const override;

private:
    std::string caption_;
    // Whether caption_ has been shown: an empty caption reads the same as no caption at all.
    bool captionSet_ = false;
};

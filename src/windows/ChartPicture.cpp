// SPDX-License-Identifier: MIT
#include "windows/ChartPicture.h"

#include <QBuffer>
#include <QImage>

#include "framework/Printing.h"
#include "windows/MainWindow.h"

// Draws the window while withoutButtons runs the lambda, either as a PDF page or as PNG bytes
// gathered in memory.
QByteArray chartPicture(MainWindow& window, PictureFormat format)
{
    QByteArray data;
    window.withoutButtons([&] {
        if (format == PictureFormat::Pdf) {
            data = widgetPdfPage(&window);
            return;
        }
        const QImage picture = widgetPicture(&window, window.devicePixelRatioF()).toImage();
        QBuffer buffer(&data);
        buffer.open(QIODevice::WriteOnly);
        // A failed save may leave partial bytes behind; the caller is to get empty data instead.
        if (!picture.save(&buffer, "PNG"))
            data.clear();
    });
    return data;
}

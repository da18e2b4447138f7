// SPDX-License-Identifier: MIT
// The yardstick of the chart benchmark: the least a Qt program does to draw what `wendrel chart`
// draws and save it as PNG. QGuiApplication on the offscreen platform, an image of the main
// window's size, the three curves as sines drawn as polylines, the frame, the axis line and a
// few texts in the program's label font, saved to the file named by its argument. It links Qt
// Gui only, nothing of the program.
#include <cmath>

#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPolygonF>

#include "support/FloorFont.h"

int main(int argc, char** argv)
{
    if (argc != 2)
        return 2;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    int qtArgc = 1;
    QGuiApplication app(qtArgc, argv);
    const QFont font = floorLabelFont();

    QImage image(472, 293, QImage::Format_RGB32);
    image.fill(QColor(0xf0, 0xf0, 0xf0));
    QPainter painter(&image);
    painter.setFont(font);
    painter.drawText(0, 13, QString::fromUtf8("山田太郎 様"));
    painter.drawText(112, 13, QString::fromUtf8("誕生日：1990/10/02 [火]"));
    painter.drawText(344, 13, QString::fromUtf8("2024/10/02 [水] 作成"));
    painter.drawText(0, 27, QString::fromUtf8("お誕生日 (満34歳) おめでとうございます。"));
    painter.drawText(344, 27, QString::fromUtf8("祝：生誕 12419 日"));
    const QRect frame(48, 48, 330, 190);
    painter.fillRect(frame, Qt::white);
    painter.setPen(Qt::black);
    painter.drawRect(frame);
    painter.drawLine(frame.left(), frame.center().y(), frame.right(), frame.center().y());
    const int periods[] = {33, 28, 23};
    const QColor colors[] = {Qt::green, Qt::red, Qt::blue};
    for (int c = 0; c < 3; ++c) {
        QPolygonF curve;
        for (int x = 0; x <= frame.width(); ++x) {
            const double day = 12400 + x * 31.0 / frame.width();
            curve << QPointF(frame.left() + x,
                             frame.center().y() - 70 * std::sin(2 * M_PI * day / periods[c]));
        }
        painter.setPen(colors[c]);
        painter.drawPolyline(curve);
    }
    painter.end();
    return image.save(QString::fromLocal8Bit(argv[1]), "PNG") ? 0 : 1;
}

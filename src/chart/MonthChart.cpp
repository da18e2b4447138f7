// SPDX-License-Identifier: MIT
// Every drawing first paints over what the previous one drew, with the layout that one returned,
// then draws everything anew, so a date step redraws without repainting the whole window.
#include "chart/MonthChart.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <iterator>
#include <map>
#include <string>

#include <QFontMetrics>
#include <QImage>
#include <QPainter>

#include "framework/PixelCanvas.h"
#include "model/Biorhythm.h"
#include "model/CriticalDays.h"

namespace {
using Extended = long double;

// The day axis: each number's ink starts at the middle of its day's column. Set as
// one text with blanks between the numbers, they lined up only in the font the chart was
// designed with; in another font "30" stood days away from day 30.
struct AxisNumber {
    int day;
    const char* text;
};
constexpr AxisNumber AxisNumbers[] = {{1, "1"},   {5, "5"},   {10, "10"}, {15, "15"},
                                      {20, "20"}, {25, "25"}, {30, "30"}};
// February's axis ends at 25, also in leap years.
constexpr int LastAxisDayOfFebruary = 25;

const char* const EraseBlanks = "            ";

constexpr QRgb Black = qRgb(0, 0, 0);
constexpr QRgb White = qRgb(255, 255, 255);

// Every conversion of a pixel coordinate to an integer truncates toward zero.
int pixel(Extended value)
{
    return static_cast<int>(value);
}

// Columns from where a text is put to its first glyph pixel in `font`.
int inkLeft(const QFont& font, const char* text)
{
    static QFont measuredFont;
    static std::map<std::string, int> offsets;
    if (font != measuredFont) {
        offsets.clear();
        measuredFont = font;
    }
    const auto known = offsets.find(text);
    if (known != offsets.end())
        return known->second;
    const QFontMetrics metrics(font);
    const int margin = metrics.height();
    QImage scratch(metrics.horizontalAdvance(QString::fromLatin1(text)) + 2 * margin, 3 * margin,
                   QImage::Format_RGB32);
    scratch.fill(Qt::black);
    {
        QPainter painter(&scratch);
        painter.setFont(font);
        painter.setPen(Qt::white);
        painter.drawText(margin, margin + metrics.ascent(), QString::fromLatin1(text));
    }
    int offset = 0;
    for (int x = 0, found = 0; x < scratch.width() && !found; ++x)
        for (int y = 0; y < scratch.height() && !found; ++y)
            if ((scratch.pixel(x, y) & 0xFFFFFF) != 0) {
                offset = x - margin;
                found = 1;
            }
    offsets.emplace(text, offset);
    return offset;
}

// The numbers of the axis up to `lastDay`, in the canvas's font colour, for a chart of
// geometry left, zeroY, curveAmplitude, dayWidth. What the eye lines up is the ink, so a glyph's
// blank left side ("1" has two columns of it at 12 pixels) is taken off.
double midY(int outerHeight)
{
    const Extended height = outerHeight;
    return static_cast<double>(height * Extended(0.5) - height * (Extended(1) / 20));
}

double amplitude(int outerHeight)
{
    return static_cast<double>(Extended(outerHeight) * (Extended(1) / Extended(4.3)));
}

int axisRow(Extended zeroY, Extended curveAmplitude)
{
    return pixel(zeroY - curveAmplitude * 1.52);
}

void drawAxis(PixelCanvas& canvas, Extended left, Extended zeroY, Extended curveAmplitude,
              Extended dayWidth, int lastDay)
{
    const int y = axisRow(zeroY, curveAmplitude);
    for (const AxisNumber& number : AxisNumbers)
        if (number.day <= lastDay)
            canvas.textOut(pixel((Extended(number.day) - Extended(0.5)) * dayWidth + left) -
                               inkLeft(canvas.font(), number.text),
                           y, QLatin1String(number.text));
}

// In the language of the moment: the printed page is the same drawing.
QString legend(int cycle)
{
    return legendText(cycle);
}

// The blanks painted over each old percentage. Twelve blanks were enough for the font the chart
// was designed with; with a proportional font whose digits are wider than its blank they fall
// short of texts like "-100.0％" and leave their tails behind, so the row gets as many blanks as
// cover the widest text any percentage can take in the canvas font.
const QString& eraseBlanksFor(const QFont& font)
{
    static QFont measuredFont;
    static QString blanks;
    if (blanks.isEmpty() || font != measuredFont) {
        const QFontMetrics metrics(font);
        int widest = metrics.horizontalAdvance(QString::fromUtf8("％"));
        for (int position = 0; position < 6; ++position) {
            int widestHere = 0;
            for (const QChar ch : QStringLiteral(" -.0123456789"))
                widestHere = std::max(widestHere, metrics.horizontalAdvance(ch));
            widest += widestHere;
        }
        const int blank = std::max(1, metrics.horizontalAdvance(QLatin1Char(' ')));
        const size_t needed = static_cast<size_t>((widest + blank - 1) / blank);
        blanks.fill(QLatin1Char(' '),
                    static_cast<qsizetype>(std::max(std::strlen(EraseBlanks), needed)));
        measuredFont = font;
    }
    return blanks;
}
// The marks of the critical days, hanging from the frame's top edge into its margin above the
// curves (which reach 1 of the 1.3 amplitudes up to it): a bar for each cycle crossing zero on
// the day, so the count reads at a glance, also on the selected day's marker line. Everything
// lies inside the frame, which the next drawing's erase pass paints over.
void drawCriticalMarks(PixelCanvas& canvas, Extended left, Extended zeroY, Extended curveAmplitude,
                       Extended dayWidth, int32_t daysAtMonthStart, int monthDays)
{
    constexpr int BarHalfWidth = 3;
    constexpr int FirstBarBelowFrame = 3;
    constexpr int BarSpacing = 3;
    const int frameTop = pixel(zeroY - curveAmplitude * 1.3);
    canvas.setPenColor(CriticalMarkColor);
    for (int day = 1; day <= monthDays; ++day) {
        const int crossing = primaryCrossings(int64_t(daysAtMonthStart) + day - 1);
        const int x = pixel((Extended(day) - Extended(0.5)) * dayWidth + left);
        for (int bar = 0; bar < crossing; ++bar) {
            const int y = frameTop + FirstBarBelowFrame + bar * BarSpacing;
            canvas.moveTo(x - BarHalfWidth, y);
            canvas.lineTo(x + BarHalfWidth + 1, y);
        }
    }
}
} // namespace

int monthChartTop(int outerHeight)
{
    return axisRow(midY(outerHeight), amplitude(outerHeight));
}

MonthChartLayout drawMonthChart(PixelCanvas& canvas, QRgb background,
                                const MonthChartLayout& previous, int32_t daysAtMonthStart,
                                const QDate& shown, int outerWidth, int outerHeight,
                                bool markCriticalDays)
{
    // A. Erase what the previous drawing drew, with its geometry.
    {
        const Extended left = previous.left, zeroY = previous.midY,
                       curveAmplitude = previous.amplitude, dayWidth = previous.dayWidth;
        const Extended monthDays = previous.monthDays;
        canvas.setPenColor(background);
        canvas.setBrushColor(background);
        // One column wider than the frame: when a month is not a whole number of pixels wide,
        // the curves' last point falls on the column just right of the frame, and a steep last
        // segment paints into it.
        canvas.rectangle(pixel(left), pixel(zeroY - curveAmplitude * 1.3),
                         pixel(monthDays * dayWidth + left) + 1,
                         pixel(curveAmplitude * 1.3 + zeroY));
        canvas.setFontColor(background);
        // Every number the previous drawing can have drawn, whatever its month.
        drawAxis(canvas, left, zeroY, curveAmplitude, dayWidth,
                 AxisNumbers[std::size(AxisNumbers) - 1].day);
        for (const BiorhythmCycle& cycle : Cycles)
            canvas.textOut(pixel(left + 50), pixel(curveAmplitude * cycle.legendFactor + zeroY - 2),
                           eraseBlanksFor(canvas.font()));
        canvas.setFontColor(Black);
    }

    // B. The model of the selected day.
    MonthChartLayout layout;
    const int day = shown.day();
    layout.daysAtMonthStart = daysAtMonthStart;
    for (int i = 0; i < 3; ++i)
        layout.phases[static_cast<size_t>(i)] =
            phaseAtChartLeft(daysAtMonthStart, Cycles[i].period);
    layout.monthDays = shownMonthDays(shown);

    // C. Geometry from the window's current outer size.
    const Extended width = outerWidth;
    layout.left = static_cast<double>(width * (Extended(1) / 10));
    layout.midY = midY(outerHeight);
    layout.amplitude = amplitude(outerHeight);
    layout.dayWidth = static_cast<double>(width * (Extended(1) / 45));
    const Extended left = layout.left, zeroY = layout.midY, curveAmplitude = layout.amplitude,
                   dayWidth = layout.dayWidth;
    const Extended monthDays = layout.monthDays;
    const auto& phases = layout.phases;
    double startYs[3];
    for (int i = 0; i < 3; ++i)
        startYs[i] = static_cast<double>(
            zeroY - Extended(std::sin(phases[static_cast<size_t>(i)])) * curveAmplitude);

    // D. Frame and zero line.
    canvas.setPenColor(Black);
    canvas.setBrushColor(White);
    canvas.rectangle(pixel(left), pixel(zeroY - curveAmplitude * 1.3),
                     pixel(monthDays * dayWidth + left), pixel(curveAmplitude * 1.3 + zeroY));
    canvas.moveTo(pixel(left), pixel(zeroY));
    canvas.lineTo(pixel(monthDays * dayWidth + left), pixel(zeroY));
    canvas.setBrushColor(background);

    // E. Texts.
    drawAxis(canvas, left, zeroY, curveAmplitude, dayWidth,
             shown.month() == 2 ? LastAxisDayOfFebruary : layout.monthDays);
    canvas.textOut(pixel(left - dayWidth * 2.4), pixel(zeroY - curveAmplitude - 6),
                   QStringLiteral("Max"));
    canvas.textOut(pixel(left - dayWidth), pixel(zeroY - 6), QStringLiteral("0"));
    canvas.textOut(pixel(left - dayWidth * 2.4), pixel(zeroY + curveAmplitude - 6),
                   QStringLiteral("Min"));
    for (int i = 0; i < 3; ++i)
        canvas.textOut(pixel(left - dayWidth),
                       pixel(curveAmplitude * Cycles[i].legendFactor + zeroY - 2), legend(i));
    for (int i = 0; i < 3; ++i)
        canvas.textOut(
            pixel(left + 50), pixel(curveAmplitude * Cycles[i].legendFactor + zeroY - 2),
            percentText(dayPercent(day, Cycles[i].period, phases[static_cast<size_t>(i)])));

    // F. Curves, one point per pixel column, and the legend strokes.
    const Extended columns = monthDays * dayWidth;
    for (int i = 0; i < 3; ++i) {
        const BiorhythmCycle& cycle = Cycles[i];
        const Extended reciprocal = Extended(1) / cycle.period;
        canvas.setPenColor(cycle.color);
        canvas.moveTo(pixel(left), pixel(startYs[i]));
        for (int x = 0; x < columns; ++x) {
            const double arg =
                static_cast<double>(Extended(x) * Extended(FullTurn) / dayWidth * reciprocal +
                                    Extended(phases[static_cast<size_t>(i)]));
            canvas.lineTo(pixel(x + left), pixel(zeroY - Extended(std::sin(arg)) * curveAmplitude));
        }
        const Extended legendY = curveAmplitude * cycle.legendFactor + zeroY + 3;
        canvas.moveTo(pixel(dayWidth * 2 + left), pixel(legendY));
        canvas.lineTo(pixel(dayWidth * 4 + left), pixel(legendY));
    }

    // G. Marker through the middle of the selected day's column.
    canvas.setPenColor(Black);
    const Extended markerX = (Extended(day) - Extended(0.5)) * dayWidth + left;
    canvas.moveTo(pixel(markerX), pixel(zeroY - curveAmplitude * 1.3));
    canvas.lineTo(pixel(markerX), pixel(curveAmplitude * 1.3 + zeroY));

    // H. Over the marker, so that the selected day's count shows too.
    if (markCriticalDays)
        drawCriticalMarks(canvas, left, zeroY, curveAmplitude, dayWidth, daysAtMonthStart,
                          layout.monthDays);
    return layout;
}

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

#include "base/Cp932.h"
#include "framework/PixelCanvas.h"
#include "model/Biorhythm.h"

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
int T(Extended value)
{
    return static_cast<int>(value);
}

// Columns from where a text is put to its first glyph pixel in `font`.
int InkLeft(const QFont& font, const char* text)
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
// geometry L, M, A, W. What the eye lines up is the ink, so a glyph's blank left side ("1" has
// two columns of it at 12 pixels) is taken off.
double MidY(int outerHeight)
{
    const Extended height = outerHeight;
    return static_cast<double>(height * Extended(0.5) - height * (Extended(1) / 20));
}

double Amplitude(int outerHeight)
{
    return static_cast<double>(Extended(outerHeight) * (Extended(1) / Extended(4.3)));
}

int AxisRow(Extended M, Extended A)
{
    return T(M - A * 1.52);
}

void DrawAxis(PixelCanvas& c, Extended L, Extended M, Extended A, Extended W, int lastDay)
{
    const int y = AxisRow(M, A);
    for (const AxisNumber& number : AxisNumbers)
        if (number.day <= lastDay)
            c.textOut(T((Extended(number.day) - Extended(0.5)) * W + L) -
                          InkLeft(c.font(), number.text),
                      y, number.text);
}

// In the language of the moment: the printed page is the same drawing.
std::string Legend(int cycle)
{
    return LegendText(cycle);
}

// The blanks painted over each old percentage. Twelve blanks were enough for the font the chart
// was designed with; with a proportional font whose digits are wider than its blank they fall
// short of texts like "-100.0％" and leave their tails behind, so the row gets as many blanks as
// cover the widest text any percentage can take in the canvas font.
const std::string& EraseBlanksFor(const QFont& font)
{
    static QFont measuredFont;
    static std::string blanks;
    if (blanks.empty() || font != measuredFont) {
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
        blanks.assign(std::max(std::strlen(EraseBlanks), needed), ' ');
        measuredFont = font;
    }
    return blanks;
}
} // namespace

int MonthChartTop(int outerHeight)
{
    return AxisRow(MidY(outerHeight), Amplitude(outerHeight));
}

MonthChartLayout DrawMonthChart(PixelCanvas& c, QRgb background, const MonthChartLayout& previous,
                                int32_t a, const QDate& shown, int outerWidth, int outerHeight)
{
    // A. Erase what the previous drawing drew, with its geometry.
    {
        const Extended L = previous.left, M = previous.midY, A = previous.amplitude,
                       W = previous.dayWidth;
        const Extended N = previous.monthDays;
        c.setPenColor(background);
        c.setBrushColor(background);
        // One column wider than the frame: when a month is not a whole number of pixels wide,
        // the curves' last point falls on the column just right of the frame, and a steep last
        // segment paints into it.
        c.rectangle(T(L), T(M - A * 1.3), T(N * W + L) + 1, T(A * 1.3 + M));
        c.setFontColor(background);
        // Every number the previous drawing can have drawn, whatever its month.
        DrawAxis(c, L, M, A, W, AxisNumbers[std::size(AxisNumbers) - 1].day);
        for (const BiorhythmCycle& cycle : Cycles)
            c.textOut(T(L + 50), T(A * cycle.LegendFactor + M - 2), EraseBlanksFor(c.font()));
        c.setFontColor(Black);
    }

    // B. The model of the selected day.
    MonthChartLayout layout;
    const int d = shown.day();
    layout.daysAtMonthStart = a;
    for (int i = 0; i < 3; ++i)
        layout.phases[static_cast<size_t>(i)] = PhaseAtChartLeft(a, Cycles[i].Period);
    layout.monthDays = ShownMonthDays(shown);

    // C. Geometry from the window's current outer size.
    const Extended width = outerWidth;
    layout.left = static_cast<double>(width * (Extended(1) / 10));
    layout.midY = MidY(outerHeight);
    layout.amplitude = Amplitude(outerHeight);
    layout.dayWidth = static_cast<double>(width * (Extended(1) / 45));
    const Extended L = layout.left, M = layout.midY, A = layout.amplitude, W = layout.dayWidth;
    const Extended N = layout.monthDays;
    const auto& phases = layout.phases;
    double startYs[3];
    for (int i = 0; i < 3; ++i)
        startYs[i] =
            static_cast<double>(M - Extended(std::sin(phases[static_cast<size_t>(i)])) * A);

    // D. Frame and zero line.
    c.setPenColor(Black);
    c.setBrushColor(White);
    c.rectangle(T(L), T(M - A * 1.3), T(N * W + L), T(A * 1.3 + M));
    c.moveTo(T(L), T(M));
    c.lineTo(T(N * W + L), T(M));
    c.setBrushColor(background);

    // E. Texts.
    DrawAxis(c, L, M, A, W, shown.month() == 2 ? LastAxisDayOfFebruary : layout.monthDays);
    c.textOut(T(L - W * 2.4), T(M - A - 6), "Max");
    c.textOut(T(L - W), T(M - 6), "0");
    c.textOut(T(L - W * 2.4), T(M + A - 6), "Min");
    for (int i = 0; i < 3; ++i)
        c.textOut(T(L - W), T(A * Cycles[i].LegendFactor + M - 2), Legend(i));
    for (int i = 0; i < 3; ++i)
        c.textOut(T(L + 50), T(A * Cycles[i].LegendFactor + M - 2),
                  PercentText(DayPercent(d, Cycles[i].Period, phases[static_cast<size_t>(i)])));

    // F. Curves, one point per pixel column, and the legend strokes.
    const Extended columns = N * W;
    for (int i = 0; i < 3; ++i) {
        const BiorhythmCycle& cycle = Cycles[i];
        const Extended reciprocal = Extended(1) / cycle.Period;
        c.setPenColor(cycle.Color);
        c.moveTo(T(L), T(startYs[i]));
        for (int x = 0; x < columns; ++x) {
            const double arg =
                static_cast<double>(Extended(x) * Extended(FullTurn) / W * reciprocal +
                                    Extended(phases[static_cast<size_t>(i)]));
            c.lineTo(T(x + L), T(M - Extended(std::sin(arg)) * A));
        }
        const Extended legendY = A * cycle.LegendFactor + M + 3;
        c.moveTo(T(W * 2 + L), T(legendY));
        c.lineTo(T(W * 4 + L), T(legendY));
    }

    // G. Marker through the middle of the selected day's column.
    c.setPenColor(Black);
    const Extended markerX = (Extended(d) - Extended(0.5)) * W + L;
    c.moveTo(T(markerX), T(M - A * 1.3));
    c.lineTo(T(markerX), T(A * 1.3 + M));
    return layout;
}

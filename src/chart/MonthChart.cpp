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
#include "framework/Canvas.h"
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
void DrawAxis(TCanvas& c, Extended L, Extended M, Extended A, Extended W, int lastDay)
{
    const int y = T(M - A * 1.52);
    for (const AxisNumber& number : AxisNumbers)
        if (number.day <= lastDay)
            c.TextOut(T((Extended(number.day) - Extended(0.5)) * W + L) -
                          InkLeft(c.Font, number.text),
                      y, number.text);
}

const std::string& Legend(int cycle)
{
    static const std::string names[3] = {Cp932FromUtf8(Cycles[0].LegendUtf8),
                                         Cp932FromUtf8(Cycles[1].LegendUtf8),
                                         Cp932FromUtf8(Cycles[2].LegendUtf8)};
    return names[cycle];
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

MonthChartLayout DrawMonthChart(TCanvas& c, QRgb background, const MonthChartLayout& previous,
                                int32_t a, const DateParts& shown, int outerWidth, int outerHeight)
{
    // A. Erase what the previous drawing drew, with its geometry.
    {
        const Extended L = previous.left, M = previous.midY, A = previous.amplitude,
                       W = previous.dayWidth;
        const Extended N = previous.monthDays;
        c.PenColor = background;
        c.BrushColor = background;
        // One column wider than the frame: when a month is not a whole number of pixels wide,
        // the curves' last point falls on the column just right of the frame, and a steep last
        // segment paints into it.
        c.Rectangle(T(L), T(M - A * 1.3), T(N * W + L) + 1, T(A * 1.3 + M));
        c.FontColor = background;
        // Every number the previous drawing can have drawn, whatever its month.
        DrawAxis(c, L, M, A, W, AxisNumbers[std::size(AxisNumbers) - 1].day);
        for (const BiorhythmCycle& cycle : Cycles)
            c.TextOut(T(L + 50), T(A * cycle.LegendFactor + M - 2), EraseBlanksFor(c.Font));
        c.FontColor = Black;
    }

    // B. The model of the selected day.
    MonthChartLayout layout;
    const int d = shown.day;
    layout.daysAtMonthStart = a;
    for (int i = 0; i < 3; ++i)
        layout.phases[static_cast<size_t>(i)] = PhaseAtChartLeft(a, Cycles[i].Period);
    layout.monthDays = ShownMonthDays(shown);

    // C. Geometry from the window's current outer size.
    const Extended width = outerWidth, height = outerHeight;
    layout.left = static_cast<double>(width * (Extended(1) / 10));
    layout.midY = static_cast<double>(height * Extended(0.5) - height * (Extended(1) / 20));
    layout.amplitude = static_cast<double>(height * (Extended(1) / Extended(4.3)));
    layout.dayWidth = static_cast<double>(width * (Extended(1) / 45));
    const Extended L = layout.left, M = layout.midY, A = layout.amplitude, W = layout.dayWidth;
    const Extended N = layout.monthDays;
    const auto& phases = layout.phases;
    double startYs[3];
    for (int i = 0; i < 3; ++i)
        startYs[i] =
            static_cast<double>(M - Extended(std::sin(phases[static_cast<size_t>(i)])) * A);

    // D. Frame and zero line.
    c.PenColor = Black;
    c.BrushColor = White;
    c.Rectangle(T(L), T(M - A * 1.3), T(N * W + L), T(A * 1.3 + M));
    c.MoveTo(T(L), T(M));
    c.LineTo(T(N * W + L), T(M));
    c.BrushColor = background;

    // E. Texts.
    DrawAxis(c, L, M, A, W, shown.month == 2 ? LastAxisDayOfFebruary : layout.monthDays);
    c.TextOut(T(L - W * 2.4), T(M - A - 6), "Max");
    c.TextOut(T(L - W), T(M - 6), "0");
    c.TextOut(T(L - W * 2.4), T(M + A - 6), "Min");
    for (int i = 0; i < 3; ++i)
        c.TextOut(T(L - W), T(A * Cycles[i].LegendFactor + M - 2), Legend(i));
    for (int i = 0; i < 3; ++i)
        c.TextOut(T(L + 50), T(A * Cycles[i].LegendFactor + M - 2),
                  PercentText(DayPercent(d, Cycles[i].Period, phases[static_cast<size_t>(i)])));

    // F. Curves, one point per pixel column, and the legend strokes.
    const Extended columns = N * W;
    for (int i = 0; i < 3; ++i) {
        const BiorhythmCycle& cycle = Cycles[i];
        const Extended reciprocal = Extended(1) / cycle.Period;
        c.PenColor = cycle.Color;
        c.MoveTo(T(L), T(startYs[i]));
        for (int x = 0; x < columns; ++x) {
            const double arg =
                static_cast<double>(Extended(x) * Extended(FullTurn) / W * reciprocal +
                                    Extended(phases[static_cast<size_t>(i)]));
            c.LineTo(T(x + L), T(M - Extended(std::sin(arg)) * A));
        }
        const Extended legendY = A * cycle.LegendFactor + M + 3;
        c.MoveTo(T(W * 2 + L), T(legendY));
        c.LineTo(T(W * 4 + L), T(legendY));
    }

    // G. Marker through the middle of the selected day's column.
    c.PenColor = Black;
    const Extended markerX = (Extended(d) - Extended(0.5)) * W + L;
    c.MoveTo(T(markerX), T(M - A * 1.3));
    c.LineTo(T(markerX), T(A * 1.3 + M));
    return layout;
}

// SPDX-License-Identifier: MIT
// The month chart of the main window. Every call first paints over what the previous call drew,
// using the geometry that call left in the fields, then recomputes and draws everything, so the
// date commands can redraw without repainting the whole window.
#include <algorithm>
#include <cmath>
#include <cstring>
#include <iterator>
#include <map>
#include <string>

#include <QFontMetrics>
#include <QImage>
#include <QPainter>

#include "app/TForm1.h"
#include "chart/Biorhythm.h"
#include "framework/Controls.h"
#include "framework/Cp932.h"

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

// Label3 and Label5 start at x 344; the designed texts ended by the right edge of the button
// column. A text that would run past that edge in this platform's font ends there instead, so
// the window's edge cuts nothing off.
constexpr int RightLabelsLeft = 344;
constexpr int RightLabelsRight = 465;

void KeepInRightColumn(TLabel* label)
{
    label->move(std::min(RightLabelsLeft, RightLabelsRight - label->width()), label->y());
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

void TForm1::RefreshView()
{
    Label1->SetCaption(PersonNameText(CurName));
    Label2->SetCaption(BirthdayText(BirthDate));
    DaysAtMonthStart = DaysBetween(BirthDate, MonthStart);
    DrawChart(DaysAtMonthStart);
}

void TForm1::DrawChart(int32_t a)
{
    TCanvas& c = *Canvas();
    const QRgb background = BackgroundColor();
    double* const phases[3] = {&IntellectPhase, &EmotionPhase, &PhysicalPhase};
    double* const startYs[3] = {&IntellectStartY, &EmotionStartY, &PhysicalStartY};

    // A. Erase what the previous call drew, with its geometry.
    {
        const Extended L = ChartLeft, M = ChartMidY, A = ChartAmp, W = DayWidth;
        const Extended N = MonthDays;
        c.PenColor = background;
        c.BrushColor = background;
        // One column wider than the frame: when a month is not a whole number of pixels wide,
        // the curves' last point falls on the column just right of the frame, and a steep last
        // segment paints into it.
        c.Rectangle(T(L), T(M - A * 1.3), T(N * W + L) + 1, T(A * 1.3 + M));
        c.FontColor = background;
        // Every number the previous call can have drawn, whatever its month.
        DrawAxis(c, L, M, A, W, AxisNumbers[std::size(AxisNumbers) - 1].day);
        for (const BiorhythmCycle& cycle : Cycles)
            c.TextOut(T(L + 50), T(A * cycle.LegendFactor + M - 2), EraseBlanksFor(c.Font));
        c.FontColor = Black;
    }

    // B. Texts and model of the selected day.
    const int d = ShownParts.Day;
    Label3->SetCaption(SelectedDateText(ShownDate));
    KeepInRightColumn(Label3);
    for (int i = 0; i < 3; ++i)
        *phases[i] = PhaseAtChartLeft(a, Cycles[i].Period);
    MonthDays = ShownMonthDays(ShownParts);
    Label4->SetCaption(GreetingText(BirthParts, ShownParts));
    Label5->SetCaption(DaysLivedText(a, d));
    KeepInRightColumn(Label5);

    // C. Geometry from the window's current outer size.
    const Extended width = Width(), height = Height();
    ChartLeft = static_cast<double>(width * (Extended(1) / 10));
    ChartMidY = static_cast<double>(height * Extended(0.5) - height * (Extended(1) / 20));
    ChartAmp = static_cast<double>(height * (Extended(1) / Extended(4.3)));
    DayWidth = static_cast<double>(width * (Extended(1) / 45));
    const Extended L = ChartLeft, M = ChartMidY, A = ChartAmp, W = DayWidth;
    const Extended N = MonthDays;
    for (int i = 0; i < 3; ++i)
        *startYs[i] = static_cast<double>(M - Extended(std::sin(*phases[i])) * A);

    // D. Frame and zero line.
    c.PenColor = Black;
    c.BrushColor = White;
    c.Rectangle(T(L), T(M - A * 1.3), T(N * W + L), T(A * 1.3 + M));
    c.MoveTo(T(L), T(M));
    c.LineTo(T(N * W + L), T(M));
    c.BrushColor = background;

    // E. Texts.
    DrawAxis(c, L, M, A, W, ShownParts.Month == 2 ? LastAxisDayOfFebruary : MonthDays);
    c.TextOut(T(L - W * 2.4), T(M - A - 6), "Max");
    c.TextOut(T(L - W), T(M - 6), "0");
    c.TextOut(T(L - W * 2.4), T(M + A - 6), "Min");
    for (int i = 0; i < 3; ++i)
        c.TextOut(T(L - W), T(A * Cycles[i].LegendFactor + M - 2), Legend(i));
    for (int i = 0; i < 3; ++i)
        c.TextOut(T(L + 50), T(A * Cycles[i].LegendFactor + M - 2),
                  PercentText(DayPercent(d, Cycles[i].Period, *phases[i])));

    // F. Curves, one point per pixel column, and the legend strokes.
    const Extended columns = N * W;
    for (int i = 0; i < 3; ++i) {
        const BiorhythmCycle& cycle = Cycles[i];
        const Extended reciprocal = Extended(1) / cycle.Period;
        c.PenColor = cycle.Color;
        c.MoveTo(T(L), T(*startYs[i]));
        for (int x = 0; x < columns; ++x) {
            const double arg = static_cast<double>(
                Extended(x) * Extended(FullTurn) / W * reciprocal + Extended(*phases[i]));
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
    CanvasChanged();
}

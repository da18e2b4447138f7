// The month chart of the main window. Every call first paints over what the previous call drew,
// using the geometry that call left in the fields, then recomputes and draws everything, so the
// date commands can redraw without repainting the whole window.
#include <algorithm>
#include <cmath>
#include <cstring>

#include <QFontMetrics>

#include "app/TForm1.h"
#include "chart/Biorhythm.h"
#include "framework/Controls.h"
#include "framework/Cp932.h"

namespace {
using Extended = long double;

const char* const AxisText =
    "1          5          10          15          20          25          30";
const char* const AxisTextFebruary = "1          5          10          15          20          25";
const char* const EraseBlanks = "            ";

constexpr QRgb Black = qRgb(0, 0, 0);
constexpr QRgb White = qRgb(255, 255, 255);

// Every conversion of a pixel coordinate to an integer truncates toward zero.
int T(Extended value)
{
    return static_cast<int>(value);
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
        c.TextOut(T(W * 0.5 + L), T(M - A * 1.52), AxisText);
        for (const BiorhythmCycle& cycle : Cycles)
            c.TextOut(T(L + 50), T(A * cycle.LegendFactor + M - 2), EraseBlanksFor(c.Font));
        c.FontColor = Black;
    }

    // B. Texts and model of the selected day.
    const int d = ShownParts.Day;
    Label3->SetCaption(SelectedDateText(ShownDate));
    for (int i = 0; i < 3; ++i)
        *phases[i] = PhaseAtChartLeft(a, Cycles[i].Period);
    MonthDays = ShownMonthDays(ShownParts);
    Label4->SetCaption(GreetingText(BirthParts, ShownParts));
    Label5->SetCaption(DaysLivedText(a, d));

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
    c.TextOut(T(W * 0.5 + L), T(M - A * 1.52), ShownParts.Month == 2 ? AxisTextFebruary : AxisText);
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

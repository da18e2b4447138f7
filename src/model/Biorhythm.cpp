// SPDX-License-Identifier: MIT
#include "model/Biorhythm.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string_view>

#include <QCoreApplication>

#include "cycles/CycleTable.h"
#include "model/DateText.h"
#include "model/TextRoutines.h"
#include "base/Convert.h"
#include "base/Cp932.h"
#include "base/Translation.h"

const BiorhythmCycle Cycles[3] = {
    {CycleTable[0].period, QT_TRANSLATE_NOOP("Biorhythm", "知性："), 0xFF00FF00u, 1.4},
    {CycleTable[1].period, QT_TRANSLATE_NOOP("Biorhythm", "感情："), 0xFFFF0000u, 1.6},
    {CycleTable[2].period, QT_TRANSLATE_NOOP("Biorhythm", "身体："), 0xFF0000FFu, 1.8},
};

namespace {
using Extended = long double;

Extended reciprocal(int period)
{
    return Extended(1) / period;
}
} // namespace

double phaseAtChartLeft(int32_t daysAtMonthStart, int period)
{
    const Extended u = Extended(daysAtMonthStart) - Extended(0.5);
    const auto k = static_cast<int64_t>(u * reciprocal(period));
    return static_cast<double>((u - Extended(k) * period) * Extended(FullTurn) *
                               reciprocal(period));
}

long double dayPercent(int day, int period, double phase)
{
    const double x = static_cast<double>((Extended(day) - Extended(0.5)) * Extended(FullTurn) *
                                             reciprocal(period) +
                                         Extended(phase));
    return Extended(std::sin(x)) * 100;
}

namespace {
// The number in the last six positions (blanks before it; a longer one loses its first
// characters, as the legend's eight-byte field always cut it), then `percentSign`. Built in one
// piece: the command line makes three of these a line.
char* writeAlignedPercent(char* out, long double percent, std::string_view percentSign)
{
    char quick[16];
    char* start = quickFixedText(percent, 4, 1, quick + sizeof quick);
    std::string exact;
    std::string_view number;
    if (start) {
        number = std::string_view(start, size_t(quick + sizeof quick - start));
    } else {
        exact = fixedText(percent, 4, 1);
        number = exact;
    }
    const size_t kept = std::min<size_t>(number.size(), 6);
    std::memset(out, ' ', 6 - kept);
    std::memcpy(out + 6 - kept, number.data() + number.size() - kept, kept);
    const size_t signSize = std::min<size_t>(percentSign.size(), 10);
    std::memcpy(out + 6, percentSign.data(), signSize);
    return out + 6 + signSize;
}

std::string alignedPercent(long double percent, std::string_view percentSign)
{
    char text[16];
    return std::string(text, writeAlignedPercent(text, percent, percentSign));
}
} // namespace

QString percentText(long double percent)
{
    // The full-width sign stands out in a Japanese legend only; an English one takes the plain
    // sign its digits are written with. Through alignedPercent, not writeAlignedPercent itself: a
    // third caller of that made the compiler stop inlining it into the command line's rows, which
    // took twice as long.
    return QString::fromStdString(
        alignedPercent(percent, currentLanguage() == Language::English ? "%" : "％"));
}

std::string percentTextUtf8(long double percent)
{
    return alignedPercent(percent, "％");
}

char* writePercentTextUtf8(char* out, long double percent)
{
    return writeAlignedPercent(out, percent, "％");
}

int shownMonthDays(const QDate& shown)
{
    return shown.daysInMonth();
}

QString legendText(int cycle)
{
    return QCoreApplication::translate("Biorhythm", Cycles[cycle].legendUtf8);
}

namespace {
QString translated(const char* sourceText)
{
    return QCoreApplication::translate("Biorhythm", sourceText);
}

// "2026/12/16" and the weekday apart, so that a language may put them in its own order.
QString dateOnly(const QDate& date)
{
    return QString::fromLatin1(slashDateText(date));
}

QString weekdayOf(const QDate& date)
{
    return QString::fromUtf8(shortWeekdayUtf8(date.dayOfWeek()));
}
} // namespace

QString selectedDateText(const QDate& shown)
{
    return withArguments(translated(QT_TRANSLATE_NOOP("Biorhythm", "%1 [%2] 作成")),
                         {dateOnly(shown), weekdayOf(shown)});
}

QString greetingText(const QDate& birth, const QDate& shown)
{
    if (birth.month() != shown.month() || birth.day() != shown.day())
        return QString();
    return withArguments(
        translated(QT_TRANSLATE_NOOP("Biorhythm", "お誕生日 (満%1歳) おめでとうございます。")),
        {QString::number(int32_t(shown.year()) - int32_t(birth.year()))});
}

QString daysLivedText(int32_t daysAtMonthStart, int day)
{
    return withArguments(translated(QT_TRANSLATE_NOOP("Biorhythm", "祝： 生誕 %1 日")),
                         {QString::number(int64_t(daysAtMonthStart) + day - 1)});
}

QString personNameText(const std::string& name)
{
    return withArguments(translated(QT_TRANSLATE_NOOP("Biorhythm", "%1 様")),
                         {cp932ToQString(name)});
}

QString birthdayText(const QDate& birth)
{
    return withArguments(translated(QT_TRANSLATE_NOOP("Biorhythm", "誕生日：%1 [%2]")),
                         {dateOnly(birth), weekdayOf(birth)});
}

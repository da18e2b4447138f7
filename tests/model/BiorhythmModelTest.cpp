// SPDX-License-Identifier: MIT
// The biorhythm arithmetic and the texts it produces, without any window.
#include "base/Convert.h"
#include "model/Biorhythm.h"

#include <cmath>
#include <iomanip>
#include <ostream>
#include <string>
#include <unordered_set>
#include <vector>

#include <gtest/gtest.h>

#include "base/Cp932.h"
#include "base/DateTime.h"
#include "base/DayCount.h"
#include "model/Compatibility.h"
#include "model/DayValues.h"
#include "support/FileHelpers.h"

namespace {

QString U(const char* utf8)
{
    return QString::fromUtf8(utf8);
}

// The legend's text as it was first built: eight blanks, the number, the CP932 percent sign,
// then the last eight bytes.
QString legendTextReference(long double percent)
{
    std::string s = std::string(8, ' ') + exactFixedText(percent, 4, 1) + "\x81\x93";
    if (s.size() > 8)
        s.erase(0, s.size() - 8);
    return cp932ToQString(s);
}

struct PercentCase {
    long double percent;
    const char* text; // UTF-8
};

const PercentCase PercentCases[] = {
    {45.26L, "  45.3％"},
    {-7.04L, "  -7.0％"},
    {99.96L, " 100.0％"},
    {-100.0L, "-100.0％"},
    {100.0L, " 100.0％"},
    {-0.04L, "   0.0％"},
    {0.0L, "   0.0％"},
    {-0.0L, "   0.0％"},
    // The value of a day that is a whole number of periods after the birthday.
    {-1.07e-5L, "   0.0％"},
    // Exact binary halves round away from zero.
    {45.25L, "  45.3％"},
    {-45.25L, " -45.3％"},
    {0.25L, "   0.3％"},
    {-0.75L, "  -0.8％"},
    {99.75L, "  99.8％"},
    // The doubles nearest ±0.05 lie just beyond the half, so they round outwards and keep their
    // sign; anything strictly inside (-0.05, 0.05) shows as an unsigned 0.0.
    {static_cast<long double>(-0.05), "  -0.1％"},
    {static_cast<long double>(0.05), "   0.1％"},
    {-0.0499L, "   0.0％"},
    {0.0499L, "   0.0％"},
    // Rounding works on the exact binary value: the double nearest 9.95 lies below the half.
    {static_cast<long double>(9.95), "   9.9％"},
    {-99.94L, " -99.9％"},
    {5.0L, "   5.0％"},
};

void PrintTo(const PercentCase& c, std::ostream* os)
{
    *os << static_cast<double>(c.percent);
}

class PercentTextOf : public ::testing::TestWithParam<PercentCase> {};

TEST_P(PercentTextOf, IsTheRoundedNumberRightAlignedInSixPlacesThenTheFullWidthSign)
{
    const PercentCase& c = GetParam();
    const QString text = percentText(c.percent);
    EXPECT_EQ(text, U(c.text)) << "p = " << static_cast<double>(c.percent);
    // The legend's field of eight CP932 bytes.
    EXPECT_EQ(qStringToCp932(text).size(), 8u);
}

INSTANTIATE_TEST_SUITE_P(Table, PercentTextOf, ::testing::ValuesIn(PercentCases));

// The texts of the three cycles for a selected day: `a` whole days from the birthday to the
// first day of the month, `day` the day of the month.
struct DayCase {
    const char* what;
    int32_t a;
    int day;
    const char* texts[3];
};

const DayCase DayCases[] = {
    {"birthday 1990/10/02 shown 1999/10/02", 3286, 2, {" -61.8％", "  62.3％", " -52.0％"}},
    {"the birthday itself", -1, 2, {"   0.0％", "   0.0％", "   0.0％"}},
    {"33 days after the birthday", 30, 4, {"   0.0％", "  90.1％", "  39.8％"}},
    {"five years before the birthday", -1827, 2, {" -86.6％", " -97.5％", " -63.1％"}},
};

void PrintTo(const DayCase& c, std::ostream* os)
{
    *os << c.what;
}

class DayTexts : public ::testing::TestWithParam<DayCase> {};

TEST_P(DayTexts, AreThoseOfTheWorkedCases)
{
    const DayCase& c = GetParam();
    for (int i = 0; i < 3; ++i) {
        const int period = Cycles[i].period;
        const double phase = phaseAtChartLeft(c.a, period);
        EXPECT_EQ(percentText(dayPercent(c.day, period, phase)), U(c.texts[i]))
            << c.what << ", period " << period;
    }
}

INSTANTIATE_TEST_SUITE_P(Table, DayTexts, ::testing::ValuesIn(DayCases));

TEST(DayPercent, OfAWholeIntellectualPeriodAfterTheBirthdayIsATinyNegativeNumber)
{
    // 1990/10/02 to 1990/11/04: FullTurn is a little short of 2π, so the sine lands just
    // below zero.
    const long double p = dayPercent(4, 33, phaseAtChartLeft(30, 33));
    EXPECT_LT(p, 0.0L);
    EXPECT_NEAR(static_cast<double>(p), -1.07e-5, 0.01e-5);
}

// Day n after the birthday, reached from a month start a = n - day + 1 for a spread of days.
QString textOfDay(int64_t n, int period)
{
    const int day = 1 + static_cast<int>(((n % 28) + 28) % 28);
    const auto a = static_cast<int32_t>(n - day + 1);
    return percentText(dayPercent(day, period, phaseAtChartLeft(a, period)));
}

TEST(DayPercent, OfTheEmotionalCycleReachesFullScaleAtItsPeaksAndTroughs)
{
    for (int m = -40; m <= 400; ++m) {
        EXPECT_EQ(textOfDay(7 + 28 * m, 28), U(" 100.0％")) << "n = " << 7 + 28 * m;
        EXPECT_EQ(textOfDay(21 + 28 * m, 28), U("-100.0％")) << "n = " << 21 + 28 * m;
    }
}

TEST(DayPercent, OfTheOddCyclesNeverReachesFullScale)
{
    struct {
        int period;
        const char* top;
        const char* bottom;
    } const cycles[] = {{33, "  99.9％", " -99.9％"}, {23, "  99.8％", " -99.8％"}};
    for (const auto& c : cycles) {
        bool topSeen = false, bottomSeen = false;
        for (int64_t n = -3000; n <= 40000; ++n) {
            const QString text = textOfDay(n, c.period);
            ASSERT_NE(text, U(" 100.0％")) << "period " << c.period << ", n = " << n;
            ASSERT_NE(text, U("-100.0％")) << "period " << c.period << ", n = " << n;
            topSeen = topSeen || text == U(c.top);
            bottomSeen = bottomSeen || text == U(c.bottom);
        }
        EXPECT_TRUE(topSeen) << "period " << c.period;
        EXPECT_TRUE(bottomSeen) << "period " << c.period;
    }
}

TEST(DayPercent, FollowsTheSineOfTheWholeDaysSinceTheBirthday)
{
    // The month-start phase and the half-day offsets must cancel out: day d of a month that
    // starts a days after the birthday is day n = a + d - 1 of the cycle.
    for (const int period : {33, 28, 23}) {
        for (int32_t a = -5000; a <= 40000; a += 37) {
            const double phase = phaseAtChartLeft(a, period);
            for (int day = 1; day <= 31; day += 3) {
                const int64_t n = int64_t(a) + day - 1;
                const double closed = 100 * std::sin(2 * M_PI * double(n % period) / period);
                ASSERT_NEAR(static_cast<double>(dayPercent(day, period, phase)), closed, 3e-5)
                    << "period " << period << ", a = " << a << ", day " << day;
            }
        }
    }
}

TEST(PhaseAtChartLeft, StaysWithinOneTurnWithTheSignOfTheMonthStart)
{
    for (const int period : {33, 28, 23}) {
        for (int32_t a = -20000; a <= 3000000; a += (a < 1000 && a > -1000) ? 1 : 997) {
            const double phase = phaseAtChartLeft(a, period);
            if (a >= 1) {
                ASSERT_GT(phase, 0.0) << "a = " << a << ", period " << period;
                ASSERT_LT(phase, FullTurn) << "a = " << a << ", period " << period;
            } else {
                ASSERT_LT(phase, 0.0) << "a = " << a << ", period " << period;
                ASSERT_GT(phase, -FullTurn) << "a = " << a << ", period " << period;
            }
        }
    }
}

TEST(PhaseAtChartLeft, IsHalfADayBeforeTheMonthStart)
{
    // The birthday is the first day of the month: the left edge lies half a day before it.
    EXPECT_NEAR(phaseAtChartLeft(0, 28), -0.5 * FullTurn / 28, 1e-15);
    // One day later the edge lies half a day after the birthday.
    EXPECT_NEAR(phaseAtChartLeft(1, 33), 0.5 * FullTurn / 33, 1e-15);
    // Whole turns are taken off.
    EXPECT_NEAR(phaseAtChartLeft(1 + 23 * 1000, 23), 0.5 * FullTurn / 23, 1e-12);
}

struct MonthCase {
    int year;
    int month;
    int days;
};

const MonthCase MonthCases[] = {
    {1999, 1, 31},  {1999, 2, 28},  {1999, 3, 31}, {1999, 4, 30}, {1999, 5, 31},
    {1999, 6, 30},  {1999, 7, 31},  {1999, 8, 31}, {1999, 9, 30}, {1999, 10, 31},
    {1999, 11, 30}, {1999, 12, 31}, {2000, 2, 29}, {2004, 2, 29}, {1900, 2, 28},
    {2100, 2, 28},  {1600, 2, 29},  {2024, 2, 29}, {1, 2, 28},    {9999, 12, 31},
};

void PrintTo(const MonthCase& c, std::ostream* os)
{
    *os << c.year << "/" << c.month;
}

class MonthDaysOf : public ::testing::TestWithParam<MonthCase> {};

TEST_P(MonthDaysOf, CountsFebruaryOfLeapYearsAsTwentyNine)
{
    const MonthCase& c = GetParam();
    EXPECT_EQ(shownMonthDays(QDate(c.year, c.month, 1)), c.days) << c.year << "/" << c.month;
}

INSTANTIATE_TEST_SUITE_P(Table, MonthDaysOf, ::testing::ValuesIn(MonthCases));

// The name is decoded on its own, so bytes that are no CP932 cannot take the pattern's
// characters with them.
TEST(PersonNameText, ShowsTheNamesBytesThatAreNoCp932AsReplacementCharacters)
{
    const struct {
        std::string name;
        const char* shown;
    } cases[] = {
        {"\x8e\x52\x93\x63", "山田 様"},
        {"bad\x81", "bad\xEF\xBF\xBD 様"},               // a lead byte at the end
        {"\x8e\x52\xff\x93\x63", "山\xEF\xBF\xBD田 様"}, // a byte CP932 never uses
        {"", " 様"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(personNameText(c.name), U(c.shown)) << c.shown;
}

TEST(GreetingText, ShowsTheAgeOnlyOnTheBirthdaysMonthAndDay)
{
    struct {
        QDate birth;
        QDate shown;
        const char* text;
    } const cases[] = {
        {QDate(1990, 10, 2), QDate(1999, 10, 2), "お誕生日 (満9歳) おめでとうございます。"},
        {QDate(1990, 10, 2), QDate(1990, 10, 2), "お誕生日 (満0歳) おめでとうございます。"},
        {QDate(1990, 10, 2), QDate(1985, 10, 2), "お誕生日 (満-5歳) おめでとうございます。"},
        {QDate(1990, 10, 2), QDate(1999, 10, 3), ""},
        {QDate(1990, 10, 2), QDate(1999, 11, 2), ""},
        {QDate(2000, 2, 29), QDate(2004, 2, 29), "お誕生日 (満4歳) おめでとうございます。"},
        {QDate(2000, 2, 29), QDate(2003, 2, 28), ""},
        {QDate(2000, 2, 29), QDate(2003, 3, 1), ""},
        {QDate(1, 1, 1), QDate(9999, 1, 1), "お誕生日 (満9998歳) おめでとうございます。"},
        {QDate(9999, 1, 1), QDate(1, 1, 1), "お誕生日 (満-9998歳) おめでとうございます。"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(greetingText(c.birth, c.shown), U(c.text))
            << c.shown.toString(Qt::ISODate).toStdString();
}

TEST(DaysLivedText, CountsFromTheBirthdayAndMayBeNegative)
{
    EXPECT_EQ(daysLivedText(3286, 2), U("祝： 生誕 3287 日"));
    EXPECT_EQ(daysLivedText(-1, 2), U("祝： 生誕 0 日"));
    EXPECT_EQ(daysLivedText(-1827, 2), U("祝： 生誕 -1826 日"));
    EXPECT_EQ(daysLivedText(-3652058, 1), U("祝： 生誕 -3652058 日"));
}

TEST(daysBetween, CountsWholeDaysEitherWay)
{
    const QDate birth(1990, 10, 2);
    EXPECT_EQ(daysBetween(birth, QDate(1999, 10, 1)), 3286);
    EXPECT_EQ(daysBetween(birth, QDate(1990, 10, 1)), -1);
    EXPECT_EQ(daysBetween(birth, QDate(1990, 10, 5)), 3);
    EXPECT_EQ(daysBetween(QDate(1, 1, 1), QDate(9999, 12, 31)), 3652058);
    EXPECT_EQ(daysBetween(QDate(9999, 12, 31), QDate(1, 1, 1)), -3652058);
}

// Every percentage the program can show: the chart's legend, the command line and `valuesOn`
// take the phase at the left edge of a month (whole days from the birthday to the month's first
// day, anywhere between the calendar's ends) and a day of the month; the compatibility takes
// whole days between two birthdays. Their texts must agree digit for digit with the exact
// decimal expansion, which the number formatting only consults near a rounding boundary.
TEST(PercentText, OfEveryValueTheProgramCanShowHasTheExactDigits)
{
    const int32_t widest = daysBetween(QDate(1, 1, 1), QDate(9999, 12, 31));
    std::vector<long double> values;
    for (const BiorhythmCycle& cycle : Cycles) {
        // The phase repeats with the period; its few distinct values, near the calendar's
        // ends included, stand for all 7.3 million month starts.
        std::unordered_set<double> phases;
        for (int32_t days = -widest; days <= widest; ++days)
            phases.insert(phaseAtChartLeft(days, cycle.period));
        EXPECT_LE(phases.size(), size_t(4 * cycle.period)) << cycle.period;
        for (double phase : phases)
            for (int day = 1; day <= 31; ++day)
                values.push_back(dayPercent(day, cycle.period, phase));
        for (int64_t apart = -2 * cycle.period; apart <= 2 * cycle.period; ++apart)
            values.push_back(compatibilityPercent(apart, cycle.period));
    }
    RecordProperty("values", int(values.size()));
    int failures = 0;
    for (long double value : values) {
        const QString expected = legendTextReference(value);
        const std::string number = exactFixedText(value, 4, 1);
        const bool same = percentText(value) == expected && percentNumber(value) == number &&
                          percentTextUtf8(value) == expected.toStdString();
        if (!same && ++failures <= 20)
            ADD_FAILURE() << std::setprecision(21) << value << ": "
                          << percentText(value).toStdString() << " / " << percentNumber(value)
                          << " instead of " << number;
    }
    EXPECT_EQ(failures, 0) << "of " << values.size() << " values";
}

TEST(PercentText, KeepsTheLastSixPositionsOfALongerNumber)
{
    // Never a percentage, but the legend's field has always cut what does not fit.
    for (long double value : {1234.5L, -1234.56L, 99999.9L, -100.04L, 0.0L, -0.0L})
        EXPECT_EQ(percentText(value), legendTextReference(value)) << static_cast<double>(value);
    EXPECT_EQ(percentTextUtf8(-1234.56L), "1234.0％"); // four significant digits
    EXPECT_EQ(percentTextUtf8(-61.84L), " -61.8％");
}

} // namespace

// SPDX-License-Identifier: MIT
// The table of cycles, the list of chosen cycles, the values walked day after day and the search
// for the next critical day, each against the plain per-day computation.
#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "model/Biorhythm.h"
#include "model/CriticalDays.h"
#include "cycles/CycleTable.h"
#include "model/DayValues.h"
#include "model/ICalendar.h"

namespace {

// The lookup is exact: no case folding, trimming or numeric reading. "Physical", "033", "23 " with
// its trailing blank and the name with a full-width colon all give no index, and "primary" names
// no single cycle. An empty optional is the answer for such words, since 0 is a real index (the
// period of 33).
TEST(CycleTableTest, EveryCycleIsNamedByItsKeyItsJapaneseNameAndItsPeriod)
{
    struct Case {
        const char* word;
        std::optional<size_t> index;
    };
    const std::vector<Case> cases = {
        {"intellectual", 0}, {"知性", 0},      {"33", 0},        {"emotional", 1}, {"28", 1},
        {"physical", 2},     {"身体", 2},      {"intuitive", 3}, {"直感", 3},      {"38", 3},
        {"aesthetic", 4},    {"美的", 4},      {"43", 4},        {"awareness", 5}, {"認識", 5},
        {"48", 5},           {"spiritual", 6}, {"精神", 6},      {"53", 6},        {"", {}},
        {"Physical", {}},    {"033", {}},      {"23 ", {}},      {"primary", {}},  {"知性：", {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(cycleNamed(c.word), c.index) << c.word;
    // The chart's three come first, in the chart's order.
    for (size_t i = 0; i < 3; ++i)
        EXPECT_EQ(CycleTable[i].period, Cycles[i].period);
}

TEST(CycleTableTest, AListHoldsEachCycleOnceInTheOrderAdded)
{
    // The order of adding is kept apart from the mask: 6 then 2 reads back as 6, 2, while the mask
    // holds bits 6 and 2, that is 64 + 4 = 68.
    CycleList list;
    EXPECT_TRUE(list.add(6));
    EXPECT_TRUE(list.add(2));
    EXPECT_FALSE(list.add(6));
    // CycleCount is one past the last index, so it is refused like a duplicate and leaves the size
    // at 2.
    EXPECT_FALSE(list.add(CycleCount));
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0], 6u);
    EXPECT_EQ(list[1], 2u);
    EXPECT_EQ(list.mask(), (1u << 6) | (1u << 2));
    EXPECT_EQ(CycleList::all().size(), CycleCount);
    // Indices 0, 1 and 2 give 1 + 2 + 4 = 7.
    EXPECT_EQ(CycleList::primary().mask(), 7u);
    EXPECT_NE(list, CycleList::primary());
}

TEST(CycleTableTest, KindWordsAndMultiplesForEveryCount)
{
    // Both arrays are indexed by the count itself, so they carry an empty entry at 0 and at 8 for
    // the counts just outside 1 to 7.
    const char* const keys[] = {"",          "single",   "double",   "triple", "quadruple",
                                "quintuple", "sextuple", "septuple", ""};
    // One cycle alone has a key, "single", but no multiple word; the words start at two.
    const char* const multiples[] = {"", "", "二重", "三重", "四重", "五重", "六重", "七重", ""};
    for (int count = 0; count <= 8; ++count) {
        EXPECT_STREQ(kindKey(count), keys[count]) << count;
        EXPECT_STREQ(multipleName(count), multiples[count]) << count;
        // The way back from key to count. The empty keys at 0 and 8 must both come back as 0.
        EXPECT_EQ(kindCount(keys[count]), count >= 1 && count <= 7 ? count : 0) << count;
    }
}

TEST(CycleTableTest, TheWalkGivesValuesOnsNumbersForEveryDay)
{
    const QDate birth(1990, 10, 2);
    for (const QDate& start :
         {QDate(1980, 1, 15), QDate(2024, 2, 27), QDate(1, 1, 1), QDate(9999, 10, 1)}) {
        // A new walk for each start, as a walk is then taken forward one day at a time. The starts
        // cover days before the birth, a leap day and both ends of the calendar.
        CycleValuesWalk walk(birth, CycleList::all());
        // From 9999-10-01 the 400 days would run into year 10000, so that walk stops after 92
        // days; the others take 401.
        const QDate last = std::min(start.addDays(400), QDate(9999, 12, 31));
        for (QDate day = start; day <= last; day = day.addDays(1)) {
            const CycleValues walked = walk.on(day);
            const CycleValues plain = valuesOn(birth, day, CycleList::all());
            const std::string where = day.toString(Qt::ISODate).toStdString();
            ASSERT_EQ(walked.daysLived, plain.daysLived) << where;
            // Compared with plain equality and no tolerance, so small errors that add up along the
            // walk would show here.
            ASSERT_EQ(walked.percents, plain.percents) << where;
        }
    }
    // And the three of the chart are the window's numbers.
    const DayValues window = valuesOn(birth, QDate(2024, 4, 1));
    const CycleValues primary = valuesOn(birth, QDate(2024, 4, 1), CycleList::primary());
    for (size_t i = 0; i < 3; ++i)
        EXPECT_EQ(window.percents[i], primary.percents[i]);
}

TEST(CycleTableTest, NextCriticalDayIsTheFirstOfTheRangeThatCounts)
{
    const QDate birth(1990, 10, 2);
    // Added out of index order on purpose: the search and the range must agree for a list that is
    // neither a prefix nor sorted.
    CycleList some;
    some.add(6);
    some.add(0);
    some.add(4);
    for (const CycleList& cycles : {CycleList::primary(), CycleList::all(), some}) {
        for (const QDate& from :
             {birth.addDays(-5000), birth, birth.addDays(1), birth.addDays(12345)}) {
            for (const CriticalFilter filter :
                 {CriticalFilter{}, CriticalFilter{2, 1}, CriticalFilter{0, 3}}) {
                // 36525 days are a hundred years of 365.25 days. The range is the reference, and
                // its first entry is what the search has to find.
                const std::vector<CriticalDay> range =
                    criticalDaysIn(birth, from, 36525, cycles, filter);
                const std::optional<CriticalDay> next =
                    nextCriticalDay(birth, from, cycles, filter);
                if (range.empty())
                    continue; // further away than the range looks
                ASSERT_TRUE(next);
                EXPECT_EQ(next->date, range.front().date);
                EXPECT_EQ(next->daysLived, range.front().daysLived);
                EXPECT_EQ(next->cycles, range.front().cycles);
            }
        }
    }
    // Close to the end of the calendar: none after it.
    const QDate last(9999, 12, 31);
    CriticalFilter seven;
    seven.exactly = 7;
    // Only four days are left, 9999-12-28 to 9999-12-31, and all seven cycles would have to meet
    // on one of them.
    EXPECT_FALSE(nextCriticalDay(birth, last.addDays(-3), CycleList::all(), seven));
    // Here 41 days are left. The emotional cycle alone is critical every 14 days, so a result must
    // exist.
    const std::optional<CriticalDay> any =
        nextCriticalDay(birth, last.addDays(-40), CycleList::primary());
    ASSERT_TRUE(any);
    EXPECT_LE(any->date, last);
}

TEST(CycleTableTest, SummariesNameTheCyclesAndHowManyMeet)
{
    // The name stays empty, so each summary opens with the birthday in the name's place.
    CalendarPerson person;
    person.birth = QDate(1990, 10, 2);
    const char* const expected[] = {
        "1990-10-02 生まれ 要注意日（精神）",
        "1990-10-02 生まれ 二重の要注意日（精神・認識）",
        "1990-10-02 生まれ 三重の要注意日（精神・認識・美的）",
        "1990-10-02 生まれ 四重の要注意日（精神・認識・美的・直感）",
        "1990-10-02 生まれ 五重の要注意日（精神・認識・美的・直感・身体）",
        "1990-10-02 生まれ 六重の要注意日（精神・認識・美的・直感・身体・感情）",
        "1990-10-02 生まれ 七重の要注意日（精神・認識・美的・直感・身体・感情・知性）",
    };
    // Declared outside the loop because its cycles pile up from one count to the next.
    CriticalDay day;
    for (size_t count = 1; count <= CycleCount; ++count) {
        // Adds 6 first, then 5, down to 0. At a count of 3 the list is 6, 5, 4, and the summary
        // must name them in that order of adding, not by index.
        day.cycles.add(CycleCount - count);
        EXPECT_EQ(criticalDaySummary(person, day), expected[count - 1]);
    }
}

} // namespace

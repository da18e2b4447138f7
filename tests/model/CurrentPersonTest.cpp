// SPDX-License-Identifier: MIT
// The person the chart shows: the default, a person taken from the list, one an entry
// confirmed, and the fallback after a failed start-up.
#include <string>

#include <gtest/gtest.h>

#include "base/Cp932.h"
#include "base/DateTime.h"
#include "base/Exceptions.h"
#include "model/CurrentPerson.h"
#include "model/PersonList.h"

namespace {

// Checks how the current person gets its name, class text and birth date from the default, a list
// record, an entry or a whole list. Records are made by parsing a line with a PersonList, so the
// tests take the same textual form as the list. Most tests start from `someone`, whose fields all
// differ from the default, and then compare all three fields at once, which exposes a field that
// was left stale or changed by mistake.
Person recordOf(const std::string& line)
{
    PersonList list;
    list.appendFromFile(line);
    return list[0];
}

void expectPerson(const CurrentPerson& p, const std::string& name, const std::string& classText,
                  int year, int month, int day)
{
    EXPECT_EQ(p.name, name);
    EXPECT_EQ(p.classText, classText);
    EXPECT_EQ(p.birthDate, QDate(year, month, day));
}

void expectDefault(const CurrentPerson& p)
{
    expectPerson(p, "Wendrel", "1", 1990, 10, 2);
}

// Someone other than the default, so that a change or its absence shows.
CurrentPerson someone()
{
    CurrentPerson p;
    p.setFromRecord(recordOf("1975/06/15,4,Someone"));
    return p;
}

TEST(CurrentPerson, DefaultIsWendrelBornOnTheSecondOfOctober1990InClass1)
{
    CurrentPerson p = someone();
    p.setDefault();
    expectDefault(p);
}

// The class passes through an integer, so "007" becomes "7" and "+0" becomes "0". Only the first
// two commas separate fields; later ones stay in the name.
TEST(CurrentPerson, FromARecordTakesItsNameBirthdayAndClassAsANumber)
{
    struct Case {
        const char* line;
        const char* name;
        const char* classText;
        int year, month, day;
    };
    const Case cases[] = {
        {"2000/02/29,4,Leap", "Leap", "4", 2000, 2, 29},
        {"1990/10/02,007,Bond", "Bond", "7", 1990, 10, 2},
        {"1960/1/5,-3,Name, with, commas", "Name, with, commas", "-3", 1960, 1, 5},
        {"0001/01/01,+0,First", "First", "0", 1, 1, 1},
        {"9999/12/31,2147483647,Last", "Last", "2147483647", 9999, 12, 31},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        CurrentPerson p = someone();
        p.setFromRecord(recordOf(c.line));
        expectPerson(p, c.name, c.classText, c.year, c.month, c.day);
    }
}

// The message quotes the whole date when its numbers form no valid day, but only the offending
// part when that part is no integer, as with 'x'.
TEST(CurrentPerson, ABirthdayThatIsNoDateIsRefusedAndChangesNothing)
{
    struct Case {
        const char* line;
        const char* message; // UTF-8
    };
    const Case cases[] = {
        {"2001/02/29,1,NotLeap", "'2001/02/29' は正しい日付ではありません"},
        {"1900/02/29,1,NotLeap", "'1900/02/29' は正しい日付ではありません"},
        {"1990/13/01,1,Month13", "'1990/13/01' は正しい日付ではありません"},
        {"0/01/01,1,Year0", "'0/01/01' は正しい日付ではありません"},
        {"10000/01/01,1,Year10000", "'10000/01/01' は正しい日付ではありません"},
        // Its low 16 bits alone would make year 1.
        {"65537/01/01,1,Wrapped", "'65537/01/01' は正しい日付ではありません"},
        {"1990/x/01,1,Letters", "'x' は整数ではありません"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        CurrentPerson p = someone();
        try {
            p.setFromRecord(recordOf(c.line));
            ADD_FAILURE() << "no error";
        } catch (const ConversionError& e) {
            EXPECT_EQ(e.message().toStdString(), c.message);
        }
        // All three fields must still be the old ones, so the date has to be checked before the
        // name or class is assigned.
        expectPerson(p, "Someone", "4", 1975, 6, 15);
    }
}

TEST(CurrentPerson, AnEntryGivesItsNameDateAndClass)
{
    CurrentPerson p = someone();
    p.set("Entered", QDate(2024, 2, 29), -8);
    expectPerson(p, "Entered", "-8", 2024, 2, 29);

    // The name is held as CP932 bytes, so both the input and the expected value are converted from
    // UTF-8. This second call on the same object must replace every field of the first.
    p.set(cp932FromUtf8("山田 花子"), QDate(1, 1, 1), 0);
    expectPerson(p, cp932FromUtf8("山田 花子"), "0", 1, 1, 1);
}

// Only the first record of the list is considered; there is no search for a later one that would
// do.
TEST(CurrentPerson, AfterAFailedStartUpIsTheFirstPersonThatCanBeShownOrTheDefault)
{
    {
        SCOPED_TRACE("an empty list");
        CurrentPerson p = someone();
        p.setFirstUsableOf(PersonList());
        expectDefault(p);
    }
    {
        SCOPED_TRACE("a first person without a date");
        PersonList list;
        list.appendFromFile("1990/02/30,5,Nobody");
        list.appendFromFile("1980/01/01,6,Second");
        CurrentPerson p = someone();
        p.setFirstUsableOf(list);
        // The second record has a valid date, yet the default is expected, because the first
        // record's 30 February ends the attempt.
        expectDefault(p);
    }
    {
        SCOPED_TRACE("a first person that can be shown");
        PersonList list;
        list.appendFromFile("1980/01/01,6,First");
        list.appendFromFile("1990/02/30,5,Nobody");
        CurrentPerson p = someone();
        p.setFirstUsableOf(list);
        // The invalid second record does no harm, as the first one is already usable.
        expectPerson(p, "First", "6", 1980, 1, 1);
    }
}

} // namespace

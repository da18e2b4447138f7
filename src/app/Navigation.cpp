// SPDX-License-Identifier: MIT
// The date commands and keys of the main window.
#include "app/Calendar.h"
#include "app/TForm1.h"
#include "chart/Biorhythm.h"

namespace {
constexpr int MonthsInShiftStep = 12;
}

void TForm1::SetDateParts(uint16_t year, uint16_t month, uint16_t day, TDateParts& parts,
                          TDateTime& date)
{
    parts.Year = year;
    parts.Month = month;
    parts.Day = day;
    date = EncodeDate(parts.Year, parts.Month, parts.Day);
}

// The common tail of the four step commands. Labels 1 and 2 (the person) keep their texts.
void TForm1::StepTo(const TDateParts& target)
{
    // ShownParts must be set first, as the month start is derived from it.
    SetDateParts(target.Year, target.Month, target.Day, ShownParts, ShownDate);
    MonthStartParts = ShownParts;
    MonthStartParts.Day = 1;
    MonthStart = EncodeDate(MonthStartParts.Year, MonthStartParts.Month, 1);
    // The chart is placed by the first of the month, not the shown day, so a day step within one
    // month passes DrawChart the same number.
    DaysAtMonthStart = DaysBetween(BirthDate, MonthStart);
    DrawChart(DaysAtMonthStart);
}

void TForm1::StepMonthBack()
{
    TDateParts target;
    // At the edge of the year range the target is refused, and the shown date and chart stay as
    // they are.
    if (PreviousMonthTarget(ShownParts, target))
        StepTo(target);
}

void TForm1::StepMonthForward()
{
    TDateParts target;
    if (NextMonthTarget(ShownParts, target))
        StepTo(target);
}

void TForm1::Button4Click()
{
    StepMonthBack();
}

void TForm1::Button5Click()
{
    StepMonthForward();
}

void TForm1::Button6Click()
{
    TDateParts target;
    if (PreviousDayTarget(ShownParts, target))
        StepTo(target);
}

void TForm1::Button7Click()
{
    TDateParts target;
    if (NextDayTarget(ShownParts, target))
        StepTo(target);
}

void TForm1::Button8Click()
{
    // SelectToday only sets the date fields, so the redraw has to follow.
    SelectToday();
    RefreshView();
}

void TForm1::FormKeyDown(uint16_t& key)
{
    switch (key) {
    case vk::Return:
        if (ShiftDown == 1)
            Button8Click();
        break;
    case vk::Shift:
        ShiftDown = 1;
        break;
    case vk::Left:
        Button6Click();
        break;
    case vk::Right:
        Button7Click();
        break;
    case vk::Up:
        // Twelve single steps are not the same as one year, because a day shortened on the way
        // stays short: Shift+Up on 31 March 2023 passes 28 February and ends on 28 March 2022.
        for (int i = 0; i < (ShiftDown == 1 ? MonthsInShiftStep : 1); ++i)
            Button4Click();
        break;
    case vk::Down:
        for (int i = 0; i < (ShiftDown == 1 ? MonthsInShiftStep : 1); ++i)
            Button5Click();
        break;
    default:
        break;
    }
}

void TForm1::FormKeyUp(uint16_t& key)
{
    // FormKeyDown reads this flag for Return, Up and Down, so it must hold from press to release.
    if (key == vk::Shift)
        ShiftDown = 0;
}

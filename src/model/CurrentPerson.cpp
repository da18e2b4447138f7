// SPDX-License-Identifier: MIT
#include "model/CurrentPerson.h"

#include "base/Convert.h"
#include "base/Exceptions.h"
#include "model/PersonLine.h"
#include "model/PersonList.h"

void CurrentPerson::setDefault()
{
    name = "Wendrel";
    birthParts.year = 1990;
    birthParts.month = 10;
    birthParts.day = 2;
    birthDate = dayNumberOf(birthParts.year, birthParts.month, birthParts.day);
    classText = integerText(1);
}

void CurrentPerson::setFromRecord(const Person& record)
{
    DateParts parts;
    // This call can throw, so it fills a local and runs before the first assignment: a refused
    // birthday changes no member.
    const DayNumber date = BirthDateOf(record, parts);
    birthParts = parts;
    birthDate = date;
    name = record.name;
    classText = integerText(record.classNo);
}

void CurrentPerson::set(const std::string& newName, DayNumber birthday, int classNo)
{
    name = newName;
    birthDate = birthday;
    // The parts are split from the day number just stored, so both members describe the same day.
    splitDayNumber(birthDate, birthParts.year, birthParts.month, birthParts.day);
    classText = integerText(classNo);
}

void CurrentPerson::setFirstUsableOf(const PersonList& persons)
{
    if (persons.count() > 0) {
        // Only the first record is tried; an Exception from it falls through to the default, which
        // sets all four members.
        try {
            setFromRecord(persons[0]);
            return;
        } catch (const Exception&) {
        }
    }
    setDefault();
}

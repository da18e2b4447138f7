// SPDX-License-Identifier: MIT
#include "model/CurrentPerson.h"

#include "base/Convert.h"
#include "base/Exceptions.h"
#include "model/PersonLine.h"
#include "model/PersonList.h"

void CurrentPerson::setDefault()
{
    name = "Wendrel";
    birthParts.Year = 1990;
    birthParts.Month = 10;
    birthParts.Day = 2;
    birthDate = EncodeDate(birthParts.Year, birthParts.Month, birthParts.Day);
    classText = IntToStr(1);
}

void CurrentPerson::setFromRecord(const TPersonRecord& record)
{
    TDateParts parts;
    const TDateTime date = BirthDateOf(record, parts);
    birthParts = parts;
    birthDate = date;
    name = record.Name;
    classText = IntToStr(record.ClassNo);
}

void CurrentPerson::set(const std::string& newName, TDateTime birthday, int classNo)
{
    name = newName;
    birthDate = birthday;
    DecodeDate(birthDate, birthParts.Year, birthParts.Month, birthParts.Day);
    classText = IntToStr(classNo);
}

void CurrentPerson::setFirstUsableOf(const PersonList& persons)
{
    if (persons.count() > 0) {
        try {
            setFromRecord(persons[0]);
            return;
        } catch (const Exception&) {
        }
    }
    setDefault();
}

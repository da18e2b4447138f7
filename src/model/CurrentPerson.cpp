// SPDX-License-Identifier: MIT
#include "model/CurrentPerson.h"

#include "base/Convert.h"
#include "base/Exceptions.h"
#include "model/PersonLine.h"
#include "model/PersonList.h"

// Replaces all three fields together from the default, a record or a confirmed entry, storing the
// class number as text.
void CurrentPerson::setDefault()
{
    name = "Wendrel";
    birthDate = QDate(1990, 10, 2);
    classText = integerText(1);
}

void CurrentPerson::setFromRecord(const Person& record)
{
    // Converted first because it can throw: name and classText are then still the old person's.
    birthDate = birthDateOf(record);
    name = record.name;
    classText = integerText(record.classNo);
}

void CurrentPerson::set(const std::string& newName, const QDate& birthday, int classNo)
{
    name = newName;
    birthDate = birthday;
    classText = integerText(classNo);
}

void CurrentPerson::setFirstUsableOf(const PersonList& persons)
{
    if (persons.count() > 0) {
        // Only the first record is tried; an Exception from it ends here and falls through to the
        // default.
        try {
            setFromRecord(persons[0]);
            return;
        } catch (const Exception&) {
        }
    }
    setDefault();
}

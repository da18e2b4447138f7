// SPDX-License-Identifier: MIT
#pragma once

#include <string>

#include <QDate>

#include "model/PersonRecord.h"

class PersonList;

// The person whose chart the main window shows: not a row of the list but a copy of what was
// chosen, so that the chart stays when the list changes under it.
struct CurrentPerson {
    std::string name;      // CP932
    std::string classText; // the Class as a decimal text
    QDate birthDate;

    // The person shown when the list gives none: Wendrel, born 1990/10/02, Class 1.
    void setDefault();
    // The person of `record`; its birthday refused (ConversionError) leaves this unchanged.
    void setFromRecord(const Person& record);
    // The person an entry confirmed.
    void set(const std::string& newName, const QDate& birthday, int classNo);
    // After a failed start-up: the first person of `persons` when that record can be shown,
    // the default person otherwise.
    void setFirstUsableOf(const PersonList& persons);
};

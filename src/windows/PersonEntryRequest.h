// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <string>

#include <QDate>

// What the list asks the entry dialog to show: the person to edit (its record's serial, so the
// entry finds it again after the list has moved it) or the fields of a new person.
struct PersonEntryRequest {
    bool newPerson = false;
    uint64_t serial = 0; // the edited record; unused for a new person
    std::string name;    // CP932
    QDate birthDate;
    std::string classText;
};

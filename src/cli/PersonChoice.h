// SPDX-License-Identifier: MIT
#pragma once

#include <optional>
#include <string>
#include <vector>

#include <QDate>
#include <QString>

#include "model/PersonRecord.h"
#include "model/ICalendar.h"

// A person the command line works for: one of the list in Wendrel.dat, or a bare birthday.
using ChosenPerson = CalendarPerson;

// The person list of the current folder, read once and only when a name needs it. It is only
// ever read: the command line never writes the list.
class PersonListReader {
public:
    // What the message about a missing file advises besides a folder that holds one: a birthday
    // instead (the commands for one person), or nothing (list, which shows the list itself).
    enum class MissingAdvice { BirthdayInstead, FolderOnly };
    explicit PersonListReader(MissingAdvice advice = MissingAdvice::BirthdayInstead)
        : advice_(advice)
    {
    }

    // Throws CommandLineError when the file cannot be read or a line stops its reading, the
    // same cases that make the window keep the file unchanged at start-up.
    const std::vector<Person>& persons();

    // The line of the file that person `index` of Persons() stands on, from 1.
    int fileLine(size_t index) const { return fileLines_[index]; }

    // Whether the file holds more than the MaxPersons persons that Persons() gives.
    bool hasMoreThanList() const { return moreThanMax_; }
    // The line of the file where a person called `nameCp932` stands past the list's end, from
    // 1; 0 where the file's first lines hold no such person.
    int lineBeyondList(const std::string& nameCp932) const;

private:
    MissingAdvice advice_;
    std::optional<std::vector<Person>> persons_;
    std::vector<int> fileLines_;
    bool moreThanMax_ = false;
};

// The first person of the list called `nameLocal8Bit` (the terminal's encoding), or the first
// person of all when the name is empty. Bytes that are no text of the terminal's encoding, or
// that match no name once turned into CP932, are also compared with the names' own bytes (a
// script that passes CP932 names, a list written in another encoding). Throws CommandLineError
// when there is no such person or the birthday on their line is no date.
ChosenPerson personNamed(PersonListReader& list, const std::string& nameLocal8Bit);

// Person `index` of the list with their birthday. Throws CommandLineError naming the line when
// the birthday on it is no date.
ChosenPerson personAt(PersonListReader& list, size_t index);

// A birthday typed as "1990-10-02"; `what` names the argument in the message.
QDate birthdayFromText(const std::string& text, const QString& what);

// A date argument such as --from; `what` names it in the message.
QDate dateFromText(const std::string& text, const QString& what);

// Whether `text` is written as a date (three numbers joined by "-" or "/"), for match, whose
// operands are names or birthdays.
bool looksLikeDate(const std::string& text);

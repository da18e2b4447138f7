// SPDX-License-Identifier: MIT
#pragma once

#include <functional>
#include <memory>
#include <string>

#include <QString>

class PersonList;
struct CurrentPerson;

// The person list's file, "Wendrel.dat" in the current folder: reading it at start-up, telling
// what it held beyond its persons, and writing the list back at the close. A file that could
// not be read whole is protected for the run (never rewritten or deleted); a file that another
// program saved meanwhile is kept beside it before it is replaced; the persons past the list's
// capacity are kept in a backup copy.
class PersonListFile {
public:
    // Messages for the user go to `tell`, in the order they arise.
    using Tell = std::function<void(const QString& message)>;

    explicit PersonListFile(Tell tell);
    ~PersonListFile();

    // Where the list lives, as a relative name: a working folder whose name is not valid UTF-8
    // cannot be spelled back from Qt's text of it, but the relative name always reaches it.
    static QString path();

    // Fills the empty `persons` from the file and makes its first person `current` (the default
    // person when there is no file). Raises the error of an unreadable file, a line that cannot
    // be taken (the persons before it stay) or a first birthday that is no date.
    void load(PersonList& persons, CurrentPerson& current);
    // What the start-up found in the file beyond its persons, for the user; nothing when all
    // was ordinary.
    void reportLoadNotes(const PersonList& persons, const CurrentPerson& current) const;

    // Writes a changed list (deletes the file for an emptied one). Raises the error of a
    // failed write; the file is then as it was.
    void save(const PersonList& persons);

    // The bytes a save writes for `persons`, for a copy of a list that cannot be saved: each
    // person's line followed by CR LF, as writeDataFile gives them.
    static std::string bytesToSave(const PersonList& persons);

    // Whether the file is left alone for this run.
    bool isProtected() const;

private:
    struct State;
    std::unique_ptr<State> state_;
    Tell tell_;
};

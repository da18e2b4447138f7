// SPDX-License-Identifier: MIT
#pragma once

#include <optional>
#include <string>
#include <vector>

#include <QByteArray>
#include <QString>

// The person list is written to its file only at the close, so a process that is killed, a
// crash or a power cut would lose every change of the run. The recovery journal holds the list
// as the close would save it (the bytes of Wendrel.dat), rewritten in one step after each change,
// in a file of its own for the list's folder; a clean close removes it, and the next start-up
// in that folder that finds one offers its list.
//
// Paths are the system's bytes: neither the list's folder nor the state folder need be valid
// UTF-8.

// "wendrel" in $XDG_STATE_HOME (normally ~/.local/state/wendrel).
QByteArray recoveryJournalFolderNativePath();

// The journal's file name for the list in `folder` (an absolute path without links): the
// folder's own name made readable (letters, digits, '.', '_' and '-' as they are, every other
// byte as %XX, at most 40 characters), '-', the first 128 bits of the SHA-256 of the whole
// path's bytes in hex, ".dat". The hash tells folders of one name apart and keeps the name
// short however deep the folder is.
QByteArray recoveryJournalName(const QByteArray& folder);

class RecoveryJournal {
public:
    // The journal of the list in `listFolder`; the current folder when empty. A folder whose
    // path cannot be found out (it was deleted) has no journal: path() is empty.
    explicit RecoveryJournal(const QByteArray& listFolder = QByteArray());
    ~RecoveryJournal();
    RecoveryJournal(const RecoveryJournal&) = delete;
    RecoveryJournal& operator=(const RecoveryJournal&) = delete;

    QByteArray path() const { return path_; }

    // Whether a program that is still running writes this folder's journal: its journal is no
    // leftover of a run that ended. A run holds the journal from its first write (or from
    // here, when nobody else holds it) until it ends, however it ends: the hold is a lock on
    // "<journal>.lock" beside it, which the system lets go with the process.
    bool heldByAnotherRun();

    // What an earlier run left: the journal's bytes; nothing when there is no journal, or
    // something stands in its place that is no file of a list's size.
    std::optional<std::string> read() const;
    // The person lines of journal `bytes` as the list takes them, or nothing when the bytes are
    // not a list this program saves (a line it would refuse, more than the list holds).
    static std::optional<std::vector<std::string>> linesOf(const std::string& bytes);

    // The list as the close would save it now: written over the journal (the state folder made
    // when missing). False with the reason, in Japanese, when it could not be written.
    bool record(const std::string& bytes, QString* reason);
    // The journal holds `bytes` and is this run's from now on, as if it had written them.
    void adopt(const std::string& bytes);
    // The list is safe elsewhere: removes the journal if it still holds what this run wrote
    // last. A second program on the same folder writes the same journal; what it wrote since
    // is its own and stays.
    void discard();
    // Removes the journal whatever it holds, and leftovers of writes that a crash cut short.
    void remove();

private:
    // Takes the hold when nobody has it; false when another run has it (or there is no state
    // folder yet, which nobody can hold).
    bool claim();

    QByteArray path_;
    int lockFd_ = -1;
    bool held_ = false;
    // What this run wrote last (or adopted); nothing before the first change.
    std::optional<std::string> written_;
};

// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

#include <QByteArray>

// The one way this program replaces a file: the person list, its backup copies, the settings,
// the rescue copies, the PDF printout and the command line's output all go through AtomicFile.
// Paths are bytes as the system holds them (see base/PathQueries.h).

// A new version of a file, written beside it and put in place with a single rename, so that
// the file is always either the old one or the new one, whole. The file at the path (through a
// link, the file it leads to) keeps its permissions, and its owner and group where the writer
// may give them (root may; others keep at least a group they belong to); a new file gets the
// usual ones for the user. Every step reports failure with false and leaves errno as the failing
// call set it (0 where no call failed, such as a target that is not a regular file or a file that
// came out shorter than what was written). A temporary file not put in place is removed.
class AtomicFile {
public:
    explicit AtomicFile(QByteArray path);
    ~AtomicFile();
    AtomicFile(const AtomicFile&) = delete;
    AtomicFile& operator=(const AtomicFile&) = delete;

    // Creates the temporary file. Anything at the target but a regular file is refused: it
    // would be replaced by a file.
    bool open();
    // Appends all of the bytes; a short write (a full disk) is a failure.
    bool write(const char* data, size_t size);
    // Brings everything written to the disk and checks that the file holds all of it, so a
    // full disk shows up here and never as a truncated file put in place.
    bool finish();
    // Replaces the target with the finished file.
    bool commit();
    // Gives the finished file the target's name only where nothing has that name: a file that
    // is there already, even one made a moment ago by another process, is never replaced
    // (false, errno EEXIST).
    bool commitAsNew();
    // Drops the temporary file; errno stays as it was.
    void cancel();

    int64_t written() const { return written_; }

private:
    bool giveName();

    QByteArray path_;
    QByteArray target_;
    QByteArray temporary_;
    int fd_ = -1;
    int64_t written_ = 0;
};

// All of `data` as the new file at `path`, through AtomicFile: open, write, finish, commit.
// False with errno as for AtomicFile; nothing is left behind on failure.
bool writeFileAtomically(const QByteArray& path, std::string_view data);

// What saves of `path` left behind: a process killed after its new file took the temporary name
// `<path>.XXXXXX` (six letters or digits) and before the rename leaves a whole file under that
// name. Only regular files of exactly that pattern, beside the file `path` leads to (the
// leftovers themselves not followed if they are links), and not
// names whose six characters are all small letters, which read as a word (".backup") a user
// may well have chosen; the writer never picks those.
std::vector<QByteArray> leftoverTemporaries(const QByteArray& path);

// For a process that a termination signal simply ends (the command line): SIGINT, SIGTERM and
// SIGHUP, where nothing else handles them, first remove the temporary file that has a name at
// that moment, then end the process as before. A program that handles these signals itself
// finishes its save before it acts on them and needs none of this. SIGKILL leaves the file;
// leftoverTemporaries finds it.
void removeTemporaryOnTermination();

// Test seam for the saves that tests break: a writer asks before it hands text to the
// temporary file (with the bytes handed over so far, or the whole size where it writes at once)
// and once more when the file is complete on disk, before it takes its name (with the total).
// `path` is the file the save is for, as the writer was given it; a backup copy asks for the
// file it copies. Returning false makes that step fail the way a full disk would; throwing or
// ending the process stands for a crash. An empty hook restores plain saving.
enum class SaveStep { Write, Commit };
using SaveFaultHook = std::function<bool(const QByteArray& path, SaveStep step, qint64 bytes)>;
void setSaveFaultHook(SaveFaultHook hook);
// Whether the save of `path` may take the step; always true without a hook.
bool saveMayGoOn(const QByteArray& path, SaveStep step, qint64 bytes);

// SPDX-License-Identifier: MIT
#pragma once

#include <memory>

#include <QByteArray>
#include <QtGlobal>

class QLockFile;

// What runs of the program on the same files agree on between processes.

// Makes one step of everything a save does with a file, from the look at what stands there to
// the rename that replaces it: a second run saving the same file at the same moment waits
// until the first one's file is in place, and then sees it as another program's. The lock is
// the file `<path>.lock` beside it (a QLockFile holding the owner's process ID); one left by
// a process that was killed is taken over. Where no lock file can be made (a read-only or
// deleted folder) there is nothing to lock against: the save then fails with its own reason.
// `path` is the system's bytes.
class SaveLock {
public:
    explicit SaveLock(const QByteArray& path);
    ~SaveLock();
    SaveLock(const SaveLock&) = delete;
    SaveLock& operator=(const SaveLock&) = delete;

    // False only when another live process held the lock for the whole wait.
    bool acquired() const { return acquired_; }
    // The process that holds the lock when it was not acquired, or 0 when unknown.
    qint64 holder() const { return holder_; }

private:
    std::unique_ptr<QLockFile> file_;
    bool acquired_ = true;
    qint64 holder_ = 0;
};

// Marks, for as long as it exists, that this process has the folder open (the person list in
// it): a second window program started on the same folder learns from it that the list is
// open elsewhere. The mark is a lock the system holds on the folder for the process, so a
// process that was killed leaves nothing behind, and nothing appears in the folder. Runs of
// the program within one process are not told about each other.
class FolderInUseMark {
public:
    explicit FolderInUseMark(const QByteArray& folder);
    ~FolderInUseMark();
    FolderInUseMark(const FolderInUseMark&) = delete;
    FolderInUseMark& operator=(const FolderInUseMark&) = delete;

    // Whether another process had the folder marked when this mark was made.
    bool openElsewhere() const { return openElsewhere_; }

private:
    int fd_ = -1;
    bool openElsewhere_ = false;
};

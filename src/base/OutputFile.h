// SPDX-License-Identifier: MIT
#pragma once

#include <string_view>

#include <QByteArray>

// A file the user names for a result, written whole. What stands at the name decides how:
//
// - a regular file, or nothing yet (a link to nothing included): a new version through
//   AtomicFile, put in place in one rename, keeping the old file's permissions. The name gets
//   a new file: other hard links to the old one keep the old contents.
// - anything else that can be opened for writing (a terminal, a device such as /dev/null, a
//   pipe, /dev/stdout or /dev/fd/N): opened and written where it stands, as a shell's `>`
//   would, never replaced by a file. A name reached through a link of /proc (which /dev/stdout
//   and /dev/fd/N are) is an open file of some process, so it is written in place too.
// - a folder: refused with EISDIR.
//
// The path is bytes as the system holds them, so a name that is not valid UTF-8 is written
// under exactly those bytes.

struct OutputFileResult {
    bool written = false;
    // The error number of the failing call; 0 where no call failed but the file came out
    // shorter than what was written.
    int error = 0;
    // Whether the text went into what stood at the name rather than into a new file.
    bool inPlace = false;
};

OutputFileResult writeOutputFile(const QByteArray& path, std::string_view data);

// Whether writing to `path` would change the file at `other`: the same device and inode where
// both exist, else the same name in the same folder once every link is followed to where it
// points (a link to nothing included). Names whose folders do not exist lead nowhere.
bool leadsToSameFile(const QByteArray& path, const QByteArray& other);

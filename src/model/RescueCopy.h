// SPDX-License-Identifier: MIT
#pragma once

#include <ctime>
#include <string>
#include <vector>

#include <QByteArray>
#include <QString>

// A changed person list that cannot be saved when the program ends without anyone to ask (the
// session ends, the display is lost) is kept as a rescue copy: the bytes the save would have
// written, in a file of its own in the user's data folder. The next start-up names each copy
// once.
//
// Paths are the system's bytes: a home folder whose name is not valid UTF-8 must still lead to
// the same folder.

// Creates `folder` and the folders above it that are missing, each readable by the user alone
// (mode 0700). False with the reason, in Japanese, when no folder stands there afterwards.
bool makePrivateFolder(const QByteArray& folder, QString* reason);

// "wendrel" in $XDG_DATA_HOME (normally ~/.local/share/wendrel).
QByteArray rescueFolderNativePath();

// Writes `bytes` as a new file "Wendrel-YYYYMMDD-HHMMSS.dat" (`when` in local time) in the
// rescue folder, which is created (mode 0700) when missing. A name that is taken gets a counter,
// "Wendrel-YYYYMMDD-HHMMSS-2.dat" and on: no file there is ever replaced. The file is written
// beside its name and takes it only once it is whole on disk. Returns the new file's path, or
// an empty path with the reason, in Japanese, in `reason`.
QByteArray writeRescueCopy(const std::string& bytes, QString* reason,
                           std::time_t when = std::time(nullptr));

// The rescue copies that no start-up has named yet, oldest first.
std::vector<QByteArray> unannouncedRescueCopies();
// Notes `copies` as named, in the file ".announced" of the rescue folder, so that each is named
// once. False when the note could not be written: they are named again at the next start.
bool noteRescueCopiesAnnounced(const std::vector<QByteArray>& copies);
// The start-up notice that names `copies` and tells how to put a list back.
QString rescueCopiesNotice(const std::vector<QByteArray>& copies);

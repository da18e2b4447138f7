#pragma once

#include <functional>
#include <string>
#include <vector>

#include <QString>
#include <QtGlobal>

#include "data/PersonRecord.h"

// The person list on disk: one person line per line, CP932 bytes as they are, CR LF after
// every line. Reading is forgiving about line ends (bare LF, stray CR, an end-of-file byte
// 0x1A); writing always gives CR LF and replaces the file in one step.

enum class DataFileState {
    Missing,    // no file at the path
    Read,       // the file was read; `lines` holds what it gave
    Unreadable, // something is at the path but it cannot be read; `error` says why
};

struct DataFileContents {
    DataFileState state = DataFileState::Missing;
    // The lines as the person table takes them, without line ends, at most MaxPersons. A line
    // longer than 255 bytes arrives as several lines of at most 255 bytes; a line that ends
    // exactly at 255 bytes is followed by an empty one. A NUL byte ends the text of its line.
    std::vector<std::string> lines;
    // Past the MaxPersons-th line the file still holds something other than line ends;
    // rewriting the file from the table would drop it.
    bool moreThanMax = false;
    // For Unreadable: the path and the reason, in Japanese.
    QString error;
};

// Reads the file at `path`. Never throws; only a path with nothing at all is Missing.
DataFileContents ReadDataFile(const QString& path);

// Replaces the file at `path` with Line of persons[0..count-1], each followed by CR LF. The new
// text goes to a temporary file beside it that is renamed over the old file only when it is
// complete on disk, so a crash, a kill or a full disk leaves either the old or the new file.
// A Line the file could not give back as the same record (over MaxStoredLineBytes bytes, or
// holding LF, CR, NUL or 0x1A) is refused before anything is written. Every failure throws
// EFileError naming the path and the reason, and leaves the old file untouched.
void WriteDataFile(const QString& path, const TPersonTable& persons, int count);

// Deletes the file at `path`. Nothing there is fine; a failed deletion throws EFileError.
void RemoveDataFile(const QString& path);

// Copies the file at `path` to `path` + ".bak", replacing an older copy in one step. Nothing
// at `path` leaves everything as it is. A failure throws EFileError and leaves an older copy
// untouched.
void BackupDataFile(const QString& path);

// Test seam for WriteDataFile: the hook runs before each line is written (with the bytes
// written so far) and once before the new file replaces the old one (with the total).
// Returning false makes that step fail the way a full disk would; throwing or ending the
// process stands for a crash. An empty hook restores plain saving.
enum class DataFileWriteStep { Write, Commit };
using DataFileWriteHook = std::function<bool(DataFileWriteStep step, qint64 bytesWritten)>;
void SetDataFileWriteHook(DataFileWriteHook hook);

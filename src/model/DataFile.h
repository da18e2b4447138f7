// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <vector>

#include <QString>
#include <QtGlobal>

#include "model/PersonRecord.h"

// The person list on disk: one person line per line, CP932 bytes as they are, CR LF after
// every line. Reading is forgiving about line ends (bare LF, stray CR, an end-of-file byte
// 0x1A); writing always gives CR LF and replaces the file in one step. What the reading passes
// over in an odd file is told with its line (DataFileOddity).

enum class DataFileState {
    Missing,    // no file at the path
    Read,       // the file was read; `lines` holds what it gave
    Unreadable, // something is at the path but it cannot be read; `error` says why
};

// Something in a file that the reading rules pass over. An ordinary file has none of these.
enum class DataFileOddity {
    // The lines end in CR alone (an old editor's file: no LF before the end of the data, and a CR
    // with more data after it). Each CR was read as a line end. A rewrite loses nothing; it ends
    // each line with CR LF.
    CrLineEnds,
    // A NUL byte ends the text of its line: the rest of that line was not read.
    NulByte,
    // A line of more than MaxStoredLineBytes bytes: it was read in pieces of at most 255 bytes,
    // each taken as a line of its own, and no save can give it back as it stands.
    LongLine,
    // A byte 0x1A ends the data while more than line ends follow it: nothing from it on was read.
    DataAfterEndMark,
    // The file goes on past MaxReadBytes, far more than any list takes, at a point where its
    // reading still needed more: nothing from there on was read.
    UnreadRest,
};

// The most bytes one look at the file takes. A full list is 512 lines of at most 256 bytes
// (128 KiB); stray CRs, blank lines and an editor's additions get eight times that.
constexpr long long MaxReadBytes = 1024 * 1024;

struct DataFileFinding {
    DataFileOddity oddity;
    int line; // the line of the file it stands on, from 1

    bool operator==(const DataFileFinding& other) const
    {
        return oddity == other.oddity && line == other.line;
    }
};

// Whether a file rewritten from what was read would lose bytes that the finding's file holds.
bool losesBytesOnRewrite(const DataFileFinding& finding);

// What the finding means, in Japanese, without its line: "<what> があり、…".
QString describeOddity(DataFileOddity oddity);

struct DataFileContents {
    DataFileState state = DataFileState::Missing;
    // The lines as the person table takes them, without line ends, at most MaxPersons. A line
    // longer than 255 bytes arrives as several lines of at most 255 bytes; a line that ends
    // exactly at 255 bytes is followed by an empty one. A NUL byte ends the text of its line.
    // Blank lines after the last line that holds anything end the data, as line ends after an
    // end mark do: they are not lines (a blank line with more data behind it is one).
    std::vector<std::string> lines;
    // Past the MaxPersons-th line the file still holds something other than line ends;
    // rewriting the file from the table would drop it.
    bool moreThanMax = false;
    // For each of `lines`, the line of the file it came from, from 1 (the pieces of a long line
    // share one).
    std::vector<int> lineNumbers;
    // What the reading rules passed over, in the lines read and behind them, ordered by line.
    // Past the MaxPersons-th line only an end mark hiding data is looked for.
    std::vector<DataFileFinding> findings;
    // For Unreadable: the path and the reason, in Japanese.
    QString error;
};

// Reads the file at `path`. Never throws; only a path with nothing at all is Missing.
DataFileContents readDataFile(const QString& path);
// The same reading, going on past the table's MaxPersons lines up to `maxLines`, for finding
// where a person stands whom the table cannot hold; moreThanMax then tells of data past
// `maxLines`.
DataFileContents readDataFile(const QString& path, size_t maxLines);

// Replaces the file at `path` with Line of persons[0..count-1], each followed by CR LF. The new
// text goes to a temporary file beside it that is renamed over the old file only when it is
// complete on disk, so a crash, a kill or a full disk leaves either the old or the new file.
// A Line the file could not give back as the same record (over MaxStoredLineBytes bytes, or
// holding LF, CR, NUL or 0x1A) is refused before anything is written. Every failure throws
// FileError naming the path and the reason, and leaves the old file untouched. The save's fault
// seam (saveMayGoOn in base/AtomicFile.h) is asked for `path` before each line and before the
// new file takes its name.
void writeDataFile(const QString& path, const PersonTable& persons, int count);

// Deletes the file at `path`. Nothing there is fine; a failed deletion throws FileError.
void removeDataFile(const QString& path);

// The first name beside the file at `path` that holds nothing yet: <path>.bak, then
// <path>.1.bak, <path>.2.bak, ...
QString freeBackupPath(const QString& path);

// Copies the file at `path` under freeBackupPath(path), so an older copy is never replaced,
// and returns that name. Nothing at `path` copies nothing and returns an empty name. A failure
// throws FileError and leaves nothing under the new name. The fault seam is asked for `path`
// before each chunk of the copy and before the copy takes its name.
QString backupDataFile(const QString& path);

// Copies the file at `path` to the new file `copyPath`, put in place in one step once whole;
// empty when done, else the reason in Japanese. Asks no fault seam.
QString copyDataFileAside(const QString& path, const QString& copyPath);

// SPDX-License-Identifier: MIT
#pragma once

// Faults of the file system for the tests of saving: a save caught half-way, a full disk. Qt
// Core only.

#include <sys/resource.h>

#include <cstdint>
#include <functional>
#include <string>

#include <QString>

#include "base/AtomicFile.h"

namespace testsupport {

// The bytes of the save this process has under way for `finalPath`: the temporary file that is
// open for writing beside it, unnamed (a "#<number> (deleted)" file of the same folder) or named
// "<file name>.XXXXXX". "<none>" when no such file is open. Read at a kill point, it shows how
// far the save had come.
std::string pendingSaveBytes(const QString& finalPath);

// A fault in the saves of the file at `path` (however the program spells that path: the same
// name in the same folder), for as long as it is set: `fault` runs at each step the save takes
// (see saveMayGoOn in base/AtomicFile.h), a backup copy of the file included. Returning false
// fails that step the way a full disk would; throwing or ending the process stands for a crash.
// Saves of other files go on. An empty fault clears the file's fault.
using SaveFault = std::function<bool(SaveStep step, qint64 bytes)>;
void setSaveFault(const QString& path, SaveFault fault);
// Clears the faults of every file.
void clearSaveFaults();

// A full disk, for as long as it lives: this process cannot make any file longer than `bytes`
// (the write fails with EFBIG instead of raising SIGXFSZ). The previous limit and signal
// handling come back afterwards.
class ScopedFileSizeLimit {
public:
    explicit ScopedFileSizeLimit(int64_t bytes);
    ~ScopedFileSizeLimit();
    ScopedFileSizeLimit(const ScopedFileSizeLimit&) = delete;
    ScopedFileSizeLimit& operator=(const ScopedFileSizeLimit&) = delete;

private:
    rlimit previous_{};
    void (*previousHandler_)(int) = nullptr;
};

} // namespace testsupport

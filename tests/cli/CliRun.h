// SPDX-License-Identifier: MIT
#pragma once

// The command line run in process, and a fixture that runs it in a folder of the test's own
// on a fixed clock.

#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <QDir>
#include <QString>

#include "base/DateTime.h"
#include "cli/CommandLine.h"
#include "support/TemporaryFolder.h"

namespace clitest {

struct Result {
    int code = -1;
    std::string out;
    std::string err;
};

inline Result RunCli(const std::vector<std::string>& args)
{
    std::ostringstream out, err;
    Result r;
    r.code = runCommandLine(args, out, err);
    r.out = out.str();
    r.err = err.str();
    return r;
}

// The lines of an output, without their line ends.
inline std::vector<std::string> Lines(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

// The current folder is the test's own; "today" is 2024-04-01, 18:00.
class FolderTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir_.isValid());
        previous_ = QDir::currentPath();
        QDir::setCurrent(dir_.path());
        setClock([] { return QDate(2024, 4, 1); });
    }
    void TearDown() override
    {
        setClock({});
        QDir::setCurrent(previous_);
    }

    testsupport::TemporaryFolder dir_;
    QString previous_;
};

} // namespace clitest

// SPDX-License-Identifier: MIT
// Entry point of the test programs of the layers below the windows and of the command line: a
// QCoreApplication, as the command line's program has, with no display, and the settings, data and
// state directories and home pointed at a private temporary directory so that no test can touch the
// user's real files.
#include <gtest/gtest.h>

#include <QCoreApplication>

#include "support/TemporaryFolder.h"

int main(int argc, char** argv)
{
    // Static, so that it also goes when a death test's child, started anew, ends with exit().
    static testsupport::TemporaryFolder home;
    qputenv("HOME", home.path().toUtf8());
    qputenv("XDG_CONFIG_HOME", (home.path() + QStringLiteral("/config")).toUtf8());
    qputenv("XDG_DATA_HOME", (home.path() + QStringLiteral("/data")).toUtf8());
    qputenv("XDG_STATE_HOME", (home.path() + QStringLiteral("/state")).toUtf8());
    ::testing::InitGoogleTest(&argc, argv);
    QCoreApplication app(argc, argv);
    return RUN_ALL_TESTS();
}

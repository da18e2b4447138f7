// SPDX-License-Identifier: MIT
// Entry point of every test program: a real QApplication on the offscreen platform, and the
// settings and data directories and home pointed at a private temporary directory so that no
// test can touch the user's real files.
#include <gtest/gtest.h>

#include <QApplication>
#include "support/TemporaryFolder.h"

#include "support/Fixtures.h"

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Static, so that it also goes when a death test's child, started anew, ends with exit().
    static testsupport::TemporaryFolder home;
    qputenv("HOME", home.path().toUtf8());
    qputenv("XDG_CONFIG_HOME", (home.path() + QStringLiteral("/config")).toUtf8());
    qputenv("XDG_DATA_HOME", (home.path() + QStringLiteral("/data")).toUtf8());
    qputenv("XDG_STATE_HOME", (home.path() + QStringLiteral("/state")).toUtf8());
    ::testing::InitGoogleTest(&argc, argv);
    QApplication app(argc, argv);
    testsupport::initTestEnvironment();
    return RUN_ALL_TESTS();
}

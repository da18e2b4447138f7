// SPDX-License-Identifier: MIT
#pragma once

#include <unistd.h>

#include <gtest/gtest.h>

#include <QByteArray>
#include <QDir>
#include <QString>

#include "support/TemporaryFolder.h"

namespace testsupport {

// A test that runs inside a folder of its own, entered by its bytes (so that names that are not
// UTF-8 made in it are removed with it); the current folder is put back afterwards.
class OwnFolderTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(folder_.isValid());
        dir_ = folder_.nativePath();
        previous_ = QDir::currentPath();
        ASSERT_EQ(::chdir(dir_.constData()), 0);
    }
    void TearDown() override { QDir::setCurrent(previous_); }

    TemporaryFolder folder_;
    QByteArray dir_;
    QString previous_;
};

} // namespace testsupport

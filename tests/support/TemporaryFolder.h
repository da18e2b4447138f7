// SPDX-License-Identifier: MIT
#pragma once

// A test's own folder under the system's temporary folder ($TMPDIR), removed with everything
// in it when the object goes. testsupport::TemporaryFolder removes through QString names and so
// leaves behind every entry whose name is not valid UTF-8 (and the folders holding one); the tests
// make such names on purpose, so the removal here works on the bytes the system holds. Qt Core
// only.

#include <QByteArray>
#include <QString>

namespace testsupport {

class TemporaryFolder {
public:
    TemporaryFolder();
    ~TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    bool isValid() const { return !path_.isEmpty(); }
    // The folder's absolute path; always valid UTF-8, since the folder's own name is made of
    // ASCII and the temporary folder's path is taken as the system spells it.
    QString path() const { return QString::fromLocal8Bit(path_); }
    QString filePath(const QString& name) const { return path() + QLatin1Char('/') + name; }
    QByteArray nativePath() const { return path_; }

    // Removes the folder now; true when nothing of it is left. Only the process that made the
    // folder removes it: a forked child that ends must not take its parent's folder along.
    bool remove();

private:
    QByteArray path_;
    long owner_ = 0;
};

// Removes `path` and, for a folder, everything below it, by the names' bytes. Links are
// removed, never followed; folders without read or search permission are opened up first.
// True when nothing is left.
bool removeTree(const QByteArray& path);

} // namespace testsupport

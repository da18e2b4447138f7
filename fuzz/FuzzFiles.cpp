// SPDX-License-Identifier: MIT
#include "FuzzFiles.h"

#include <cstdlib>
#include <memory>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

void Check(bool condition)
{
    if (!condition)
        std::abort();
}

QString ScratchDir()
{
    // Built on the first call and reused until normal exit, when its destructor removes the
    // folder. A failed creation in shared memory falls back to the default temporary location.
    static const std::unique_ptr<QTemporaryDir> dir = [] {
        if (QDir(QStringLiteral("/dev/shm")).exists()) {
            auto shm =
                std::make_unique<QTemporaryDir>(QStringLiteral("/dev/shm/wendrel-fuzz-XXXXXX"));
            if (shm->isValid())
                return shm;
        }
        return std::make_unique<QTemporaryDir>();
    }();
    Check(dir->isValid());
    return dir->path();
}

void Put(const QString& path, const std::string& bytes)
{
    QFile f(path);
    Check(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    // A short write aborts just as an error does. The file closes on return, so a following Get
    // sees all the bytes.
    Check(f.write(bytes.data(), static_cast<qint64>(bytes.size())) ==
          static_cast<qint64>(bytes.size()));
}

std::string Get(const QString& path)
{
    QFile f(path);
    Check(f.open(QIODevice::ReadOnly));
    return f.readAll().toStdString();
}

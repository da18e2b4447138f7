// SPDX-License-Identifier: MIT
#include "support/FileHelpers.h"

#include <dirent.h>
#include <sys/stat.h>

#include <algorithm>
#include <stdexcept>
#include <vector>

#include <QFile>

#include "base/Cp932.h"

namespace testsupport {

// Turns text, file contents and folder listings into plain strings that a test can compare in one
// expectation. The reading helpers answer a failed open or lookup with a marker text, so the
// mismatch shows up in the comparison, while writeBytes throws when it cannot open its file.
std::string sj(const char* utf8)
{
    return cp932FromUtf8(utf8);
}

std::string readBytes(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return "<missing>";
    const QByteArray data = f.readAll();
    // Built with the explicit size, so NUL bytes inside the file are kept.
    return std::string(data.constData(), static_cast<size_t>(data.size()));
}

void writeBytes(const QString& path, const std::string& bytes)
{
    QFile f(path);
    // Opened without QIODevice::Text, so line ends reach the file exactly as given.
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        throw std::runtime_error("cannot write test file " + path.toStdString());
    f.write(bytes.data(), static_cast<qint64>(bytes.size()));
}

std::string pathShape(const QString& path)
{
    struct stat st {};
    if (::lstat(QFile::encodeName(path).constData(), &st) != 0)
        return "nothing";
    if (S_ISLNK(st.st_mode))
        return "link to " + QFile::symLinkTarget(path).toStdString();
    if (S_ISFIFO(st.st_mode))
        return "pipe";
    if (S_ISDIR(st.st_mode))
        return "folder";
    return "file of " + std::to_string(st.st_size) + " bytes";
}

std::string entries(const QByteArray& dir)
{
    DIR* d = ::opendir(dir.constData());
    if (!d)
        return "<no folder>";
    std::vector<std::string> all;
    while (const dirent* e = ::readdir(d)) {
        const std::string name = e->d_name;
        if (name != "." && name != "..")
            all.push_back(name);
    }
    ::closedir(d);
    // readdir() promises no order. Sorted, a folder with "b" and "a" gives "a|b|", and an empty
    // one gives an empty string.
    std::sort(all.begin(), all.end());
    std::string names;
    for (const std::string& name : all)
        names += name + "|";
    return names;
}

} // namespace testsupport

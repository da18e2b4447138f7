// SPDX-License-Identifier: MIT
#include "base/NativePath.h"

#include <cstdlib>
#include <memory>
#include <string_view>

#include <QFile>
#include <QList>
#include <QStringDecoder>

#include "base/Cp932.h"

// Turns byte paths into text for two uses: showing them, and handing Qt a folder it can open. The
// shown form is decided name by name, so one CP932 folder does not garble its UTF-8 neighbours.
// The openable form has to encode back to the same bytes; links are resolved first, then names are
// cut from the end.
QString nativePathToDisplay(const QByteArray& path)
{
    QString shown;
    const QList<QByteArray> names = path.split('/');
    for (qsizetype i = 0; i < names.size(); ++i) {
        if (i > 0)
            shown += QLatin1Char('/');
        const QByteArray& name = names[i];
        QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        const QString text = utf8(name);
        shown +=
            utf8.hasError() ? cp932ToQString(std::string_view(name.data(), name.size())) : text;
    }
    return shown;
}

namespace {
bool survivesQString(const QByteArray& path)
{
    return QFile::encodeName(QFile::decodeName(path)) == path;
}
} // namespace

QString nameableFolder(const QByteArray& path)
{
    if (survivesQString(path))
        return QFile::decodeName(path);
    QByteArray folder = path;
    const std::unique_ptr<char, decltype(&std::free)> real(::realpath(path.constData(), nullptr),
                                                           &std::free);
    if (real) {
        folder = real.get();
        if (survivesQString(folder))
            return QFile::decodeName(folder);
    }
    // With UTF-8 file names, /a/b\xe9/c is cut to /a/b\xe9 and then to /a, which survives. Where
    // realpath succeeded, the climb follows the real path, not the link's.
    while (!survivesQString(folder)) {
        const qsizetype slash = folder.lastIndexOf('/');
        if (slash <= 0)
            return QStringLiteral("/");
        folder.truncate(slash);
    }
    return QFile::decodeName(folder);
}

// SPDX-License-Identifier: MIT
#include "base/NativePath.h"

#include <string_view>

#include <QList>
#include <QStringDecoder>

#include "base/Cp932.h"

// Decodes a path one name at a time, so a CP932 folder does not spoil its UTF-8 neighbours. Empty
// parts survive the split, which keeps leading, doubled and trailing slashes.
QString NativePathToDisplay(const QByteArray& path)
{
    QString shown;
    const QList<QByteArray> names = path.split('/');
    for (qsizetype i = 0; i < names.size(); ++i) {
        if (i > 0)
            shown += QLatin1Char('/');
        const QByteArray& name = names[i];
        QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        // The conversion to QString runs the decoder, so hasError() means something only
        // afterwards.
        const QString text = utf8(name);
        shown +=
            utf8.hasError() ? Cp932ToQString(std::string_view(name.data(), name.size())) : text;
    }
    return shown;
}

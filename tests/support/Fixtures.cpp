#include "support/Fixtures.h"

#include <QFile>

#include "framework/Cp932.h"

namespace testsupport {

void InitTestEnvironment() {}

std::string Sj(const char* utf8)
{
    return Cp932FromUtf8(utf8);
}

std::string ReadBytes(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return "<missing>";
    const QByteArray data = f.readAll();
    return std::string(data.constData(), static_cast<size_t>(data.size()));
}

void WriteBytes(const QString& path, const std::string& bytes)
{
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        throw std::runtime_error("cannot write test file " + path.toStdString());
    f.write(bytes.data(), static_cast<qint64>(bytes.size()));
}

} // namespace testsupport

// SPDX-License-Identifier: MIT
#include "base/Cp932.h"

#include <cerrno>
#include <iconv.h>
#include <mutex>

#include <QCoreApplication>
#include <QList>

#include "base/Exceptions.h"
#include "base/Translation.h"
#include "language/Utf8.h"

namespace {

// iconv descriptors are costly to open, so one of each direction serves the whole process. They
// are never closed: a save's error message is still converted in the exit hook that runs after
// exit() has begun, when objects with a destructor (a thread's own ones first) may be gone
// already. A plain mutex has no destructor to run, so it too outlives everything.
class Converter {
public:
    Converter(const char* to, const char* from) : cd_(iconv_open(to, from)) {}
    Converter(const Converter&) = delete;
    Converter& operator=(const Converter&) = delete;

    // Converts `in`; on an unconvertible sequence calls onBad(position) which returns how many
    // input bytes to skip (0 to stop). Returns false when stopped.
    template <typename OnBad> bool run(std::string_view in, std::string& out, OnBad onBad)
    {
        out.clear();
        if (cd_ == reinterpret_cast<iconv_t>(-1))
            return false;
        iconv(cd_, nullptr, nullptr, nullptr, nullptr);
        char* src = const_cast<char*>(in.data());
        size_t srcLeft = in.size();
        char buffer[512];
        while (srcLeft > 0) {
            char* dst = buffer;
            size_t dstLeft = sizeof buffer;
            size_t rc = iconv(cd_, &src, &srcLeft, &dst, &dstLeft);
            out.append(buffer, dst - buffer);
            if (rc != static_cast<size_t>(-1))
                continue;
            if (errno == E2BIG)
                continue;
            size_t skip = onBad(static_cast<size_t>(src - in.data()), out);
            if (skip == 0)
                return false;
            skip = std::min(skip, srcLeft);
            src += skip;
            srcLeft -= skip;
            iconv(cd_, nullptr, nullptr, nullptr, nullptr);
        }
        return true;
    }

private:
    iconv_t cd_;
};

// Runs `convert` with the converter from `from` to `to`, which lives for the rest of the process.
template <typename Convert>
bool withConverter(Converter*& converter, const char* to, const char* from, Convert convert)
{
    static std::mutex mutex;
    const std::lock_guard<std::mutex> lock(mutex);
    if (!converter)
        converter = new Converter(to, from);
    return convert(*converter);
}

template <typename OnBad> bool decode(std::string_view in, std::string& out, OnBad onBad)
{
    static Converter* decoder = nullptr;
    return withConverter(decoder, "UTF-8", "CP932",
                         [&](Converter& c) { return c.run(in, out, onBad); });
}

template <typename OnBad> bool encode(std::string_view in, std::string& out, OnBad onBad)
{
    static Converter* encoder = nullptr;
    return withConverter(encoder, "CP932", "UTF-8",
                         [&](Converter& c) { return c.run(in, out, onBad); });
}

// The bytes of the character at the start of `text`, where iconv stopped; a byte that is no
// UTF-8 counts on its own.
size_t characterLength(std::string_view text)
{
    char32_t code = 0;
    const size_t length = utf8Sequence(text, code);
    return length == 0 ? 1 : length;
}

bool encodeUtf8(std::string_view utf8, std::string& out, std::string* badUtf8)
{
    return encode(utf8, out, [&](size_t pos, std::string&) -> size_t {
        if (badUtf8)
            *badUtf8 = std::string(utf8.substr(pos, characterLength(utf8.substr(pos))));
        return 0;
    });
}

} // namespace

QString codePointName(const QString& character)
{
    const auto ucs4 = character.toUcs4();
    const uint cp = ucs4.isEmpty() ? 0 : ucs4.front();
    return QStringLiteral("U+") +
           QString::number(cp, 16).toUpper().rightJustified(4, QLatin1Char('0'));
}

QString cp932ToQString(std::string_view bytes)
{
    bool ascii = true;
    for (unsigned char b : bytes)
        if (b >= 0x80) {
            ascii = false;
            break;
        }
    if (ascii)
        return QString::fromLatin1(bytes.data(), static_cast<qsizetype>(bytes.size()));
    std::string utf8;
    decode(bytes, utf8, [](size_t, std::string& out) -> size_t {
        out += "\xEF\xBF\xBD"; // U+FFFD
        return 1;
    });
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

bool tryQStringToCp932(const QString& text, std::string& out, QString* badChar)
{
    const QByteArray utf8 = text.toUtf8();
    std::string bad;
    if (encodeUtf8(std::string_view(utf8.constData(), utf8.size()), out, &bad))
        return true;
    if (badChar)
        *badChar = QString::fromUtf8(bad.data(), static_cast<qsizetype>(bad.size()));
    return false;
}

std::string qStringToCp932(const QString& text)
{
    std::string out;
    QString bad;
    if (!tryQStringToCp932(text, out, &bad))
        throw EncodingError(withArguments(
            QCoreApplication::translate("Cp932", "文字 %1 は Shift-JIS (CP932) で表せません"),
            {codePointName(bad)}));
    return out;
}

std::string cp932FromQStringLossy(const QString& text)
{
    const QByteArray utf8 = text.toUtf8();
    const std::string_view in(utf8.constData(), utf8.size());
    std::string out;
    encode(in, out, [&](size_t pos, std::string& o) -> size_t {
        o += '?';
        return characterLength(in.substr(pos));
    });
    return out;
}

std::string cp932FromUtf8(std::string_view utf8)
{
    std::string out;
    if (!encodeUtf8(utf8, out, nullptr))
        throw EncodingError(QStringLiteral("text has no CP932 form"));
    return out;
}

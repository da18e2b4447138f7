// SPDX-License-Identifier: MIT
#include "cli/DisplayText.h"

#include <QChar>
#include <QCoreApplication>
#include <QString>

#include "base/Cp932.h"
#include "base/Translation.h"
#include "language/Language.h"
#include "language/TerminalText.h"

namespace {

// Measures and prepares text for a terminal, where columns count and not bytes, and builds the
// translated messages of the command line. Text is decoded to code points, which are sorted into
// control, zero-width, wide and ordinary characters; padding rests on the widths that result. The
// visible form of a control character and the width counted for it are set in two separate places,
// appendVisible and characterWidth, and have to be changed together. Plain text skips the
// decoding.
bool isC0OrDel(char32_t c)
{
    return c < 0x20 || c == 0x7F;
}

bool isC1(char32_t c)
{
    return c >= 0x80 && c < 0xA0;
}

// The blocks a terminal draws two columns wide (East Asian Wide and Fullwidth, and the emoji
// blocks shown as pictures).
bool isWide(char32_t c)
{
    struct Range {
        char32_t first, last;
    };
    // The ranges must stay in ascending order without overlaps, because the loop below stops at
    // the first one that begins after the character.
    static const Range wide[] = {
        {0x1100, 0x115F},   {0x231A, 0x231B},   {0x2329, 0x232A},   {0x23E9, 0x23EC},
        {0x23F0, 0x23F0},   {0x23F3, 0x23F3},   {0x25FD, 0x25FE},   {0x2614, 0x2615},
        {0x2648, 0x2653},   {0x267F, 0x267F},   {0x2693, 0x2693},   {0x26A1, 0x26A1},
        {0x26AA, 0x26AB},   {0x26BD, 0x26BE},   {0x26C4, 0x26C5},   {0x26CE, 0x26CE},
        {0x26D4, 0x26D4},   {0x26EA, 0x26EA},   {0x26F2, 0x26F3},   {0x26F5, 0x26F5},
        {0x26FA, 0x26FA},   {0x26FD, 0x26FD},   {0x2705, 0x2705},   {0x270A, 0x270B},
        {0x2728, 0x2728},   {0x274C, 0x274C},   {0x274E, 0x274E},   {0x2753, 0x2755},
        {0x2757, 0x2757},   {0x2795, 0x2797},   {0x27B0, 0x27B0},   {0x27BF, 0x27BF},
        {0x2B1B, 0x2B1C},   {0x2B50, 0x2B50},   {0x2B55, 0x2B55},   {0x2E80, 0x303E},
        {0x3041, 0x33FF},   {0x3400, 0x4DBF},   {0x4E00, 0x9FFF},   {0xA000, 0xA4CF},
        {0xA960, 0xA97F},   {0xAC00, 0xD7A3},   {0xF900, 0xFAFF},   {0xFE10, 0xFE19},
        {0xFE30, 0xFE6F},   {0xFF00, 0xFF60},   {0xFFE0, 0xFFE6},   {0x16FE0, 0x18CFF},
        {0x1B000, 0x1B2FF}, {0x1F004, 0x1F004}, {0x1F0CF, 0x1F0CF}, {0x1F18E, 0x1F18E},
        {0x1F191, 0x1F19A}, {0x1F200, 0x1F251}, {0x1F300, 0x1F64F}, {0x1F680, 0x1F6FF},
        {0x1F7E0, 0x1F7EB}, {0x1F90C, 0x1F9FF}, {0x1FA70, 0x1FAFF}, {0x20000, 0x2FFFD},
        {0x30000, 0x3FFFD},
    };
    for (const Range& range : wide) {
        // U+00E9 ends the search at the first entry, as it lies below 0x1100. U+303F lies between
        // 0x303E and 0x3041, so it stops at the later range and counts as narrow.
        if (c < range.first)
            return false;
        if (c <= range.last)
            return true;
    }
    return false;
}

bool isZeroWidth(char32_t c)
{
    // U+1160 to U+11FF are the Hangul vowels and final consonants that join the leading consonant
    // before them. That one is in the wide table, so the whole syllable counts 2 + 0 + 0 columns.
    if (c == 0x200B || (c >= 0x1160 && c <= 0x11FF))
        return true;
    // Has to come before the switch, since Unicode puts the soft hyphen into the format category,
    // which counts as zero there.
    if (c == 0x00AD) // the soft hyphen is drawn
        return false;
    switch (QChar::category(c)) {
    case QChar::Mark_NonSpacing:
    case QChar::Mark_Enclosing:
    case QChar::Other_Format:
        return true;
    default:
        return false;
    }
}

void appendVisible(std::u32string& out, char32_t c)
{
    if (isC0OrDel(c)) {
        out += U'^';
        // ESC is 0x1B, and 0x1B + 0x40 = 0x5B is "[", giving "^[". DEL does not fit the sum, as
        // 0x7F + 0x40 leaves ASCII, so its "?" is set by hand.
        out += c == 0x7F ? U'?' : char32_t(c + 0x40);
    } else if (isC1(c)) {
        out += U"M-^";
        // U+009B gives 0x9B - 0x80 + 0x40 = 0x5B, so it is shown as "M-^[", four columns.
        out += char32_t(c - 0x80 + 0x40);
    } else {
        out += c;
    }
}

std::u32string characters(const std::string& utf8)
{
    return QString::fromUtf8(utf8.data(), qsizetype(utf8.size())).toStdU32String();
}

} // namespace

std::string visibleText(const std::string& utf8)
{
    bool plain = true;
    for (char c : utf8) {
        const auto byte = static_cast<unsigned char>(c);
        // 0xC2 also begins U+00A0 to U+00BF, such as the degree sign. Such a text only takes the
        // slower way and comes out unchanged.
        if (byte < 0x20 || byte == 0x7F || byte == 0xC2) { // U+0080..U+009F begin with 0xC2
            plain = false;
            break;
        }
    }
    if (plain)
        return utf8;
    std::u32string shown;
    for (char32_t c : characters(utf8))
        appendVisible(shown, c);
    return QString::fromStdU32String(shown).toStdString();
}

// The 2 and the 4 are the lengths of "^[" and "M-^[" as appendVisible writes them. A text
// therefore measures the same before and after visibleText.
int characterWidth(char32_t character)
{
    if (isC0OrDel(character))
        return 2;
    if (isC1(character))
        return 4;
    if (isZeroWidth(character))
        return 0;
    return isWide(character) ? 2 : 1;
}

int displayWidth(const std::string& utf8)
{
    // Printable ASCII, as every number of a table is, without decoding: a column a byte.
    bool printableAscii = true;
    for (char c : utf8) {
        const auto byte = static_cast<unsigned char>(c);
        // DEL is left out of the short way along with the control characters, because it is shown
        // in two columns and not one.
        if (byte < 0x20 || byte >= 0x7F) {
            printableAscii = false;
            break;
        }
    }
    if (printableAscii)
        return int(utf8.size());
    int width = 0;
    for (char32_t c : characters(utf8))
        width += characterWidth(c);
    return width;
}

std::string padLeft(const std::string& text, int width)
{
    const int shortBy = width - displayWidth(text);
    return shortBy > 0 ? std::string(size_t(shortBy), ' ') + text : text;
}

std::string padRight(const std::string& text, int width)
{
    // "山田" takes 4 columns, so a width of 6 adds 2 spaces. Its 6 bytes in UTF-8 would wrongly
    // suggest that nothing is missing.
    const int shortBy = width - displayWidth(text);
    return shortBy > 0 ? text + std::string(size_t(shortBy), ' ') : text;
}

std::string utf8FromCp932(const std::string& cp932)
{
    return cp932ToQString(cp932).toStdString();
}

QString ContextMessages::operator()(const char* pattern,
                                    std::initializer_list<QString> arguments) const
{
    // The arguments go in after the translation, so the lookup sees the bare pattern and a
    // translation may place %1 and %2 in another order.
    return withArguments(QCoreApplication::translate(context_, pattern), arguments);
}

std::string ContextMessages::utf8(const char* pattern,
                                  std::initializer_list<std::string_view> arguments) const
{
    return withArguments(QCoreApplication::translate(context_, pattern).toStdString(), arguments);
}

QString shownBytes(std::string_view bytes)
{
    // visibleMessage has to run on the raw bytes first; decoding them first would turn each
    // invalid byte into U+FFFD and lose its value.
    return QString::fromStdString(visibleMessage(bytes));
}

CommandLineError commandLineError(const QString& message, int exitCode)
{
    return CommandLineError(message.toStdString(), exitCode);
}

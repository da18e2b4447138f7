// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include <QByteArray>
#include <QString>

// A settings file in the classic INI form, read and written one key at a time.
//
// The file is a sequence of lines ending in LF or CR LF (or, in a file without any LF, CR alone,
// as old editors wrote them): "[Section]" lines, "key=value" lines,
// comment lines starting with ';' or '#', blank lines and any other text. The file belongs to
// the user and possibly to other programs, so a write changes exactly the one value it is
// about and keeps every other byte: other sections and keys, comments, unknown lines, their
// order and their line ends.
//
// Rules, all byte-wise on CP932 text:
// - Section and key names compare without regard to ASCII case; double-byte characters
//   compare exactly. Blanks (space, tab) around names and values do not count.
// - A section line is '[' and the name up to the first ']' (a ']' that is the second byte of
//   a double-byte character does not end the name); text after the ']' is ignored. When every
//   ']' byte of the line is such a second byte (a name in another encoding, "[Café]" in
//   Latin-1), the line is a section line all the same and its name runs to the last ']' byte.
//   A line starting with '[' and having no ']' byte is an unknown line.
// - A UTF-8 byte order mark at the start of the file belongs to no line and is kept.
// - A key line is any other non-comment line holding '='; the key is the text before the
//   first '='. Keys before the first section line belong to no section.
// - When a section or a key occurs more than once, the first one counts, for reading and for
//   writing alike: later duplicates are never read and never changed.
// - Every call reads the file anew, so changes made by other programs in between are seen and
//   kept. Files larger than MaxFileSize, and UTF-16 text (a UTF-16 byte order mark, or zero
//   bytes on one side of half of the first pairs of bytes), are not parsed: reads give the
//   default and writes raise IniFileNotUsable and leave the file alone, rather than hold an
//   unbounded file in memory, replace it with a partial copy or append 8-bit text to it. So
//   does a write whose result would be larger than MaxFileSize, or would look like UTF-16 (the
//   NUL bytes of other text in the file falling on one side of half of the first pairs), as it
//   would then be read no more.
class IniFile {
public:
    static constexpr int64_t MaxFileSize = 16 * 1024 * 1024;

    explicit IniFile(const QString& fileName);
    // The path as the system's bytes, for folder names that are not valid UTF-8.
    explicit IniFile(QByteArray nativePath);

    // The path as shown in messages.
    const QString& fileName() const { return fileName_; }

    // Decimal, or hexadecimal after "0x"/"0X", with an optional sign. A missing or unreadable
    // file, a missing section or key, a value that is not a whole number ("", "abc", "12abc")
    // or one outside the signed 32-bit range (also in hexadecimal: "0xFFFFFFFF" is out of
    // range, not -1) gives `def`.
    int32_t readInteger(const std::string& section, const std::string& key, int32_t def) const;

    // The value read as an integer, true when it is not 0; `def` stands for 1 or 0.
    bool readBool(const std::string& section, const std::string& key, bool def) const;

    // Writes the value in decimal ("-12"). An existing key keeps its line, its spelling and
    // the blanks before the value; the old value, with any blanks after it, is replaced. A
    // missing key is added after the last key line of its section (after the section line
    // when it has none), a missing section at the end of the file. New lines end like most
    // lines of the file do (CR LF for a new file or on a tie; CR in a file of CR line ends). The
    // parent directory is created when missing. The new file replaces the old one in a single
    // rename (AtomicFile; the fault seam saveMayGoOn is asked with the whole size), so a failure
    // leaves the old file as it was and raises IniFileError::cannotWrite with the reason. A
    // value the file already holds exactly so is not written at all. A name that the file could not
    // hold as a name (empty, blanks at either end, a line break or NUL, a ']' in a section, a '='
    // in a key or a key starting with ';', '#' or '[') is refused the same way.
    void writeInteger(const std::string& section, const std::string& key, int32_t value);

    // Why the file is in a form that is not read (see above); empty for a file that is read, or
    // missing, or unreadable for another reason (a write then says why).
    QString notUsableReason() const;

    // Writes "1" or "0".
    void writeBool(const std::string& section, const std::string& key, bool value);

private:
    void writeValue(const std::string& section, const std::string& key, std::string_view value);

    QByteArray path_;
    QString fileName_;
};

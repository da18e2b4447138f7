// SPDX-License-Identifier: MIT
#pragma once

// The reading rules of the data file written out plainly, one rule at a time: the yardstick
// that the reader, which scans whole runs of bytes in chunks, is checked against by its tests
// and by the fuzz target.
#include <algorithm>
#include <string>
#include <vector>

#include "model/DataFile.h"
#include "model/PersonRecord.h"

namespace testsupport {

struct ModelFile {
    std::vector<std::string> lines;
    std::vector<int> lineNumbers;
    bool moreThanMax = false;
    std::vector<DataFileFinding> findings;
};

// The data is everything before the first byte 0x1A. When it holds no LF but a CR with more
// data after it, every CR is a line end (an old editor's file); otherwise text mode drops every
// CR. A line buffer of 256 bytes takes at most 255 bytes, ending after a line feed; a full piece
// that does not end its line means a line too long to save; a NUL ends the text of its piece;
// the line feed at the end of a piece is removed; at most 512 lines are kept. Blank lines at the
// end of the lines kept are dropped unless more than line ends follows them past the 512th.
// Bytes other than line ends behind the end mark are reported when the reading reached the mark.
// The reader's limit on the bytes it looks at is left out: these files are smaller.
inline ModelFile modelRead(const std::string& bytes)
{
    ModelFile model;
    const size_t mark = bytes.find('\x1A');
    const std::string data = bytes.substr(0, mark);
    bool crLineEnds = false;
    if (data.find('\n') == std::string::npos) {
        for (size_t i = 0; i + 1 < data.size(); ++i)
            crLineEnds = crLineEnds || (data[i] == '\r' && data[i + 1] != '\r');
    }
    if (crLineEnds)
        model.findings.push_back({DataFileOddity::CrLineEnds, 1});

    std::string text;
    for (const char c : data) {
        if (c == '\r') {
            if (crLineEnds)
                text.push_back('\n');
        } else {
            text.push_back(c);
        }
    }
    const auto add = [&model](DataFileOddity oddity, int line) {
        const DataFileFinding finding{oddity, line};
        if (std::find(model.findings.begin(), model.findings.end(), finding) ==
            model.findings.end())
            model.findings.push_back(finding);
    };
    size_t pos = 0;
    int line = 1;
    size_t trailingBlanks = 0;
    bool atLineStart = true;
    while (pos < text.size()) {
        if (model.lines.size() == static_cast<size_t>(MaxPersons)) {
            model.moreThanMax = text.find_first_not_of('\n', pos) != std::string::npos;
            break;
        }
        size_t length = 0;
        while (pos + length < text.size() && length < 255) {
            ++length;
            if (text[pos + length - 1] == '\n')
                break;
        }
        std::string piece = text.substr(pos, length);
        pos += length;
        const bool lineEnded = piece.back() == '\n';
        trailingBlanks = atLineStart && piece == "\n" ? trailingBlanks + 1 : 0;
        atLineStart = lineEnded;
        if (piece.size() == 255 && !lineEnded)
            add(DataFileOddity::LongLine, line);
        if (piece.find('\0') != std::string::npos)
            add(DataFileOddity::NulByte, line);
        piece = piece.substr(0, piece.find('\0'));
        if (!piece.empty() && piece.back() == '\n')
            piece.pop_back();
        model.lines.push_back(piece);
        model.lineNumbers.push_back(line);
        if (lineEnded)
            ++line;
    }
    if (!model.moreThanMax) {
        model.lines.resize(model.lines.size() - trailingBlanks);
        model.lineNumbers.resize(model.lines.size());
    }
    if (mark != std::string::npos && !model.moreThanMax &&
        bytes.find_first_not_of("\r\n\x1A", mark) != std::string::npos)
        model.findings.push_back(
            {DataFileOddity::DataAfterEndMark,
             1 + static_cast<int>(std::count(text.begin(), text.end(), '\n'))});
    std::sort(model.findings.begin(), model.findings.end(),
              [](const DataFileFinding& a, const DataFileFinding& b) {
                  return a.line != b.line ? a.line < b.line : a.oddity < b.oddity;
              });
    return model;
}

} // namespace testsupport

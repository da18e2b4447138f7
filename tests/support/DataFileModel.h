#pragma once

// The reading rules of the data file written out plainly, one rule at a time: the yardstick
// that the reader, which scans whole runs of bytes in chunks, is checked against by its tests
// and by the fuzz target.
#include <string>
#include <vector>

#include "data/PersonRecord.h"

namespace testsupport {

struct ModelFile {
    std::vector<std::string> lines;
    bool moreThanMax = false;
};

// Text mode drops every CR and ends the data at a byte 0x1A; a line buffer of 256 bytes takes
// at most 255 bytes, ending after a line feed; a NUL ends the text of its piece; the line feed
// at the end of a piece is removed; at most 512 lines are kept.
inline ModelFile ModelRead(const std::string& bytes)
{
    std::string text;
    for (const char c : bytes) {
        if (c == '\x1A')
            break;
        if (c != '\r')
            text.push_back(c);
    }
    ModelFile model;
    size_t pos = 0;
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
        piece = piece.substr(0, piece.find('\0'));
        if (!piece.empty() && piece.back() == '\n')
            piece.pop_back();
        model.lines.push_back(piece);
    }
    return model;
}

} // namespace testsupport

#include "data/TextRoutines.h"

void CutAt(std::string& text, size_t n) {
    if (n < text.size())
        text.resize(n);
}

void KeepLast(std::string& text, size_t n) {
    if (n < text.size())
        text.erase(0, text.size() - n);
}

size_t FindChar(const std::string& text, char c) {
    const size_t at = text.find(c);
    return at == std::string::npos ? 0 : at + 1;
}

void StripNewline(std::string& text) {
    if (!text.empty() && text.back() == '\n')
        text.pop_back();
}

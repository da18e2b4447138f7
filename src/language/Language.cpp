// SPDX-License-Identifier: MIT
#include "language/Language.h"

#include <algorithm>
#include <cstdlib>

namespace {

// Chooses between Japanese and English from locale variables and fills numbered placeholders in
// message patterns. The choice settles on one locale first, lets LANGUAGE replace it, then
// compares the bare language code. The overloads without a lookup function or a count pass their
// work to the fuller ones.
bool isCLocale(const std::string& locale)
{
    // C.UTF-8 counts as the C locale; a longer name merely starting with C does not.
    return locale == "C" || locale == "POSIX" || locale.rfind("C.", 0) == 0 ||
           locale.rfind("C@", 0) == 0;
}

// "en_GB.UTF-8@euro" → "en".
std::string languageCode(const std::string& locale)
{
    return locale.substr(0, locale.find_first_of("_.@"));
}

} // namespace

Language preferredLanguage(const std::function<std::string(const char*)>& variable)
{
    std::string locale;
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        locale = variable(name);
        if (!locale.empty())
            break;
    }
    // Without a locale, or in the C locale, gettext ignores LANGUAGE as well.
    if (locale.empty() || isCLocale(locale))
        return Language::Japanese;
    std::string first = locale;
    const std::string languages = variable("LANGUAGE");
    for (size_t start = 0; start < languages.size();) {
        // The last entry has no colon, so npos is cut to the size and start then passes the end.
        // Empty entries are skipped: ":en:ja" gives en.
        const size_t end = std::min(languages.find(':', start), languages.size());
        if (end > start) {
            first = languages.substr(start, end - start);
            break;
        }
        start = end + 1;
    }
    return languageCode(first) == "en" ? Language::English : Language::Japanese;
}

Language preferredLanguage()
{
    return preferredLanguage([](const char* name) {
        const char* value = std::getenv(name);
        return std::string(value ? value : "");
    });
}

std::string withArguments(std::string_view pattern,
                          std::initializer_list<std::string_view> arguments)
{
    return withArguments(pattern, arguments.begin(), arguments.size());
}

std::string withArguments(std::string_view pattern, const std::string_view* arguments, size_t count)
{
    std::string text;
    text.reserve(pattern.size() + 32);
    for (size_t i = 0; i < pattern.size(); ++i) {
        const char c = pattern[i];
        if (c == '%' && i + 1 < pattern.size() && pattern[i + 1] >= '1' && pattern[i + 1] <= '9') {
            const size_t index = size_t(pattern[i + 1] - '1');
            // An index past the arguments falls through, copying the percent sign now and the
            // digit next round. One digit is read: %12 gives argument 1, then a plain 2.
            if (index < count) {
                text += arguments[index];
                ++i;
                continue;
            }
        }
        text += c;
    }
    return text;
}

// SPDX-License-Identifier: MIT
#include "base/Translation.h"

#include <cstdlib>
#include <memory>
#include <vector>

#include <QCoreApplication>
#include <QTranslator>

#include <unistd.h>

#ifndef WENDREL_TRANSLATIONS_FROM_LIBEXEC
#define WENDREL_TRANSLATIONS_FROM_LIBEXEC "../../share/wendrel/translations"
#endif

namespace {

constexpr char CatalogueName[] = "wendrel_en.qm";

struct Catalogue {
    Language language = Language::Japanese;
    std::unique_ptr<QTranslator> english;
    bool installedInApplication = false;
};

Catalogue& catalogue()
{
    static Catalogue instance;
    return instance;
}

bool isCLocale(const std::string& locale)
{
    return locale == "C" || locale == "POSIX" || locale.rfind("C.", 0) == 0 ||
           locale.rfind("C@", 0) == 0;
}

// "en_GB.UTF-8@euro" → "en".
std::string languageCode(const std::string& locale)
{
    return locale.substr(0, locale.find_first_of("_.@"));
}

std::string programFolder()
{
    std::vector<char> path(4096);
    const ssize_t length = readlink("/proc/self/exe", path.data(), path.size() - 1);
    if (length <= 0)
        return std::string();
    const std::string self(path.data(), size_t(length));
    return self.substr(0, self.rfind('/'));
}

void uninstall(Catalogue& c)
{
    if (c.english && c.installedInApplication && QCoreApplication::instance())
        QCoreApplication::removeTranslator(c.english.get());
    c.installedInApplication = false;
    c.english.reset();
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

std::string translationsFolder()
{
    const std::string folder = programFolder();
    for (const std::string& candidate : {folder + "/translations", folder + "/../translations",
                                         folder + "/" WENDREL_TRANSLATIONS_FROM_LIBEXEC}) {
        if (access((candidate + "/" + CatalogueName).c_str(), R_OK) == 0)
            return candidate;
    }
    return std::string();
}

bool useLanguage(Language language)
{
    Catalogue& c = catalogue();
    uninstall(c);
    c.language = Language::Japanese;
    if (language == Language::Japanese)
        return true;
    const std::string folder = translationsFolder();
    auto english = std::make_unique<QTranslator>();
    if (folder.empty() ||
        !english->load(QString::fromLatin1(CatalogueName), QString::fromLocal8Bit(folder)))
        return false;
    c.english = std::move(english);
    c.language = Language::English;
    if (QCoreApplication::instance())
        c.installedInApplication = QCoreApplication::installTranslator(c.english.get());
    return true;
}

Language currentLanguage()
{
    return catalogue().language;
}

QString translated(const char* context, const char* sourceText)
{
    const Catalogue& c = catalogue();
    if (c.english) {
        QString text = c.english->translate(context, sourceText);
        if (!text.isNull())
            return text;
    }
    return QString::fromUtf8(sourceText);
}

std::string translatedUtf8(const char* context, const char* sourceText)
{
    if (!catalogue().english)
        return sourceText;
    return translated(context, sourceText).toStdString();
}

std::string withArguments(std::string_view pattern,
                          std::initializer_list<std::string_view> arguments)
{
    std::string text;
    text.reserve(pattern.size() + 32);
    for (size_t i = 0; i < pattern.size(); ++i) {
        const char c = pattern[i];
        if (c == '%' && i + 1 < pattern.size() && pattern[i + 1] >= '1' && pattern[i + 1] <= '9') {
            const size_t index = size_t(pattern[i + 1] - '1');
            if (index < arguments.size()) {
                text += *(arguments.begin() + index);
                ++i;
                continue;
            }
        }
        text += c;
    }
    return text;
}

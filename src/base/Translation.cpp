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

QString joinSentences(const QString& first, const QString& second)
{
    if (first.isEmpty() || second.isEmpty())
        return first + second;
    const QChar end = first.back();
    const bool latin = end == u'.' || end == u'!' || end == u'?' || end == u')' || end == u':';
    return latin ? first + QLatin1Char(' ') + second : first + second;
}

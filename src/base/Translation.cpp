// SPDX-License-Identifier: MIT
#include "base/Translation.h"

#include <memory>
#include <string_view>
#include <vector>

#include <QCoreApplication>
#include <QDir>
#include <QTranslator>

namespace {

// One catalogue of each part of the program (translations/*_en.ts), built in by src/base.
constexpr char16_t CatalogueFolder[] = u":/i18n";

// The state shared by the functions below. `english` owns the translators, and `installed` tells
// whether they were handed to the application; a load made before the application exists leaves
// them filled but not installed.
struct Catalogue {
    Language language = Language::Japanese;
    std::vector<std::unique_ptr<QTranslator>> english;
    bool installed = false;
};

Catalogue& catalogue()
{
    static Catalogue instance;
    return instance;
}

void uninstall(Catalogue& c)
{
    if (c.installed && QCoreApplication::instance()) {
        for (const auto& translator : c.english)
            QCoreApplication::removeTranslator(translator.get());
    }
    c.installed = false;
    c.english.clear();
}

std::vector<std::unique_ptr<QTranslator>> loadEnglish()
{
    const QDir folder(QString::fromUtf16(CatalogueFolder));
    std::vector<std::unique_ptr<QTranslator>> english;
    for (const QString& name :
         folder.entryList({QStringLiteral("*.qm")}, QDir::Files, QDir::Name)) {
        auto translator = std::make_unique<QTranslator>();
        // One catalogue that does not load discards those already loaded, so the texts are not
        // left half translated. The caller sees the same empty list as for an empty folder.
        if (!translator->load(folder.filePath(name)))
            return {};
        english.push_back(std::move(translator));
    }
    return english;
}

} // namespace

bool useLanguage(Language language)
{
    Catalogue& c = catalogue();
    uninstall(c);
    // Set before loading, so that a failed load leaves currentLanguage() at Japanese.
    c.language = Language::Japanese;
    if (language == Language::Japanese)
        return true;
    c.english = loadEnglish();
    if (c.english.empty())
        return false;
    c.language = Language::English;
    // Without an application, `installed` stays false and the translators serve
    // translateBeforeApplication() only. A later call drops them, loads them again and installs
    // them.
    if (QCoreApplication::instance()) {
        c.installed = true;
        for (const auto& translator : c.english)
            QCoreApplication::installTranslator(translator.get());
    }
    return true;
}

Language currentLanguage()
{
    return catalogue().language;
}

QString translateBeforeApplication(const char* context, const char* sourceText)
{
    for (const auto& translator : catalogue().english) {
        QString text = translator->translate(context, sourceText);
        // A null text means this catalogue has no entry, so the next one is asked; the source text
        // is the last resort.
        if (!text.isNull())
            return text;
    }
    return QString::fromUtf8(sourceText);
}

QString joinSentences(const QString& first, const QString& second)
{
    // An empty side adds no space, so a lone sentence comes back unchanged.
    if (first.isEmpty() || second.isEmpty())
        return first + second;
    const QChar end = first.back();
    // "Saved." and "Done." give "Saved. Done."; after "。" the second sentence follows directly.
    const bool latin = end == u'.' || end == u'!' || end == u'?' || end == u')' || end == u':';
    return latin ? first + QLatin1Char(' ') + second : first + second;
}

QString withArguments(const QString& pattern, std::initializer_list<QString> arguments)
{
    // The byte version's rules on the texts' UTF-8, where the placeholders are the same ASCII.
    const QByteArray utf8Pattern = pattern.toUtf8();
    std::vector<QByteArray> utf8;
    utf8.reserve(arguments.size());
    std::vector<std::string_view> views;
    views.reserve(arguments.size());
    for (const QString& argument : arguments) {
        utf8.push_back(argument.toUtf8());
        // The views point into the bytes owned by `utf8`, which therefore has to outlive the call
        // below.
        views.emplace_back(utf8.back().constData(), size_t(utf8.back().size()));
    }
    return QString::fromStdString(
        withArguments(std::string_view(utf8Pattern.constData(), size_t(utf8Pattern.size())),
                      views.data(), views.size()));
}

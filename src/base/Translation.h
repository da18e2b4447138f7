// SPDX-License-Identifier: MIT
#pragma once

#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>

#include <QString>

// The language of the texts meant for people. The Japanese texts are the source: every text is
// written in Japanese in the code and looked up in the English catalogue only when the user's
// first preferred language is English. Files and machine-readable output never change with it.

enum class Language { Japanese, English };

// The language the environment asks for, the way gettext reads it: the locale of messages is
// the first set of LC_ALL, LC_MESSAGES and LANG; LANGUAGE, a list of languages by preference,
// goes before it unless that locale is C or POSIX. English when the first preference is English
// ("en", "en_GB.UTF-8"...), Japanese for everything else (C, POSIX, ja, languages without a
// catalogue). `variable` gives an environment variable's value, empty when unset.
Language preferredLanguage(const std::function<std::string(const char*)>& variable);

// The same, from this process's environment.
Language preferredLanguage();

// Loads the English catalogue when `language` is English (from the folder beside the program, or
// the installed data folder) and makes every later translated() use it; for a QApplication also
// its tr(). Japanese unloads it. False when English was asked for and no catalogue was found: the
// texts stay Japanese then.
bool useLanguage(Language language);

// The language the texts are given in now.
Language currentLanguage();

// `sourceText` (UTF-8, Japanese) in the current language. `context` groups the texts of one part
// of the program, as tr()'s class name does.
QString translated(const char* context, const char* sourceText);

// The same as UTF-8 bytes, for the command line and the model's messages.
std::string translatedUtf8(const char* context, const char* sourceText);

// `pattern` with %1 ... %9 replaced by `arguments`, byte for byte: a name in any encoding (the
// list's CP932, a terminal's bytes) goes in as it stands. "%%" stays as it is, as do numbers past
// the arguments given.
std::string withArguments(std::string_view pattern,
                          std::initializer_list<std::string_view> arguments);

// Where the catalogue is looked for: the folder of the running program's "translations" next to
// it (a build folder) or ../../share/wendrel/translations from libexec/wendrel (an installed tree),
// or WENDREL_TRANSLATIONS_DIR when set at build time.
std::string translationsFolder();

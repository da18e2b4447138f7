// SPDX-License-Identifier: MIT
#pragma once

#include <string>

#include <QString>

#include "base/Language.h"

// The language of the texts meant for people. The Japanese texts are the source: every text is
// written in Japanese in the code and looked up in the English catalogue only when the user's
// first preferred language is English. Files and machine-readable output never change with it.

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

// `first` and then `second`, two sentences of a message: a sentence ended by a Latin full stop
// (or "!", "?", ")") is followed by a space, one ended by "。" is not.
QString joinSentences(const QString& first, const QString& second);

// Where the catalogue is looked for: the folder of the running program's "translations" next to
// it (a build folder) or ../../share/wendrel/translations from libexec/wendrel (an installed tree),
// or WENDREL_TRANSLATIONS_DIR when set at build time.
std::string translationsFolder();

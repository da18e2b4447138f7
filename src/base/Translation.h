// SPDX-License-Identifier: MIT
#pragma once

#include <initializer_list>

#include <QString>

#include "language/Language.h"

// The language of the texts meant for people. The Japanese texts are the source: every text is
// written in Japanese in the code and looked up in the English catalogue only when the user's
// first preferred language is English. Files and machine-readable output never change with it.

// Chooses the English catalogue (built into the program, :/i18n) when `language` is English, and
// installs it in the application when one exists, so that every later tr() and
// QCoreApplication::translate() gives the English; Japanese takes it out again. Called before
// the application exists, it only loads the catalogue (for translateBeforeApplication()); call it
// again once the application is there. False when English was asked for and no catalogue could
// be loaded: the texts stay Japanese then.
bool useLanguage(Language language);

// A text meant for people at a time the application cannot translate yet: the window program's
// start, where the display may be missing or Qt may say while it starts that it cannot reach one.
// The catalogue that useLanguage() chose gives it directly. Everywhere else texts go through tr()
// or QCoreApplication::translate().
QString translateBeforeApplication(const char* context, const char* sourceText);

// The language the texts are given in now.
Language currentLanguage();

// `first` and then `second`, two sentences of a message: a sentence ended by a Latin full stop
// (or "!", "?", ")") is followed by a space, one ended by "。" is not.
QString joinSentences(const QString& first, const QString& second);

// `pattern` with %1 ... %9 replaced by `arguments`, in one pass, by the rules of the byte
// version in language/Language.h: an argument holding "%2" stays as it is, "%%" too, and so do
// numbers past the arguments given (QString::arg would take the lowest ones left instead).
QString withArguments(const QString& pattern, std::initializer_list<QString> arguments);

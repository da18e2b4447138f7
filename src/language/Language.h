// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>

// The choice of language and the filling in of message patterns, without Qt: the launcher, which
// links no Qt, speaks to the user in the same language as the programs it starts.

enum class Language { Japanese, English };

// The language the environment asks for, the way gettext reads it: the locale of messages is
// the first set of LC_ALL, LC_MESSAGES and LANG; LANGUAGE, a list of languages by preference,
// goes before it unless that locale is C or POSIX. English when the first preference is English
// ("en", "en_GB.UTF-8"...), Japanese for everything else (C, POSIX, ja, languages without a
// catalogue). `variable` gives an environment variable's value, empty when unset.
Language preferredLanguage(const std::function<std::string(const char*)>& variable);

// The same, from this process's environment.
Language preferredLanguage();

// `pattern` with %1 ... %9 replaced by `arguments`, byte for byte: a name in any encoding (the
// list's CP932, a terminal's bytes) goes in as it stands. "%%" stays as it is, as do numbers past
// the arguments given.
std::string withArguments(std::string_view pattern,
                          std::initializer_list<std::string_view> arguments);
// The same with `count` arguments at `arguments`.
std::string withArguments(std::string_view pattern, const std::string_view* arguments,
                          size_t count);

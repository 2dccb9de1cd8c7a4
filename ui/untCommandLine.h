// The command line. The program takes no options: the two that every Linux
// program is asked, --version and --help, print their answer and end the
// program before any window opens (so they work without a display);
// every other argument is ignored, as it always was.
#pragma once

#include <cstdio>
#include <optional>
#include <string_view>

// The exit code when an argument was answered, with the answer written to
// `out`; nothing when the program is to start as usual. `language` is the
// user's locale as the environment gives it (LC_ALL, LC_MESSAGES, LANG):
// Russian for "ru…", English otherwise. The code is 1 when the answer could
// not be written.
std::optional<int> AnswerCommandLine(int argc, const char* const* argv, std::string_view language, std::FILE* out);

// The locale the environment asks texts in: the first of LANGUAGE, LC_ALL,
// LC_MESSAGES and LANG that is set and not empty.
std::string_view MessagesLocale();

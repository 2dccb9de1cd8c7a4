#include "ui/untCommandLine.h"

#include <cstdlib>

#ifndef KAVENDA_VERSION
#define KAVENDA_VERSION ""
#endif

namespace {

constexpr const char* HelpRussian =
    "Использование: kavenda3 [--help] [--version]\n"
    "«Кавенда» на троих: подкидной дурак на троих, ты против двух компьютерных игроков.\n"
    "\n"
    "  --help      показать эту справку и выйти\n"
    "  --version   показать версию и выйти\n"
    "\n"
    "Другие аргументы не учитываются. Настройки и список лучших игроков хранятся в\n"
    "kavenda3.INI рядом с программой или в ~/.config/kavenda3/.\n";

constexpr const char* HelpEnglish =
    "Usage: kavenda3 [--help] [--version]\n"
    "\"Kavenda\" for three: Durak for three players, you against two computer players.\n"
    "\n"
    "  --help      show this help and exit\n"
    "  --version   show the version and exit\n"
    "\n"
    "Other arguments are ignored. The settings and the list of the best players are kept\n"
    "in kavenda3.INI beside the program or in ~/.config/kavenda3/.\n";

// A script that reads the answer must learn when it never arrived (a full
// disk, a closed pipe): the buffered text is flushed here, where its failure
// can still change the exit code.
int Written(std::FILE* out)
{
    return std::fflush(out) == 0 && !std::ferror(out) ? 0 : 1;
}

}  // namespace

std::string_view MessagesLocale()
{
    // As the window chooses its language: LANGUAGE, the list of languages
    // the user reads, first.
    for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(name);
        if (value && *value)
            return value;
    }
    return {};
}

std::optional<int> AnswerCommandLine(int argc, const char* const* argv, std::string_view language, std::FILE* out)
{
    const bool russian = language.substr(0, 2) == "ru";
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        if (argument == "--version") {
            std::fprintf(out, "kavenda3 %s\n", KAVENDA_VERSION);
            return Written(out);
        }
        if (argument == "--help") {
            std::fputs(russian ? HelpRussian : HelpEnglish, out);
            return Written(out);
        }
    }
    return std::nullopt;
}

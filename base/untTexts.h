// The texts a player reads, in the player's language. The engine's texts are
// written in Russian; a window that knows other languages installs a
// translator, and headless tables (tests, the simulator) keep the Russian.
// The computer players' debug log is not a player's text: it stays Russian
// whatever the window speaks, so that logs of different runs compare.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

// Looks up source within context. n >= 0 picks the plural form of the
// translation and stands for "%n" in it; disambiguation tells apart two
// sources with the same text. The arguments follow Qt's translate(), so that
// Qt's lupdate collects the engine's texts with the window's.
using TTranslator = std::string (*)(const char* context, const char* source, const char* disambiguation, int n);

// Marks a text kept in a table or returned before it is shown; Tr() at the
// place that shows it translates it.
#define TR_NOOP(context, source) source
// The same for a text said with a number ("%n"), whose translation has a
// form for each plural of its language.
#define TR_N_NOOP(context, source) source

// Russian says a count in three forms ("1 карту", "3 карты", "11 карт"), so
// a text with a count comes as three texts, one per form; this picks the one
// for n. Each of them is translated as a "%n" text of its own, and each
// translation gives its language's forms for n.
const char* RussianPlural(int n, const char* one, const char* few, const char* many);

// nullptr restores the Russian source texts.
void SetTranslator(TTranslator translator);

std::string Tr(const char* context, const char* source, const char* disambiguation = nullptr, int n = -1);

// Puts args in place of "%1", "%2", ... in text, in one pass, so that an
// argument holding "%2" (a player named so) stays as typed.
std::string Arg(std::string_view text, std::initializer_list<std::string_view> args);
// The same, appended to out: the status line is composed after every move.
void AppendArg(std::string& out, std::string_view text, std::initializer_list<std::string_view> args);

/*
 * Holds the program's one OptionValues object and lets code that walks the controls' table reach
 * its members by control name. Each accessor compares the name with the fixed member names and
 * returns a reference to the member, throwing std::invalid_argument for a name of another kind or
 * of no control. CheckBox alone gives a null pointer instead, so that Flag and SetFlag can try the
 * sort-order radio pair before failing. The const and non-const overloads share one body through
 * const_cast. It also turns typed spin text into an integer and a drop-down list's word into its
 * item.
 */
#include "settings/untOptionsModel.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstdint>
#include <utility>

TOptionValues OptionValues;

// A fresh TOptionValues takes its members' initialisers, so this puts back the defaults and the
// computer players' built-in names.
void ResetOptionValues() { OptionValues = TOptionValues{}; }

std::optional<int> ParseSpinText(std::string_view text)
{
    const auto blank = [](char c) { return c == ' ' || c == '\t'; };
    while (!text.empty() && blank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && blank(text.back()))
        text.remove_suffix(1);
    // from_chars takes a minus but no plus.
    if (text.size() > 1 && text.front() == '+' && text[1] != '-')
        text.remove_prefix(1);
    int value = 0;
    // from_chars reports result_out_of_range for a number beyond int, so "3000000000" also gives
    // nullopt.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The parse must use up the whole trimmed text: " +7 " becomes "7" and gives 7, while "7x" and
    // "+-5" (whose plus was kept) give nullopt.
    if (error != std::errc{} || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

void TOptionValues::SetByMast(bool checked)
{
    ByMast = checked;
    // Only checking clears the partner; unchecking leaves it, so both may end up false.
    if (checked)
        ByDost = false;
}

void TOptionValues::SetByDost(bool checked)
{
    ByDost = checked;
    if (checked)
        ByMast = false;
}

TSpinValue& TOptionValues::Spin(std::string_view name)
{
    // The object reached through this overload is not const, so the reference the const overload
    // returns may be written through.
    return const_cast<TSpinValue&>(std::as_const(*this).Spin(name));
}

const TSpinValue& TOptionValues::Spin(std::string_view name) const
{
    if (name == "semGamerCard")
        return semGamerCard;
    if (name == "seZaRazStart")
        return seZaRazStart;
    if (name == "seCadrSec")
        return seCadrSec;
    if (name == "seMoveVelocity")
        return seMoveVelocity;
    if (name == "semIntTrans")
        return semIntTrans;
    if (name == "seMouseStopDelay")
        return seMouseStopDelay;
    if (name == "seComputerPause")
        return seComputerPause;
    if (name == "coAILevel")
        return coAILevel;
    if (name == "coLanguage")
        return coLanguage;
    throw std::invalid_argument("no spin edit named " + std::string(name));
}

bool* TOptionValues::CheckBox(std::string_view name)
{
    if (name == "cbHintBySelecting")
        return &cbHintBySelecting;
    if (name == "cbAskBreakGame")
        return &cbAskBreakGame;
    if (name == "cbDoSort")
        return &cbDoSort;
    if (name == "cbOtdelKozir")
        return &cbOtdelKozir;
    if (name == "cbTopOnStart")
        return &cbTopOnStart;
    if (name == "cbAnimateMoving")
        return &cbAnimateMoving;
    if (name == "cbAnimatePerevorot")
        return &cbAnimatePerevorot;
    if (name == "cbAnimateSelecting")
        return &cbAnimateSelecting;
    if (name == "cbSoundEnabled")
        return &cbSoundEnabled;
    if (name == "cbAutoOnFly")
        return &cbAutoOnFly;
    if (name == "cbAutoOnSelfFly")
        return &cbAutoOnSelfFly;
    if (name == "cbShowCardCounts")
        return &cbShowCardCounts;
    if (name == "cbShowHoverCountdown")
        return &cbShowHoverCountdown;
    return nullptr;
}

bool TOptionValues::Flag(std::string_view name) const
{
    if (name == "rbByMast")
        return ByMast;
    if (name == "rbByDost")
        return ByDost;
    // CheckBox has only a non-const form; the pointer it gives is only read here.
    if (const bool* box = const_cast<TOptionValues*>(this)->CheckBox(name))
        return *box;
    throw std::invalid_argument("no check box or radio button named " + std::string(name));
}

void TOptionValues::SetFlag(std::string_view name, bool checked)
{
    if (name == "rbByMast")
        return SetByMast(checked);
    if (name == "rbByDost")
        return SetByDost(checked);
    if (bool* box = CheckBox(name)) {
        *box = checked;
        return;
    }
    throw std::invalid_argument("no check box or radio button named " + std::string(name));
}

std::string& TOptionValues::Text(std::string_view name)
{
    return const_cast<std::string&>(std::as_const(*this).Text(name));
}

const std::string& TOptionValues::Text(std::string_view name) const
{
    if (name == "edAI1Name")
        return edAI1Name;
    if (name == "edAI2Name")
        return edAI2Name;
    throw std::invalid_argument("no text edit named " + std::string(name));
}

TColor& TOptionValues::Colour(std::string_view name)
{
    if (name == "cdTable")
        return cdTable;
    if (name == "cdRamka")
        return cdRamka;
    throw std::invalid_argument("no colour chooser named " + std::string(name));
}

TColor TOptionValues::Colour(std::string_view name) const
{
    return const_cast<TOptionValues*>(this)->Colour(name);
}

int TOptionControl::ItemOfWord(std::string_view word) const
{
    const auto same = [](std::string_view a, std::string_view b) {
        // Sizes are compared first because this std::equal reads b only for as many characters as
        // a holds.
        return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
                   return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
               });
    };
    for (std::size_t i = 0; i < Words.size(); ++i)
        if (same(Words[i], word))
            return static_cast<int>(i);
    // A word the list lacks, such as a hand-edited typo, falls back to item 0.
    return 0;
}

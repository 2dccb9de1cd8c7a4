// What the options dialog's controls hold. The settings file is read into
// these values, the values are applied to the settings, put back from the
// settings when the user cancels the dialog, and written to the file, so they
// live for the whole run in one object, OptionValues, which the Qt dialog
// edits. The members carry the controls' names, so that the dialog binds its
// widgets to them one to one; OptionControls lists the same controls in the
// order of the settings file, and everything that walks over all of them
// (the file's keys, reading, writing) is driven by that one table.
#pragma once

#include <array>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "base/untOptions.h"

enum class TControlKind {
    Spin,    // spin edit: an integer, within its limits when it has them
    Check,   // check box
    Radio,   // radio button of the sort-order pair
    Text,    // text edit
    Colour,  // colour chooser with its panel
    Choice,  // drop-down list: an integer from MinValue to MaxValue, one item each
};

struct TOptionControl {
    std::string_view Name;  // the control's name; the key is the name minus its two-letter prefix
    std::string_view Page;  // the tab page that holds it; the section is the page's name minus "ts"
    TControlKind Kind;
    // Spin edits only. Equal limits mean no limits at all, as in the spin
    // edit the dialog was first drawn with: semGamerCard takes any integer.
    int MinValue = 0;
    int MaxValue = 0;
    // Read from the file but never written back: the computer players' names
    // only reach the file when someone puts them there by hand.
    bool ReadOnly = false;
    // Spin edits: how far one press of an arrow moves the value.
    int Step = 1;
    // Drop-down lists kept in the file as a word rather than a number: the
    // word of each item. A word the list lacks reads as the first item.
    std::array<std::string_view, 3> Words{};

    constexpr bool KeptAsWord() const { return !Words[1].empty(); }
    // The word of an item (which the value's limits keep in range), and the
    // item of a word, compared without case since the file may have been
    // edited by hand; the first item for a word the list lacks.
    constexpr std::string_view Word(int item) const { return Words[static_cast<std::size_t>(item)]; }
    int ItemOfWord(std::string_view word) const;
};

// The controls in the order of their keys in the settings file.
inline constexpr std::array<TOptionControl, 28> OptionControls{{
    {"semGamerCard", "tsGame", TControlKind::Spin, 0, 0},
    {"seZaRazStart", "tsGame", TControlKind::Spin, 1, 6},
    {"cbHintBySelecting", "tsGame", TControlKind::Check},
    {"cbAskBreakGame", "tsGame", TControlKind::Check},
    {"coAILevel", "tsGame", TControlKind::Choice, ailEasy, ailStrong},
    {"edAI1Name", "tsGame", TControlKind::Text, 0, 0, true},
    {"edAI2Name", "tsGame", TControlKind::Text, 0, 0, true},
    {"cbDoSort", "tsView", TControlKind::Check},
    {"rbByMast", "tsView", TControlKind::Radio},
    {"rbByDost", "tsView", TControlKind::Radio},
    {"cbOtdelKozir", "tsView", TControlKind::Check},
    {"cdTable", "tsView", TControlKind::Colour},
    {"cdRamka", "tsView", TControlKind::Colour},
    {"cbTopOnStart", "tsView", TControlKind::Check},
    {"cbShowCardCounts", "tsView", TControlKind::Check},
    {"cbAnimateMoving", "tsAnimate", TControlKind::Check},
    {"seCadrSec", "tsAnimate", TControlKind::Spin, 1, 30},
    {"seMoveVelocity", "tsAnimate", TControlKind::Spin, 1, 2000},
    {"cbAnimatePerevorot", "tsAnimate", TControlKind::Check},
    {"semIntTrans", "tsAnimate", TControlKind::Spin, 1, 40},
    {"cbAnimateSelecting", "tsAnimate", TControlKind::Check},
    {"seComputerPause", "tsAnimate", TControlKind::Spin, 0, 1500, false, 100},
    {"cbSoundEnabled", "tsAdv", TControlKind::Check},
    {"cbAutoOnFly", "tsAdv", TControlKind::Check},
    {"seMouseStopDelay", "tsAdv", TControlKind::Spin, 1, 10},
    {"cbAutoOnSelfFly", "tsAdv", TControlKind::Check},
    {"cbShowHoverCountdown", "tsAdv", TControlKind::Check},
    {"coLanguage", "tsAdv", TControlKind::Choice, 0, 2, false, 1, {"", "ru", "en"}},
}};

// The control of that name; throws std::invalid_argument for a name that is
// not in the table (at compile time, where it is evaluated as a constant).
constexpr const TOptionControl& OptionControl(std::string_view name)
{
    for (const TOptionControl& control : OptionControls)
        if (control.Name == name)
            return control;
    throw std::invalid_argument("no option control named " + std::string(name));
}

// Text typed into a spin edit as an integer: optional blanks around an
// optional sign and decimal digits. nullopt for anything else, and for a
// number too large for 32 bits.
std::optional<int> ParseSpinText(std::string_view text);

// The value of a spin edit. It is always within its limits: a value from
// outside is brought to the nearer limit, and typed text that is not a
// number counts as the lower limit.
class TSpinValue {
public:
    constexpr TSpinValue(const TOptionControl& control, int value)
        : Min(control.MinValue), Max(control.MaxValue), Current(Clamp(value))
    {
    }

    constexpr int Value() const { return Current; }
    constexpr int MinValue() const { return Min; }
    constexpr int MaxValue() const { return Max; }
    constexpr bool HasLimits() const { return Min != Max; }

    constexpr void SetValue(int value) { Current = Clamp(value); }
    void SetText(std::string_view text) { SetValue(ParseSpinText(text).value_or(Min)); }

    constexpr int Clamp(int value) const
    {
        if (!HasLimits())
            return value;
        return value < Min ? Min : value > Max ? Max : value;
    }

    constexpr bool operator==(const TSpinValue&) const = default;

private:
    int Min;
    int Max;
    int Current;
};

class TOptionValues {
public:
    // A fresh object holds what the settings hold at program start: the
    // defaults, and the computer players' built-in names.
    TSpinValue semGamerCard{OptionControl("semGamerCard"), 6};
    TSpinValue seZaRazStart{OptionControl("seZaRazStart"), 3};
    bool cbHintBySelecting = true;
    bool cbAskBreakGame = true;
    TSpinValue coAILevel{OptionControl("coAILevel"), ailNormal};
    std::string edAI1Name{DefaultNames[1]};
    std::string edAI2Name{DefaultNames[2]};
    bool cbDoSort = true;
    bool cbOtdelKozir = true;
    TColor cdTable = 128;
    TColor cdRamka = 0xFF00FF;
    bool cbTopOnStart = true;
    bool cbShowCardCounts = true;
    bool cbAnimateMoving = true;
    TSpinValue seCadrSec{OptionControl("seCadrSec"), 25};
    TSpinValue seMoveVelocity{OptionControl("seMoveVelocity"), 400};
    bool cbAnimatePerevorot = true;
    TSpinValue semIntTrans{OptionControl("semIntTrans"), 12};
    bool cbAnimateSelecting = true;
    TSpinValue seComputerPause{OptionControl("seComputerPause"), 0};
    bool cbSoundEnabled = true;
    bool cbAutoOnFly = true;
    TSpinValue seMouseStopDelay{OptionControl("seMouseStopDelay"), 1};
    bool cbAutoOnSelfFly = false;
    bool cbShowHoverCountdown = true;
    TSpinValue coLanguage{OptionControl("coLanguage"), 0};

    // The radio pair rbByMast / rbByDost: checking one unchecks the other,
    // unchecking one leaves the other as it is, so both may be unchecked.
    bool rbByMast() const { return ByMast; }
    bool rbByDost() const { return ByDost; }
    void SetByMast(bool checked);
    void SetByDost(bool checked);

    // The same values by control name, for code that walks OptionControls.
    // A name of another kind, or of no control, throws std::invalid_argument.
    TSpinValue& Spin(std::string_view name);
    const TSpinValue& Spin(std::string_view name) const;
    // Check boxes and radio buttons; a radio button goes through its pair's rule.
    bool Flag(std::string_view name) const;
    void SetFlag(std::string_view name, bool checked);
    std::string& Text(std::string_view name);
    const std::string& Text(std::string_view name) const;
    TColor& Colour(std::string_view name);
    TColor Colour(std::string_view name) const;

    bool operator==(const TOptionValues&) const = default;

private:
    bool ByMast = false;
    bool ByDost = true;

    bool* CheckBox(std::string_view name);
};

// The program's one set of control values: the options dialog edits it, the
// settings file is read into it and written from it.
extern TOptionValues OptionValues;

// Back to the values of program start, before any file was read.
void ResetOptionValues();

// The value every setting has in a freshly started program, written out once
// for whoever checks a reset (the settings' own tests, the whole program's
// reset), together with a set of values that differs from it in every
// setting, so that a reset that forgets one setting is caught.
//
// The defaults are written as plain numbers on purpose, not taken from the
// program's Default... constants: a wrong constant must show up as a
// difference here.
#pragma once

#include <ostream>
#include <string>
#include <type_traits>
#include <vector>

#include "base/untOptions.h"

// The settings of base/untOptions.h, one field each, under the same names.
struct TSettingsValues {
    int mGamerCard = 0;
    int ZaRazStart = 0;
    bool HintBySelecting = false;
    bool AskBreakGame = false;
    int AILevel = 0;
    TSortMode SortMode = smUnsorted;
    TColor Table = 0;
    TColor Ramka = 0;
    bool TopOnStart = false;
    int WindowWidth = 0;
    int WindowHeight = 0;
    bool WindowMaximized = false;
    int LogWindowLeft = 0;
    int LogWindowTop = 0;
    int LogWindowWidth = 0;
    int LogWindowHeight = 0;
    int WindowScale = 0;
    bool ShowCardCounts = false;
    bool AnimateMoving = false;
    int FrameTime = 0;
    int MoveVelocity = 0;
    bool AnimatePerevorot = false;
    int mIntTrans = 0;
    bool AnimateSelecting = false;
    int ComputerPause = 0;
    bool SoundEnabled = false;
    bool AutoOnFly = false;
    int MouseStopDelay = 0;
    bool AutoOnSelfFly = false;
    bool ShowHoverCountdown = false;
    bool Spy = false;

    bool operator==(const TSettingsValues&) const = default;
};

// What every setting holds at program start and after ResetSettings.
inline constexpr TSettingsValues SettingsDefaults{
    .mGamerCard = 6,
    .ZaRazStart = 3,
    .HintBySelecting = true,
    .AskBreakGame = true,
    .AILevel = 1,
    .SortMode = smByRankTrumpsApart,
    .Table = 128,          // dark red in the file's BGR order
    .Ramka = 0xFF00FF,     // magenta
    .TopOnStart = true,
    .WindowWidth = 592,
    .WindowHeight = 434,
    .WindowMaximized = false,
    .LogWindowLeft = 0,
    .LogWindowTop = 0,
    .LogWindowWidth = 0,
    .LogWindowHeight = 0,
    .WindowScale = 100,
    .ShowCardCounts = true,
    .AnimateMoving = true,
    .FrameTime = 40,
    .MoveVelocity = 400,
    .AnimatePerevorot = true,
    .mIntTrans = 12,
    .AnimateSelecting = true,
    .ComputerPause = 0,
    .SoundEnabled = true,
    .AutoOnFly = true,
    .MouseStopDelay = 1,
    .AutoOnSelfFly = false,
    .ShowHoverCountdown = true,
    .Spy = false,
};

// Every setting away from its default.
inline constexpr TSettingsValues SettingsAwayFromDefaults{
    .mGamerCard = 9,
    .ZaRazStart = 1,
    .HintBySelecting = false,
    .AskBreakGame = false,
    .AILevel = 0,
    .SortMode = smUnsorted,
    .Table = 1,
    .Ramka = 2,
    .TopOnStart = false,
    .WindowWidth = 1000,
    .WindowHeight = 700,
    .WindowMaximized = true,
    .LogWindowLeft = 10,
    .LogWindowTop = 20,
    .LogWindowWidth = 300,
    .LogWindowHeight = 400,
    .WindowScale = 200,
    .ShowCardCounts = false,
    .AnimateMoving = false,
    .FrameTime = 5,
    .MoveVelocity = 7,
    .AnimatePerevorot = false,
    .mIntTrans = 1,
    .AnimateSelecting = false,
    .ComputerPause = 700,
    .SoundEnabled = false,
    .AutoOnFly = false,
    .MouseStopDelay = 3,
    .AutoOnSelfFly = true,
    .ShowHoverCountdown = false,
    .Spy = true,
};

// Calls visit(name, the field of TSettingsValues, the program's setting) for
// every setting: the one list that ties the fields to the program's variables.
template <class Visit>
void VisitSettings(Visit&& visit)
{
    visit("mGamerCard", &TSettingsValues::mGamerCard, ::mGamerCard);
    visit("ZaRazStart", &TSettingsValues::ZaRazStart, ::ZaRazStart);
    visit("HintBySelecting", &TSettingsValues::HintBySelecting, ::HintBySelecting);
    visit("AskBreakGame", &TSettingsValues::AskBreakGame, ::AskBreakGame);
    visit("AILevel", &TSettingsValues::AILevel, ::AILevel);
    visit("SortMode", &TSettingsValues::SortMode, ::SortMode);
    visit("Table", &TSettingsValues::Table, ::Table);
    visit("Ramka", &TSettingsValues::Ramka, ::Ramka);
    visit("TopOnStart", &TSettingsValues::TopOnStart, ::TopOnStart);
    visit("WindowWidth", &TSettingsValues::WindowWidth, ::WindowWidth);
    visit("WindowHeight", &TSettingsValues::WindowHeight, ::WindowHeight);
    visit("WindowMaximized", &TSettingsValues::WindowMaximized, ::WindowMaximized);
    visit("LogWindowLeft", &TSettingsValues::LogWindowLeft, ::LogWindowLeft);
    visit("LogWindowTop", &TSettingsValues::LogWindowTop, ::LogWindowTop);
    visit("LogWindowWidth", &TSettingsValues::LogWindowWidth, ::LogWindowWidth);
    visit("LogWindowHeight", &TSettingsValues::LogWindowHeight, ::LogWindowHeight);
    visit("WindowScale", &TSettingsValues::WindowScale, ::WindowScale);
    visit("ShowCardCounts", &TSettingsValues::ShowCardCounts, ::ShowCardCounts);
    visit("AnimateMoving", &TSettingsValues::AnimateMoving, ::AnimateMoving);
    visit("FrameTime", &TSettingsValues::FrameTime, ::FrameTime);
    visit("MoveVelocity", &TSettingsValues::MoveVelocity, ::MoveVelocity);
    visit("AnimatePerevorot", &TSettingsValues::AnimatePerevorot, ::AnimatePerevorot);
    visit("mIntTrans", &TSettingsValues::mIntTrans, ::mIntTrans);
    visit("AnimateSelecting", &TSettingsValues::AnimateSelecting, ::AnimateSelecting);
    visit("ComputerPause", &TSettingsValues::ComputerPause, ::ComputerPause);
    visit("SoundEnabled", &TSettingsValues::SoundEnabled, ::SoundEnabled);
    visit("AutoOnFly", &TSettingsValues::AutoOnFly, ::AutoOnFly);
    visit("MouseStopDelay", &TSettingsValues::MouseStopDelay, ::MouseStopDelay);
    visit("AutoOnSelfFly", &TSettingsValues::AutoOnSelfFly, ::AutoOnSelfFly);
    visit("ShowHoverCountdown", &TSettingsValues::ShowHoverCountdown, ::ShowHoverCountdown);
    visit("Spy", &TSettingsValues::Spy, ::Spy);
}

// The program's settings as they are now.
inline TSettingsValues CurrentSettings()
{
    TSettingsValues values;
    VisitSettings([&](const char*, auto field, const auto& setting) { values.*field = setting; });
    return values;
}

// Sets the program's settings to these values.
inline void ApplySettings(const TSettingsValues& values)
{
    VisitSettings([&](const char*, auto field, auto& setting) { setting = values.*field; });
}

// The names of the settings that hold the same value in both.
inline std::vector<std::string> SettingsEqualIn(const TSettingsValues& a, const TSettingsValues& b)
{
    std::vector<std::string> names;
    VisitSettings([&](const char* name, auto field, const auto&) {
        if (a.*field == b.*field)
            names.emplace_back(name);
    });
    return names;
}

// "mGamerCard=6 ZaRazStart=3 ...": what a failed comparison prints.
inline std::ostream& operator<<(std::ostream& out, const TSettingsValues& values)
{
    const char* separator = "";
    VisitSettings([&](const char* name, auto field, const auto&) {
        out << separator << name << '=';
        const auto value = values.*field;
        if constexpr (std::is_same_v<decltype(value), const bool>)
            out << (value ? "true" : "false");
        else
            out << static_cast<long long>(value);
        separator = " ";
    });
    return out;
}

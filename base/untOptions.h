// The settings: global values read by name wherever they are needed.
// They hold their defaults from program start until the settings file is
// read and applied; the options dialog changes them while the program runs.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "base/untTypes.h"

// Colours are 0x00BBGGRR values, red in the low byte.
using TColor = std::uint32_t;

// Section Game
extern int mGamerCard;        // cards a hand is filled up to
extern int ZaRazStart;        // cards per portion in the opening deal
extern bool HintBySelecting;  // only playable cards can be picked
extern bool AskBreakGame;     // abandoning a running game asks first
// How the computer players play: a beginner who slips now and then, or the
// players' own decisions (the default).
enum TAILevel : int { ailEasy = 0, ailNormal = 1, ailStrong = 2 };
extern int AILevel;

// Section View
extern TSortMode SortMode;     // how the human's hand is sorted
extern TColor Table;           // table colour
extern TColor Ramka;           // frame colour of the active card
extern bool TopOnStart;        // the top ten opens at start-up
// The main window: the size of its client area when it is not maximised, and
// whether it is. The table scales with the window; it is never smaller than
// the size it was designed at, unless the screen is.
extern int WindowWidth;
extern int WindowHeight;
extern bool WindowMaximized;
// Whether the settings file held the window's size. Without it (the first
// start) the window opens as large as the screen comfortably holds.
extern bool WindowSizeRemembered;
// Where the game log window was last left, in screen coordinates; a width of
// 0 while it has never been placed.
extern int LogWindowLeft, LogWindowTop, LogWindowWidth, LogWindowHeight;
// The device pixel ratio, in percent, that WindowWidth and WindowHeight count
// in: the window's size is kept on the screen under another ratio.
extern int WindowScale;
inline constexpr int SmallestWindowScale = 25, LargestWindowScale = 1000;
inline constexpr int DesignClientWidth = 592;
inline constexpr int DesignClientHeight = 434;
// The largest size kept: a size from an edited file beyond it is brought
// into range rather than asked of the window system.
inline constexpr int LargestClientSide = 16384;
// Badges with the number of cards of each computer player, the deck and the
// discard pile.
extern bool ShowCardCounts;

// Section Animate
extern bool AnimateMoving;
extern int FrameTime;  // milliseconds per animation frame
extern int MoveVelocity;  // pixels per second
extern bool AnimatePerevorot;
extern int mIntTrans;  // frames of a card turning over
extern bool AnimateSelecting;
// Milliseconds the game waits after each move of a computer player, so that
// the user can follow their moves; 0 plays on at once.
extern int ComputerPause;

// Section Adv
extern bool SoundEnabled;
extern bool AutoOnFly;
extern int MouseStopDelay;  // whole seconds
extern bool AutoOnSelfFly;
// A ring at the pointer fills over the last second before a rest acts, with
// a word for what it will do.
extern bool ShowHoverCountdown;
// The language the program speaks: "ru", "en", or "" for the desktop's.
extern std::string Language;

// Section Debug
extern bool Spy;

// Seat 0 the human, 1 the left and 2 the right computer player: a built-in
// name for each of the three seats.
inline constexpr std::array<std::string_view, SeatCount> DefaultNames{"Неизвестный", "Бивис", "Батхед"};
static_assert(SeatCount == 3, "DefaultNames names the three seats");

// Puts every setting back to its default, as at program start.
void ResetSettings();

// The four View keys folded into one sort mode. When the hand is sorted but
// neither radio choice is made, it is sorted by rank.
TSortMode SortModeFromKeys(bool doSort, bool byMast, bool otdelKozir);

// The file and the dialog hold frames per second (CadrSec); the program
// keeps milliseconds per frame. A zero or negative input gives 0 rather
// than a division by zero.
int FrameTimeFromCadrSec(int cadrSec);
int CadrSecFromFrameTime(int frameTime);

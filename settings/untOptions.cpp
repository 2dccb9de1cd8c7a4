/*
 * Holds the program's settings as globals and gives them their defaults in ResetSettings, which a
 * namespace-scope initializer also runs before main; the helpers convert the options dialog's sort
 * keys and frame rate to the stored forms.
 */
#include "settings/untOptions.h"

int mGamerCard;
int ZaRazStart;
bool HintBySelecting;
bool AskBreakGame;
std::uint8_t SortMode;
TColor Table;
TColor Ramka;
bool TopOnStart;
bool AnimateMoving;
int FrameTime;
int MoveVelocity;
bool AnimatePerevorot;
int mIntTrans;
bool AnimateSelecting;
bool SoundEnabled;
bool AutoOnFly;
int MouseStopDelay;
bool AutoOnSelfFly;
bool Spy;

void ResetSettings()
{
    mGamerCard = 6;
    ZaRazStart = 3;
    HintBySelecting = true;
    AskBreakGame = true;
    SortMode = 4;
    Table = 128;
    Ramka = 0xFF00FF;
    TopOnStart = true;
    AnimateMoving = true;
    FrameTime = 40;
    MoveVelocity = 400;
    AnimatePerevorot = true;
    mIntTrans = 12;
    AnimateSelecting = true;
    SoundEnabled = true;
    AutoOnFly = true;
    MouseStopDelay = 1;
    AutoOnSelfFly = false;
    Spy = false;
}

namespace {
// The defaults hold from the very start, before main runs.
const bool settingsInitialised = (ResetSettings(), true);
}

// Without sorting the result is 0 whatever the other keys say; the default 4 comes from sorting,
// not byMast, with otdelKozir.
std::uint8_t SortModeFromKeys(bool doSort, bool byMast, bool otdelKozir)
{
    if (!doSort)
        return 0;
    if (byMast)
        return otdelKozir ? 3 : 1;
    return otdelKozir ? 4 : 2;
}

// Integer division: 25 gives the default 40; zero or below gives 0 instead of dividing by zero.
int FrameTimeFromCadrSec(int cadrSec)
{
    return cadrSec > 0 ? 1000 / cadrSec : 0;
}

// The inverse, also truncating: 40 gives 25, and 0 gives 0.
int CadrSecFromFrameTime(int frameTime)
{
    return frameTime > 0 ? 1000 / frameTime : 0;
}

/*
 * Holds every setting as a global that starts from a named default, and ResetSettings writes the
 * same defaults back, so a default changed in the anonymous namespace reaches both.
 * WindowSizeRemembered, the log window's place, WindowScale and Language have no named default:
 * their literals are written in both places and must agree. The helpers at the end convert between
 * the settings file's forms and the program's. They fold the View keys into one sort mode and turn
 * frames per second into milliseconds per frame and back.
 */
#include "base/untOptions.h"

namespace {
// The defaults: the values from program start, and again after ResetSettings.
constexpr int DefaultMGamerCard = 6;
constexpr int DefaultZaRazStart = 3;
constexpr bool DefaultHintBySelecting = true;
constexpr bool DefaultAskBreakGame = true;
constexpr int DefaultAILevel = ailNormal;
constexpr TSortMode DefaultSortMode = smByRankTrumpsApart;
// In the 0x00BBGGRR layout this is red 128 with green and blue 0; the frame colour below is red
// 255 and blue 255.
constexpr TColor DefaultTable = 128;
constexpr TColor DefaultRamka = 0xFF00FF;
constexpr bool DefaultTopOnStart = true;
// Until the settings file gives a size, the window is sized at the table's design size of 592 by
// 434.
constexpr int DefaultWindowWidth = DesignClientWidth;
constexpr int DefaultWindowHeight = DesignClientHeight;
constexpr bool DefaultWindowMaximized = false;
constexpr bool DefaultShowCardCounts = true;
constexpr bool DefaultAnimateMoving = true;
constexpr int DefaultFrameTime = 40;
constexpr int DefaultMoveVelocity = 400;
constexpr bool DefaultAnimatePerevorot = true;
constexpr int DefaultMIntTrans = 12;
constexpr bool DefaultAnimateSelecting = true;
constexpr int DefaultComputerPause = 0;
constexpr bool DefaultSoundEnabled = true;
constexpr bool DefaultAutoOnFly = true;
constexpr int DefaultMouseStopDelay = 1;
constexpr bool DefaultAutoOnSelfFly = false;
constexpr bool DefaultShowHoverCountdown = true;
constexpr bool DefaultSpy = false;
}  // namespace

int mGamerCard = DefaultMGamerCard;
int ZaRazStart = DefaultZaRazStart;
bool HintBySelecting = DefaultHintBySelecting;
bool AskBreakGame = DefaultAskBreakGame;
int AILevel = DefaultAILevel;
TSortMode SortMode = DefaultSortMode;
TColor Table = DefaultTable;
TColor Ramka = DefaultRamka;
bool TopOnStart = DefaultTopOnStart;
int WindowWidth = DefaultWindowWidth;
int WindowHeight = DefaultWindowHeight;
bool WindowMaximized = DefaultWindowMaximized;
bool WindowSizeRemembered = false;
int LogWindowLeft = 0, LogWindowTop = 0, LogWindowWidth = 0, LogWindowHeight = 0;
int WindowScale = 100;
bool ShowCardCounts = DefaultShowCardCounts;
bool AnimateMoving = DefaultAnimateMoving;
int FrameTime = DefaultFrameTime;
int MoveVelocity = DefaultMoveVelocity;
bool AnimatePerevorot = DefaultAnimatePerevorot;
int mIntTrans = DefaultMIntTrans;
bool AnimateSelecting = DefaultAnimateSelecting;
int ComputerPause = DefaultComputerPause;
bool SoundEnabled = DefaultSoundEnabled;
bool AutoOnFly = DefaultAutoOnFly;
int MouseStopDelay = DefaultMouseStopDelay;
bool AutoOnSelfFly = DefaultAutoOnSelfFly;
bool ShowHoverCountdown = DefaultShowHoverCountdown;
std::string Language;
bool Spy = DefaultSpy;

void ResetSettings()
{
    mGamerCard = DefaultMGamerCard;
    ZaRazStart = DefaultZaRazStart;
    HintBySelecting = DefaultHintBySelecting;
    AskBreakGame = DefaultAskBreakGame;
    AILevel = DefaultAILevel;
    SortMode = DefaultSortMode;
    Table = DefaultTable;
    Ramka = DefaultRamka;
    TopOnStart = DefaultTopOnStart;
    WindowWidth = DefaultWindowWidth;
    WindowHeight = DefaultWindowHeight;
    WindowMaximized = DefaultWindowMaximized;
    WindowSizeRemembered = false;
    // A width of 0 marks the log window as never placed, so the other three values are only read
    // once a width is stored.
    LogWindowLeft = LogWindowTop = LogWindowWidth = LogWindowHeight = 0;
    WindowScale = 100;
    ShowCardCounts = DefaultShowCardCounts;
    AnimateMoving = DefaultAnimateMoving;
    FrameTime = DefaultFrameTime;
    MoveVelocity = DefaultMoveVelocity;
    AnimatePerevorot = DefaultAnimatePerevorot;
    mIntTrans = DefaultMIntTrans;
    AnimateSelecting = DefaultAnimateSelecting;
    ComputerPause = DefaultComputerPause;
    SoundEnabled = DefaultSoundEnabled;
    AutoOnFly = DefaultAutoOnFly;
    MouseStopDelay = DefaultMouseStopDelay;
    AutoOnSelfFly = DefaultAutoOnSelfFly;
    ShowHoverCountdown = DefaultShowHoverCountdown;
    // An empty Language means the desktop's language, as at program start.
    Language.clear();
    Spy = DefaultSpy;
}

// doSort decides first, so byMast and otdelKozir are ignored for an unsorted hand. For example,
// doSort true, byMast false and otdelKozir true give smByRankTrumpsApart, the default mode.
TSortMode SortModeFromKeys(bool doSort, bool byMast, bool otdelKozir)
{
    if (!doSort)
        return smUnsorted;
    if (byMast)
        return otdelKozir ? smBySuitTrumpsApart : smBySuit;
    return otdelKozir ? smByRankTrumpsApart : smByRank;
}

int FrameTimeFromCadrSec(int cadrSec)
{
    // Integer division truncates: 25 frames per second gives the default 40 ms. Any rate above
    // 1000 gives 0.
    return cadrSec > 0 ? 1000 / cadrSec : 0;
}

int CadrSecFromFrameTime(int frameTime)
{
    // The round trip is not exact: 60 frames per second becomes 16 ms, which reads back as 62.
    return frameTime > 0 ? 1000 / frameTime : 0;
}

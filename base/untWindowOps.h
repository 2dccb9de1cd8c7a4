// Everything the engine, the holders, the computer players, the player
// records and the settings may ask of the table window. The Qt main window
// implements it; THeadlessTable implements it for tests and tools. The core
// reaches the window only through the global CardTable. What happens in a
// game goes out separately, to its observers (engine/untGameEvents.h).
#pragma once

#include <cstdint>
#include <string>

#include "base/untTypes.h"
#include "base/untOptions.h"

// System colours, resolved by the window from its palette.
inline constexpr TColor clBtnFace = 0xFF00000F;
inline constexpr TColor clWindowText = 0xFF000008;

inline constexpr TColor RGBColor(int r, int g, int b)
{
    return static_cast<TColor>(r | g << 8 | b << 16);
}

enum class TCursor {
    Default,    // arrow
    HandPoint,  // pointing hand
    No,         // slashed circle
    MultiDrag,  // arrow with a stack of pages
    SizeNS,     // vertical double arrow
    AppStart,   // arrow with an hourglass
};

enum class TMsgIcon { Information, Warning, Question, Error };
enum class TMsgButtons { Ok, YesNoCancel };
enum class TModalResult { Ok, Yes, No, Cancel };

// One of the seat labels stHuman (0), stAI1 (1), stAI2 (2).
struct TSeatLabel {
    std::string Text;
    TColor Color = clBtnFace;
    TColor FontColor = clWindowText;
    bool Bold = false;
    bool Raised = false;  // outer bevel raised, else lowered
    bool operator==(const TSeatLabel&) const = default;
};

class TWindowOps {
public:
    virtual ~TWindowOps() = default;

    // The card of the human's hand that is framed, -1 for none.
    std::int8_t ActiveCard = -1;
    // A new game is to start as soon as no game runs.
    bool NewGameRequested = false;

    // The table area; the holders are laid out from its size.
    virtual int TableWidth() const = 0;
    virtual int TableHeight() const = 0;

    // Cards. The sprite's Holder (unless holder is hNone) and Flags change at
    // once; the card then flies or turns to its new place.
    virtual void SetCardPlace(TCard card, std::uint16_t flags, const TRect& place, std::uint8_t holder) = 0;
    // Returns when no card moves or turns any more, or once the game is
    // aborted; window events are processed meanwhile.
    virtual void WaitAnimation() = 0;
    // Every moving or turning card advances one frame at once.
    virtual void AnimTimerTimer() = 0;
    virtual void SetAnimInterval(int milliseconds) = 0;
    // Frames the card (or none for -1) and makes it ActiveCard.
    virtual void SetHighlight(int card) = 0;

    // Texts and labels.
    virtual void ShowTrump(int suit) = 0;
    virtual void ShowLogo() = 0;
    virtual void HideLogo() = 0;
    virtual void ApplyTableColor() = 0;
    // The language setting may have changed: a window that speaks several
    // languages speaks the one chosen now.
    virtual void FollowLanguage() {}
    virtual void SetStatusText(const std::string& text) = 0;
    virtual void SetSeatLabel(int seat, const TSeatLabel& label) = 0;
    // The two lines of the statistics label, separated by '\r'.
    virtual void SetTotalsText(const std::string& text) = 0;
    virtual void SetCursor(TCursor cursor) = 0;

    // The debug log holds OEM text (see ToOem).
    virtual void ClearDebug() = 0;
    virtual void AddDebugLine(const std::string& oemLine) = 0;
    // False when nobody will ever read the log (a tool that discards it), so
    // callers may skip composing its lines.
    virtual bool DebugWanted() const { return true; }
    // False when nobody will ever see the seat labels, or the status line
    // (a simulator, which hears of each state as its observer).
    virtual bool LabelsWanted() const { return true; }
    virtual bool StatusWanted() const { return true; }

    // A modal message box; '\r' in the text starts a new line.
    virtual TModalResult MessageBox(const std::string& text, const std::string& caption, TMsgIcon icon,
                                    TMsgButtons buttons) = 0;

    // The seat records have taken a finished (or penalised) game: the window
    // merges them into the player list and saves it at once, so that a crash
    // or a kill later in the evening loses no game already played.
    virtual void KeepRecords() {}

    // Whether the searching player is to think on a thread of its own while
    // the engine waits for events, so that a window stays responsive; a
    // table without a screen lets it think in place.
    virtual bool ThinksAside() const { return false; }

    // Handles the window events already waiting and returns.
    virtual void ProcessMessages() = 0;
    // Sleeps until a window event arrives, or the time runs out when
    // maxMilliseconds is not negative, and handles what arrived.
    virtual void WaitForEvents(int maxMilliseconds) = 0;
};

// The table window of this run (not owned).
extern TWindowOps* CardTable;

// Appends a line to the debug log: a non-empty line is converted to the OEM
// code page first, an empty one is appended as it is.
void DebugLine(const std::string& line);

// A table window without a screen, for tests, the simulator and benchmarks.
// Cards reach their places at once, message boxes are answered from a script
// the caller gives, and everything shown is recorded so that it can be
// checked afterwards.
#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "rules/untMove.h"
#include "base/untWindowOps.h"
#include "engine/untGameEvents.h"

struct TShownMessage {
    std::string Text;
    std::string Caption;
    TMsgIcon Icon;
    TMsgButtons Buttons;
    TModalResult Answer;
};

// It watches the games while it lives, to record their moves.
class THeadlessTable : public TWindowOps, public TGameObserver {
public:
    THeadlessTable() { Watch(*this); }
    ~THeadlessTable() override { Unwatch(*this); }
    THeadlessTable(const THeadlessTable&) = delete;
    THeadlessTable& operator=(const THeadlessTable&) = delete;

    int Width = 592;
    int Height = 357;

    // What the window shows now.
    std::string Status;
    std::array<TSeatLabel, SeatCount> SeatLabels;
    std::string Totals;
    TCursor Cursor = TCursor::Default;
    int Trump = -1;  // suit shown in the trump labels, -1 none yet
    bool LogoVisible = true;
    int AnimInterval = 0;
    int TableColorApplied = 0;  // how often ApplyTableColor ran
    int RecordsKept = 0;        // how often KeepRecords ran

    // The debug log, as OEM lines; KeepDebug false discards it.
    bool KeepDebug = true;
    // KeepLabels false leaves SeatLabels alone (nothing composes them).
    bool KeepLabels = true;
    std::vector<std::string> DebugLines;

    // Message boxes: answered from Answers first, then by Answerer, then
    // with OK for a notice and Cancel for a question.
    std::deque<TModalResult> Answers;
    std::function<TModalResult(const TShownMessage&)> Answerer;
    std::vector<TShownMessage> Messages;

    // Every move the engine reported, in order; a test clears it as it likes.
    std::vector<TMove> Moves;

    // A game that goes on past this many moves is stopped as the user's
    // abort stops it, and OverBound tells which: a fault in the rules that
    // keeps a game from ending must fail a test, not hang it. Far above any
    // game dealt from one deck; 0 for no bound.
    std::int64_t MoveBound = 5000;
    std::string OverBound;  // empty while every game kept within the bound
    std::int64_t GameMoves = 0;  // moves of the game in progress

    // Runs whenever the engine lets window events be processed; a test or
    // tool feeds its mouse records and requests from here.
    std::function<void()> OnProcessMessages;

    int TableWidth() const override { return Width; }
    int TableHeight() const override { return Height; }
    void SetCardPlace(TCard card, std::uint16_t flags, const TRect& place, std::uint8_t holder) override;
    void WaitAnimation() override;
    void AnimTimerTimer() override {}
    void SetAnimInterval(int milliseconds) override { AnimInterval = milliseconds; }
    void SetHighlight(int card) override;
    void ShowTrump(int suit) override { Trump = suit; }
    void ShowLogo() override { LogoVisible = true; }
    void HideLogo() override { LogoVisible = false; }
    void ApplyTableColor() override { ++TableColorApplied; }
    void SetStatusText(const std::string& text) override { Status = text; }
    void SetSeatLabel(int seat, const TSeatLabel& label) override { SeatLabels.at(seat) = label; }
    void SetTotalsText(const std::string& text) override { Totals = text; }
    void SetCursor(TCursor cursor) override { Cursor = cursor; }
    void ClearDebug() override { DebugLines.clear(); }
    void AddDebugLine(const std::string& oemLine) override;
    bool DebugWanted() const override { return KeepDebug; }
    bool LabelsWanted() const override { return KeepLabels; }
    TModalResult MessageBox(const std::string& text, const std::string& caption, TMsgIcon icon,
                            TMsgButtons buttons) override;
    void KeepRecords() override { ++RecordsKept; }
    void ProcessMessages() override;
    void WaitForEvents(int) override { ProcessMessages(); }

    void MoveMade(const TMove& move, const TRulesState& after) override;
    void GameStarted() override { GameMoves = 0; }
};

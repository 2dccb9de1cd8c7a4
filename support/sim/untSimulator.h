// Plays whole games headless: the engine runs its own game loop on a table
// without a screen, the two computer seats play themselves, and seat 0 is
// played through the mouse by a policy (see TSeatMouse). Every move is
// checked against the rules (see TGameChecker). Used by kavenda3-sim and by
// the benchmark of whole games.
//
// The engine is one global object with global holders, so only one simulator
// may exist at a time; it installs its table, random source and settings
// while it lives and puts the program's own back when it goes.
#pragma once

#include <array>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "ai/untSearch.h"
#include "base/untClock.h"
#include "rules/untFixedDeck.h"
#include "rules/untMove.h"
#include "base/untRandom.h"
#include "support/sim/untCompactCheck.h"
#include "support/sim/untGameChecker.h"
#include "support/sim/untRecord.h"
#include "support/sim/untSeatMouse.h"
#include "support/sim/untSimTable.h"

struct TSimOptions {
    std::uint64_t Seed = 1;
    TSeatPolicy Policy = TSeatPolicy::First;
    // The deck of the first game, bottom card (the trump card) first.
    std::optional<std::array<TCard, CardCount>> Deck;
    // The result of the game before the first one (who deals and leads it),
    // 255 for none; and the number of the first game, which picks the random
    // sequences of each game. Together with Deck they replay one game.
    std::uint8_t LoserBefore = 255;
    std::int64_t FirstGame = 1;
    // A game is stopped at the first move past this many: an endless round
    // of bouts, which the rules allow.
    std::int64_t MaxMoves = 5000;
    int Cards = 6;                 // mGamerCard
    int Portion = 3;               // ZaRazStart
    bool Check = true;             // check every move against the rules
    bool KeepDebug = false;        // collect the debug log (Trace always does)
    // Where the trace and the notices of stopped games go; nullptr for none.
    std::FILE* Out = nullptr;
    bool Trace = false;  // every debug log line, the trump, each move ("move: ...") and each result
    // Where each game, finished or stopped, is written as a record (see
    // untRecord.h); nullptr for none.
    std::FILE* Record = nullptr;
    // The recorded game the first game must replay: every move as recorded,
    // and the same end. A different move, a game that ends where the record
    // goes on or goes on where it ends, or another result breaks the run
    // like a broken rule; a game recorded as unfinished is stopped where its
    // record ends. MaxMoves does not stop it.
    const TRecordedGame* Expected = nullptr;
    // The computer seats' levels (ailEasy, ailNormal, ailStrong); -1 plays
    // the setting, which a simulator leaves at its default, the players' own
    // decisions.
    std::array<std::int8_t, SeatCount> SeatLevels = ForEverySeat<std::int8_t>(-1);
    // How long the searching level thinks per decision.
    TSearchBudget Budget;
    // Also hold the searching player's compact game to the engine at every
    // state (see TCompactCheck); it doubles the cost of a checked game.
    bool CheckCompact = false;
    // Collect the time of every computer decision (TSimResult::DecisionTimes).
    bool TimeDecisions = false;
};

struct TSimResult {
    std::int64_t Games = 0;  // finished and stopped
    std::array<std::int64_t, SeatCount> Losses{};  // by seat
    std::int64_t Draws = 0;
    std::int64_t Unfinished = 0;
    std::int64_t Bouts = 0;  // of finished games
    std::int64_t Moves = 0;  // of finished games, as recorded
    // Empty while every rule held; else where and what went wrong.
    std::string Violation;
    // The time of each computer decision in milliseconds, by level, when
    // TSimOptions::TimeDecisions asks for them.
    std::array<std::vector<float>, 3> DecisionTimes;
};

class TSimulator : TStateListener {
public:
    explicit TSimulator(const TSimOptions& options);
    ~TSimulator() override;
    TSimulator(const TSimulator&) = delete;
    TSimulator& operator=(const TSimulator&) = delete;

    // Plays this many more games; false once a rule was broken.
    bool Run(std::int64_t games);
    const TSimResult& Result() const { return Totals; }

private:
    TSimOptions Options;
    TSimResult Totals;
    TSimTable Table;
    TGameChecker Checker;
    TCompactCheck Compact;
    TSeatMouse Mouse;
    TManualClock Clock;
    TSeededRandom EngineRandom{1};
    std::optional<TFixedDeck> FixedDeck;

    std::int64_t Target = 0;     // games to have played when Run returns
    std::int64_t GameNumber = 0; // of the game in progress
    bool GameCounted = false;    // its result is already in the totals
    // Stopped before its end: its later moves are neither recorded nor
    // compared nor counted.
    bool Stopped = false;
    bool Recorded = false;        // its record is written
    std::vector<TMove> GameMoves; // of the game in progress, when recorded
    // Moves made in the game in progress: the number of the last one, as the
    // trace and the record count them and every message names them.
    std::int64_t MoveCount = 0;
    std::int64_t Steps = 0;      // states shown, over the whole run
    std::int64_t IdleCalls = 0;  // event passes since the last state shown

    void PrepareGame();
    bool Replaying() const { return Options.Expected && GameNumber == Options.FirstGame; }
    // The command line arguments that replay the game in progress; a record
    // leaves the move cap out, as its end line says where the game stopped.
    std::string ReplayArguments(bool withCap = true) const;
    void StateShown() override;
    void MoveMade(const TMove& move) override;
    void ComputerDecided(int seat, int level, double milliseconds) override;
    void OnEvents();
    TModalResult Answer(const TShownMessage& message);
    void Stop(bool notice);
    void GameFinished();
    void CompareEnd(TGameEnd end);
    void WriteRecord(TGameEnd end);
    void Violation(const std::string& what);
    void FlushTrace();
    void Print(const std::string& line);
};

// The policy's name on the command line, and back.
std::optional<TSeatPolicy> PolicyFromName(const std::string& name);
const char* PolicyName(TSeatPolicy policy);
// A computer level's name on the command line ("easy", "normal", "strong"),
// and back; a level that is not set (-1) is named "normal".
std::optional<int> LevelFromName(const std::string& name);
const char* LevelName(int level);

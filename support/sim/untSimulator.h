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
#include "game/untClock.h"
#include "game/untFixedDeck.h"
#include "game/untMove.h"
#include "game/untRandom.h"
#include "support/sim/untCompactCheck.h"
#include "support/sim/untGameChecker.h"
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
    std::int64_t MaxMoves = 5000;  // a game still running after this many moves is stopped
    int Cards = 6;                 // mGamerCard
    int Portion = 3;               // ZaRazStart
    bool Check = true;             // check every move against the rules
    bool KeepDebug = false;        // collect the debug log (Trace always does)
    // Where the trace and the notices of stopped games go; nullptr for none.
    std::FILE* Out = nullptr;
    bool Trace = false;  // every debug log line, the trump, each move ("move: ...") and each result
    // Where each finished game is written as a record (see WriteRecord);
    // nullptr for none.
    std::FILE* Record = nullptr;
    // The moves the first game must make, for a replay; a different move, or
    // a game that ends early or late, breaks the run like a broken rule.
    const std::vector<TMove>* Expected = nullptr;
    // The computer seats' levels (ailEasy, ailNormal, ailStrong); -1 plays
    // the setting, which a simulator leaves at its default, the players' own
    // decisions.
    std::array<std::int8_t, 3> SeatLevels{-1, -1, -1};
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
    std::array<std::int64_t, 3> Losses{};
    std::int64_t Draws = 0;
    std::int64_t Unfinished = 0;
    std::int64_t Bouts = 0;  // of finished games
    std::int64_t Moves = 0;  // of finished games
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
    std::vector<TMove> GameMoves; // of the game in progress, when recorded
    std::int64_t MoveCount = 0;  // moves made in the game in progress
    std::int64_t Steps = 0;      // states shown, over the whole run
    std::int64_t IdleCalls = 0;  // event passes since the last state shown

    void PrepareGame();
    // The command line arguments that replay the game in progress.
    std::string ReplayArguments() const;
    void StateShown() override;
    void MoveMade(const TMove& move) override;
    void ComputerDecided(int seat, int level, double milliseconds) override;
    void OnEvents();
    TModalResult Answer(const TShownMessage& message);
    void GameFinished();
    void WriteRecord();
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

// A recorded game: the line "game: " and the arguments that replay it (its
// seed, policy, number, the loser before it and its deck), then one line per
// move in the form of MoveText ("1 lead 18", "0 pass -"). A file holds one
// or more games.
struct TRecordedGame {
    std::string Arguments;
    std::vector<TMove> Moves;
};
// Reads the games of a record; false with the line number and what is wrong
// in `problem`.
bool ReadRecord(std::FILE* file, std::vector<TRecordedGame>& games, std::string& problem);

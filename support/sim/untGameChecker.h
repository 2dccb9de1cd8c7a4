// Watches a game move by move and checks that the engine keeps the rules.
//
// The checker plays the game itself, on a rules state of its own
// (rules/untRulesState) that starts from the deck it sees after the shuffle
// and follows the records the engine hands over (TWindowOps::MoveMade). A
// decision of a seat stands when that state says it is legal, and is then
// carried out there. The records that follow from a decision are compared
// with what the state did: the cards of the table after the first one at
// the end of a bout, the pass of a thrower whose throw-in emptied its hand,
// and the cards of the deal, in the state's order. The engine plays on a
// rules state too; the checker never looks at it, so that it stays an
// independent judge of what the engine does. Then the checker looks whether
// the card went where the record says.
//
// Every state the engine shows (see TSimTable) is a cross-check: the holders
// are read in full, every card must lie in exactly one of them, the painting
// order must be a permutation, and every card must lie where the checker's
// state holds it, so that a move made without a record, or a record without
// a move, cannot pass. The engine's state and seats must be the ones the
// checker's state is in after the records: the right seat is to play in the
// right state, each bout is led by the right seat, and a game ends only when
// the rules end it.
#pragma once

#include <array>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

#include "engine/untGame.h"
#include "rules/untMove.h"
#include "rules/untRulesState.h"
#include "base/untTypes.h"
#include "support/sim/untCheckerTerms.h"

class TGameChecker {
public:
    // With checks off only the counting is done.
    bool Enabled = true;

    // Called for every move the engine records, after its cards have moved
    // and before its state is shown; false when the move broke a rule or did
    // not happen as recorded, with Problem saying which.
    bool MoveMade(const TMove& move);
    // Called for every state the engine shows; false when a rule was broken.
    bool StateShown();
    std::string Problem;

    // Of the game in progress.
    std::int64_t Moves = 0;  // states shown in a bout (plays, passes, takes)
    std::int64_t Bouts = 0;  // bouts opened
    // The deck as the shuffle left it (bottom card first) and the result of
    // the game before, which decides who deals and leads: together they
    // replay the game.
    bool Shuffled = false;
    std::array<TCard, CardCount> DeckAtStart{};
    std::uint8_t LoserBefore = 255;

private:
    // Where every card lies (holder id) in the engine's holders, and the
    // engine's state and seats.
    struct TSnapshot {
        std::array<std::uint8_t, CardCount> Where{};
        std::array<TCardSet, HolderCount> Sets{};  // the cards of each holder
        std::array<std::int32_t, HolderCount> Counts{};
        std::array<TCard, CardCount> TableCards{};
        TGameState State = gsNewGame;
        std::uint8_t Leader = 255, Attacker = 255, Defender = 255;
        std::int32_t ThrowInLeft = 0;
    };
    // The engine at the last state shown, and at the state being shown.
    TSnapshot Last;
    TSnapshot Now;
    // The game as the rules play it from the deal and the records heard.
    TRulesState Rules;
    // The moves recorded since the last state shown.
    std::vector<TMove> Records;
    // The records the rules state's last step owes, in order, and how many
    // of them have come.
    std::vector<TMove> Due;
    std::size_t DueNext = 0;
    // Whether Last and Rules follow the game: from the first state after the
    // shuffle until the game is aborted or a new one set up.
    bool Tracking = false;
    // The first bout is still to be opened.
    bool FirstBout = true;

    bool Fail(std::string text);

    // A single move (untMoveChecks.cpp): why it is not the record the
    // rules state wants now, empty when it is, in which case the state
    // has carried it out; why the state refuses a decision; whether the
    // engine's holders show the move done.
    std::string Follow(const TMove& move);
    std::string Decide(const TMove& move);
    std::string Refusal(const TMove& move) const;
    std::string WhyIllegal(const TMove& move) const;
    std::string UnlikeDue(const TMove& move) const;
    TTurn Turn() const;
    bool CheckMoveDone(const TMove& move, std::uint8_t from);

    // A state shown.
    bool TakeSnapshot();
    bool CheckPlacesAndOrder();
    bool CheckTable(TGameState state);
    bool CheckDueDone();
    bool CheckRecordsMatch();
    bool ReportMisplaced();
    bool CheckTransition();
    std::string RecordsText() const;
    bool CheckDecision(std::initializer_list<TMoveKind> kinds, const char* what);
    bool CheckFollowsRules();
    bool CheckBoutEnd();
    void OpenBout();
    int FirstLeader() const;
    bool CheckBoutStart();
    bool CheckGameOver();
    bool PlanOpeningDeal();
    void StateAccepted();
};

// Watches a game move by move and checks that the engine keeps the rules.
//
// The engine hands over a record of every move it makes (TWindowOps::
// MoveMade). Each record is checked against the game as the checker knows
// it: the seat whose turn it is makes a move its state allows, a played card
// is one the rules let it play (the pure rules of rules/untRules), the table
// is taken by the defender or sent to the discard pile whole and only once
// it is covered, refills come from the top of the deck in the order of the
// deal. Then the checker looks whether the card went where the record says.
//
// Every state the engine shows (see TSimTable) is a cross-check: the holders
// are read in full, every card must lie in exactly one of them, the painting
// order must be a permutation, and the cards that changed holders since the
// last state must be exactly the cards the records moved, so that a move made
// without a record, or a record without a move, cannot pass. The change of
// state must be the one those records stand for: the right seat attacks next,
// each bout is led by the right seat, a thrown-in card reaches the defender,
// and a game ends only when at most one seat holds cards.
#pragma once

#include <array>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

#include "engine/untGame.h"
#include "rules/untMove.h"
#include "rules/untRules.h"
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
    // Where every card lies (holder id), and what the rules look at.
    struct TSnapshot {
        std::array<std::uint8_t, CardCount> Where{};
        std::array<std::int32_t, 6> Counts{};
        std::array<TCard, CardCount> DeckCards{};
        std::array<TCard, CardCount> TableCards{};
        TGameState State = gsNewGame;
        std::uint8_t Leader = 255, Attacker = 255, Defender = 255;
        std::int32_t ThrowInLeft = 0;
    };
    // The holders at the last state shown; the same with the moves recorded
    // since then played on it; the holders at the state being shown.
    TSnapshot Last;
    TSnapshot Model;
    TSnapshot Now;
    // The moves recorded since the last state shown.
    std::vector<TMove> Records;
    // Whether Last and Model follow the game: from the first state after the
    // shuffle until the game is aborted or a new one set up.
    bool Tracking = false;

    // Seats that have passed since the last attack card, as the seat order
    // counts them when it picks the next seat to add a card.
    std::array<bool, 3> Passed{};
    // The bout in progress: how many cards the defender held when it gave
    // up, and how many were thrown in since.
    std::int32_t GaveUpHolding = 0;
    std::int32_t ThrownIn = 0;
    // The bout before: its leader and defender, and whether the defender took.
    std::uint8_t BoutLeader = 255, BoutDefender = 255;
    bool BoutTook = false;
    bool FirstBout = true;
    // The refills the deal in progress owes, in order, and how many were made.
    std::array<TMove, CardCount> DealPlan{};
    int DealPlanSize = 0;
    int DealNext = 0;

    bool Fail(std::string text);

    // A single move: why the rules forbid it in the game as Model holds it
    // (empty when they allow it); it played on Model; whether the engine's
    // holders show it done.
    std::string MoveBreaks(const TMove& move) const;
    void ApplyMove(const TMove& move);
    bool CheckMoveDone(const TMove& move, std::uint8_t from);
    TBoutView Bout(const TSnapshot& s) const;
    TSeatsView Seats(const TSnapshot& s) const;

    // A state shown.
    bool TakeSnapshot();
    bool CheckPlacesAndOrder();
    bool CheckTable(TGameState state);
    bool CheckRecordsMatch();
    bool CheckTransition();
    bool CheckRecordKinds(std::initializer_list<TMoveKind> kinds, const char* what);
    bool CheckNextAttacker(const char* verb, TGameState goOn, TGameState done);
    bool CheckBoutEnd();
    bool CheckCover();
    bool CheckGiveUp();
    bool CheckThrowIn();
    bool CheckBoutStart();
    bool CheckGameOver();
    bool PlanDeal();
    void StateAccepted();
};

// The next seat after `seat`, in seat order, that holds cards in `counts`;
// 255 when no other seat does.
std::uint8_t NextSeatWithCards(int seat, const std::array<std::int32_t, 6>& counts);

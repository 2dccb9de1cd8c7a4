// Watches a game move by move and checks that the engine keeps the rules:
// every card lies in exactly one holder, the painting order stays a
// permutation, every card on the table was played legally by the seat whose
// turn it was, cards leave the deck only when hands are refilled, a thrown-in
// card reaches the defender, the table is taken by the defender or sent to
// the discard pile whole, each bout is led by the right seat, and a game ends
// only when at most one seat holds cards.
//
// It is told of every state the engine shows (see TSimTable). Between two
// states the engine has made exactly one move, so the cards that changed
// holders since the last state are the cards of that move.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "game/untGame.h"
#include "game/untTypes.h"

class TGameChecker {
public:
    // With checks off only the counting is done.
    bool Enabled = true;

    // Called for every state the engine shows; false when a rule was broken,
    // with Problem saying which.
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
    TSnapshot Last;
    TSnapshot Now;

    // The bout in progress: how many cards the defender held when it gave
    // up, and how many were thrown in since.
    std::int32_t GaveUpHolding = 0;
    std::int32_t ThrownIn = 0;
    // The bout before: its leader and defender, and whether the defender took.
    std::uint8_t BoutLeader = 255, BoutDefender = 255;
    bool BoutTook = false;
    bool FirstBout = true;

    bool Fail(std::string text);
    bool TakeSnapshot();
    bool CheckPlacesAndOrder();
    bool CheckTable(TGameState state);
    bool CheckMove();
    bool CheckDeal(int moved);
    bool CheckBoutEnd(int moved);
    bool CheckAttack(int moved);
    bool CheckDefence(int moved);
    bool CheckGiveUp(int moved);
    bool CheckPass(int moved);
    bool CheckThrowIn(int moved);
    bool CheckBoutStart(int moved);
    bool CheckGameOver(int moved);
};

// The next seat after `seat`, in seat order, that holds cards in `counts`;
// 255 when no other seat does.
std::uint8_t NextSeatWithCards(int seat, const std::array<std::int32_t, 6>& counts);

// The card as a player reads it: suit symbol and rank ("♦10", "♠Т").
std::string CardText(TCard card);

// A game as the records of its moves (the lines of a kavenda3-sim record,
// the moves the engine tells its observers of), played on the rules state
// from the deal on. Each decision of a seat must be legal there; every
// record that only tells what the rules made happen must be just that:
//   - the deal, one Refill record per card, as TRulesState::Deal hands them
//     out: the opening deal from the seat after the last game's loser (seat
//     0 with none), the refill after each bout in TRulesState::Refill's order;
//   - a take or a discard, one record per card of the table, its top card
//     first; the first of them stands for the decision itself;
//   - a thrower whose throw-in empties its hand while more may still be
//     thrown in passes by itself: a Pass record right after its ThrowIn.
// The first bout is led by the holder of the lowest trump, or, when nobody
// holds a trump, by a seat drawn at random, which the record shows only by
// its first move; after a lost game by the next seat after the loser that
// holds cards.
// A record that stops short in the middle of what the rules make happen is
// a game stopped there, as a record of a game stopped at a move cap is.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "base/untTypes.h"
#include "rules/untMove.h"
#include "rules/untRulesState.h"

// What a recorded game starts from.
struct TRecordStart {
    std::array<TCard, CardCount> Deck{};  // the bottom card (the trump card) first
    // The hands are filled up to this many cards; as the engine does, less
    // than 0 counts as 0 and more than the deck as the deck.
    int HandSize = 6;
    int Portion = 3;                      // cards per seat's turn in the opening deal
    std::uint8_t LoserBefore = hNone;     // the last game's loser, hNone for none
};

// A seat's decision: as the rules state takes it (a take or a discard
// without a card), and the index of the record that stands for it.
struct TRecordedDecision {
    TMove Move;
    std::size_t Record = 0;
};

struct TRecordCheck {
    // Empty while every record is what the rules allow or make happen; else,
    // for the first one that is not, "move N: " (N its index from 1) and why.
    std::string Problem;
    std::size_t BadRecord = 0;  // that record's index
    // After the last record: the game as the records left it, the rules'
    // own steps after the last decision included. A record that goes past
    // the end of the game is refused, so an Over state is the game's end.
    TRulesState State;
    // The records stop in the middle of what the rules make happen, and
    // Awaited is the record that would have come next.
    bool Cut = false;
    TMove Awaited;
    // The leader of the first bout, hNone while the records do not show it
    // (nobody held a trump, and no seat has moved).
    std::uint8_t FirstLeader = hNone;
    // The seats' decisions alone, in order: the records less those the rules
    // made happen.
    std::vector<TRecordedDecision> Decisions;

    bool Ok() const { return Problem.empty(); }
    // The game reached its end: the records went as far as the rules.
    bool Finished() const { return Ok() && !Cut && State.Over(); }
};

// Plays the records from the start; stops at the first that is wrong.
TRecordCheck CheckRecordedGame(const TRecordStart& start, std::span<const TMove> records);

// How the game goes on after the records of a check that is not finished:
// "seat 1 is to lead", "2 refill 20 comes next".
std::string WhatComesNext(const TRecordCheck& check);

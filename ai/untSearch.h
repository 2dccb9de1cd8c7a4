// The searching computer player: information-set Monte Carlo tree search.
//
// Each round deals the cards the seat cannot see in one of the ways they may
// lie (Determinise), walks down one tree of moves shared by all rounds,
// choosing at each step among the moves that deal allows by their share of
// games not lost for the seat that makes them (the upper confidence bound),
// adds one move to the tree, plays the game out by rule of thumb and counts
// the result for every seat on the way. The move tried most often from the
// root is the choice. Nothing in it touches the program's state, so it may
// run on a thread of its own.
#pragma once

#include <atomic>
#include <cstdint>
#include <vector>

#include "ai/untDeterminise.h"

struct TSearchBudget {
    // Time of one core for the decision, and rounds; a limit of 0 does not
    // count. With rounds only, the same seed gives the same choice.
    std::int32_t Milliseconds = 300;
    std::int32_t Iterations = 0;
};

struct TCandidate {
    TCompactMove Move = cmPass;
    std::int32_t Visits = 0;
    double NotLost = 0;  // share of those rounds the seat did not lose, 0..1
};

struct TSearchResult {
    TCompactMove Move = cmPass;
    // Every legal move, the most tried first.
    std::vector<TCandidate> Candidates;
    std::int64_t Iterations = 0;
    double Milliseconds = 0;
};

// Searches the move of seen.Seat, whose turn it must be. A single legal
// move is chosen without a search. `stop`, when given, ends the search early
// once it turns true (the game is abandoned).
TSearchResult SearchMove(const TSeenGame& seen, const TSearchBudget& budget, std::uint64_t seed,
                         const std::atomic<bool>* stop = nullptr);

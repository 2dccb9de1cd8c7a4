// A whole game of three seats in a few dozen bytes: every hand, the deck in
// its order, the table and the discard pile as sets of cards, and the bout's
// seats and state. The searching computer player copies it thousands of
// times per decision and plays each copy to its end, so it never allocates
// and asks the same rules (rules/untRules) as the engine, to which it is the
// twin without a screen: the same moves lead from a state to the same next
// state, the refill and the start of the next bout included.
#pragma once

#include <array>
#include <bit>
#include <cstdint>
#include <span>

#include "rules/untRules.h"
#include "base/untTypes.h"

// A set of cards, one bit per card.
using TCardSet = std::uint64_t;
inline constexpr TCardSet CardBit(TCard card) { return TCardSet{1} << card; }
inline int CardsIn(TCardSet set)
{
#if defined(__POPCNT__)
    return std::popcount(set);
#else
    // Without the processor's instruction std::popcount is a library call,
    // which would be a fifth of a play-out's time; these few steps count
    // the bits in place.
    set -= (set >> 1) & 0x5555555555555555ULL;
    set = (set & 0x3333333333333333ULL) + ((set >> 2) & 0x3333333333333333ULL);
    set = (set + (set >> 4)) & 0x0F0F0F0F0F0F0F0FULL;
    return static_cast<int>((set * 0x0101010101010101ULL) >> 56);
#endif
}
inline constexpr TCardSet WholeDeck = (TCardSet{1} << CardCount) - 1;

// The states in which a seat decides, as the engine's bout states, and the
// end of the game.
enum class TCompactState : std::uint8_t { Attack, Defend, ThrowIn, Decide, Take, Over };

// A move: a card played, or one of these.
using TCompactMove = std::int8_t;
inline constexpr TCompactMove cmPass = -1;  // an attacker or thrower adds nothing; a defender gives up
inline constexpr TCompactMove cmTake = 36;  // the defender takes the table
inline constexpr TCompactMove cmDiscard = 37;  // the covered table goes to the discard pile
// More than any state offers: a card of the hand per card, and a pass.
inline constexpr int MaxCompactMoves = CardCount + 1;
using TCompactMoves = std::array<TCompactMove, MaxCompactMoves>;

struct TCompactGame {
    std::array<TCardSet, 3> Hands{};
    TCardSet Discard = 0;
    // The deck, the bottom card (the trump card) first; cards are dealt from
    // the end.
    std::array<TCard, CardCount> Deck{};
    std::int8_t DeckCount = 0;
    // The table in the order of play, each attack card followed by its cover.
    std::array<TCard, TableLimit> Table{};
    std::int8_t TableCount = 0;
    std::uint16_t TableRanks = 0;  // one bit per rank on the table
    std::uint8_t Trump = 0;
    std::int8_t HandSize = 6;  // the hands are refilled up to this many cards
    TCompactState State = TCompactState::Attack;
    std::uint8_t Leader = 0, Attacker = 0, Defender = 1;
    std::array<bool, 3> Passed{};
    std::int8_t ThrowInLeft = 0;
    bool Took = false;
    // Once the game is over: the seat left holding cards, hNone for a draw.
    std::uint8_t Loser = hNone;

    int Count(int seat) const { return CardsIn(Hands[seat]); }
    TCardSet TableSet() const;
    // The seat whose move it is; hNone once the game is over.
    int ToMove() const;
    bool Over() const { return State == TCompactState::Over; }

    // The cards of its hand the seat to move may play, and whether it may
    // pass (or give up); the moves over a covered table are not among them.
    TCardSet PlayableCards() const;
    bool MayPass() const;
    // The moves the seat to move may make, in a fixed order: the playable
    // cards, lowest number first, then the pass or give-up where allowed;
    // take and discard while the defender decides; take alone when it must
    // take. Returns how many.
    int LegalMoves(TCompactMoves& moves) const;
    bool IsLegal(TCompactMove move) const;
    // Plays a legal move, and after the end of a bout refills the hands and
    // opens the next bout, or ends the game.
    void Play(TCompactMove move);

    TBoutView Bout() const;
    TSeatsView Seats() const;

private:
    void Lay(int seat, TCompactMove card);
    void PassOn(TCompactState done, TCompactState goOn);
    void EndBout(bool take);
    void Refill();
    void StartBout();
};

// Two games in the same position: the same cards in the same places (the
// deck and the table in order), and the same bout; the throw-in allowance
// counts only while cards are thrown in, and the seats only while the game
// goes on.
bool SamePosition(const TCompactGame& a, const TCompactGame& b);

// Copies `count` cards of the table, in the order of play, with the ranks on it.
void SetTable(TCompactGame& game, const TCard* cards, int count);

// A new game for benchmarks and tests: the deck in the given order (bottom
// card first), `handSize` cards dealt to each seat in turn from its end, and
// the holder of the lowest trump leading (seat 0 when nobody holds one).
TCompactGame DealtCompactGame(const std::array<TCard, CardCount>& deck, int handSize = 6);

// The game so far, in words a player reads: the move records of the current
// game turned into one Russian line each ("Бивис ходит ♠7", "Батхед кроет
// ♠7 ♠9", "Петя забирает 3 карты", "Бито", "Батхед вышел из игры"), and the
// last finished bout as it lay on the table. Built only from what the human
// has seen: a card dealt face down to a computer player is never named.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "rules/untMove.h"
#include "base/untTypes.h"

// A card as the window writes it: the suit symbol and the rank ("♠7",
// "♥10", "♦В", "♣Т").
std::string CardDisplayName(TCard card);

// One bout as it lay: who attacked whom, each attack card with its cover,
// the cards thrown in after the defender gave up, and how it ended.
struct TBoutRecord {
    struct TPair {
        TCard Attack = NoCard;
        TCard Cover = NoCard;  // NoCard: not covered
        std::uint8_t Seat = 255;  // who laid the attack card
        bool operator==(const TPair&) const = default;
    };
    struct TThrown {
        TCard Card = NoCard;
        std::uint8_t Seat = 255;
        bool operator==(const TThrown&) const = default;
    };
    std::uint8_t Attacker = 255;  // who led the bout
    std::uint8_t Defender = 255;
    std::vector<TPair> Pairs;
    std::vector<TThrown> ThrownIn;  // after the give-up, passed to the taker
    bool Taken = false;             // else the cards went to the discard pile
    bool operator==(const TBoutRecord&) const = default;
};

class TGameLog {
public:
    // A new game: no lines, no bouts.
    void Clear();
    // The engine has just made this move; the holders already show it.
    // `defender` is the seat the bout goes against once the move is made,
    // as the rules state has it (NoSeat when unknown): a lead names the bout's
    // defender before any answer. Seat names come from the seats' records as
    // they are now.
    void Feed(const TMove& move, std::uint8_t defender = 255);
    // One line per move, the repeated ones folded: the cards a seat takes
    // or is dealt in a row make one line, the cards of one discard "Бито".
    const std::vector<std::string>& Lines() const { return Lines_; }
    // The last bout that has ended; false when none has in this game.
    bool HasLastBout() const { return HasLast; }
    const TBoutRecord& LastBout() const { return Last; }

    // The seat's name as the seats' records give it now.
    static std::string SeatName(std::uint8_t seat);

private:
    void Add(std::string line);
    // A seat whose hand has run out with the deck empty is out of the game.
    void NoteSeatsLeaving();
    bool HasLeft(std::uint8_t seat) const;

    std::vector<std::string> Lines_;
    TBoutRecord Current, Last;
    bool HasLast = false;
    bool InBout = false;
    // No seat can leave before the first card is led: until then the
    // hands are only being dealt.
    bool LeadSeen = false;
    bool HasPrevious = false;
    TMoveKind PreviousKind = TMoveKind::Pass;
    std::uint8_t PreviousSeat = 255;
    // The line a run of takes or the discard adds to, and the cards taken in
    // that run, those thrown in to the taker included. A seat's leaving may
    // be written between two records of the run, so the line is remembered
    // by its place, not taken to be the last.
    std::size_t FoldLine = 0;
    int Folded = 0;
    // Within one run of dealt cards: each seat's line and its card count,
    // the line -1 while the seat has been dealt nothing in the run.
    std::array<int, SeatCount> RefillLine = ForEverySeat(-1);
    std::array<int, SeatCount> RefillCount{};
    std::uint8_t OutSeats = 0;  // bit per seat that has left the game
};

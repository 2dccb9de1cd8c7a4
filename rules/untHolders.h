// The card holders: every place where cards lie during a game (the three
// hands, the deck, the discard pile and the table). A holder keeps its cards
// in order, sorted when asked to, works out where each of them belongs on the
// table and hands every change to the table window. MoveCard is the only way
// a card changes holders, so it is also where the computer players' shared
// knowledge of the cards is kept up to date.
#pragma once

#include <array>
#include <cstdint>
#include <stdexcept>
#include <string>

#include "base/untTypes.h"

// A condition a correct game never reaches (a 37th card in a holder, a second
// set-up while a game runs). The text is Russian and is shown to the user as
// it is by the application's error handler; the program goes on.
class EGameError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// --- The module's state. ---
// Bounds the step of the human's hand. Only the end-of-game display widens it
// for a moment.
extern int MaxHumanStep;

// Back to the state at program start.
void ResetHolders();

inline constexpr TSortMode ComputerSortMode = smByRankTrumpsApart;

// Where a holder puts one of its cards.
struct TCardPlace {
    std::uint16_t Flags = 0;
    TRect Rect;
    bool operator==(const TCardPlace&) const = default;
};

// How a holder lies on the table: its area, the step from one card to the
// next, the display flags of its cards, its order, its id and where its row
// lies in the area.
struct THolderLayout {
    TRect Area;
    std::int32_t StepX = 0;
    std::int32_t StepY = 0;
    std::uint16_t Flags = 0;
    TSortMode Sorting = smUnsorted;
    std::uint8_t Id = hNone;
    TAlign AlignX = alStart;
    TAlign AlignY = alStart;
};

class TCardHolder {
public:
    std::int32_t StepX = 0;  // pixels from one card to the next
    std::int32_t StepY = 0;
    TSortMode Sorting = smUnsorted;
    std::uint16_t Flags = 0;   // display flags given to every card placed
    TAlign AlignX = alStart;
    TAlign AlignY = alStart;
    TRect Area;
    std::array<TCard, CardCount> Cards{};  // positions 0 .. Count - 1 in use
    std::int32_t Count = 0;
    std::uint8_t Id = hNone;  // written into the sprite of every card added

    TCardHolder() = default;
    TCardHolder(const TCardHolder&) = delete;
    TCardHolder& operator=(const TCardHolder&) = delete;
    virtual ~TCardHolder() = default;

    // Sets the layout fields. Applying it again to a holder that holds cards
    // re-configures it in place: Cards and Count stay as they are.
    void Create(const THolderLayout& layout);

    // Where the card at this position belongs now; only called for positions
    // 0 .. Count - 1.
    virtual TCardPlace GetCardPlace(std::int32_t position);
    // Inserts the card (at its sorted place, or at the end when unsorted) and
    // lays the holder out. Throws EGameError and changes nothing when full.
    virtual void Add(TCard card);
    // Removes the card at the position, if there is one, and lays the holder
    // out; Remove(-1) therefore only lays it out again.
    virtual void Remove(std::int32_t position);

    // The card's position, -1 when the holder does not hold it.
    std::int32_t IndexOf(TCard card) const;
    // Hands the place of every card from position `from` on to the table
    // window.
    void Relayout(std::int32_t from = 0);
    // Whether the cards before a changed position keep their places: true
    // for a row aligned to its start, whose step never changes.
    virtual bool FixedStart() const { return AlignX == alStart && AlignY == alStart; }
    // The card's key under the holder's Sorting; larger keys lie further left.
    std::int32_t SortKey(TCard card) const;
    // Moves the card at the position into dest (through both holders' virtual
    // Remove and Add) and records in CardKnowledge where the card went.
    // Throws std::out_of_range when no card lies at the position.
    void MoveCard(std::int32_t position, TCardHolder& dest);
    // Sorts the held cards by another mode by taking them all out and adding
    // them again, so that every card flies to its new place.
    void Resort(TSortMode mode);
    // Sets StepX so that n cards fill the width of the area, between 1 and
    // MaxHumanStep; n <= 0 leaves it alone.
    void FitStep(std::int32_t n);

protected:
    // The row placement shared by all holders: the row of Count cards aligned
    // inside Area, the card at the position p steps along it, face as Flags.
    TCardPlace BasePlace(std::int32_t position) const;
};

// A seat's hand.
class TGamer : public TCardHolder {
public:
};

// The human's hand: spread to fit its area, laid in an arch, and every card
// played out of it is heard.
class THuman : public TGamer {
public:
    TCardPlace GetCardPlace(std::int32_t position) override;
    void Add(TCard card) override;
    void Remove(std::int32_t position) override;
    // The hand's step follows its count, and the arch its middle.
    bool FixedStart() const override { return false; }
};

// A computer player's hand.
class TAI : public TGamer {};

// The deck: the trump card face up at the bottom, the stack over it.
class TPack : public TCardHolder {
public:
    TCardPlace GetCardPlace(std::int32_t position) override;
};

// The discard pile: cards lie scattered and stay where they were dropped.
class TOtboy : public TCardHolder {
public:
    TCardPlace GetCardPlace(std::int32_t position) override;
};

// The table: attack cards in columns, each covering card over its attack card.
class TNaStole : public TCardHolder {
public:
    TCardPlace GetCardPlace(std::int32_t position) override;
    // A card's column follows from its position alone.
    bool FixedStart() const override { return true; }
};

// The deck's area on a table of width w and height h.
TRect DeckArea(std::int32_t w, std::int32_t h);

// Configures the six holders of a game for a table area of width w and height
// h, reading SortMode, Spy and MaxHumanStep as they are now. Holders that
// already hold cards keep them.
void LayoutGameHolders(std::int32_t w, std::int32_t h, TPack& deck, TOtboy& discard, TNaStole& table,
                       THuman& human, TAI& left, TAI& right);

#include "rules/untHolders.h"

#include <algorithm>
#include <cstdlib>

#include "base/untSound.h"
#include "rules/untCardKnowledge.h"
#include "base/untRandom.h"
#include "base/untTexts.h"
#include "base/untWindowOps.h"
#include "base/untOptions.h"

namespace {
constexpr int StartMaxHumanStep = 40;
}

int MaxHumanStep = StartMaxHumanStep;

void ResetHolders() { MaxHumanStep = StartMaxHumanStep; }

namespace {

// Offset of a row inside the free space left by it: start, middle or end.
std::int32_t AlignOffset(TAlign align, std::int32_t freeSpace)
{
    if (align == alStart)
        return 0;
    if (align == alCentre)
        return freeSpace / 2;
    return freeSpace;
}

void OffsetRect(TRect& rect, std::int32_t dx, std::int32_t dy)
{
    rect.Left += dx;
    rect.Right += dx;
    rect.Top += dy;
    rect.Bottom += dy;
}

// A non-empty place that lies entirely within the area.
bool LiesWithin(const TRect& place, const TRect& area)
{
    return !place.IsEmpty() && place.Left >= area.Left && place.Top >= area.Top && place.Right <= area.Right &&
           place.Bottom <= area.Bottom;
}

// Paints the card just above the given one: takes it out of DrawOrder and puts
// it back right after `below`, or first of all when below is NoCard.
void PaintAbove(TCard card, TCard below)
{
    const auto begin = DrawOrder.begin();
    const auto end = DrawOrder.end();
    const auto current = std::find(begin, end, card);
    std::rotate(current, current + 1, end);  // the card is now painted last
    const auto last = end - 1;
    const auto target = below == NoCard ? begin : std::find(begin, last, below) + 1;
    std::rotate(target, last, end);
}

}  // namespace

void TCardHolder::Create(const THolderLayout& layout)
{
    Area = layout.Area;
    StepX = layout.StepX;
    StepY = layout.StepY;
    Flags = layout.Flags;
    Sorting = layout.Sorting;
    Id = layout.Id;
    AlignX = layout.AlignX;
    AlignY = layout.AlignY;
}

TCardPlace TCardHolder::BasePlace(std::int32_t position) const
{
    TCardPlace place{Flags, CardSprites[Cards[position]].Place};
    const std::int32_t freeX = Area.Right - Area.Left - CardWidth - (Count - 1) * StepX;
    const std::int32_t freeY = Area.Bottom - Area.Top - CardHeight - (Count - 1) * StepY;
    MoveRectTo(place.Rect, Area.Left + AlignOffset(AlignX, freeX) + position * StepX,
               Area.Top + AlignOffset(AlignY, freeY) + position * StepY);
    return place;
}

TCardPlace TCardHolder::GetCardPlace(std::int32_t position)
{
    return BasePlace(position);
}

void TCardHolder::Add(TCard card)
{
    if (card >= CardCount)
        throw std::out_of_range("TCardHolder::Add: no such card");
    if (Count >= CardCount)
        throw EGameError(Tr("Game", "Превышено количество карт!"));

    std::int32_t i = Count;
    if (Sorting != smUnsorted) {
        const std::int32_t key = SortKey(card);
        i = 0;
        while (i < Count && SortKey(Cards[i]) > key)
            ++i;
    }
    std::copy_backward(Cards.begin() + i, Cards.begin() + Count, Cards.begin() + Count + 1);
    Cards[i] = card;
    ++Count;

    CardSprites[card].Holder = Id;
    // Each card is painted just above its left neighbour, so that a row
    // overlaps the same way however it was built up.
    if (Count > 1)
        PaintAbove(card, i == 0 ? NoCard : Cards[i - 1]);
    Relayout(FixedStart() ? i : 0);
}

void TCardHolder::Remove(std::int32_t position)
{
    const bool removed = position >= 0 && position < Count;
    if (removed) {
        std::copy(Cards.begin() + position + 1, Cards.begin() + Count, Cards.begin() + position);
        --Count;
    }
    Relayout(removed && FixedStart() ? position : 0);
}

std::int32_t TCardHolder::IndexOf(TCard card) const
{
    for (std::int32_t i = Count - 1; i >= 0; --i)
        if (Cards[i] == card)
            return i;
    return -1;
}

void TCardHolder::Relayout(std::int32_t from)
{
    // The cards before `from` would get the places they have: handing them
    // over again would change nothing (the discard pile's cards keep theirs
    // and draw no random numbers).
    for (std::int32_t i = from; i < Count; ++i) {
        // The place is computed even without a window: the discard pile draws
        // random numbers for it, and the sequence must not depend on a window.
        const TCardPlace place = GetCardPlace(i);
        if (CardTable)
            CardTable->SetCardPlace(Cards[i], place.Flags, place.Rect, Id);
    }
}

std::int32_t TCardHolder::SortKey(TCard card) const
{
    const std::int32_t s = CardSuit(card);
    const std::int32_t r = CardRank(card);
    const std::int32_t t = s == TrumpSuit ? 1 : 0;
    switch (Sorting) {
    case smBySuit:
        return s * 9 + r;
    case smByRank:
        return r * 4 + s;
    case smBySuitTrumpsApart:
        return (t ? 4 : s) * 9 + r;
    case smByRankTrumpsApart:
        return t * 36 + r * 4 + s;
    default:
        return 0;
    }
}

void TCardHolder::MoveCard(std::int32_t position, TCardHolder& dest)
{
    if (position < 0 || position >= Count)
        throw std::out_of_range("TCardHolder::MoveCard: no card at position " + std::to_string(position));
    const TCard card = Cards[position];
    Remove(position);
    dest.Add(card);
    RecordCardMove(card, dest.Id);
}

void TCardHolder::Resort(TSortMode mode)
{
    Sorting = mode;
    const auto cards = Cards;
    const std::int32_t count = Count;
    for (std::int32_t i = 0; i < count; ++i)
        Remove(0);
    for (std::int32_t i = 0; i < count; ++i)
        Add(cards[i]);
}

void TCardHolder::FitStep(std::int32_t n)
{
    if (n <= 0)
        return;
    std::int32_t step = n >= 2 ? (Area.Right - Area.Left - CardWidth) / (n - 1) : 0;
    if (step < 1)
        step = 1;
    if (step > MaxHumanStep)
        step = MaxHumanStep;
    StepX = step;
}

TCardPlace THuman::GetCardPlace(std::int32_t position)
{
    TCardPlace place = BasePlace(position);
    // At the bottom seat the hand bows up in the middle; the end-of-game
    // display reuses this holder at the top of the table, where it lies flat.
    if (Area.Top > 5) {
        const std::int32_t m = (Count - 1) / 2;
        OffsetRect(place.Rect, 0, 2 * (std::abs(m - position) - m));
    }
    return place;
}

void THuman::Add(TCard card)
{
    FitStep(Count + 1);
    TCardHolder::Add(card);
}

void THuman::Remove(std::int32_t position)
{
    if (position >= 0) {
        // Only a card that really leaves the hand is heard.
        if (position < Count)
            PlayEffect(CardSuit(Cards[position]) == TrumpSuit ? efHodKozyr : efHod);
        FitStep(Count - 1);
    } else {
        FitStep(Count);
    }
    TCardHolder::Remove(position);
}

TCardPlace TPack::GetCardPlace(std::int32_t position)
{
    TCardPlace place = BasePlace(position);
    if (position == 0)
        place.Flags &= static_cast<std::uint16_t>(~sfFaceDown);  // the trump card, face up
    else
        OffsetRect(place.Rect, CardWidth / 3, 0);
    return place;
}

TCardPlace TOtboy::GetCardPlace(std::int32_t position)
{
    const TRect current = CardSprites[Cards[position]].Place;
    if (LiesWithin(current, Area))
        return {Flags, current};
    TCardPlace place = BasePlace(position);
    // The top is drawn before the left; replays depend on that order.
    const std::int32_t top = Area.Top + Random(Area.Bottom - Area.Top - place.Rect.Height());
    const std::int32_t left = Area.Left + Random(Area.Right - Area.Left - place.Rect.Width());
    MoveRectTo(place.Rect, left, top);
    return place;
}

TCardPlace TNaStole::GetCardPlace(std::int32_t position)
{
    TCardPlace place = BasePlace(position);
    MoveRectTo(place.Rect, Area.Left + (position / 2) * (CardWidth + CardWidth / 4 + 5), Area.Top);
    if (position % 2 == 1)
        OffsetRect(place.Rect, CardWidth / 4, CardHeight / 4);
    return place;
}

TRect DeckArea(std::int32_t w, std::int32_t h)
{
    const std::int32_t w3 = w / 3;
    return {w3 + w3 / 4 + 5, 5, 2 * w3 - 5, h / 3};
}

// The table's layout has a place for each of three seats: the human's hand
// at the bottom, one computer player in each top corner.
static_assert(SeatCount == 3, "LayoutGameHolders lays out three seats");

void LayoutGameHolders(std::int32_t w, std::int32_t h, TPack& deck, TOtboy& discard, TNaStole& table,
                       THuman& human, TAI& left, TAI& right)
{
    const std::int32_t w3 = w / 3;
    const std::int32_t h3 = h / 3;
    // With Spy on, the computer players' cards are shown face up and spread.
    const std::int32_t aiStep = Spy ? 12 : 3;
    const std::uint16_t aiFlags = Spy ? sfShown : sfShown | sfFaceDown;
    constexpr std::uint16_t faceDown = sfShown | sfFaceDown;

    deck.Create({.Area = DeckArea(w, h), .StepX = 2, .StepY = 1, .Flags = faceDown, .Id = hDeck});
    discard.Create({.Area = {2 * w3 + 5, 2 * h3 + 5, w - 5, h - 5}, .Flags = faceDown, .Id = hDiscard});
    table.Create({.Area = {5, h3 + 5, w - 5, 2 * h3}, .Flags = sfShown, .Id = hTable, .AlignY = alCentre});
    human.Create({.Area = {5, 2 * h3 + 5, 2 * w3 - 5, h - 5},
                  .StepX = MaxHumanStep,
                  .Flags = sfShown,
                  .Sorting = SortMode,
                  .Id = hHuman,
                  .AlignX = alCentre,
                  .AlignY = alEnd});
    left.Create({.Area = {5, 5, w3 - 5, h3 - 5}, .StepX = aiStep, .Flags = aiFlags, .Sorting = ComputerSortMode, .Id = hLeft});
    right.Create({.Area = {2 * w3 + 5, 5, w - 5, h3 - 5},
                  .StepX = aiStep,
                  .Flags = aiFlags,
                  .Sorting = ComputerSortMode,
                  .Id = hRight,
                  .AlignX = alEnd});
}

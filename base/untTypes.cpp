/*
 * Keeps the card display state shared by the whole program and the geometry and naming helpers
 * that read it. CardAt walks DrawOrder from the last painted card down, so the hit test agrees
 * with what is on screen. VisiblePointOf builds on CardAt, and CardBeats applies the current
 * TrumpSuit. ResetCardState writes back the same values the globals start with.
 */
#include "base/untTypes.h"

#include <algorithm>

namespace {
constexpr std::array<char, 4> SuitLetters{'P', 'K', 'B', 'C'};
constexpr std::array<std::string_view, 9> RankShortNames{"6", "7", "8", "9", "10", "В", "Д", "К", "Т"};

// The size of the original card pictures, until the window loads its own.
constexpr std::int32_t StartCardWidth = 71;
constexpr std::int32_t StartCardHeight = 96;

// Every card painted in the order of its number.
constexpr std::array<TCard, CardCount> IdentityOrder()
{
    std::array<TCard, CardCount> order{};
    for (int i = 0; i < CardCount; ++i)
        order[i] = static_cast<TCard>(i);
    return order;
}
}  // namespace

std::uint8_t TrumpSuit = 0;
std::int32_t CardWidth = StartCardWidth;
std::int32_t CardHeight = StartCardHeight;
std::array<TCardSprite, CardCount> CardSprites{};
// Starts as the identity order, card k at index k.
std::array<TCard, CardCount> DrawOrder = IdentityOrder();

void ResetCardState()
{
    TrumpSuit = 0;
    CardWidth = StartCardWidth;
    CardHeight = StartCardHeight;
    CardSprites.fill(TCardSprite{});
    DrawOrder = IdentityOrder();
}

TRect Intersection(const TRect& a, const TRect& b)
{
    // Rectangles that do not meet give an inverted result, caught by IsEmpty. For example,
    // {0,0,10,10} and {20,0,30,10} give Left 20 and Right 10.
    return {std::max(a.Left, b.Left), std::max(a.Top, b.Top), std::min(a.Right, b.Right),
            std::min(a.Bottom, b.Bottom)};
}

bool Intersects(const TRect& a, const TRect& b)
{
    return !Intersection(a, b).IsEmpty();
}

TRect Union(const TRect& a, const TRect& b)
{
    // Empty rectangles are not skipped: {0,0,0,0} still stretches the union to the origin.
    return {std::min(a.Left, b.Left), std::min(a.Top, b.Top), std::max(a.Right, b.Right),
            std::max(a.Bottom, b.Bottom)};
}

int CardAt(std::int32_t x, std::int32_t y, int hoppingAtRest)
{
    for (int k = CardCount - 1; k >= 0; --k) {
        const TCard c = DrawOrder[k];
        const TCardSprite& s = CardSprites[c];
        if (!(s.Flags & sfShown))
            continue;
        if (s.Place.Contains(x, y))
            return c;
        // The rest place is the start while lifted (going up) and the target while coming back.
        if (c == hoppingAtRest && s.Holder == hHuman && (s.Flags & sfMoving)) {
            TRect rest = s.Place;
            if (s.Flags & sfLifted)
                MoveRectTo(rest, s.StartX, s.StartY);
            else
                MoveRectTo(rest, s.TargetX, s.TargetY);
            if (rest.Contains(x, y))
                return c;
        }
    }
    return -1;
}

TPoint VisiblePointOf(TCard card)
{
    const TRect& r = CardSprites[card].Place;
    const std::int32_t y = (r.Top + r.Bottom) / 2;
    // Each step calls CardAt, which walks up to 36 cards, so the search costs up to width times 36
    // tests.
    for (std::int32_t x = r.Left; x < r.Right; ++x)
        if (CardAt(x, y) == card)
            return {x, y};
    return {(r.Left + r.Right) / 2, y};
}

std::string CardResourceName(TCard card)
{
    // Card 13 is suit 1 and rank 4, so number 10 and the name "K10"; card 0 is "P06" and card 35
    // "C14".
    const int number = CardRank(card) + 6;
    std::string name(1, SuitLetters[CardSuit(card)]);
    name += static_cast<char>('0' + number / 10);
    name += static_cast<char>('0' + number % 10);
    return name;
}

std::string CardShortName(TCard card)
{
    // A single glyph byte followed by the rank's text: card 5 gives byte 0x06 then "В".
    std::string name(1, SuitGlyphs[CardSuit(card)]);
    name += RankShortNames[CardRank(card)];
    return name;
}

bool CardBeats(TCard a, TCard b)
{
    return CardBeatsWithTrump(a, b, TrumpSuit);
}

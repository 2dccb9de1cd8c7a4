// Cards, suits and ranks, the rule of which card beats which, and the
// display state every part of the program shares: the trump suit, the card
// size, one display record per card and the painting order of the cards.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

using TCard = std::uint8_t;  // 0..35: suit * 9 + rank
inline constexpr TCard NoCard = 255;
inline constexpr int CardCount = 36;

// The number of seats at the table. This is the one place it is written:
// every loop round the seats, everything kept once per seat and the holder
// ids of the piles below follow from it.
inline constexpr int SeatCount = 3;

// Holder ids. Seat s's hand is holder s, so the seats' ids come first and
// the piles' ids come after them; hNone is no holder at all. The values
// (the piles 3, 4 and 5 with three seats) are what the logs and records
// print, so the piles stay right after the seats.
enum : std::uint8_t {
    hHuman = 0,  // seat 0, the human at the bottom
    hLeft = 1,   // seat 1, the computer player on the left
    hRight = 2,  // seat 2, the computer player on the right
    hDeck = SeatCount,
    hDiscard = SeatCount + 1,
    hTable = SeatCount + 2,
    hNone = 255,
};
// Holder ids run below this: the size of an array indexed by holder id.
inline constexpr int HolderCount = SeatCount + 3;

// Whether a holder id (or a seat number) names a seat, that is a hand; not a
// pile, hNone or a negative "none".
constexpr bool IsSeat(int id) { return id >= 0 && id < SeatCount; }

// One value for every seat: the start of something kept once per seat.
template <class T>
constexpr std::array<T, SeatCount> ForEverySeat(T value)
{
    std::array<T, SeatCount> seats{};
    seats.fill(value);
    return seats;
}

// How a holder orders its cards. The values are those of the settings file's
// View keys folded together (see SortModeFromKeys); a sorted holder keeps its
// cards in descending SortKey order.
enum TSortMode : std::uint8_t {
    smUnsorted = 0,          // appended as they come
    smBySuit = 1,            // suit by suit
    smByRank = 2,            // rank by rank
    smBySuitTrumpsApart = 3, // suit by suit, the trumps as a suit of their own
    smByRankTrumpsApart = 4, // rank by rank, the trumps apart
};

// Where a holder's row of cards lies in its area, across and down.
enum TAlign : std::uint8_t {
    alStart = 0,   // left, or top
    alCentre = 1,
    alEnd = 2,     // right, or bottom
};

// A point in table coordinates.
struct TPoint {
    std::int32_t X = 0, Y = 0;
    bool operator==(const TPoint&) const = default;
};

// Half-open rectangle in table coordinates: Left and Top inside, Right and
// Bottom outside.
struct TRect {
    std::int32_t Left = 0, Top = 0, Right = 0, Bottom = 0;
    bool operator==(const TRect&) const = default;
    std::int32_t Width() const { return Right - Left; }
    std::int32_t Height() const { return Bottom - Top; }
    bool IsEmpty() const { return Right <= Left || Bottom <= Top; }
    bool Contains(std::int32_t x, std::int32_t y) const { return Left <= x && x < Right && Top <= y && y < Bottom; }
};

// The part both rectangles cover; empty (IsEmpty) when they do not meet.
TRect Intersection(const TRect& a, const TRect& b);
bool Intersects(const TRect& a, const TRect& b);
// The smallest rectangle holding both.
TRect Union(const TRect& a, const TRect& b);

// Moves the rectangle so that its top-left corner is at (x, y), keeping its size.
inline void MoveRectTo(TRect& rect, std::int32_t x, std::int32_t y)
{
    rect.Right += x - rect.Left;
    rect.Bottom += y - rect.Top;
    rect.Left = x;
    rect.Top = y;
}

// Flags of a card's display record.
enum : std::uint16_t {
    sfShown = 1,      // painted at all
    sfFaceDown = 2,   // the back is painted
    sfMoving = 4,     // a move is running
    sfLifted = 8,     // the move is a hop: back to the start at the target
    sfFlipping = 0x10 // turning over
};

// How one card is shown. The pictures themselves (the face and the painted
// image) belong to the window, which keeps them per card beside this record.
struct TCardSprite {
    std::uint16_t Flags = 0;
    TRect Place;
    std::uint8_t Holder = 0;
    std::int32_t StartX = 0, StartY = 0;
    std::int32_t TargetX = 0, TargetY = 0;
    std::int32_t Step = 0, Steps = 0;
    std::int32_t FlipStep = 0;
};

// --- The card display state, shared by every part of the program. ---
extern std::uint8_t TrumpSuit;
extern std::int32_t CardWidth;   // of the card pictures the window has loaded
extern std::int32_t CardHeight;
extern std::array<TCardSprite, CardCount> CardSprites;
// Painting order: index 0 is painted first (bottom-most), 35 last.
extern std::array<TCard, CardCount> DrawOrder;

// The top-most shown card at the point, -1 for none: the card under the mouse.
// The card `hoppingAtRest`, while it hops, is also found where it rests (the
// start of its way up, the end of its way back): the hop uncovers the lowest
// part of that place, and a mouse resting there must not lose the card.
int CardAt(std::int32_t x, std::int32_t y, int hoppingAtRest = -1);
// A point where CardAt finds the card: in a fanned hand only the left strip
// of a card shows, so the card's middle line is searched for a visible spot.
// The card's centre when none shows.
TPoint VisiblePointOf(TCard card);

// Back to the state at program start: no trump suit yet, the original card
// size, nothing shown, the identity order.
void ResetCardState();

inline constexpr std::array<std::string_view, 4> SuitNames{"Пики", "Крести", "Буби", "Черви"};
// The bytes an OEM screen font draws as the suit symbols ♠ ♣ ♦ ♥.
inline constexpr std::array<char, 4> SuitGlyphs{'\x06', '\x05', '\x04', '\x03'};

inline std::uint8_t CardSuit(TCard card) { return card / 9; }
inline std::uint8_t CardRank(TCard card) { return card % 9; }
inline bool IsRedSuit(std::uint8_t suit) { return suit >= 2; }

// "P06" .. "C14": suit letter and rank + 6; the name of the card's picture.
std::string CardResourceName(TCard card);
// Suit glyph byte followed by the rank's short text ("10", "В", "Т", ...).
std::string CardShortName(TCard card);
// a beats b: same suit and higher rank, or a is a trump and b is not.
inline bool CardBeatsWithTrump(TCard a, TCard b, std::uint8_t trump)
{
    if (CardSuit(a) == CardSuit(b))
        return CardRank(a) > CardRank(b);
    return CardSuit(a) == trump;
}
bool CardBeats(TCard a, TCard b);


// The whole position of a game of three seats in a few dozen bytes: every
// hand, the deck in its order, the table and the discard pile as sets of
// cards, and the bout's seats and phase. It says whose turn it is
// (ToMove, Turn), which moves are legal (LegalMoves) and carries one out
// (Apply, Play), the refill and the opening of the next bout included.
// Moves come as data, as TMove records, or in the compact form the search
// uses, one byte each; both go through the same transitions. The searching
// computer player copies it thousands of times per decision, so it never
// allocates, and it asks the same rules (rules/untRules) as the engine.
#pragma once

#include <array>
#include <bit>
#include <cstdint>
#include <optional>
#include <span>

#include "rules/untMove.h"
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

// For each byte, the positions of its set bits, lowest first.
extern const std::array<std::array<std::uint8_t, 8>, 256> BitsOfByte;

// For each byte, how many of its bits are set.
inline constexpr auto BitsInByte = [] {
    std::array<std::uint8_t, 256> table{};
    for (int byte = 0; byte < 256; ++byte)
        table[byte] = static_cast<std::uint8_t>(std::popcount(static_cast<unsigned>(byte)));
    return table;
}();

// A set of the deck's cards counted byte by byte, for the random play-out,
// which draws a place below the set's size at every move and plays the card
// with that many cards below it (Nth, for a place less than the size). Each
// move waits for the one before it, so what counts is how soon the answers
// come: the size after a few look-ups made at once, and the card a few
// steps after the place, where a count by multiplications and a search by
// more of them took half as long again. Nor does it loop over the cards: a
// loop of k steps would mispredict its end each time.
class TCountedCards {
public:
    explicit TCountedCards(TCardSet set) : Set(set)
    {
        for (int byte = 0; byte < Bytes; ++byte) {
            Below |= static_cast<std::uint64_t>(Count) << (8 * byte);
            Count += BitsInByte[(set >> (8 * byte)) & 0xFF];
        }
    }
    int Size() const { return Count; }
    TCard Nth(int k) const
    {
        // The card lies in the last byte with at most k cards below it.
        int byte = 0;
        for (int next = 1; next < Bytes; ++next)
            byte += k >= BelowByte(next);
        const int shift = 8 * byte;
        return static_cast<TCard>(shift + BitsOfByte[(Set >> shift) & 0xFF][k - BelowByte(byte)]);
    }

private:
    static constexpr int Bytes = (CardCount + 7) / 8;
    int BelowByte(int byte) const { return static_cast<int>((Below >> (8 * byte)) & 0xFF); }

    TCardSet Set;
    std::uint64_t Below = 0;  // byte i: the cards in the bytes before byte i
    int Count = 0;
};

// The card of the set with k cards below it (k less than the set's size).
inline TCard NthCard(TCardSet set, int k)
{
    return TCountedCards(set).Nth(k);
}

// The states in which a seat decides, as the engine's bout states, and the
// end of the game.
enum class TPhase : std::uint8_t { Attack, Defend, ThrowIn, Decide, Take, Over };

// What the seat to move does in the phase.
enum class TRole : std::uint8_t {
    None,     // the game is over
    Attack,   // lead or add a card, or pass
    ThrowIn,  // throw a card in to the taker, or pass
    Defend,   // cover the last attack card, or give up
    Decide,   // take the covered table, or let it go to the discard pile
    Take,     // take the table after giving up
};

struct TTurn {
    std::uint8_t Seat = hNone;
    TRole Role = TRole::None;
    bool operator==(const TTurn&) const = default;
};

// A move: a card played, or one of these.
using TCompactMove = std::int8_t;
inline constexpr TCompactMove cmPass = -1;  // an attacker or thrower adds nothing; a defender gives up
inline constexpr TCompactMove cmTake = 36;  // the defender takes the table
inline constexpr TCompactMove cmDiscard = 37;  // the covered table goes to the discard pile
// More than any state offers: a card of the hand per card, and a pass.
inline constexpr int MaxCompactMoves = CardCount + 1;
using TCompactMoves = std::array<TCompactMove, MaxCompactMoves>;

struct TRulesState {
    std::array<TCardSet, SeatCount> Hands{};  // seat s's hand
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
    TPhase State = TPhase::Attack;
    std::uint8_t Leader = 0, Attacker = 0, Defender = 1;
    std::array<bool, SeatCount> Passed{};
    std::int8_t ThrowInLeft = 0;
    bool Took = false;
    // Once the game is over: the seat left holding cards, hNone for a draw.
    std::uint8_t Loser = hNone;

    int Count(int seat) const { return CardsIn(Hands[seat]); }
    TCardSet TableSet() const;
    // The seat whose move it is; hNone once the game is over.
    int ToMove() const;
    bool Over() const { return State == TPhase::Over; }

    // The cards of its hand the seat to move may play, and whether it may
    // pass (or give up); the moves over a covered table are not among them.
    // (In the header: the play-outs ask them at every move.)
    TCardSet PlayableCards() const
    {
        switch (State) {
        case TPhase::Attack:
            return TableCount == 0 ? Hands[Attacker] : Hands[Attacker] & CardsOfRanks(TableRanks);
        case TPhase::ThrowIn:
            return Hands[Attacker] & CardsOfRanks(TableRanks);
        case TPhase::Defend:
            return TableCount > 0 ? Hands[Defender] & CardsBeating(Table[TableCount - 1], Trump) : 0;
        default:
            return 0;
        }
    }
    // An attacker may pass once the table holds a card (CanPassAttack);
    // a thrower and a defender always may.
    bool MayPass() const { return State != TPhase::Attack || CanPassAttack(TableView()); }
    // The moves the seat to move may make, in a fixed order: the playable
    // cards, lowest number first, then the pass or give-up where allowed;
    // take and discard while the defender decides; take alone when it must
    // take. Returns how many.
    int LegalMoves(TCompactMoves& moves) const;
    bool IsLegal(TCompactMove move) const;
    // Plays a legal move, and after the end of a bout refills the hands and
    // opens the next bout, or ends the game. (In the header: a play-out
    // plays one per step, most of them within a bout.)
    void Play(TCompactMove move);

    // The same as data. Turn says who is to move and in which role.
    // MoveOf gives the record of a compact move of the seat to move;
    // CompactOf the compact move a record stands for, when it is a move
    // of the seat to move in this phase (a lead while attacking, a
    // give-up while defending, ...), whether legal or not. Apply carries
    // out a legal move; IsLegal says whether a record is one.
    TTurn Turn() const;
    TMove MoveOf(TCompactMove move) const;
    std::optional<TCompactMove> CompactOf(const TMove& move) const;
    bool IsLegal(const TMove& move) const;
    void Apply(const TMove& move) { Play(*CompactOf(move)); }
    // The legal moves as records, in LegalMoves' order; returns how many.
    using TMoves = std::array<TMove, MaxCompactMoves>;
    int LegalMoves(TMoves& moves) const;

    TBoutView Bout() const
    {
        TBoutView bout = TableView();
        bout.DefenderCount = IsSeat(Defender) ? Count(Defender) : 0;
        return bout;
    }
    TSeatsView Seats() const;

    // The deal: cards from the end of the deck, `portion` at a time, round
    // the seats from `first` with `last` served last (hNone: no seat is),
    // each up to the hand size, while the deck lasts. `shown(seat, cards)`
    // hears of every seat's turn in the round, a turn that gives it nothing
    // included, so that a table can show the deal as it goes.
    template <class Shown>
    void Deal(int first, int last, int portion, Shown&& shown);
    void Deal(int first, int last, int portion)
    {
        Deal(first, last, portion, [](int, int) {});
    }
    // Opens the first bout with `leader` to lead: the next seat holding
    // cards defends, and with none the game is over at once.
    void Open(int leader);

    // The end of a bout, as taking or discarding the covered table carries
    // it out, in its three steps for a table that shows each: the table
    // goes to the defender or to the discard pile; the hands are refilled,
    // the last bout's leader first and its defender last; the next bout is
    // opened, or the game ends.
    void ClearTable(bool take);
    template <class Shown>
    void Refill(Shown&& shown)
    {
        Deal(Leader, Defender, HandSize, shown);
    }
    void Refill()
    {
        Refill([](int, int) {});
    }
    void NextBout();

private:
    // The trump and the table; the defender's cards left out.
    TBoutView TableView() const
    {
        TBoutView bout;
        bout.Trump = Trump;
        bout.Table = std::span<const TCard>(Table.data(), static_cast<std::size_t>(TableCount));
        return bout;
    }
    // The seats as the seat order sees them, without counting the hands.
    TSeatMasks SeatMasks() const
    {
        // Written out seat by seat: the play-outs build the masks at every
        // pass, and a loop here made the compiler stop inlining the play-out's
        // moves.
        static_assert(SeatCount == 3, "the masks are built for three seats");
        TSeatMasks seats;
        seats.Holders = static_cast<std::uint8_t>((Hands[0] != 0) | (Hands[1] != 0) << 1 | (Hands[2] != 0) << 2);
        seats.Passed = static_cast<std::uint8_t>(Passed[0] | Passed[1] << 1 | Passed[2] << 2);
        seats.Attacker = Attacker;
        seats.Defender = Defender;
        return seats;
    }
    void Lay(int seat, TCompactMove card)
    {
        Hands[seat] &= ~CardBit(static_cast<TCard>(card));
        Table[TableCount++] = static_cast<TCard>(card);
        TableRanks |= RankBit(static_cast<TCard>(card));
    }
    void PassOn(TPhase done, TPhase goOn);
    // Takes or discards the covered table, refills the hands and opens the
    // next bout (out of line: once a bout).
    void EndBout(bool take);
};

// The attacker or thrower adds nothing more: the next seat that may add is
// asked, or, when every seat has passed, the bout goes on to `done`.
inline void TRulesState::PassOn(TPhase done, TPhase goOn)
{
    Passed[Attacker] = true;
    const TSeatMasks seats = SeatMasks();
    const int next = AllPassed(seats) ? -1 : NextThrower(seats, Attacker);
    if (next < 0) {
        Passed = {};
        State = done;
    } else {
        Attacker = static_cast<std::uint8_t>(next);
        State = goOn;
    }
}

inline void TRulesState::Play(TCompactMove move)
{
    switch (State) {
    case TPhase::Attack:
        if (move == cmPass) {
            PassOn(TPhase::Decide, TPhase::Attack);
            return;
        }
        Lay(Attacker, move);
        State = TPhase::Defend;
        // Every new attack card gives every seat a fresh chance to add one.
        Passed = {};
        return;
    case TPhase::Defend:
        if (move == cmPass) {
            ThrowInLeft = static_cast<std::int8_t>(ThrowInAllowance(Count(Defender)));
            State = ThrowInLeft > 0 ? TPhase::ThrowIn : TPhase::Take;
            return;
        }
        Lay(Defender, move);
        State = AttackGoesOn(Bout()) ? TPhase::Attack : TPhase::Decide;
        return;
    case TPhase::ThrowIn:
        if (move != cmPass) {
            // A thrown-in card goes over the table straight into the taker's hand.
            const TCardSet card = CardBit(static_cast<TCard>(move));
            Hands[Attacker] &= ~card;
            Hands[Defender] |= card;
            if (--ThrowInLeft <= 0) {
                Passed = {};
                State = TPhase::Take;
                return;
            }
            if (Hands[Attacker] != 0)
                return;
            // A thrower out of cards passes.
        }
        PassOn(TPhase::Take, TPhase::ThrowIn);
        return;
    case TPhase::Decide:
    case TPhase::Take:
        EndBout(move == cmTake);
        return;
    case TPhase::Over:
        return;
    }
}

// Asked for every move the engine makes, so defined where they inline.

inline int TRulesState::ToMove() const
{
    switch (State) {
    case TPhase::Attack:
    case TPhase::ThrowIn:
        return Attacker;
    case TPhase::Defend:
    case TPhase::Decide:
    case TPhase::Take:
        return Defender;
    case TPhase::Over:
        break;
    }
    return hNone;
}

inline bool TRulesState::IsLegal(TCompactMove move) const
{
    // The moves LegalMoves lists, asked one at a time: the engine asks this
    // for every move it makes.
    switch (State) {
    case TPhase::Decide:
        return move == cmTake || move == cmDiscard;
    case TPhase::Take:
        return move == cmTake;
    case TPhase::Over:
        return false;
    default:
        if (move == cmPass)
            return MayPass();
        return move >= 0 && move < CardCount && (PlayableCards() & CardBit(static_cast<TCard>(move))) != 0;
    }
}

inline TTurn TRulesState::Turn() const
{
    static constexpr std::array<TRole, 6> Roles{TRole::Attack, TRole::Defend, TRole::ThrowIn,
                                                TRole::Decide, TRole::Take,   TRole::None};
    return {static_cast<std::uint8_t>(ToMove()), Roles[static_cast<int>(State)]};
}

inline TMove TRulesState::MoveOf(TCompactMove move) const
{
    TMove record;
    record.Seat = static_cast<std::uint8_t>(ToMove());
    if (move == cmTake || move == cmDiscard) {
        record.Kind = move == cmTake ? TMoveKind::Take : TMoveKind::Discard;
        return record;
    }
    const bool pass = move == cmPass;
    record.Card = pass ? NoCard : static_cast<TCard>(move);
    switch (State) {
    case TPhase::Attack:
        record.Kind = pass ? TMoveKind::Pass : TMoveKind::Lead;
        break;
    case TPhase::Defend:
        record.Kind = pass ? TMoveKind::GiveUp : TMoveKind::Cover;
        break;
    case TPhase::ThrowIn:
        record.Kind = pass ? TMoveKind::Pass : TMoveKind::ThrowIn;
        break;
    default:
        break;
    }
    return record;
}

inline std::optional<TCompactMove> TRulesState::CompactOf(const TMove& move) const
{
    TCompactMove compact = cmPass;
    if (move.Kind == TMoveKind::Take)
        compact = cmTake;
    else if (move.Kind == TMoveKind::Discard)
        compact = cmDiscard;
    else if (move.Card < CardCount)
        compact = static_cast<TCompactMove>(move.Card);
    // The record that compact move stands for here must be the very record:
    // the seat to move, the kind its phase gives the move, and the card.
    const bool deciding = State == TPhase::Decide || State == TPhase::Take;
    const bool decision = compact == cmTake || compact == cmDiscard;
    if (Over() || deciding != decision || MoveOf(compact) != move)
        return std::nullopt;
    return compact;
}

inline bool TRulesState::IsLegal(const TMove& move) const
{
    const std::optional<TCompactMove> compact = CompactOf(move);
    return compact && IsLegal(*compact);
}

template <class Shown>
void TRulesState::Deal(int first, int last, int portion, Shown&& shown)
{
    // Once the deck is out, as it is for most bouts of a game, nobody hears
    // of a round.
    if (DeckCount <= 0)
        return;
    std::array<int, SeatCount> order{};
    int seats = 0;
    order[seats++] = first;
    for (int step = 1; step < SeatCount; ++step) {
        const int seat = (first + step) % SeatCount;
        if (seat != last)
            order[seats++] = seat;
    }
    if (IsSeat(last) && last != first)
        order[seats++] = last;
    // A portion of at least one card: with none the round would go on for
    // ever without the deck getting any smaller.
    portion = portion > 1 ? portion : 1;
    // The hands' sizes, counted once and kept up as cards arrive, and the
    // deck's, kept in a local between the turns (as a byte, a store to a
    // hand could change it as far as the compiler knows).
    std::array<int, SeatCount> counts;
    for (int seat = 0; seat < SeatCount; ++seat)
        counts[seat] = Count(seat);
    const auto full = [&] {
        for (const int count : counts)
            if (count < HandSize)
                return false;
        return true;
    };
    for (int next = 0; DeckCount > 0 && !full(); next = next + 1 < seats ? next + 1 : 0) {
        const int seat = order[next];
        int dealt = 0;
        int deck = DeckCount;
        for (; dealt < portion && counts[seat] < HandSize && deck > 0; ++dealt) {
            const TCardSet card = CardBit(Deck[--deck]);
            counts[seat] += (Hands[seat] & card) == 0;  // as a count of the hand would say
            Hands[seat] |= card;
        }
        DeckCount = static_cast<std::int8_t>(deck);
        shown(seat, dealt);
    }
}

// Two games in the same position: the same cards in the same places (the
// deck and the table in order), and the same bout; the throw-in allowance
// counts only while cards are thrown in, and the seats only while the game
// goes on.
bool SamePosition(const TRulesState& a, const TRulesState& b);

// Copies `count` cards of the table, in the order of play, with the ranks on it.
void SetTable(TRulesState& game, const TCard* cards, int count);

// A game before the deal: the deck in the given order (bottom card first,
// its suit the trump), the hands to be filled up to `handSize` cards.
TRulesState NewRulesState(const std::array<TCard, CardCount>& deck, int handSize);

// A new game for benchmarks and tests: the deck in the given order (bottom
// card first), `handSize` cards dealt to each seat in turn from its end, and
// the holder of the lowest trump leading (seat 0 when nobody holds one).
TRulesState DealtRulesState(const std::array<TCard, CardCount>& deck, int handSize = 6);

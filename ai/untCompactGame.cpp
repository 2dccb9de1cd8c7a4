/*
 * Plays a three-seat game held as card bitsets, one move at a time. Play moves the state from
 * Attack to Defend, then back to Attack or to Decide; a give-up leads to ThrowIn or Take. Decide
 * and Take end the bout through EndBout, StartBout and Refill. The ordered Table array and its
 * rank mask TableRanks always change together. Passed is shared by PassOn and Play: a new attack
 * card clears it, and it is cleared again once every seat has passed. SamePosition, SetTable and
 * DealtCompactGame compare, set up and deal games from outside.
 */
#include "ai/untCompactGame.h"

#include <algorithm>

namespace {

// The lowest card of the set, which must not be empty.
TCard LowestCard(TCardSet set)
{
    // On an empty set std::countr_zero returns 64, which is not a card number; that is why the set
    // must not be empty.
    return static_cast<TCard>(std::countr_zero(set));
}

}  // namespace

TCardSet TCompactGame::TableSet() const
{
    TCardSet set = 0;
    for (int i = 0; i < TableCount; ++i)
        set |= CardBit(Table[i]);
    return set;
}

int TCompactGame::ToMove() const
{
    switch (State) {
    case TCompactState::Attack:
    case TCompactState::ThrowIn:
        return Attacker;
    case TCompactState::Defend:
    case TCompactState::Decide:
    case TCompactState::Take:
        return Defender;
    case TCompactState::Over:
        break;
    }
    return hNone;
}

TBoutView TCompactGame::Bout() const
{
    TBoutView bout;
    bout.Trump = Trump;
    bout.Table = std::span<const TCard>(Table.data(), static_cast<std::size_t>(TableCount));
    // Only a seat index below 3 reports its hand size. Any other defender value, such as the hNone
    // that StartBout may set, reports 0.
    bout.DefenderCount = Defender < 3 ? Count(Defender) : 0;
    return bout;
}

TSeatsView TCompactGame::Seats() const
{
    TSeatsView seats;
    for (int seat = 0; seat < 3; ++seat) {
        seats.Counts[seat] = Count(seat);
        seats.Passed[seat] = Passed[seat];
    }
    seats.Attacker = Attacker;
    seats.Defender = Defender;
    return seats;
}

TCardSet TCompactGame::PlayableCards() const
{
    switch (State) {
    case TCompactState::Attack:
        // On an empty table any card may lead. After that, only cards whose rank lies on the table
        // may be added; TableRanks keeps that check down to one mask.
        return TableCount == 0 ? Hands[Attacker] : Hands[Attacker] & CardsOfRanks(TableRanks);
    case TCompactState::ThrowIn:
        return Hands[Attacker] & CardsOfRanks(TableRanks);
    case TCompactState::Defend:
        // The table alternates between attack cards and covers, so while defending its last card
        // is the one still uncovered.
        return TableCount > 0 ? Hands[Defender] & CardsBeating(Table[TableCount - 1], Trump) : 0;
    default:
        return 0;
    }
}

bool TCompactGame::MayPass() const
{
    return State != TCompactState::Attack || CanPassAttack(Bout());
}

int TCompactGame::LegalMoves(TCompactMoves& moves) const
{
    int n = 0;
    switch (State) {
    case TCompactState::Decide:
        moves[n++] = cmTake;
        moves[n++] = cmDiscard;
        return n;
    case TCompactState::Take:
        moves[n++] = cmTake;
        return n;
    case TCompactState::Over:
        return n;
    default:
        break;
    }
    // Clearing the lowest bit on each turn yields the cards in ascending order. With at most 36
    // cards plus a pass, the list never exceeds MaxCompactMoves.
    for (TCardSet cards = PlayableCards(); cards; cards &= cards - 1)
        moves[n++] = static_cast<TCompactMove>(LowestCard(cards));
    if (MayPass())
        moves[n++] = cmPass;
    return n;
}

bool TCompactGame::IsLegal(TCompactMove move) const
{
    TCompactMoves moves;
    const int n = LegalMoves(moves);
    // Builds the whole move list and searches it, so each call costs as much as one LegalMoves
    // call.
    return std::find(moves.begin(), moves.begin() + n, move) != moves.begin() + n;
}

void TCompactGame::Lay(int seat, TCompactMove card)
{
    Hands[seat] &= ~CardBit(static_cast<TCard>(card));
    // TableCount is not checked here; the rules that produced the move keep it within TableLimit.
    Table[TableCount++] = static_cast<TCard>(card);
    TableRanks |= RankBit(static_cast<TCard>(card));
}

// The attacker or thrower adds nothing more: the next seat that may add is
// asked, or, when every seat has passed, the bout goes on to `done`.
void TCompactGame::PassOn(TCompactState done, TCompactState goOn)
{
    Passed[Attacker] = true;
    const TSeatsView seats = Seats();
    // If no further seat may add, Passed is cleared for the next stage and the bout moves to
    // `done`. Otherwise the next thrower takes the Attacker slot.
    const int next = AllPassed(seats) ? -1 : NextThrower(seats, Attacker);
    if (next < 0) {
        Passed = {};
        State = done;
    } else {
        Attacker = static_cast<std::uint8_t>(next);
        State = goOn;
    }
}

void TCompactGame::Play(TCompactMove move)
{
    switch (State) {
    case TCompactState::Attack:
        if (move == cmPass) {
            PassOn(TCompactState::Decide, TCompactState::Attack);
            return;
        }
        Lay(Attacker, move);
        State = TCompactState::Defend;
        // Every new attack card gives every seat a fresh chance to add one.
        Passed = {};
        return;
    case TCompactState::Defend:
        if (move == cmPass) {
            // The allowance depends on the defender's hand size; an allowance of 0 skips throwing
            // in and goes straight to Take.
            ThrowInLeft = static_cast<std::int8_t>(ThrowInAllowance(Count(Defender)));
            State = ThrowInLeft > 0 ? TCompactState::ThrowIn : TCompactState::Take;
            return;
        }
        Lay(Defender, move);
        // After a cover, AttackGoesOn decides whether attackers may add more; if not, the defender
        // chooses between take and discard.
        State = AttackGoesOn(Bout()) ? TCompactState::Attack : TCompactState::Decide;
        return;
    case TCompactState::ThrowIn:
        if (move != cmPass) {
            // A thrown-in card goes over the table straight into the taker's hand.
            const TCardSet card = CardBit(static_cast<TCard>(move));
            Hands[Attacker] &= ~card;
            Hands[Defender] |= card;
            if (--ThrowInLeft <= 0) {
                Passed = {};
                State = TCompactState::Take;
                return;
            }
            // A thrower that still holds cards stays to move. One that has run out falls through
            // to PassOn, just as a pass does.
            if (Count(Attacker) > 0)
                return;
            // A thrower out of cards passes.
        }
        PassOn(TCompactState::Take, TCompactState::ThrowIn);
        return;
    case TCompactState::Decide:
    case TCompactState::Take:
        // In Decide, any move other than cmTake sends the table to the discard pile. In Take,
        // cmTake is the only legal move.
        EndBout(move == cmTake);
        return;
    case TCompactState::Over:
        return;
    }
}

void TCompactGame::EndBout(bool take)
{
    const TCardSet table = TableSet();
    if (take)
        Hands[Defender] |= table;
    else
        Discard |= table;
    TableCount = 0;
    TableRanks = 0;
    // Took tells StartBout whether leadership must skip past the defender who took.
    Took = take;
    StartBout();
}

// The leader of the bout just ended is served first and its defender last,
// each up to the hand size while the deck lasts.
void TCompactGame::Refill()
{
    // Example: with Leader 2 and Defender 0, the order is 2, then 1 (seat 0 is skipped as the
    // defender), then 0. Cards come off the end of Deck, so the trump card at Deck[0] is dealt
    // last.
    std::array<int, 3> order{};
    int seats = 0;
    order[seats++] = Leader;
    for (int step = 1; step < 3; ++step) {
        const int seat = (Leader + step) % 3;
        if (seat != Defender)
            order[seats++] = seat;
    }
    if (Defender < 3 && Defender != Leader)
        order[seats++] = Defender;
    for (int i = 0; i < seats && DeckCount > 0; ++i) {
        TCardSet& hand = Hands[order[i]];
        while (CardsIn(hand) < HandSize && DeckCount > 0)
            hand |= CardBit(Deck[--DeckCount]);
    }
}

void TCompactGame::StartBout()
{
    Refill();
    // After a take, the search for the next leader starts from the taker, so the seat after the
    // taker leads. Otherwise it starts from the old leader.
    if (Took)
        Leader = Defender;
    const TSeatsView seats = Seats();
    const int next = NextPlayer(seats, Leader);
    if (next < 0) {
        // The game is over: if the leader still holds cards it loses, otherwise the game is a
        // draw.
        Loser = Count(Leader) > 0 ? Leader : std::uint8_t{hNone};
        State = TCompactState::Over;
        return;
    }
    Leader = Attacker = static_cast<std::uint8_t>(next);
    const int defender = NextPlayer(seats, Leader);
    if (defender < 0) {
        Defender = hNone;
        Loser = Count(Leader) > 0 ? Leader : std::uint8_t{hNone};
        State = TCompactState::Over;
        return;
    }
    Defender = static_cast<std::uint8_t>(defender);
    State = TCompactState::Attack;
}

bool SamePosition(const TCompactGame& a, const TCompactGame& b)
{
    const auto inOrder = [](const auto& x, int nx, const auto& y, int ny) {
        // Entries past the count are leftovers from earlier play and must not affect the result.
        return nx == ny && std::equal(x.begin(), x.begin() + nx, y.begin());
    };
    if (a.Hands != b.Hands || a.Discard != b.Discard || a.Trump != b.Trump || a.HandSize != b.HandSize ||
        a.State != b.State || !inOrder(a.Deck, a.DeckCount, b.Deck, b.DeckCount) ||
        !inOrder(a.Table, a.TableCount, b.Table, b.TableCount))
        return false;
    if (a.Over())
        return a.Loser == b.Loser;
    // ThrowInLeft only counts during ThrowIn, because in every other state it is stale.
    return a.Leader == b.Leader && a.Attacker == b.Attacker && a.Defender == b.Defender && a.Passed == b.Passed &&
           (a.State != TCompactState::ThrowIn || a.ThrowInLeft == b.ThrowInLeft);
}

void SetTable(TCompactGame& game, const TCard* cards, int count)
{
    game.TableCount = static_cast<std::int8_t>(count);
    game.TableRanks = 0;
    for (int i = 0; i < count; ++i) {
        game.Table[i] = cards[i];
        game.TableRanks |= RankBit(cards[i]);
    }
}

TCompactGame DealtCompactGame(const std::array<TCard, CardCount>& deck, int handSize)
{
    TCompactGame game;
    game.Deck = deck;
    game.DeckCount = CardCount;
    // The bottom card, dealt last, sets the trump suit.
    game.Trump = CardSuit(deck[0]);
    game.HandSize = static_cast<std::int8_t>(handSize);
    // Cards are dealt in turns from the end of the deck; for example, three hands of 6 leave
    // DeckCount at 18.
    for (int round = 0; round < handSize; ++round)
        for (int seat = 0; seat < 3 && game.DeckCount > 0; ++seat)
            game.Hands[seat] |= CardBit(game.Deck[--game.DeckCount]);
    game.Leader = 0;
    // A card's number is suit*9+rank, so this loop tests trumps from the lowest rank up. The first
    // seat holding one leads; if no seat does, Leader stays 0.
    for (int rank = 0; rank < 9; ++rank) {
        const TCard trump = static_cast<TCard>(game.Trump * 9 + rank);
        const auto holder = std::find_if(game.Hands.begin(), game.Hands.end(),
                                         [&](TCardSet hand) { return hand & CardBit(trump); });
        if (holder != game.Hands.end()) {
            game.Leader = static_cast<std::uint8_t>(holder - game.Hands.begin());
            break;
        }
    }
    game.Attacker = game.Leader;
    game.Defender = static_cast<std::uint8_t>((game.Leader + 1) % 3);
    return game;
}

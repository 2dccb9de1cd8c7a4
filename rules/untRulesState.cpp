/*
 * Carries out the rules state's out-of-line steps: listing legal moves, ending a bout, comparing
 * positions, and building fresh or dealt games. A bout ends in three steps that callers can also
 * run one at a time: the table goes to the defender or the discard pile, the hands are refilled,
 * and the next bout opens or the game ends.
 */
#include "rules/untRulesState.h"

#include <algorithm>

// Entry k of a byte's row is the position of its k-th set bit; for example, byte 0b00010110 gives
// 1, 2 and 4, and the rest stay 0.
const std::array<std::array<std::uint8_t, 8>, 256> BitsOfByte = [] {
    std::array<std::array<std::uint8_t, 8>, 256> table{};
    for (int byte = 0; byte < 256; ++byte) {
        int k = 0;
        for (int bit = 0; bit < 8; ++bit)
            if (byte & (1 << bit))
                table[byte][k++] = static_cast<std::uint8_t>(bit);
    }
    return table;
}();

namespace {

// The lowest card of the set, which must not be empty.
TCard LowestCard(TCardSet set)
{
    return static_cast<TCard>(std::countr_zero(set));
}

}  // namespace

TCardSet TRulesState::TableSet() const
{
    // Every place of the table looked at, those past its cards left out:
    // a loop to the count would mispredict its end once a bout. A place
    // past the count may hold anything, hence the mask on the card.
    TCardSet set = 0;
    for (int i = 0; i < TableLimit; ++i)
        set |= (i < TableCount ? TCardSet{1} : 0) << (Table[i] & 63);
    return set;
}

TSeatsView TRulesState::Seats() const
{
    TSeatsView seats;
    for (int seat = 0; seat < SeatCount; ++seat) {
        seats.Counts[seat] = Count(seat);
        seats.Passed[seat] = Passed[seat];
    }
    seats.Attacker = Attacker;
    seats.Defender = Defender;
    return seats;
}

int TRulesState::LegalMoves(TCompactMoves& moves) const
{
    int n = 0;
    switch (State) {
    case TPhase::Decide:
        moves[n++] = cmTake;
        moves[n++] = cmDiscard;
        return n;
    case TPhase::Take:
        moves[n++] = cmTake;
        return n;
    case TPhase::Over:
        return n;
    default:
        break;
    }
    // Clearing the lowest bit on each step lists the cards in ascending number, and the pass comes
    // last.
    for (TCardSet cards = PlayableCards(); cards; cards &= cards - 1)
        moves[n++] = static_cast<TCompactMove>(LowestCard(cards));
    if (MayPass())
        moves[n++] = cmPass;
    return n;
}

// MoveOf reads the seat to move and the phase, so each record is made while the state is still the
// one the moves were listed in.
int TRulesState::LegalMoves(TMoves& moves) const
{
    TCompactMoves compact;
    const int n = LegalMoves(compact);
    for (int i = 0; i < n; ++i)
        moves[i] = MoveOf(compact[i]);
    return n;
}

void TRulesState::EndBout(bool take)
{
    ClearTable(take);
    Refill();
    NextBout();
}

void TRulesState::ClearTable(bool take)
{
    const TCardSet table = TableSet();
    if (take)
        Hands[Defender] |= table;
    else
        Discard |= table;
    TableCount = 0;
    TableRanks = 0;
    // NextBout reads Took to choose the next leader, so ClearTable must run before it.
    Took = take;
}

void TRulesState::NextBout()
{
    // After a take, the search starts from the defender, so the taker is skipped; for example, if
    // defender 1 takes, seat 2 leads when it holds cards.
    if (Took)
        Leader = Defender;
    const int next = NextPlayer(SeatMasks(), Leader);
    // No other seat holds cards, so the game ends; the leader loses if it still holds any, and
    // otherwise it is a draw.
    if (next < 0) {
        Loser = Count(Leader) > 0 ? Leader : std::uint8_t{hNone};
        State = TPhase::Over;
        return;
    }
    Open(next);
}

void TRulesState::Open(int leader)
{
    Leader = Attacker = static_cast<std::uint8_t>(leader);
    const int defender = NextPlayer(SeatMasks(), Leader);
    if (defender < 0) {
        // Only the leader may hold cards; with no cards at all nobody has
        // lost, and it is a draw.
        Defender = hNone;
        Loser = Count(Leader) > 0 ? Leader : std::uint8_t{hNone};
        State = TPhase::Over;
        return;
    }
    Defender = static_cast<std::uint8_t>(defender);
    State = TPhase::Attack;
}

bool SamePosition(const TRulesState& a, const TRulesState& b)
{
    // Only the first n places are compared, since places past the count may hold stale cards.
    const auto inOrder = [](const auto& x, int nx, const auto& y, int ny) {
        return nx == ny && std::equal(x.begin(), x.begin() + nx, y.begin());
    };
    if (a.Hands != b.Hands || a.Discard != b.Discard || a.Trump != b.Trump || a.HandSize != b.HandSize ||
        a.State != b.State || !inOrder(a.Deck, a.DeckCount, b.Deck, b.DeckCount) ||
        !inOrder(a.Table, a.TableCount, b.Table, b.TableCount))
        return false;
    // Once the game is over, only the loser matters; the seats and pass flags are not compared.
    if (a.Over())
        return a.Loser == b.Loser;
    return a.Leader == b.Leader && a.Attacker == b.Attacker && a.Defender == b.Defender && a.Passed == b.Passed &&
           (a.State != TPhase::ThrowIn || a.ThrowInLeft == b.ThrowInLeft);
}

void SetTable(TRulesState& game, const TCard* cards, int count)
{
    game.TableCount = static_cast<std::int8_t>(count);
    game.TableRanks = 0;
    for (int i = 0; i < count; ++i) {
        game.Table[i] = cards[i];
        game.TableRanks |= RankBit(cards[i]);
    }
}

TRulesState NewRulesState(const std::array<TCard, CardCount>& deck, int handSize)
{
    TRulesState game;
    game.Deck = deck;
    game.DeckCount = CardCount;
    game.Trump = CardSuit(deck[0]);
    game.HandSize = static_cast<std::int8_t>(handSize);
    return game;
}

TRulesState DealtRulesState(const std::array<TCard, CardCount>& deck, int handSize)
{
    TRulesState game = NewRulesState(deck, handSize);
    game.Deal(0, hNone, 1);
    int leader = 0;
    // Card numbers are suit times nine plus rank, so this tries the trumps from the lowest rank
    // up; the first hand holding one leads, and seat 0 leads when none does.
    for (int rank = 0; rank < 9; ++rank) {
        const TCard trump = static_cast<TCard>(game.Trump * 9 + rank);
        const auto holder = std::find_if(game.Hands.begin(), game.Hands.end(),
                                         [&](TCardSet hand) { return hand & CardBit(trump); });
        if (holder != game.Hands.end()) {
            leader = static_cast<int>(holder - game.Hands.begin());
            break;
        }
    }
    game.Open(leader);
    return game;
}

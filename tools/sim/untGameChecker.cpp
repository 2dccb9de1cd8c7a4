/*
 * Compares each state the engine shows with the one before it. StateShown records where every card
 * lies in the snapshot Now and checks the holders, sprites, painting order and table layout. It
 * then diffs Now against Last to find the cards of one move, stores them in the shared MovedCards
 * array, and calls the Check function that the pair of states selects. Every check reports a
 * broken rule through Fail, which leaves the reason in Problem; only a state that passes becomes
 * Last. Fields such as FirstBout, BoutTook and GaveUpHolding carry facts from one bout or give-up
 * to the later checks that need them.
 */
#include "tools/sim/untGameChecker.h"

#include <algorithm>

#include "base/untCodePage.h"
#include "game/untGame.h"
#include "game/untHeadlessTable.h"
#include "game/untWindowOps.h"
#include "settings/untOptions.h"

namespace {

// Indexed by holder id, in the same order as the holders array in TakeSnapshot, so messages name
// the holder that was actually read.
constexpr std::array<const char*, 6> HolderNames{"seat 0", "seat 1", "seat 2", "the deck", "the discard pile",
                                                 "the table"};

// Ids past the table, such as the no-holder value, print as "holder N" rather than reading past
// the array.
std::string HolderName(std::uint8_t id)
{
    return id < HolderNames.size() ? HolderNames[id] : "holder " + std::to_string(id);
}

std::string CardName(TCard card)
{
    return CardText(card) + " (" + std::to_string(card) + ")";
}

// Seats are the holder ids at or below hRight, so the deck, discard pile and table never count as
// a seat here.
bool IsSeat(std::uint8_t id)
{
    return id <= hRight;
}

// The rule of which card beats which, with the trump taken from the deck
// itself rather than from the engine's TrumpSuit, so that a wrong trump in
// the engine shows up as an illegal cover.
bool Beats(TCard a, TCard b, std::uint8_t trump)
{
    // Same suit compares ranks. A card of another suit wins only if it is trump, so an off-suit
    // non-trump never beats, and a trump covering a trump falls into the rank comparison.
    if (CardSuit(a) == CardSuit(b))
        return CardRank(a) > CardRank(b);
    return CardSuit(a) == trump;
}

// The rank of the card is among the first n cards.
bool RankAmong(TCard card, const std::array<TCard, CardCount>& cards, std::int32_t n)
{
    // Linear scan of cards[0..n); with n of 0 nothing matches and the result is false.
    for (std::int32_t i = 0; i < n; ++i)
        if (CardRank(cards[i]) == CardRank(card))
            return true;
    return false;
}

// One card of the current move, with the holder id it left and the one it reached.
struct TMoved {
    TCard Card;
    std::uint8_t From, To;
};

}  // namespace

// The short name goes through ToOem and then OemToUtf8 so that suit symbols print as UTF-8.
std::string CardText(TCard card)
{
    return OemToUtf8(ToOem(CardShortName(card)));
}

// An out-of-range seat, such as 255, is treated as seat 2, so the search then begins at seat 0.
std::uint8_t NextSeatWithCards(int seat, const std::array<std::int32_t, 6>& counts)
{
    if (seat < 0 || seat > 2)
        seat = 2;
    // Only the two other seats are tried, never `seat` itself. Example: seat 1 with counts {0, 0,
    // 5} tries seat 2 first and returns 2; with counts {4, 0, 0} it tries 2, then 0, and returns
    // 0.
    for (int step = 1; step < 3; ++step) {
        const int next = (seat + step) % 3;
        if (counts[next] > 0)
            return static_cast<std::uint8_t>(next);
    }
    return NoSeat;
}

namespace {
// The cards of the current move, shared by the checks of one state.
std::array<TMoved, CardCount> MovedCards;
}

// Returns false so that callers can write `return Fail(...)` and stop at the first broken rule.
bool TGameChecker::Fail(std::string text)
{
    Problem = std::move(text);
    return false;
}

bool TGameChecker::StateShown()
{
    const TGameState state = CardGame.State;
    // A new game only resets the per-game counters. No snapshot is taken, since the holders may
    // not be filled yet, and the current Loser is kept as the result of the game before.
    if (state == gsNewGame) {
        // Setup: the holders are new and empty; the shuffle comes next.
        Moves = 0;
        Bouts = 0;
        Shuffled = false;
        LoserBefore = Loser;
        FirstBout = true;
        GaveUpHolding = ThrownIn = 0;
        Last.State = state;
        return true;
    }
    // Counts every state from gsAttack onward in the enum order, and runs even with checks off.
    if (state >= gsAttack)
        ++Moves;
    // A bout is counted on the step from gsNewBout to gsAttack, which is why Last.State is updated
    // even when the checks are skipped.
    if (Last.State == gsNewBout && state == gsAttack)
        ++Bouts;

    if (!Shuffled) {
        // The first state after the set-up: the shuffle has filled the deck.
        Shuffled = true;
        // DeckAtStart is copied only while the deck is full, so its first entry is the bottom card
        // whose suit later checks use as trump.
        if (Deck && Deck->Count == CardCount)
            std::copy(Deck->Cards.begin(), Deck->Cards.end(), DeckAtStart.begin());
        if (!Enabled || CardGame.Aborted) {
            Last.State = state;
            return true;
        }
        // No move check is made here: there is no earlier snapshot to diff against, and the state
        // must be the deal with all cards still in the deck.
        if (!TakeSnapshot() || !CheckPlacesAndOrder())
            return false;
        if (state != gsDealing)
            return Fail("after the shuffle the state is " + GameStateName(state) + ", not the deal");
        if (Now.Counts[hDeck] != CardCount)
            return Fail("after the shuffle the deck holds " + std::to_string(Now.Counts[hDeck]) + " cards");
        // The bottom card, DeckCards[0], fixes the trump. The engine's TrumpSuit and, on a
        // headless table, the shown trump must both agree with it.
        const std::uint8_t trump = CardSuit(Now.DeckCards[0]);
        if (TrumpSuit != trump)
            return Fail("the trump suit is " + std::to_string(TrumpSuit) + " but the bottom card is " +
                        CardName(Now.DeckCards[0]));
        if (const auto* table = dynamic_cast<const THeadlessTable*>(CardTable); table && table->Trump != trump)
            return Fail("the window shows trump suit " + std::to_string(table->Trump) + ", not " +
                        std::to_string(trump));
        // Storing the full deck as Last lets CheckDeal replay the deal card by card from its top.
        Last = Now;
        return true;
    }

    if (!Enabled || CardGame.Aborted) {
        Last.State = state;
        return true;
    }
    // The order matters: CheckMove relies on Now.Where being complete and unique, which
    // TakeSnapshot has just proven.
    if (!TakeSnapshot() || !CheckPlacesAndOrder() || !CheckTable(state) || !CheckMove())
        return false;
    Last = Now;
    return true;
}

bool TGameChecker::TakeSnapshot()
{
    // Holder id i is the index into this array: seats 0 to 2, then the deck, the discard pile and
    // the table.
    const std::array<const TCardHolder*, 6> holders{Gamers[0].get(), Gamers[1].get(), Gamers[2].get(),
                                                    Deck.get(),      Discard.get(),   TableHolder.get()};
    // Every card starts at hNone so that a second sighting can be told apart from the first.
    Now.Where.fill(hNone);
    for (std::uint8_t id = 0; id < holders.size(); ++id) {
        const TCardHolder* holder = holders[id];
        if (!holder)
            return Fail(HolderName(id) + " does not exist during a game");
        // A count outside 0..CardCount fails before any card is read, so the inner loop never
        // leaves holder->Cards.
        const std::int32_t count = holder->Count;
        if (count < 0 || count > CardCount)
            return Fail(HolderName(id) + " holds " + std::to_string(count) + " cards");
        Now.Counts[id] = count;
        for (std::int32_t i = 0; i < count; ++i) {
            const TCard card = holder->Cards[i];
            if (card >= CardCount)
                return Fail(HolderName(id) + " holds the value " + std::to_string(card) + " at position " +
                            std::to_string(i));
            // A card seen in two holders, or twice in one, fails here.
            if (Now.Where[card] != hNone)
                return Fail(CardName(card) + " lies both in " + HolderName(Now.Where[card]) + " and in " +
                            HolderName(id));
            Now.Where[card] = id;
        }
    }
    // With no duplicates and all cards found, the holder counts together add up to CardCount.
    for (int card = 0; card < CardCount; ++card)
        if (Now.Where[card] == hNone)
            return Fail(CardName(static_cast<TCard>(card)) + " lies in no holder");
    // Whole arrays are copied. Only the first Counts[hDeck] and Counts[hTable] entries mean
    // anything; the checks index only those.
    Now.DeckCards = Deck->Cards;
    Now.TableCards = TableHolder->Cards;
    Now.State = CardGame.State;
    Now.Leader = Leader;
    Now.Attacker = Attacker;
    Now.Defender = Defender;
    Now.ThrowInLeft = CardGame.ThrowInLeft;
    return true;
}

bool TGameChecker::CheckPlacesAndOrder()
{
    for (int card = 0; card < CardCount; ++card)
        if (CardSprites[card].Holder != Now.Where[card])
            return Fail(CardName(static_cast<TCard>(card)) + " lies in " + HolderName(Now.Where[card]) +
                        " but its sprite says " + HolderName(CardSprites[card].Holder));
    // A bitmask of cards already seen. The range test runs first, so the shift never reaches past
    // bit CardCount − 1, and any repeated card fails.
    std::uint64_t seen = 0;
    for (const TCard card : DrawOrder) {
        if (card >= CardCount || (seen >> card & 1))
            return Fail("the painting order is not a permutation of the 36 cards (card " + std::to_string(card) +
                        ")");
        seen |= std::uint64_t{1} << card;
    }
    return true;
}

bool TGameChecker::CheckTable(TGameState state)
{
    const std::int32_t n = Now.Counts[hTable];
    const auto& table = Now.TableCards;
    if (n > TableLimit)
        return Fail("the table holds " + std::to_string(n) + " cards");
    // Table layout: even indices hold attack cards and odd indices hold the cover of the card
    // before. Example: [6♠, 8♠, 8♥] passes, because 8♠ beats 6♠ and the rank 8 of 8♥ already lies
    // at index 1.
    const std::uint8_t trump = CardSuit(DeckAtStart[0]);
    for (std::int32_t i = 1; i < n; ++i) {
        if (i % 2 == 1) {
            if (!Beats(table[i], table[i - 1], trump))
                return Fail(CardName(table[i]) + " covers " + CardName(table[i - 1]) + " on the table");
        } else if (!RankAmong(table[i], table, i)) {
            return Fail(CardName(table[i]) + " was added to the table though its rank is not there");
        }
    }
    // Whether the last attack card waits for its cover.
    bool wanted = true;
    // The count's parity tells whether an attack card is uncovered. Between bouts the table is
    // empty; gsAttack needs every card covered; defending, throwing in or taking needs one
    // uncovered card; gsDecide needs a non-empty, fully covered table. Other states are not
    // constrained.
    switch (state) {
    case gsDealing:
    case gsNewBout:
    case gsOver:
        wanted = n == 0;
        break;
    case gsAttack:
        wanted = n % 2 == 0;
        break;
    case gsDefend:
    case gsThrowIn:
    case gsTake:
        wanted = n % 2 == 1;
        break;
    case gsDecide:
        wanted = n % 2 == 0 && n > 0;
        break;
    default:
        break;
    }
    if (!wanted)
        return Fail(GameStateName(state) + " with " + std::to_string(n) + " cards on the table");
    return true;
}

bool TGameChecker::CheckMove()
{
    int moved = 0;
    // Only the first `moved` entries of MovedCards are filled for this state; later entries keep
    // older moves and must not be read.
    for (int card = 0; card < CardCount; ++card)
        if (Now.Where[card] != Last.Where[card])
            MovedCards[moved++] = {static_cast<TCard>(card), Last.Where[card], Now.Where[card]};

    const TGameState from = Last.State;
    const TGameState to = Now.State;
    // Each allowed pair of states has its own check, and any pair not listed fails below. After
    // gsOver the engine may show gsOver again, but only if nothing moves.
    if (from == gsDealing && to == gsNewBout)
        return CheckDeal(moved);
    if ((from == gsDecide || from == gsTake) && to == gsDealing)
        return CheckBoutEnd(moved);
    if (from == gsAttack && to == gsDefend)
        return CheckAttack(moved);
    if (from == gsDefend && (to == gsAttack || to == gsDecide))
        return CheckDefence(moved);
    if (from == gsDefend && (to == gsThrowIn || to == gsTake))
        return CheckGiveUp(moved);
    if (from == gsAttack && (to == gsAttack || to == gsDecide))
        return CheckPass(moved);
    if (from == gsThrowIn && (to == gsThrowIn || to == gsTake))
        return CheckThrowIn(moved);
    if (from == gsNewBout && to == gsAttack)
        return CheckBoutStart(moved);
    if (from == gsNewBout && to == gsOver)
        return CheckGameOver(moved);
    if (from == gsOver && to == gsOver) {
        if (moved != 0)
            return Fail("cards moved after the end of the game");
        return true;
    }
    return Fail("the state went from " + GameStateName(from) + " to " + GameStateName(to));
}

bool TGameChecker::CheckDeal(int moved)
{
    // The deal the rules ask for: from the top of the deck, the leader first
    // and the defender last, in portions, each hand up to mGamerCard.
    const bool opening = Bouts == 0 && FirstBout;
    if (opening) {
        // The opening leader is the seat after the previous loser, wrapping 2 to 0, or seat 0 when
        // there was none. Example: a loser of 1 gives 2, and a loser of 2 gives 0.
        const int leader = LoserBefore == NoSeat || LoserBefore + 1 > 2 ? 0 : LoserBefore + 1;
        if (Last.Leader != leader)
            return Fail("the opening deal starts at seat " + std::to_string(Last.Leader) + ", not at seat " +
                        std::to_string(leader));
    }
    // Deal order: the leader, then the other seats clockwise except the defender, who comes last.
    // Example: leader 1 and defender 2 give {1, 0, 2}.
    std::array<int, 3> order{};
    int seats = 0;
    const int first = Last.Leader == NoSeat ? 0 : Last.Leader;
    order[seats++] = first;
    for (int step = 1; step < 3; ++step) {
        const int seat = (first + step) % 3;
        if (seat != Last.Defender)
            order[seats++] = seat;
    }
    if (Last.Defender != NoSeat && Last.Defender != first)
        order[seats++] = Last.Defender;
    // The opening deal hands out ZaRazStart cards per turn; later deals refill a hand up to
    // mGamerCard in one turn. The max keeps the portion at least 1, so the loop always moves
    // forward.
    const int portion = std::max(1, opening ? ZaRazStart : mGamerCard);

    std::array<std::int32_t, 3> counts{Last.Counts[0], Last.Counts[1], Last.Counts[2]};
    std::int32_t top = Last.Counts[hDeck];
    int dealt = 0;
    // Cards are taken from the end of DeckCards, the top of the deck. Seats that are already full
    // are passed over, and dealing stops when the deck is empty or all three hands hold
    // mGamerCard. Example: with a portion of 2 and hands of 6, three empty seats take two cards
    // each for three rounds.
    for (int next = 0; top > 0; next = (next + 1) % seats) {
        if (std::all_of(counts.begin(), counts.end(), [](std::int32_t c) { return c >= mGamerCard; }))
            break;
        const int seat = order[next];
        for (int l = 1; l <= portion && counts[seat] < mGamerCard && top > 0; ++l) {
            const TCard card = Last.DeckCards[--top];
            if (Now.Where[card] != seat)
                return Fail("the deal gave " + CardName(card) + " to " + HolderName(Now.Where[card]) + ", not to " +
                            HolderName(static_cast<std::uint8_t>(seat)));
            ++counts[seat];
            ++dealt;
        }
    }
    // Equal counts mean the deal moved no card besides those just replayed, and left exactly `top`
    // cards in the deck.
    if (moved != dealt || Now.Counts[hDeck] != top)
        return Fail("the deal moved " + std::to_string(moved) + " cards where " + std::to_string(dealt) +
                    " were due");
    return true;
}

bool TGameChecker::CheckBoutEnd(int moved)
{
    const std::int32_t n = Last.Counts[hTable];
    if (moved != n || Now.Counts[hTable] != 0)
        return Fail("the end of the bout moved " + std::to_string(moved) + " of the " + std::to_string(n) +
                    " cards of the table");
    // The first card's destination decides whether the defender took. Every other card must follow
    // it, so the table never splits between the defender and the discard pile.
    const bool took = n > 0 && MovedCards[0].To == Last.Defender;
    for (int i = 0; i < moved; ++i) {
        const TMoved& m = MovedCards[i];
        if (m.From != hTable || m.To != (took ? Last.Defender : std::uint8_t{hDiscard}))
            return Fail("at the end of the bout " + CardName(m.Card) + " went from " + HolderName(m.From) +
                        " to " + HolderName(m.To) + "; defender " + std::to_string(Last.Defender));
    }
    // A bout that reached gsTake must end with the defender holding the table. The engine's Took
    // flag must then match what actually happened.
    if (!took && Last.State == gsTake)
        return Fail("the defender who gave up did not take the table");
    if (Took != took)
        return Fail("Took says " + std::to_string(Took) + " after the table went to " +
                    (took ? std::string("the defender") : std::string("the discard pile")));
    // Kept for CheckBoutStart, which chooses the next leader from these values.
    BoutLeader = Last.Leader;
    BoutDefender = Last.Defender;
    BoutTook = took;
    return true;
}

bool TGameChecker::CheckAttack(int moved)
{
    if (moved != 1)
        return Fail("an attack moved " + std::to_string(moved) + " cards");
    const TMoved& m = MovedCards[0];
    // The new card must be appended: it has to sit at the index equal to the table size before the
    // move.
    const std::int32_t position = Last.Counts[hTable];
    if (m.From != Last.Attacker || m.To != hTable || Now.TableCards[position] != m.Card)
        return Fail("the attack of seat " + std::to_string(Last.Attacker) + " moved " + CardName(m.Card) +
                    " from " + HolderName(m.From) + " to " + HolderName(m.To));
    if (Last.Attacker == Last.Defender || !IsSeat(Last.Attacker))
        return Fail("seat " + std::to_string(Last.Attacker) + " attacks while seat " +
                    std::to_string(Last.Defender) + " defends");
    // Only the opening card of a bout may have any rank; every later attack must match a rank
    // already on the table.
    if (position > 0 && !RankAmong(m.Card, Last.TableCards, position))
        return Fail(CardName(m.Card) + " was added though its rank is not on the table");
    if (Last.Counts[Last.Defender] < 1)
        return Fail("seat " + std::to_string(Last.Defender) + " is attacked without cards");
    if (Now.Attacker != Last.Attacker || Now.Defender != Last.Defender)
        return Fail("an attack changed the attacker or the defender");
    return true;
}

bool TGameChecker::CheckDefence(int moved)
{
    if (moved != 1)
        return Fail("a defence moved " + std::to_string(moved) + " cards");
    const TMoved& m = MovedCards[0];
    const std::int32_t position = Last.Counts[hTable];
    // An odd position means the card covers the attack card just before it.
    if (m.From != Last.Defender || m.To != hTable || Now.TableCards[position] != m.Card || position % 2 != 1)
        return Fail("the defence of seat " + std::to_string(Last.Defender) + " moved " + CardName(m.Card) +
                    " from " + HolderName(m.From) + " to " + HolderName(m.To));
    if (!Beats(m.Card, Last.TableCards[position - 1], CardSuit(DeckAtStart[0])))
        return Fail(CardName(m.Card) + " does not beat " + CardName(Last.TableCards[position - 1]));
    // Play goes on only while the table has room and the defender still holds a card; otherwise
    // the next state must be gsDecide.
    const bool goOn = Now.Counts[hTable] < TableLimit && Now.Counts[Last.Defender] > 0;
    if ((Now.State == gsAttack) != goOn)
        return Fail("after a cover with " + std::to_string(Now.Counts[hTable]) + " cards on the table and " +
                    std::to_string(Now.Counts[Last.Defender]) + " in the defender's hand the state is " +
                    GameStateName(Now.State));
    if (Now.Attacker != Last.Attacker)
        return Fail("a cover changed the attacker");
    return true;
}

bool TGameChecker::CheckGiveUp(int moved)
{
    if (moved != 0)
        return Fail("giving up moved cards");
    const std::int32_t holding = Now.Counts[Last.Defender];
    // A defender who gives up with k cards may take k − 1 throw-ins. Example: 3 cards allow 2 and
    // the state must be gsThrowIn; 1 card allows 0 and the state must be gsTake.
    if (Now.ThrowInLeft != holding - 1 || (Now.State == gsThrowIn) != (Now.ThrowInLeft > 0))
        return Fail("a defender giving up with " + std::to_string(holding) + " cards allows " +
                    std::to_string(Now.ThrowInLeft) + " throw-ins in " + GameStateName(Now.State));
    // Kept for CheckThrowIn, which limits later throw-ins against this count.
    GaveUpHolding = holding;
    ThrownIn = 0;
    return true;
}

bool TGameChecker::CheckPass(int moved)
{
    if (moved != 0)
        return Fail("a pass moved cards");
    if (Last.Counts[hTable] == 0)
        return Fail("seat " + std::to_string(Last.Attacker) + " passed on an empty table");
    // When the turn passes to another attacker, that seat must differ from the one that passed and
    // from the defender, and must hold cards. A move to gsDecide is not checked further.
    if (Now.State == gsAttack) {
        const std::uint8_t next = Now.Attacker;
        if (next == Last.Attacker || next == Now.Defender || !IsSeat(next) || Now.Counts[next] == 0)
            return Fail("after seat " + std::to_string(Last.Attacker) + " passed, seat " + std::to_string(next) +
                        " attacks");
    }
    return true;
}

bool TGameChecker::CheckThrowIn(int moved)
{
    // Nothing moved: the thrower stopped. If throwing in goes on, the next thrower obeys the same
    // seat rules as after a pass.
    if (moved == 0) {
        if (Now.State == gsThrowIn) {
            const std::uint8_t next = Now.Attacker;
            if (next == Last.Attacker || next == Now.Defender || !IsSeat(next) || Now.Counts[next] == 0)
                return Fail("after seat " + std::to_string(Last.Attacker) + " stopped throwing in, seat " +
                            std::to_string(next) + " throws in");
        }
        return true;
    }
    if (moved != 1)
        return Fail("a throw-in moved " + std::to_string(moved) + " cards");
    const TMoved& m = MovedCards[0];
    // The card passes over the table into the defender's hand.
    if (m.From != Last.Attacker || m.From == Last.Defender || m.To != Last.Defender)
        return Fail("the throw-in of seat " + std::to_string(Last.Attacker) + " moved " + CardName(m.Card) +
                    " from " + HolderName(m.From) + " to " + HolderName(m.To) + "; defender " +
                    std::to_string(Last.Defender));
    // Thrown-in cards skip the table, so only the ranks already on the table count.
    if (!RankAmong(m.Card, Last.TableCards, Last.Counts[hTable]))
        return Fail(CardName(m.Card) + " was thrown in though its rank is not on the table");
    // Example: a defender who gave up holding 3 may receive 2 cards; a third throw-in fails here.
    ++ThrownIn;
    if (ThrownIn > GaveUpHolding - 1)
        return Fail(std::to_string(ThrownIn) + " cards thrown in to a defender who gave up holding " +
                    std::to_string(GaveUpHolding));
    // The engine's own counter must drop by exactly one per throw-in, and the state must switch to
    // gsTake when it reaches zero.
    if (Now.ThrowInLeft != Last.ThrowInLeft - 1)
        return Fail("a throw-in left ThrowInLeft at " + std::to_string(Now.ThrowInLeft) + " from " +
                    std::to_string(Last.ThrowInLeft));
    if (Now.ThrowInLeft <= 0 && Now.State != gsTake)
        return Fail("no more throw-ins are allowed but the state is " + GameStateName(Now.State));
    return true;
}

bool TGameChecker::CheckBoutStart(int moved)
{
    if (moved != 0)
        return Fail("opening the bout moved cards");
    // A set Loser means the game is decided, so no bout may open.
    if (Loser != NoSeat)
        return Fail("a bout opens while Loser is " + std::to_string(Loser));
    // After the first bout, the next seat with cards leads, counting from the defender if it took
    // and from the old leader otherwise. Example: leader 0 and defender 1, who took, give seat 2
    // if it holds cards.
    std::uint8_t leader = NoSeat;
    if (!FirstBout) {
        leader = NextSeatWithCards(BoutTook ? BoutDefender : BoutLeader, Now.Counts);
    } else if (LoserBefore != NoSeat) {
        leader = NextSeatWithCards(LoserBefore, Now.Counts);
    } else {
        // The lowest trump in a hand leads; with none in any hand the leader
        // is drawn at random, and any seat will do.
        const std::uint8_t trump = CardSuit(DeckAtStart[0]);
        // Card ids trump*9 + rank are tried from rank 0 upward, so the first seat found holding
        // one of them leads.
        for (int rank = 0; rank < 9 && leader == NoSeat; ++rank) {
            const std::uint8_t where = Now.Where[trump * 9 + rank];
            if (IsSeat(where))
                leader = where;
        }
        if (leader == NoSeat)
            leader = Now.Leader;
    }
    // Cleared before the comparison, so a failed bout start also ends the first-bout rules.
    FirstBout = false;
    if (Now.Leader != leader || Now.Attacker != leader)
        return Fail("seat " + std::to_string(Now.Attacker) + " opens the bout (leader " +
                    std::to_string(Now.Leader) + "), not seat " + std::to_string(leader));
    // The defender must be the next seat with cards after the leader, and the leader itself must
    // hold cards.
    const std::uint8_t defender = NextSeatWithCards(leader, Now.Counts);
    if (Now.Defender != defender || Now.Counts[leader] == 0)
        return Fail("seat " + std::to_string(Now.Defender) + " defends against seat " + std::to_string(leader) +
                    ", not seat " + std::to_string(defender));
    return true;
}

bool TGameChecker::CheckGameOver(int moved)
{
    if (moved != 0)
        return Fail("ending the game moved cards");
    // `holder` ends as the last seat holding cards, or NoSeat when no seat holds any.
    int holding = 0;
    std::uint8_t holder = NoSeat;
    for (std::uint8_t seat = 0; seat < 3; ++seat) {
        if (Now.Counts[seat] > 0) {
            ++holding;
            holder = seat;
        }
    }
    if (holding > 1)
        return Fail("the game ended while " + std::to_string(holding) + " seats hold cards");
    // Loser must name the one seat still holding cards, or be NoSeat when every hand is empty.
    if (Loser != holder)
        return Fail("the game ended with Loser " + std::to_string(Loser) + " while " +
                    (holder == NoSeat ? std::string("no seat") : "seat " + std::to_string(holder)) +
                    " holds cards");
    // The deck must be empty at the end, unless mGamerCard is 0 or less.
    if (Now.Counts[hDeck] > 0 && mGamerCard > 0)
        return Fail("the game ended with " + std::to_string(Now.Counts[hDeck]) + " cards in the deck");
    return true;
}

/*
 * Checks the engine's game against the compact rules model, one shown state at a time. MoveMade
 * keeps the first decision made after a shown state. StateShown then replays that decision on the
 * last shown TRulesState (Last), compares the result with the table's position, and checks the
 * engine's legal moves and a deal from the view of the seat to move. Last and Decision carry over
 * between calls; an aborted or stopped game clears them. Any failure sets Problem and returns
 * false.
 */
#include "support/sim/untCompactCheck.h"

#include "support/sim/untGameChecker.h"

namespace {

std::string SetText(TCardSet set)
{
    std::string text = "{";
    for (; set; set &= set - 1) {
        // A space goes before every card but the first; an empty set gives "{}".
        if (text.size() > 1)
            text += ' ';
        text += CardText(static_cast<TCard>(std::countr_zero(set)));
    }
    return text + "}";
}

std::string CompactMoveText(TCompactMove move)
{
    if (move == cmPass)
        return "pass";
    if (move == cmTake)
        return "take";
    if (move == cmDiscard)
        return "discard";
    // Anything other than the three codes is a card number.
    return CardText(static_cast<TCard>(move));
}

}  // namespace

std::string DescribeCompact(const TRulesState& game)
{
    // The names follow the order of the state's values.
    static constexpr const char* StateNames[] = {"attack", "defend", "throwin", "decide", "take", "over"};
    std::string text = StateNames[static_cast<int>(game.State)];
    for (int seat = 0; seat < SeatCount; ++seat)
        text += " hand" + std::to_string(seat) + (game.Passed[seat] ? "(passed)" : "") + "=" + SetText(game.Hands[seat]);
    text += " table=";
    for (int i = 0; i < game.TableCount; ++i)
        text += CardText(game.Table[i]);
    text += " deck=" + std::to_string(game.DeckCount) + " leader=" + std::to_string(game.Leader) +
            " attacker=" + std::to_string(game.Attacker) + " defender=" + std::to_string(game.Defender) +
            " throwinleft=" + std::to_string(game.ThrowInLeft) + " loser=" + std::to_string(game.Loser);
    return text;
}

bool TCompactCheck::Fail(std::string text)
{
    Problem = "compact game: " + std::move(text);
    return false;
}

void TCompactCheck::MoveMade(const TMove& move)
{
    // Only the first move after a shown state counts, until StateShown clears Decision; a refill
    // sets nothing, so it never blocks the decision that follows it.
    if (Decision)
        return;
    switch (move.Kind) {
    case TMoveKind::Lead:
    case TMoveKind::Cover:
    case TMoveKind::ThrowIn:
        Decision = static_cast<TCompactMove>(move.Card);
        break;
    case TMoveKind::Pass:
    case TMoveKind::GiveUp:
        // Passing and giving up both map to cmPass in the compact game.
        Decision = cmPass;
        break;
    case TMoveKind::Take:
        Decision = cmTake;
        break;
    case TMoveKind::Discard:
        Decision = cmDiscard;
        break;
    case TMoveKind::Refill:  // the deal that follows a bout, or opens a game
        break;
    }
}

bool TCompactCheck::StateShown()
{
    const TGameState state = CardGame.State;
    // Dropping both keeps the next game from replaying a stale decision on an old state.
    if (CardGame.Aborted || !GameRunning) {
        Last.reset();
        Decision.reset();
        return true;
    }
    const bool inBout = state >= gsAttack && state <= gsTake;
    if (!inBout && state != gsOver)
        return true;  // dealing, or opening a bout: the decision's effect is not complete
    // Last was cleared when the end was first checked, so a repeat of it passes unchecked.
    if (state == gsOver && !Last)
        return true;  // the end of the game, shown once more
    TRulesState now = TablePosition();
    // Once an attack card is laid or every seat has passed, the engine
    // shows the new state first and forgets who passed just after: in
    // these states nobody has passed.
    if (state == gsDefend || state == gsDecide || state == gsTake)
        now.Passed = {};
    // With no Last (the first state checked in a game) there is nothing to replay; this state
    // becomes the base.
    if (Last && Decision) {
        TRulesState played = *Last;
        if (!played.IsLegal(*Decision))
            return Fail("the engine's " + CompactMoveText(*Decision) + " is not a legal move in " +
                        DescribeCompact(played));
        played.Play(*Decision);
        if (!SamePosition(played, now))
            return Fail("after " + CompactMoveText(*Decision) + " in " + DescribeCompact(*Last) +
                        "\n  the compact game has " + DescribeCompact(played) + "\n  the engine has " +
                        DescribeCompact(now));
    }
    // Decision is cleared even when nothing was replayed, so a move made before the first checked
    // state is never applied to a later one.
    Decision.reset();
    if (state == gsOver) {
        Last.reset();
        return true;
    }
    Last = now;
    if (!CheckLegalMoves(now))
        return false;
    // In gsTake only the legal moves are checked; elsewhere a deal from the view of the seat to
    // move is checked as well.
    return state == gsTake || CheckDeal(SeenBy(now.ToMove()), now);
}

bool TCompactCheck::CheckLegalMoves(const TRulesState& game)
{
    const int seat = game.ToMove();
    const TGameState state = CardGame.State;
    const auto allowed = [&](int position) { return MayPlay(state, seat, position); };
    if (state == gsDecide || state == gsTake) {
        // In gsDecide both take and discard must be legal; in gsTake take must be legal and
        // discard must not.
        const bool both = game.IsLegal(cmTake) && (game.IsLegal(cmDiscard) == (state == gsDecide));
        return both ? true : Fail("the covered table's choices differ in " + DescribeCompact(game));
    }
    const TGamer& hand = *Gamers[seat];
    // Position -1 stands for passing (cmPass); the others are the cards of the engine's hand in
    // their order.
    for (int p = -1; p < hand.Count; ++p) {
        const TCompactMove move = p < 0 ? cmPass : static_cast<TCompactMove>(hand.Cards[p]);
        if (allowed(p) != game.IsLegal(move))
            return Fail("the engine " + std::string(allowed(p) ? "allows " : "refuses ") + CompactMoveText(move) +
                        " to seat " + std::to_string(seat) + ", the compact game does not, in " +
                        DescribeCompact(game));
    }
    return true;
}

bool TCompactCheck::CheckDeal(const TSeenGame& seen, const TRulesState& truth)
{
    // One random deal that fits what the seat has seen.
    const TRulesState dealt = TDealer(seen).Deal(Random);
    const int seat = seen.Seat;
    TCardSet all = dealt.TableSet() | dealt.Discard;
    int total = CardsIn(all);
    TCardSet deck = 0;
    for (int i = 0; i < dealt.DeckCount; ++i)
        deck |= CardBit(dealt.Deck[i]);
    all |= deck;
    total += dealt.DeckCount;
    for (const TCardSet hand : dealt.Hands) {
        all |= hand;
        total += CardsIn(hand);
    }
    // Every card exactly once: a card dealt to two places leaves the union short or the total one
    // above CardCount.
    if (all != WholeDeck || total != CardCount)
        return Fail("a deal for seat " + std::to_string(seat) + " does not hold every card once: " +
                    DescribeCompact(dealt));
    // What the seat sees must match the truth exactly: its own hand, the table, the discard pile
    // and the deck's size.
    if (dealt.Hands[seat] != truth.Hands[seat] || dealt.TableSet() != truth.TableSet() ||
        dealt.Discard != truth.Discard || dealt.DeckCount != truth.DeckCount)
        return Fail("a deal for seat " + std::to_string(seat) + " moved an open card: " + DescribeCompact(dealt));
    for (int other = 0; other < SeatCount; ++other)
        if (dealt.Count(other) != truth.Count(other))
            return Fail("a deal for seat " + std::to_string(seat) + " gave seat " + std::to_string(other) + " " +
                        std::to_string(dealt.Count(other)) + " cards, it holds " +
                        std::to_string(truth.Count(other)));

    // Every known card lies where it is known to be, unless guesses have
    // named more cards for its holder than the holder has.
    // By holder id up to the deck, which comes right after the seats.
    std::array<int, hDeck + 1> knownAt{}, room{};
    // room is how many hidden cards each holder has; the seat's own hand has none hidden, since
    // the seat sees it.
    for (int other = 0; other < SeatCount; ++other)
        room[other] = other == seat ? 0 : truth.Count(other);
    room[hDeck] = truth.DeckCount;
    for (int c = 0; c < CardCount; ++c) {
        const std::uint8_t where = KnownPlace(seen, static_cast<TCard>(c));
        if (where <= hDeck && where != seat)
            ++knownAt[where];
    }
    for (int c = 0; c < CardCount; ++c) {
        const auto card = static_cast<TCard>(c);
        const std::uint8_t where = KnownPlace(seen, card);
        // A holder with more known cards than room cannot hold them all: with four cards known for
        // a seat of three, none of the four is required where named.
        if (where > hDeck || where == seat || knownAt[where] > room[where])
            continue;
        // The deck's cards come from the set built from dealt.Deck above.
        const bool there = ((where == hDeck ? deck : dealt.Hands[where]) & CardBit(card)) != 0;
        if (!there)
            return Fail("a deal for seat " + std::to_string(seat) + " moved " + CardText(card) +
                        ", known to lie at " + std::to_string(where) + ": " + DescribeCompact(dealt));
    }
    return true;
}

// The four decisions of a computer player: attack, take or discard, defence
// and throw-in. Each scores every card of the acting hand from the measures
// of untAI, writes one line per card to the debug log and picks the best
// score, equal scores keeping the larger position (the lower card in the
// computer players' hand order).
//
// The simulator runs these many thousands of times a second: scores live in
// a fixed array on the stack, and the log helpers compose nothing when the
// table discards the log.
#include "ai/untAI.h"

#include "base/untWindowOps.h"

namespace {

bool DeckNotEmpty() { return HolderCounts[hDeck] > 0; }

// The computer players' play tells a table where all three seats hold cards
// from one with two players left (AttackWeights' rows, the attack threshold
// of the seat after the leader): it is written for three seats.
static_assert(SeatCount == 3, "the computer players' decisions are those of three seats");

bool AllThreeHoldCards()
{
    return HolderCounts[hHuman] > 0 && HolderCounts[hLeft] > 0 && HolderCounts[hRight] > 0;
}

// Integer average of the strengths of the first `count` cards; 0 for none.
std::int32_t AverageStrength(const TCard* cards, std::int32_t count)
{
    if (count <= 0)
        return 0;
    const TLiveCards live = LiveCards();
    std::int32_t sum = 0;
    for (std::int32_t i = 0; i < count; ++i)
        sum += CardStrengthAmong(cards[i], live);
    return sum / count;
}

// Average strength of the cards that may still come out of the deck: every
// card unknown or known to lie in the deck, except the own ones.
std::int32_t AverageStrengthToCome()
{
    const TLiveCards live = LiveCards();
    std::int32_t sum = 0, count = 0;
    for (int x = 0; x < CardCount; ++x) {
        const std::uint8_t where = CardKnowledge[x];
        // The live set already leaves the own hand out.
        if ((where != Unknown && where != hDeck) || !((live.Set >> x) & 1))
            continue;
        sum += CardStrengthAmong(static_cast<TCard>(x), live);
        ++count;
    }
    return count > 0 ? sum / count : 0;
}

// What the cards still to come are taken to be worth once the deck is empty:
// nothing more comes, and a table is taken only when it is clearly strong.
constexpr std::int32_t EmptyDeckPackValue = 60;

}  // namespace

std::int32_t AttackThreshold(int defender)
{
    std::int32_t threshold = DeckNotEmpty() ? 75 : 50;
    // The seat after the attacker is the one the bout's leader attacks; a
    // computer leader adds only good cards, leaving the rest for the third seat.
    if (AllThreeHoldCards() && ((ActingSeat == hLeft && defender == hRight) ||
                                (ActingSeat == hRight && defender == hHuman)))
        threshold += 10;
    return threshold;
}

std::int32_t ChooseAttack(bool first, int defender)
{
    const bool deckNotEmpty = DeckNotEmpty();
    const std::int32_t threshold = AttackThreshold(defender);

    // With one card left every attack is played like a first card: there is
    // nothing to keep back.
    if (ActingHandCount == 1)
        first = true;

    std::size_t row = first ? 0 : 1;
    if (!AllThreeHoldCards()) {
        // Two players left: every unseen card is the opponent's.
        AssignUnknownCards();
        row = OthersCardCount() > ActingHandCount ? 2 : 3;
    }
    const auto& w = AttackWeights[row];

    DebugHeader(" заходит.");

    TScores scores;
    const bool log = CardTable->DebugWanted();
    const TLiveCards live = LiveCards();  // no move happens while the hand is scored
    const TLiveCards mayHold = DefenderMayHold(static_cast<std::uint8_t>(defender));
    for (std::int32_t i = 0; i < ActingHandCount; ++i) {
        const TCard c = ActingHand[i];
        if (!CanAttack(BoutView, c)) {
            scores[i] = 0;
            if (log)
                DebugCardLine(c, {}, 0);
            continue;
        }
        const std::int32_t def = 100 - CardStrengthAmong(c, live);
        const std::int32_t att = AttackChanceAmong(c, mayHold);
        const std::int32_t par = PairValue(c, deckNotEmpty);
        scores[i] = (w[0] * def + w[1] * att + w[2] * par) / 100 + 1;
        if (log)
            DebugCardLine(c, {{"!Def=", def}, {" Att=", att}, {" Par=", par}}, scores[i]);
    }

    const std::int32_t r = BestPosition(scores, ActingHandCount);
    if (r < 0 || scores[r] == 0 || (!first && scores[r] < threshold))
        return -1;
    return r;
}

bool ChooseTakeOrDiscard()
{
    const bool deckNotEmpty = DeckNotEmpty();
    // Taking with one card left and nothing more to come only delays the end.
    if (!deckNotEmpty && ActingHandCount == 1)
        return false;

    const std::int32_t my = AverageStrength(ActingHand.data(), ActingHandCount);
    const std::int32_t ns = AverageStrength(TableCards.data(), TableCount);
    const std::int32_t pack = deckNotEmpty ? AverageStrengthToCome() : EmptyDeckPackValue;

    bool take;
    if (deckNotEmpty) {
        take = ns > my && ns > pack;
    } else {
        // Only worth it when the others would still hold more cards than this
        // player after it has taken the table.
        take = ActingHandCount > 0 && ns > my && ns > EmptyDeckPackValue &&
               OthersCardCount() - HolderCounts[ActingSeat] > TableCount;
    }

    DebugValuesBlock({{"my=", my}, {" ns=", ns}, {" pack=", pack}, {" >> TAKE=", take ? 1 : 0}});
    return take;
}

std::int32_t ChooseDefence()
{
    if (ChooseTakeOrDiscard())
        return -1;

    DebugHeader(" бъется.");

    TScores scores;
    const bool log = CardTable->DebugWanted();
    const TLiveCards live = LiveCards();  // no move happens while the hand is scored
    for (std::int32_t i = 0; i < ActingHandCount; ++i) {
        const TCard c = ActingHand[i];
        if (!CanDefend(BoutView, c)) {
            scores[i] = -1;
            if (log)
                DebugCardLine(c, {}, -1);
            continue;
        }
        const std::int32_t def = 100 - CardStrengthAmong(c, live);
        const std::int32_t podk = 100 - ThrowInRisk(c);
        scores[i] = (DefenceWeights[0] * def + DefenceWeights[1] * podk) / 100 + 1;
        if (log)
            DebugCardLine(c, {{"!Def=", def}, {" !Podk=", podk}}, scores[i]);
    }

    // No threshold: a defender that can beat and does not want the table beats.
    const std::int32_t r = BestPosition(scores, ActingHandCount);
    if (r < 0 || scores[r] == -1)
        return -1;
    return r;
}

std::int32_t ChooseThrowIn()
{
    DebugHeader(" подкидывает.");

    TScores scores;
    const bool log = CardTable->DebugWanted();
    const TLiveCards live = LiveCards();  // no move happens while the hand is scored
    for (std::int32_t i = 0; i < ActingHandCount; ++i) {
        const TCard c = ActingHand[i];
        if (!CanThrowIn(BoutView, c)) {
            scores[i] = NotThrowable;
            if (log)
                DebugCardLine(c, {}, NotThrowable);
            continue;
        }
        scores[i] = CardStrengthAmong(c, live) + 1;
        if (log)
            DebugCardLine(c, {{"Def=", scores[i]}}, scores[i]);
    }

    // Every card thrown in strengthens the defender: give away only a weak
    // one, unless it is the last card, which is worth nothing kept back.
    const std::int32_t r = BestPosition(scores, ActingHandCount, TBetter::Lower);
    if (r < 0 || scores[r] == NotThrowable || (ActingHandCount > 1 && scores[r] > ThrowInLimit))
        return -1;
    return r;
}

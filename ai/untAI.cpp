#include "ai/untAI.h"

#include <cassert>
#include <charconv>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "base/untWindowOps.h"

std::array<std::int32_t, HolderCount> HolderCounts{};
std::array<TCard, CardCount> TableCards{};
std::int32_t TableCount = 0;
std::uint8_t ActingSeat = 1;
std::array<TCard, CardCount> ActingHand{};
std::int32_t ActingHandCount = 0;
TBoutView BoutView;

void ResetComputerView()
{
    HolderCounts = {};
    TableCards = {};
    TableCount = 0;
    ActingSeat = 1;
    ActingHand = {};
    ActingHandCount = 0;
    BoutView = {};
}

namespace {

// The acting hand as one bit per card, so that the loops over all 36 cards
// test membership in one step instead of searching the hand each time.
std::uint64_t ActingHandMask()
{
    std::uint64_t mask = 0;
    for (std::int32_t i = 0; i < ActingHandCount; ++i)
        mask |= std::uint64_t{1} << ActingHand[i];
    return mask;
}

bool InMask(std::uint64_t mask, int card) { return (mask >> card) & 1; }

constexpr std::uint64_t AllCards = (std::uint64_t{1} << CardCount) - 1;

// The cards whose knowledge entry is `where`, as one bit per card. The
// measures ask for these sets on every card of every decision, so the 36
// entries are compared sixteen at a time where the processor allows.
std::uint64_t KnowledgeMask(std::uint8_t where)
{
    std::uint64_t mask = 0;
    int x = 0;
#if defined(__SSE2__)
    const __m128i wanted = _mm_set1_epi8(static_cast<char>(where));
    for (; x + 16 <= CardCount; x += 16) {
        const __m128i entries = _mm_loadu_si128(reinterpret_cast<const __m128i*>(CardKnowledge.data() + x));
        mask |= std::uint64_t{static_cast<std::uint16_t>(_mm_movemask_epi8(_mm_cmpeq_epi8(entries, wanted)))} << x;
    }
#endif
    for (; x < CardCount; ++x)
        mask |= std::uint64_t{CardKnowledge[x] == where} << x;
    return mask;
}

// Counts the cards of a set; written out so that it stays inline on
// processors without a population-count instruction.
int CountCards(std::uint64_t set)
{
    set -= (set >> 1) & 0x5555555555555555ULL;
    set = (set & 0x3333333333333333ULL) + ((set >> 2) & 0x3333333333333333ULL);
    set = (set + (set >> 4)) & 0x0F0F0F0F0F0F0F0FULL;
    return static_cast<int>((set * 0x0101010101010101ULL) >> 56);
}

// For every trump suit and card: the cards it beats and the cards that beat
// it. The measures count over these sets instead of asking CardBeats for
// every pair, which is what makes whole games cheap enough to simulate by
// the thousand.
struct TBeatTable {
    std::array<std::uint64_t, CardCount> Beats{};
    std::array<std::uint64_t, CardCount> BeatenBy{};
};

std::array<TBeatTable, 4> MakeBeatTables()
{
    std::array<TBeatTable, 4> tables{};
    for (int trump = 0; trump < 4; ++trump)
        for (int a = 0; a < CardCount; ++a)
            for (int b = 0; b < CardCount; ++b)
                if (CardBeatsWithTrump(static_cast<TCard>(a), static_cast<TCard>(b), static_cast<std::uint8_t>(trump))) {
                    tables[trump].Beats[a] |= std::uint64_t{1} << b;
                    tables[trump].BeatenBy[b] |= std::uint64_t{1} << a;
                }
    return tables;
}

const std::array<TBeatTable, 4> BeatTables = MakeBeatTables();

// b of n in percent. The engine never asks a measure while its count is 0
// (some card is always live, and a defender's cards are always its own or
// unknown); should it happen anyway the measure reads 0 instead of failing.
std::int32_t Percent(std::int32_t b, std::int32_t n) { return n > 0 ? b * 100 / n : 0; }

void AppendNumber(std::string& line, std::int32_t value)
{
    char digits[12];
    const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
    line.append(digits, end);
}

void AppendValues(std::string& line, std::initializer_list<TLogValue> values)
{
    for (const TLogValue& value : values) {
        line += value.Label;
        AppendNumber(line, value.Value);
    }
}

}  // namespace

bool InActingHand(TCard card)
{
    for (std::int32_t i = 0; i < ActingHandCount; ++i)
        if (ActingHand[i] == card)
            return true;
    return false;
}

std::int32_t OthersCardCount()
{
    std::int32_t count = 0;
    for (int seat = 0; seat < SeatCount; ++seat)
        count += HolderCounts[seat];
    return count - HolderCounts[ActingSeat];
}

TLiveCards LiveCards()
{
    const std::uint64_t set = AllCards & ~KnowledgeMask(hDiscard) & ~ActingHandMask();
    return {set, CountCards(set)};
}

std::int32_t CardStrengthAmong(TCard card, const TLiveCards& live)
{
    return Percent(CountCards(live.Set & BeatTables[TrumpSuit].Beats[card]), live.Count);
}

std::int32_t CardStrength(TCard card)
{
    return CardStrengthAmong(card, LiveCards());
}

TLiveCards DefenderMayHold(std::uint8_t defenderSeat)
{
    const std::uint64_t set = (KnowledgeMask(defenderSeat) | KnowledgeMask(Unknown)) & ~ActingHandMask();
    return {set, CountCards(set)};
}

std::int32_t AttackChanceAmong(TCard card, const TLiveCards& mayHold)
{
    return Percent(CountCards(mayHold.Set & ~BeatTables[TrumpSuit].BeatenBy[card]), mayHold.Count);
}

std::int32_t AttackChance(TCard card, std::uint8_t defenderSeat)
{
    return AttackChanceAmong(card, DefenderMayHold(defenderSeat));
}

std::int32_t PairValue(TCard card, bool deckNotEmpty)
{
    std::int32_t b = 0;
    for (std::int32_t i = 0; i < ActingHandCount; ++i) {
        const TCard p = ActingHand[i];
        if (p == card || CardRank(p) != CardRank(card))
            continue;
        if (deckNotEmpty && CardSuit(p) == TrumpSuit)
            continue;
        ++b;
    }
    return b * 100 / 3;
}

std::int32_t ThrowInRisk(TCard card)
{
    const std::uint8_t rank = CardRank(card);
    for (std::int32_t i = 0; i < TableCount; ++i)
        if (CardRank(TableCards[i]) == rank)
            return 0;

    const std::uint64_t own = ActingHandMask();
    std::int32_t known = 0, unsure = 0;
    for (int suit = 0; suit < 4; ++suit) {
        const int x = suit * 9 + rank;
        if (InMask(own, x))
            continue;
        const std::uint8_t where = CardKnowledge[x];
        if (IsSeat(where))
            ++known;
        else if (where != hDiscard && where != hTable)  // unknown, or the deck's face-up bottom card
            ++unsure;
    }
    return (known + unsure / 2) * 100 / 3;
}

void AssignUnknownCards()
{
    for (std::int32_t i = 0; i < ActingHandCount; ++i)
        CardKnowledge[ActingHand[i]] = ActingSeat;

    for (std::uint8_t seat = 0; seat < SeatCount; ++seat) {
        if (seat == ActingSeat || HolderCounts[seat] <= 0)
            continue;
        for (std::uint8_t& where : CardKnowledge)
            if (where == Unknown)
                where = seat;
        return;
    }
}

std::int32_t BestPosition(std::span<const std::int32_t> scores, std::int32_t count, TBetter better)
{
    assert(count <= static_cast<std::int32_t>(scores.size()));
    if (count <= 0)
        return -1;
    std::int32_t r = count - 1;
    for (std::int32_t i = count - 2; i >= 0; --i) {
        const bool replaces = better == TBetter::Higher ? scores[i] > scores[r] : scores[i] < scores[r];
        if (replaces)
            r = i;
    }
    return r;
}

void DebugHeader(std::string_view action)
{
    if (!CardTable->DebugWanted())
        return;
    std::string line = "AI №";
    AppendNumber(line, ActingSeat);
    line += action;
    DebugLine(std::string());
    DebugLine(line);
}

void DebugValuesBlock(std::initializer_list<TLogValue> values)
{
    if (!CardTable->DebugWanted())
        return;
    std::string line;
    AppendValues(line, values);
    DebugLine(std::string());
    DebugLine(line);
}

void DebugCardLine(TCard card, std::initializer_list<TLogValue> details, std::int32_t score)
{
    if (!CardTable->DebugWanted())
        return;
    std::string line = CardShortName(card);
    line += ": ";
    AppendValues(line, details);
    line += " >> ";
    AppendNumber(line, score);
    DebugLine(line);
}

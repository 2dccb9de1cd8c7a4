// The searching computer player's turn: what the seat sees of the rules
// state is copied out, the search runs (on a thread of its own while a
// window is to stay responsive), its reckoning goes to the debug log, and
// the chosen move goes back to the game loop as the seat's move.
#include <algorithm>
#include <thread>

#include "rules/untCardKnowledge.h"
#include "engine/untGame.h"
#include "base/untRandom.h"
#include "base/untWindowOps.h"
#include "base/untOptions.h"

namespace {

TCardSet CardsOf(const TCardHolder& holder)
{
    TCardSet set = 0;
    for (int i = 0; i < holder.Count; ++i)
        set |= CardBit(holder.Cards[i]);
    return set;
}

// What the debug log calls a move of the search in the state.
std::string MoveName(TCompactMove move, TPhase state)
{
    if (move >= 0 && move < CardCount)
        return CardShortName(static_cast<TCard>(move));
    if (move == cmTake)
        return "Беру";
    if (move == cmDiscard)
        return "Бито";
    return state == TPhase::Defend ? "Сдаюсь" : "Пас";
}

// The block of a searched decision: the rounds and the time, then each
// candidate with the rounds that tried it and the share of them the seat
// did not lose.
void LogSearch(int seat, const TSearchResult& result, TPhase state)
{
    if (!CardTable->DebugWanted())
        return;
    DebugLine("");
    DebugLine("AI №" + std::to_string(seat) + " ищет ход: " + std::to_string(result.Iterations) + " партий за " +
              std::to_string(static_cast<int>(result.Milliseconds + 0.5)) + " мс");
    for (const TCandidate& c : result.Candidates)
        DebugLine(MoveName(c.Move, state) + ": " + std::to_string(c.Visits) + " партий, не проиграл " +
                  std::to_string(static_cast<int>(c.NotLost * 100 + 0.5)) + " %");
    DebugLine("Выбор: " + MoveName(result.Move, state));
}

// A seed for one search from the program's random source, so that a seeded
// game with a fixed number of rounds is played the same every time.
std::uint64_t SearchSeed()
{
    const auto high = static_cast<std::uint64_t>(Random(1 << 30));
    return high << 30 | static_cast<std::uint64_t>(Random(1 << 30));
}

// The window wakes this often while the search runs aside, to see whether
// the game was abandoned.
constexpr int ThinkingWakeMilliseconds = 20;

}  // namespace

TRulesState TablePosition()
{
    TRulesState game;
    for (int seat = 0; seat < SeatCount; ++seat) {
        game.Hands[seat] = CardsOf(*Gamers[seat]);
    }
    game.Passed = Position.Passed;
    game.Discard = CardsOf(*Discard);
    std::copy(Deck->Cards.begin(), Deck->Cards.begin() + Deck->Count, game.Deck.begin());
    game.DeckCount = static_cast<std::int8_t>(Deck->Count);
    SetTable(game, TableHolder->Cards.data(), std::min(TableHolder->Count, TableLimit));
    game.Trump = TrumpSuit;
    game.HandSize = static_cast<std::int8_t>(std::clamp(mGamerCard, 0, CardCount));
    game.State = PhaseOf(CardGame.State);
    game.Leader = Leader;
    game.Attacker = Attacker;
    game.Defender = Defender;
    game.ThrowInLeft = static_cast<std::int8_t>(std::clamp(CardGame.ThrowInLeft, -1, CardCount));
    game.Took = Took;
    game.Loser = Loser;
    return game;
}

TSeenGame SeenBy(int seat)
{
    TSeenGame seen;
    seen.Game = Position;
    seen.Seat = static_cast<std::uint8_t>(seat);
    for (int other = 0; other < SeatCount; ++other) {
        seen.Counts[other] = Gamers[other]->Count;
        if (other != seat)
            seen.Game.Hands[other] = 0;
    }
    // The deck's order is hidden; what is known of its bottom card is in
    // the knowledge.
    seen.Game.Deck.fill(0);
    seen.Knowledge = CardKnowledge;
    return seen;
}

TSearchResult TDurak::Think(const TSeenGame& seen, std::uint64_t seed)
{
    const TSearchBudget budget = StrongBudget;
    if (!CardTable->ThinksAside())
        return SearchMove(seen, budget, seed);
    // The worker reads only what is handed to it here; the rest of the
    // program goes on handling events meanwhile.
    std::atomic<bool> stop{false}, done{false};
    TSearchResult result;
    std::thread worker([&seen, &result, &stop, &done, budget, seed] {
        result = SearchMove(seen, budget, seed, &stop);
        done.store(true);
    });
    // The window sleeps between its events; the search's end is looked for
    // at each wake-up.
    while (!done.load()) {
        if (Aborted)
            stop.store(true);
        CardTable->WaitForEvents(ThinkingWakeMilliseconds);
    }
    worker.join();
    return result;
}

TComputerChoice TDurak::StrongChoice(int seat)
{
    const TSeenGame seen = SeenBy(seat);
    const TSearchResult result = Think(seen, SearchSeed());
    if (Aborted)
        return {};
    LogSearch(seat, result, seen.Game.State);
    const TGamer& hand = *Gamers[seat];
    TComputerChoice choice;
    choice.Take = result.Move == cmTake;
    for (int p = 0; p < hand.Count; ++p)
        if (hand.Cards[p] == result.Move)
            choice.Position = p;
    return choice;
}

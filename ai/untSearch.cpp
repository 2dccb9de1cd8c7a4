#include "ai/untSearch.h"

#include <algorithm>
#include <chrono>
#include <cmath>

#include "ai/untPlayout.h"

namespace {

// A move in the tree, and what followed it over the rounds that made it.
struct TNode {
    TCompactMove Move = cmPass;
    std::uint8_t Seat = hNone;  // who made the move
    std::int32_t FirstChild = -1, NextSibling = -1;
    std::int32_t Visits = 0;
    // Rounds in which the move could have been chosen: in some deals a move
    // is not there to choose, and it must not be judged against rounds it
    // was never offered in.
    std::int32_t Available = 0;
    float NotLost = 0;
};

// The moves of a state as a set: one bit per card, then take, discard and
// pass, so that the tree asks which of a node's moves a deal allows in one
// step per move.
using TMoveSet = std::uint64_t;
constexpr int TakeBit = CardCount, DiscardBit = CardCount + 1, PassBit = CardCount + 2;

TMoveSet MoveSetBit(TCompactMove move)
{
    return TMoveSet{1} << (move == cmPass ? PassBit : move);
}

TMoveSet LegalMoveSet(const TRulesState& game)
{
    switch (game.State) {
    case TPhase::Decide:
        return TMoveSet{1} << TakeBit | TMoveSet{1} << DiscardBit;
    case TPhase::Take:
        return TMoveSet{1} << TakeBit;
    default:
        return game.PlayableCards() | (game.MayPass() ? TMoveSet{1} << PassBit : 0);
    }
}

// The n-th move of the set, counting from 0.
TCompactMove NthMove(TMoveSet set, int n)
{
    for (; n > 0; --n)
        set &= set - 1;
    const int bit = std::countr_zero(set);
    return bit == PassBit ? cmPass : static_cast<TCompactMove>(bit);
}

// The natural logarithm of a count, from a table for the counts most asked.
double LogOf(std::int32_t n)
{
    static const std::array<float, 4096> table = [] {
        std::array<float, 4096> logs{};
        for (std::size_t i = 1; i < logs.size(); ++i)
            logs[i] = static_cast<float>(std::log(static_cast<double>(i)));
        return logs;
    }();
    return n < static_cast<std::int32_t>(table.size()) ? table[n] : std::log(static_cast<double>(n));
}

// The weight of trying the less tried moves against repeating the best.
constexpr double Exploration = 0.7;

class TTree {
public:
    explicit TTree(std::uint64_t seed) : Random(seed)
    {
        Nodes.reserve(1 << 14);
        Nodes.emplace_back();
    }

    void Round(const TDealer& dealer)
    {
        TRulesState game = dealer.Deal(Random);
        Path.clear();
        Path.push_back(0);
        std::int32_t node = 0;
        while (!game.Over()) {
            const std::int32_t next = Descend(node, game.ToMove(), LegalMoveSet(game));
            game.Play(Nodes[next].Move);
            Path.push_back(next);
            if (Nodes[next].Visits == 0)
                break;  // just added: the rest is played out
            node = next;
        }
        const std::uint8_t loser = game.Over() ? game.Loser : PlayOut(game, Random);
        for (const std::int32_t i : Path) {
            TNode& visited = Nodes[i];
            ++visited.Visits;
            if (visited.Seat != loser)
                visited.NotLost += 1;
        }
    }

    std::vector<TCandidate> RootMoves() const
    {
        std::vector<TCandidate> candidates;
        for (std::int32_t c = Nodes[0].FirstChild; c >= 0; c = Nodes[c].NextSibling)
            candidates.push_back({Nodes[c].Move, Nodes[c].Visits,
                                  Nodes[c].Visits > 0 ? Nodes[c].NotLost / Nodes[c].Visits : 0.0});
        std::stable_sort(candidates.begin(), candidates.end(), [](const TCandidate& a, const TCandidate& b) {
            return a.Visits != b.Visits ? a.Visits > b.Visits : a.NotLost > b.NotLost;
        });
        return candidates;
    }

private:
    std::vector<TNode> Nodes;
    std::vector<std::int32_t> Path;
    TFastRandom Random;

    // The next node from `node` for the moves this deal allows: a move not
    // yet in the tree, added, or the best by the upper confidence bound.
    std::int32_t Descend(std::int32_t node, int seat, TMoveSet legal)
    {
        TMoveSet present = 0;
        for (std::int32_t c = Nodes[node].FirstChild; c >= 0; c = Nodes[c].NextSibling)
            if (legal & MoveSetBit(Nodes[c].Move)) {
                present |= MoveSetBit(Nodes[c].Move);
                ++Nodes[c].Available;
            }
        if (const TMoveSet untried = legal & ~present) {
            TNode added;
            added.Move = NthMove(untried, Random.Below(CardsIn(untried)));
            added.Seat = static_cast<std::uint8_t>(seat);
            added.Available = 1;
            added.NextSibling = Nodes[node].FirstChild;
            Nodes.push_back(added);
            Nodes[node].FirstChild = static_cast<std::int32_t>(Nodes.size() - 1);
            return Nodes[node].FirstChild;
        }
        std::int32_t best = -1;
        double bestScore = -1;
        for (std::int32_t c = Nodes[node].FirstChild; c >= 0; c = Nodes[c].NextSibling) {
            const TNode& child = Nodes[c];
            if (!(legal & MoveSetBit(child.Move)))
                continue;
            const double score =
                child.NotLost / child.Visits + Exploration * std::sqrt(LogOf(child.Available) / child.Visits);
            if (score > bestScore) {
                bestScore = score;
                best = c;
            }
        }
        return best;
    }
};

}  // namespace

TSearchResult SearchMove(const TSeenGame& seen, const TSearchBudget& budget, std::uint64_t seed,
                         const std::atomic<bool>* stop)
{
    using TClock = std::chrono::steady_clock;
    const TClock::time_point start = TClock::now();
    TSearchResult result;
    TCompactMoves moves;
    const int n = seen.Game.LegalMoves(moves);
    if (n == 0)
        return result;
    result.Move = moves[0];
    if (n == 1) {
        result.Candidates.push_back({moves[0], 0, 0});
        return result;
    }

    TTree tree(seed);
    const TDealer dealer(seen);
    const TClock::time_point deadline = start + std::chrono::milliseconds(budget.Milliseconds);
    for (;;) {
        if (budget.Iterations > 0 && result.Iterations >= budget.Iterations)
            break;
        if (budget.Milliseconds > 0 && TClock::now() >= deadline)
            break;
        if (budget.Iterations <= 0 && budget.Milliseconds <= 0)
            break;
        if (stop && stop->load(std::memory_order_relaxed))
            break;
        tree.Round(dealer);
        ++result.Iterations;
    }
    result.Candidates = tree.RootMoves();
    // A legal move no round reached still belongs in the list.
    for (int i = 0; i < n; ++i)
        if (std::none_of(result.Candidates.begin(), result.Candidates.end(),
                         [&](const TCandidate& c) { return c.Move == moves[i]; }))
            result.Candidates.push_back({moves[i], 0, 0});
    result.Move = result.Candidates.front().Move;
    result.Milliseconds = std::chrono::duration<double, std::milli>(TClock::now() - start).count();
    return result;
}

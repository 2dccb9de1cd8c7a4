#include "rules/untRecordedGame.h"

#include <algorithm>

namespace {

std::string SeatText(int seat)
{
    return "seat " + std::to_string(seat);
}

std::string CardWords(TCard card)
{
    return "card " + std::to_string(card);
}

// Who is to move and what it may do, in words.
std::string TurnText(const TRulesState& state)
{
    const TTurn turn = state.Turn();
    const std::string seat = SeatText(turn.Seat);
    switch (turn.Role) {
    case TRole::Attack:
        return seat + (state.TableCount == 0 ? " is to lead" : " is to add a card or pass");
    case TRole::Defend:
        return seat + " is to cover " + CardWords(state.Table[state.TableCount - 1]) + " or give up";
    case TRole::ThrowIn:
        return seat + " is to throw a card in to " + SeatText(state.Defender) + " or pass";
    case TRole::Decide:
        return seat + " is to take the covered table or discard it";
    case TRole::Take:
        return seat + " is to take the table";
    case TRole::None:
        break;
    }
    return "the game is over";
}

std::string OutcomeText(const TRulesState& state)
{
    return IsSeat(state.Loser) ? "loser " + std::to_string(state.Loser) : std::string("draw");
}

// Why a decision the rules state refuses is not legal.
std::string WhyNotLegal(const TRulesState& state, const TMove& move)
{
    const TTurn turn = state.Turn();
    if (move.Kind == TMoveKind::Refill)
        return "no card is dealt here; " + TurnText(state);
    if (move.Seat != turn.Seat)
        return TurnText(state) + ", not " + SeatText(move.Seat);
    if (!state.CompactOf(move))
        return TurnText(state);
    if (turn.Role == TRole::Take)
        return SeatText(move.Seat) + " gave up and must take the table";
    if (move.Card < CardCount) {
        if ((state.Hands[move.Seat] & CardBit(move.Card)) == 0)
            return SeatText(move.Seat) + " does not hold " + CardWords(move.Card);
        if (turn.Role == TRole::Defend)
            return CardWords(move.Card) + " does not beat " + CardWords(state.Table[state.TableCount - 1]);
        return "no card of the rank of " + CardWords(move.Card) + " is on the table";
    }
    if (turn.Role == TRole::Attack)
        return "the leader of a bout must lead a card";
    return "the rules do not allow it here";
}

// The holder of the lowest trump after the deal; -1 when nobody holds one.
int LowestTrumpHolder(const TRulesState& state, TCard& trump)
{
    for (int rank = 0; rank < 9; ++rank) {
        trump = static_cast<TCard>(state.Trump * 9 + rank);
        for (int seat = 0; seat < SeatCount; ++seat)
            if (state.Hands[seat] & CardBit(trump))
                return seat;
    }
    return -1;
}

// The Refill records of a deal of `state` (`deal` calls its Deal or Refill
// with the function it is given), in the order the rules state deals.
template <class Deal>
std::vector<TMove> DealtRecords(const TRulesState& state, Deal&& deal)
{
    std::vector<TMove> dealt;
    // A seat's turn in the round is told once its cards have left the deck;
    // they left it from the end, the last card first.
    deal([&](int seat, int cards) {
        for (int i = cards - 1; i >= 0; --i)
            dealt.push_back({static_cast<std::uint8_t>(seat), TMoveKind::Refill, state.Deck[state.DeckCount + i]});
    });
    return dealt;
}

// Walks the records along the rules state, one decision and the records of
// what it makes happen at a time.
class TRecordWalk {
public:
    TRecordWalk(std::span<const TMove> records, TRecordCheck& check) : Records(records), Check(check) {}

    bool Deal(const TRecordStart& start);
    void OpenFirstBout(const TRecordStart& start);
    bool More() const { return Next < Records.size(); }
    bool Decision();

private:
    std::span<const TMove> Records;
    TRecordCheck& Check;
    TRulesState& State = Check.State;
    std::size_t Next = 0;  // the record to read next
    // Why the first bout's leader leads, for a first move of another seat.
    std::string LeaderReason;

    bool Refuse(std::size_t index, const std::string& why);
    // The records from the next one on must be these; `why` says what the
    // rules do. False at the first that differs, or where the records stop.
    bool Expect(const std::vector<TMove>& due, std::size_t from, const std::string& why);
    bool ClearTable(const TMove& record, const TMove& decision, std::size_t index);
};

bool TRecordWalk::Refuse(std::size_t index, const std::string& why)
{
    Check.BadRecord = index;
    Check.Problem = "move " + std::to_string(index + 1) + ": " + why;
    return false;
}

bool TRecordWalk::Expect(const std::vector<TMove>& due, std::size_t from, const std::string& why)
{
    for (std::size_t i = from; i < due.size(); ++i, ++Next) {
        if (!More()) {
            Check.Cut = true;
            Check.Awaited = due[i];
            return false;
        }
        if (Records[Next] != due[i])
            return Refuse(Next, MoveText(Records[Next]) + " is not what the rules make happen: " + why + ", so " +
                                    MoveText(due[i]) + " comes here");
    }
    return true;
}

bool TRecordWalk::Deal(const TRecordStart& start)
{
    const int first = IsSeat(start.LoserBefore) ? (start.LoserBefore + 1) % SeatCount : 0;
    const std::vector<TMove> dealt =
        DealtRecords(State, [&](auto&& shown) { State.Deal(first, hNone, start.Portion, shown); });
    return Expect(dealt, 0,
                  "the opening deal hands out the cards from the end of the deck round the seats from " +
                      SeatText(first));
}

void TRecordWalk::OpenFirstBout(const TRecordStart& start)
{
    int leader = -1;
    TCard trump = NoCard;
    if (IsSeat(start.LoserBefore)) {
        const int next = NextPlayer(State.Seats(), start.LoserBefore);
        leader = next >= 0 ? next : (start.LoserBefore + 1) % SeatCount;
        LeaderReason =
            SeatText(leader) + " leads after " + SeatText(start.LoserBefore) + ", which lost the game before";
    } else if ((leader = LowestTrumpHolder(State, trump)) >= 0) {
        LeaderReason = SeatText(leader) + " holds the lowest trump, " + CardWords(trump);
    } else if (More() && IsSeat(Records[Next].Seat)) {
        // Nobody holds a trump: the leader was drawn, and its first move
        // shows which seat it was.
        leader = Records[Next].Seat;
    }
    Check.FirstLeader = leader >= 0 ? static_cast<std::uint8_t>(leader) : std::uint8_t{hNone};
    State.Open(leader >= 0 ? leader : 0);
}

bool TRecordWalk::Decision()
{
    const std::size_t index = Next;
    const TMove& record = Records[index];
    if (State.Over())
        return Refuse(index, MoveText(record) + " follows the end of the game (" + OutcomeText(State) + ")");
    // A take or a discard is recorded card by card; as a decision it has none.
    const bool clears = record.Kind == TMoveKind::Take || record.Kind == TMoveKind::Discard;
    TMove decision = record;
    if (clears)
        decision.Card = NoCard;
    if (!State.IsLegal(decision)) {
        std::string why = WhyNotLegal(State, decision);
        if (Check.Decisions.empty() && record.Seat != State.Turn().Seat && !LeaderReason.empty())
            why += " (" + LeaderReason + ")";
        return Refuse(index, MoveText(record) + " is not legal: " + why);
    }
    ++Next;
    if (clears)
        return ClearTable(record, decision, index);
    Check.Decisions.push_back({decision, index});
    State.Apply(decision);
    if (record.Kind == TMoveKind::ThrowIn && State.ThrowInLeft > 0 && State.Count(record.Seat) == 0)
        return Expect({{record.Seat, TMoveKind::Pass, NoCard}}, 0,
                      SeatText(record.Seat) +
                          " threw in its last card while more could be thrown in, and passes by itself");
    return true;
}

bool TRecordWalk::ClearTable(const TMove& record, const TMove& decision, std::size_t index)
{
    const bool take = record.Kind == TMoveKind::Take;
    std::vector<TMove> table;
    for (int i = State.TableCount - 1; i >= 0; --i)
        table.push_back({record.Seat, record.Kind, State.Table[i]});
    const std::string goes = std::string("the table goes ") +
                             (take ? "to " + SeatText(record.Seat) : std::string("to the discard pile")) +
                             " card by card, its top card first";
    // The decision's own record carries the top card.
    if (table.empty() || record != table.front())
        return Refuse(index, MoveText(record) + " is not what the rules make happen: " + goes + ", so " +
                                 MoveText(table.empty() ? decision : table.front()) + " comes here");
    Check.Decisions.push_back({decision, index});
    // The refill that follows, as the rules state deals it after the table
    // is gone.
    TRulesState cleared = State;
    cleared.ClearTable(take);
    const std::vector<TMove> refill = DealtRecords(cleared, [&](auto&& shown) { cleared.Refill(shown); });
    State.Apply(decision);
    return Expect(table, 1, goes) &&
           Expect(refill, 0,
                  "the hands are refilled from the end of the deck, the last bout's leader first and its "
                  "defender last");
}

}  // namespace

TRecordCheck CheckRecordedGame(const TRecordStart& start, std::span<const TMove> records)
{
    TRecordCheck check;
    check.State = NewRulesState(start.Deck, std::clamp(start.HandSize, 0, CardCount));
    TRecordWalk walk(records, check);
    if (!walk.Deal(start))
        return check;
    walk.OpenFirstBout(start);
    while (walk.More() && walk.Decision()) {
    }
    return check;
}

std::string WhatComesNext(const TRecordCheck& check)
{
    if (check.Cut)
        return MoveText(check.Awaited) + " comes next";
    return TurnText(check.State);
}

#include "engine/untGameLog.h"

#include <string_view>
#include <utility>

#include "engine/untGame.h"
#include "base/untTexts.h"
#include "players/untTop.h"
#include "base/untOptions.h"

namespace {

constexpr std::array<std::string_view, 4> SuitSymbols{"♠", "♣", "♦", "♥"};

// "Петя забирает 1 карту", "3 карты", "11 карт".
std::string CardsLine(const std::string& name, int n, bool refill)
{
    const char* text = refill ? RussianPlural(n, TR_N_NOOP("GameLog", "%1 добирает %n карту"),
                                              TR_N_NOOP("GameLog", "%1 добирает %n карты"),
                                              TR_N_NOOP("GameLog", "%1 добирает %n карт"))
                              : RussianPlural(n, TR_N_NOOP("GameLog", "%1 забирает %n карту"),
                                              TR_N_NOOP("GameLog", "%1 забирает %n карты"),
                                              TR_N_NOOP("GameLog", "%1 забирает %n карт"));
    return Arg(Tr("GameLog", text, nullptr, n), {name});
}

std::string RankText(int rank)
{
    switch (rank) {
    case 5:
        return Tr("Card", "В", "jack");
    case 6:
        return Tr("Card", "Д", "queen");
    case 7:
        return Tr("Card", "К", "king");
    case 8:
        return Tr("Card", "Т", "ace");
    default:
        return std::to_string(rank + 6);
    }
}

}  // namespace

std::string CardDisplayName(TCard card)
{
    if (card >= CardCount)
        return "?";
    return std::string(SuitSymbols[CardSuit(card)]) + RankText(CardRank(card));
}

std::string TGameLog::SeatName(std::uint8_t seat)
{
    if (seat >= Seats.size())
        return "?";
    // Nobody seated at the human's place still plays, under the built-in name.
    if (Seats[seat].Name.empty())
        return std::string(DefaultNames[seat]);
    return Seats[seat].Name;
}

void TGameLog::Clear()
{
    *this = TGameLog{};
}

void TGameLog::Add(std::string line)
{
    Lines_.push_back(std::move(line));
}

void TGameLog::Feed(const TMove& move, std::uint8_t defender)
{
    const std::string name = SeatName(move.Seat);
    const bool sameRun = HasPrevious && PreviousKind == move.Kind;
    if (move.Kind != TMoveKind::Refill)
        RefillLine = ForEverySeat(-1);

    switch (move.Kind) {
    case TMoveKind::Lead:
        LeadSeen = true;
        if (!InBout) {
            Current = TBoutRecord{};
            Current.Attacker = move.Seat;
            // The rules know whom the bout is against before any answer;
            // the first cover, give-up or take confirms it below.
            if (defender < Seats.size() && defender != move.Seat)
                Current.Defender = defender;
            InBout = true;
            Add(Arg(Tr("GameLog", "%1 ходит %2"), {name, CardDisplayName(move.Card)}));
        } else {
            Add(Arg(Tr("GameLog", "%1 подкидывает %2"), {name, CardDisplayName(move.Card)}));
        }
        Current.Pairs.push_back({move.Card, NoCard, move.Seat});
        break;
    case TMoveKind::Cover: {
        TBoutRecord::TPair* covered = nullptr;
        if (InBout) {
            Current.Defender = move.Seat;
            for (auto& pair : Current.Pairs)
                if (pair.Cover == NoCard) {
                    covered = &pair;
                    break;
                }
        }
        if (covered) {
            covered->Cover = move.Card;
            Add(Arg(Tr("GameLog", "%1 кроет %2 %3"),
                    {name, CardDisplayName(covered->Attack), CardDisplayName(move.Card)}));
        } else {
            Add(Arg(Tr("GameLog", "%1 кроет %2"), {name, CardDisplayName(move.Card)}));
        }
        break;
    }
    case TMoveKind::ThrowIn:
        if (InBout)
            Current.ThrownIn.push_back({move.Card, move.Seat});
        Add(Arg(Tr("GameLog", "%1 подкидывает %2"), {name, CardDisplayName(move.Card)}));
        break;
    case TMoveKind::Pass:
        // A thrower who has thrown in his last card, or an attacker whose
        // last card was beaten, passes without a card to his name: once he
        // is out of the game his pass is no move of his.
        if (!HasLeft(move.Seat))
            Add(Arg(Tr("GameLog", "%1: пас"), {name}));
        break;
    case TMoveKind::GiveUp:
        if (InBout)
            Current.Defender = move.Seat;
        Add(Arg(Tr("GameLog", "%1 не отбивается"), {name}));
        break;
    case TMoveKind::Take:
    case TMoveKind::Discard: {
        const bool take = move.Kind == TMoveKind::Take;
        const bool boutEnds = InBout;
        if (InBout) {
            if (take)
                Current.Defender = move.Seat;
            Current.Taken = take;
            Last = Current;
            HasLast = true;
            InBout = false;
        }
        // A discard is one line whoever sends it; a take one per taker.
        if (!boutEnds && sameRun && (!take || PreviousSeat == move.Seat)) {
            ++Folded;
        } else {
            FoldLine = Lines_.size();
            // The cards thrown in after the give-up went straight into the
            // taker's hand with no take of their own; they are his all the same.
            Folded = 1 + (boutEnds && take ? static_cast<int>(Last.ThrownIn.size()) : 0);
            Add("");
        }
        Lines_[FoldLine] = take ? CardsLine(name, Folded, false) : Tr("GameLog", "Бито");
        break;
    }
    case TMoveKind::Refill:
        // The card is never named: a computer's card is dealt face down, and
        // the human's are written alike so that the lines give nothing away.
        if (move.Seat < RefillLine.size()) {
            if (RefillLine[move.Seat] < 0) {
                RefillLine[move.Seat] = static_cast<int>(Lines_.size());
                RefillCount[move.Seat] = 0;
                Add("");
            }
            ++RefillCount[move.Seat];
            Lines_[RefillLine[move.Seat]] = CardsLine(name, RefillCount[move.Seat], true);
        } else {
            Add(Arg(Tr("GameLog", "%1 добирает карту"), {name}));
        }
        break;
    }

    HasPrevious = true;
    PreviousKind = move.Kind;
    PreviousSeat = move.Seat;
    NoteSeatsLeaving();
}

bool TGameLog::HasLeft(std::uint8_t seat) const
{
    return seat < Gamers.size() && (OutSeats & (1u << seat));
}

void TGameLog::NoteSeatsLeaving()
{
    if (!LeadSeen || !Deck || Deck->Count > 0)
        return;
    for (std::uint8_t seat = 0; seat < Gamers.size(); ++seat) {
        if (!Gamers[seat] || Gamers[seat]->Count > 0 || HasLeft(seat))
            continue;
        // The defender of a bout in play may still take the table he has
        // covered with his last card.
        if (InBout && seat == Current.Defender)
            continue;
        OutSeats |= static_cast<std::uint8_t>(1u << seat);
        Add(Arg(Tr("GameLog", "%1 вышел из игры"), {SeatName(seat)}));
    }
}

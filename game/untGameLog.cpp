#include "game/untGameLog.h"

#include <string_view>
#include <utility>

#include "game/untGame.h"
#include "players/untTop.h"
#include "settings/untOptions.h"

namespace {

constexpr std::array<std::string_view, 4> SuitSymbols{"♠", "♣", "♦", "♥"};
constexpr std::array<std::string_view, 9> RankTexts{"6", "7", "8", "9", "10", "В", "Д", "К", "Т"};

// "1 карту", "3 карты", "11 карт": the accusative a player says after
// "забирает" or "добирает".
std::string CardsCount(int n)
{
    const int lastTwo = n % 100, last = n % 10;
    std::string_view word = "карт";
    if (lastTwo < 11 || lastTwo > 14) {
        if (last == 1)
            word = "карту";
        else if (last >= 2 && last <= 4)
            word = "карты";
    }
    return std::to_string(n) + " " + std::string(word);
}

}  // namespace

std::string CardDisplayName(TCard card)
{
    if (card >= CardCount)
        return "?";
    return std::string(SuitSymbols[CardSuit(card)]) + std::string(RankTexts[CardRank(card)]);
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

void TGameLog::Feed(const TMove& move)
{
    const std::string name = SeatName(move.Seat);
    const bool sameRun = HasPrevious && PreviousKind == move.Kind;
    if (move.Kind != TMoveKind::Refill)
        RefillLine = {-1, -1, -1};

    switch (move.Kind) {
    case TMoveKind::Lead:
        LeadSeen = true;
        if (!InBout) {
            Current = TBoutRecord{};
            Current.Attacker = move.Seat;
            // The engine knows whom the bout is against before any answer;
            // the first cover, give-up or take confirms it below.
            if (Defender < Seats.size() && Defender != move.Seat)
                Current.Defender = Defender;
            InBout = true;
            Add(name + " ходит " + CardDisplayName(move.Card));
        } else {
            Add(name + " подкидывает " + CardDisplayName(move.Card));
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
            Add(name + " кроет " + CardDisplayName(covered->Attack) + " " + CardDisplayName(move.Card));
        } else {
            Add(name + " кроет " + CardDisplayName(move.Card));
        }
        break;
    }
    case TMoveKind::ThrowIn:
        if (InBout)
            Current.ThrownIn.push_back({move.Card, move.Seat});
        Add(name + " подкидывает " + CardDisplayName(move.Card));
        break;
    case TMoveKind::Pass:
        Add(name + ": пас");
        break;
    case TMoveKind::GiveUp:
        if (InBout)
            Current.Defender = move.Seat;
        Add(name + " не отбивается");
        break;
    case TMoveKind::Take:
    case TMoveKind::Discard: {
        const bool take = move.Kind == TMoveKind::Take;
        if (InBout) {
            if (take)
                Current.Defender = move.Seat;
            Current.Taken = take;
            Last = Current;
            HasLast = true;
            InBout = false;
        }
        // A discard is one line whoever sends it; a take one per taker.
        if (sameRun && (!take || PreviousSeat == move.Seat)) {
            ++Folded;
        } else {
            FoldLine = Lines_.size();
            Folded = 1;
            Add("");
        }
        Lines_[FoldLine] = take ? name + " забирает " + CardsCount(Folded) : std::string("Бито");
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
            Lines_[RefillLine[move.Seat]] = name + " добирает " + CardsCount(RefillCount[move.Seat]);
        } else {
            Add(name + " добирает карту");
        }
        break;
    }

    HasPrevious = true;
    PreviousKind = move.Kind;
    PreviousSeat = move.Seat;
    NoteSeatsLeaving();
}

void TGameLog::NoteSeatsLeaving()
{
    if (!LeadSeen || !Deck || Deck->Count > 0)
        return;
    for (std::uint8_t seat = 0; seat < Gamers.size(); ++seat) {
        if (!Gamers[seat] || Gamers[seat]->Count > 0 || (OutSeats & (1u << seat)))
            continue;
        // The defender of a bout in play may still take the table he has
        // covered with his last card.
        if (InBout && seat == Current.Defender)
            continue;
        OutSeats |= static_cast<std::uint8_t>(1u << seat);
        Add(SeatName(seat) + " вышел из игры");
    }
}

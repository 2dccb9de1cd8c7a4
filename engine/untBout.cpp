// A bout: the seat order, the rules of which move is allowed, the moves
// themselves, the opening of every bout and the status line and seat labels
// that show whose turn it is.
#include <algorithm>
#include <array>
#include <optional>
#include <string>

#include "base/untSound.h"
#include "engine/untGame.h"
#include "engine/untGameEvents.h"
#include "rules/untMove.h"
#include "base/untTexts.h"
#include "base/untWindowOps.h"
#include "players/untTop.h"
#include "base/untOptions.h"

namespace {

// What the status line and the seat labels say now. They are kept between
// calls so that composing them anew reuses their storage: the state is shown
// after every move, and the simulator makes millions of moves.
std::string StatusLine;
std::array<TSeatLabel, SeatCount> SeatLabels;

const std::string& SeatName(int seat)
{
    return Seats[seat].Name;
}

// While the defender takes: the human throws in, the human takes, two others
// throw in and take; each in the three forms of the count of cards still
// allowed ("1 карту", "2 карты", "5 карт").
const std::array<std::array<const char*, 3>, 3> ThrowInSentences{{
    {TR_N_NOOP("Status", "Ты подкидываешь игроку %1, еще можно %n карту."),
     TR_N_NOOP("Status", "Ты подкидываешь игроку %1, еще можно %n карты."),
     TR_N_NOOP("Status", "Ты подкидываешь игроку %1, еще можно %n карт.")},
    {TR_N_NOOP("Status", "%1 подкидывает тебе, еще можно %n карту."),
     TR_N_NOOP("Status", "%1 подкидывает тебе, еще можно %n карты."),
     TR_N_NOOP("Status", "%1 подкидывает тебе, еще можно %n карт.")},
    {TR_N_NOOP("Status", "%1 подкидывает игроку %2, еще можно %n карту."),
     TR_N_NOOP("Status", "%1 подкидывает игроку %2, еще можно %n карты."),
     TR_N_NOOP("Status", "%1 подкидывает игроку %2, еще можно %n карт.")},
}};

// The status line names the human "ты" and the others by name, so each
// sentence comes in the forms its seats can take.
void ComposeStatus(std::string& out, std::uint8_t state, bool aborted, int throwInLeft)
{
    out.clear();
    const std::string& attacker = IsSeat(Attacker) ? SeatName(Attacker) : SeatName(0);
    const std::string& defender = IsSeat(Defender) ? SeatName(Defender) : SeatName(0);
    switch (state) {
    case gsNewGame:
        out += Tr("Status", "Начало новой игры");
        break;
    case gsDealing:
        out += Tr("Status", "Раздача карт");
        break;
    case gsNewBout:
        out += Tr("Status", "Начало нового захода");
        break;
    case gsOver:
        out += aborted ? Tr("Status", "Игра прервана пользователем") : Tr("Status", "Игра закончена");
        break;
    case gsAttack:
        if (Attacker == hHuman)
            AppendArg(out, Tr("Status", "Ты ходишь к игроку %1"), {defender});
        else if (Defender == hHuman)
            AppendArg(out, Tr("Status", "%1 ходит к тебе"), {attacker});
        else
            AppendArg(out, Tr("Status", "%1 ходит к игроку %2"), {attacker, defender});
        break;
    case gsThrowIn: {
        const int who = Attacker == hHuman ? 0 : Defender == hHuman ? 1 : 2;
        const auto& forms = ThrowInSentences[who];
        const std::string text =
            Tr("Status", RussianPlural(throwInLeft, forms[0], forms[1], forms[2]), nullptr, throwInLeft);
        if (who == 0)
            AppendArg(out, text, {defender});
        else if (who == 1)
            AppendArg(out, text, {attacker});
        else
            AppendArg(out, text, {attacker, defender});
        break;
    }
    case gsDefend:
        AppendArg(out, Defender == hHuman ? Tr("Status", "Отбивайся") : Tr("Status", "%1 пытается отбиться"),
                  {defender});
        break;
    case gsDecide:
        AppendArg(out,
                  Defender == hHuman ? Tr("Status", "Решай: забирать карты со стола или в отбой")
                                     : Tr("Status", "%1 решает: забирать карты со стола или в отбой"),
                  {defender});
        break;
    case gsTake:
        AppendArg(out,
                  Defender == hHuman ? Tr("Status", "Забирай карты!") : Tr("Status", "%1 забирает карты домой."),
                  {defender});
        break;
    }
}

// The verb after the name on a seat's label; nullptr keeps the label's text.
const char* SeatVerb(int seat, std::uint8_t state, int attacker, int defender)
{
    if (seat == defender) {
        switch (state) {
        case gsAttack:
        case gsDefend:
            return TR_NOOP("SeatLabel", "бьется");
        case gsThrowIn:
            return TR_NOOP("SeatLabel", "принимает");
        case gsDecide:
            return TR_NOOP("SeatLabel", "думает");
        case gsTake:
            return TR_NOOP("SeatLabel", "забирает");
        default:
            return "";
        }
    }
    if (seat == attacker) {
        switch (state) {
        case gsAttack:
        case gsDefend:
            return seat == Leader ? TR_NOOP("SeatLabel", "заходит") : TR_NOOP("SeatLabel", "ходит");
        case gsThrowIn:
            return TR_NOOP("SeatLabel", "подбрасывает");
        case gsTake:
            return nullptr;
        default:
            return "";
        }
    }
    return "";
}

TGamer& Hand(int seat)
{
    return *Gamers[seat];
}

void Record(int seat, TMoveKind kind, TCard card = NoCard)
{
    TellMoveMade(TMove{static_cast<std::uint8_t>(seat), kind, card}, Position);
}

// Plays the card at the position from the seat's hand onto the table.
TCard PlayToTable(int seat, int position)
{
    const TCard card = Hand(seat).Cards[position];
    Hand(seat).MoveCard(position, *TableHolder);
    return card;
}

}  // namespace

// --- The position ---

TPhase PhaseOf(TGameState state)
{
    switch (state) {
    case gsAttack:
        return TPhase::Attack;
    case gsDefend:
        return TPhase::Defend;
    case gsThrowIn:
        return TPhase::ThrowIn;
    case gsDecide:
        return TPhase::Decide;
    case gsTake:
        return TPhase::Take;
    default:
        return TPhase::Over;
    }
}

TGameState StateOf(TPhase phase)
{
    static constexpr std::array<TGameState, 6> States{gsAttack, gsDefend, gsThrowIn, gsDecide, gsTake, gsOver};
    return States[static_cast<int>(phase)];
}

void ReadPosition()
{
    Position = TablePosition();
}

namespace {

// The engine's seats and counts follow the rules state after every move.
void FollowPosition()
{
    Leader = Position.Leader;
    Attacker = Position.Attacker;
    Defender = Position.Defender;
    Took = Position.Took;
    CardGame.ThrowInLeft = Position.ThrowInLeft;
}

// Whether the card at the position (or, at -1, the pass or give-up) is a
// legal move of the seat in the phase; asked for every card of a hand as
// the mouse moves, so it asks the state's sets without building the move.
bool MayMake(TPhase phase, int seat, int position)
{
    if (Position.State != phase || Position.ToMove() != seat || position >= Hand(seat).Count)
        return false;
    if (position < 0)
        return Position.MayPass();
    return (Position.PlayableCards() & CardBit(Hand(seat).Cards[position])) != 0;
}

}  // namespace

std::optional<TMove> HandMove(int seat, int position)
{
    const TGamer& hand = Hand(seat);
    if (position >= hand.Count)
        return std::nullopt;
    TMove move = Position.MoveOf(position < 0 ? cmPass : static_cast<TCompactMove>(hand.Cards[position]));
    move.Seat = static_cast<std::uint8_t>(seat);
    return move;
}

// --- Seat order ---

TSeatsView CurrentSeats()
{
    TSeatsView seats;
    seats.NumPlayers = NumPlayers;
    for (int seat = 0; seat < SeatCount; ++seat) {
        seats.Counts[seat] = Hand(seat).Count;
        seats.Passed[seat] = Position.Passed[seat];
    }
    seats.Attacker = Attacker;
    seats.Defender = Defender;
    return seats;
}

int NextPlayer(int start)
{
    return NextPlayer(CurrentSeats(), start);
}

int NextThrower(int start)
{
    return NextThrower(CurrentSeats(), start);
}

void ClearPassed()
{
    Position.Passed = {};
}

bool AllPassed()
{
    return AllPassed(CurrentSeats());
}

// --- Rules ---

TBoutView CurrentBout()
{
    TBoutView bout;
    bout.Trump = TrumpSuit;
    bout.Table = std::span<const TCard>(TableHolder->Cards.data(), static_cast<std::size_t>(TableHolder->Count));
    // Between bouts there is no defender.
    bout.DefenderCount = IsSeat(Defender) ? Hand(Defender).Count : 0;
    return bout;
}

bool RankOnTable(int rank)
{
    return RankOnTable(CurrentBout(), rank);
}

bool CanAttack(int seat, int position)
{
    return MayMake(TPhase::Attack, seat, position);
}

bool CanThrowIn(int seat, int position)
{
    return MayMake(TPhase::ThrowIn, seat, position);
}

bool CanDefend(int seat, int position)
{
    return MayMake(TPhase::Defend, seat, position);
}

bool MayPlay(TGameState state, int seat, int position)
{
    return (state == gsAttack || state == gsThrowIn || state == gsDefend) && MayMake(PhaseOf(state), seat, position);
}

// --- The state and its display ---

void TDurak::SetState(TGameState value)
{
    State = value;
    if (CardTable->StatusWanted()) {
        ComposeStatus(StatusLine, State, Aborted, ThrowInLeft);
        CardTable->SetStatusText(StatusLine);
    }
    TellStateChanged(State);
    if (!CardTable->LabelsWanted())
        return;

    const bool inBout = State >= gsAttack && State <= gsTake;
    const int a = inBout ? Attacker : -1;
    const int d = inBout ? Defender : -1;
    const int active = State == gsAttack || State == gsThrowIn ? a : inBout ? d : -1;
    for (int seat = 0; seat < SeatCount; ++seat) {
        TSeatLabel& label = SeatLabels[seat];
        label.Color = clBtnFace;
        if (seat == a)
            label.Color = RGBColor(0, 128, 0);
        else if (seat == d)
            label.Color = State == gsThrowIn || State == gsTake ? RGBColor(255, 0, 0) : RGBColor(128, 128, 0);
        label.FontColor = label.Color == clBtnFace ? clWindowText : RGBColor(255, 255, 0);
        label.Bold = seat == active;
        label.Raised = seat == active;
        // While the defender takes, the attacker's label keeps its text.
        if (const char* verb = SeatVerb(seat, State, a, d)) {
            label.Text.assign(SeatName(seat));
            label.Text += ' ';
            if (*verb)
                label.Text += Tr("SeatLabel", verb);
        }
        CardTable->SetSeatLabel(seat, label);
    }
}

// --- Opening a bout ---

void TDurak::StartBout()
{
    const TGameState s = State;
    CardTable->SetCursor(TCursor::AppStart);
    if (s == gsNewGame) {
        // The opening deal starts at the seat after the last loser.
        Leader = IsSeat(Loser) ? (Loser + 1) % SeatCount : 0;
        Defender = NoSeat;
        std::array<TCard, CardCount> deck{};
        std::copy(Deck->Cards.begin(), Deck->Cards.begin() + Deck->Count, deck.begin());
        Position = NewRulesState(deck, std::clamp(mGamerCard, 0, CardCount));
    }
    CardTable->WaitAnimation();
    Deal();
    SetState(gsNewBout);
    if (Aborted)
        return;

    if (s == gsNewGame) {
        ChooseFirstAttacker();
        Loser = NoSeat;
        if (Aborted)
            return;
        Position.Open(Leader);
    } else {
        Position.NextBout();
    }
    FollowPosition();
    if (Position.Over()) {
        // Only one seat may still hold cards; with none it is a draw.
        Loser = Position.Loser;
        SetState(gsOver);
        return;
    }
    MovePending = false;
    ClickPending = false;
    AreaSince = CardSince = SameCardSince = -1;
    SetState(gsAttack);
    DebugLine("");
    DebugLine("****КОН****");
}

// --- The moves ---
// Each is checked by the rules state and carried out there (CarryOut); the
// engine moves the cards on the table to match, tells the observers and
// shows the new state.

void TDurak::Attack(int seat, int position)
{
    CarryOutIf(CanAttack(seat, position), seat, position);
}

void TDurak::Defend(int seat, int position)
{
    CarryOutIf(CanDefend(seat, position), seat, position);
}

void TDurak::ThrowIn(int seat, int position)
{
    CarryOutIf(CanThrowIn(seat, position), seat, position);
}

void TDurak::CarryOutIf(bool allowed, int seat, int position)
{
    if (allowed)
        CarryOut(*HandMove(seat, position), position);
    else
        PlayEffect(efHodErr);
}

bool TDurak::MakeMove(const TMove& move)
{
    const int seat = move.Seat;
    const int position = IsSeat(seat) && move.Card != NoCard ? Hand(seat).IndexOf(move.Card) : -1;
    const std::optional<TCompactMove> compact = Position.CompactOf(move);
    if (!IsSeat(seat) || (move.Card != NoCard && position < 0) || !compact || !Position.IsLegal(*compact)) {
        PlayEffect(efHodErr);
        return false;
    }
    if (move.Kind == TMoveKind::Take || move.Kind == TMoveKind::Discard)
        TakeOrDiscard(seat, move.Kind == TMoveKind::Take);
    else
        CarryOut(move, position);
    return true;
}

void TDurak::CarryOut(const TMove& move, int position)
{
    const int seat = move.Seat;
    Position.Play(position >= 0 ? static_cast<TCompactMove>(move.Card) : cmPass);
    if (position >= 0)
        PlayToTable(seat, position);
    if (move.Kind == TMoveKind::ThrowIn) {
        CardTable->WaitAnimation();
        // The card passes over the table straight into the defender's hand,
        // so only the cards still lying there count for later throw-ins.
        TableHolder->MoveCard(TableHolder->Count - 1, Hand(Defender));
    }
    if (move.Kind == TMoveKind::Pass && State == gsThrowIn)
        CardTable->WaitAnimation();
    TellMoveMade(move, Position);
    // A thrower out of cards has passed by itself, while more might still
    // have been thrown in; the record says so.
    if (move.Kind == TMoveKind::ThrowIn && Position.ThrowInLeft > 0 && Hand(seat).Count == 0) {
        CardTable->WaitAnimation();
        Record(seat, TMoveKind::Pass);
    }
    FollowPosition();
    SetState(StateOf(Position.State));
}

void TDurak::TakeOrDiscard(int seat, bool take)
{
    if (!Position.IsLegal(TMove{static_cast<std::uint8_t>(seat), take ? TMoveKind::Take : TMoveKind::Discard})) {
        PlayEffect(efHodErr);
        return;
    }
    CardTable->WaitAnimation();
    PlayEffect(take ? efTake : efBito);
    Position.ClearTable(take);
    TCardHolder& destination = take ? static_cast<TCardHolder&>(Hand(seat)) : *Discard;
    const TMoveKind kind = take ? TMoveKind::Take : TMoveKind::Discard;
    while (TableHolder->Count > 0) {
        const TCard card = TableHolder->Cards[TableHolder->Count - 1];
        TableHolder->MoveCard(TableHolder->Count - 1, destination);
        Record(seat, kind, card);
    }
    Took = take;
    StartBout();
}

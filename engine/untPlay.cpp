// The game loop and the end of a game: the results in the seat records, the
// loser's cards on show, the play-again question, and the unwinding of an
// aborted game.
#include "engine/untGame.h"
#include "base/untTexts.h"
#include "base/untWindowOps.h"
#include "players/untTop.h"
#include "base/untOptions.h"

namespace {

// Where the loser's cards line up at the end: the human's in the middle, the
// left player's at the left, the right player's at the right: the places of
// the three seats in the table's layout.
constexpr std::array<TAlign, SeatCount> SeatAlign{alCentre, alStart, alEnd};
static_assert(SeatCount == 3, "SeatAlign follows the layout of three seats");

}  // namespace

void TDurak::Play()
{
    for (;;) {
        ShowTotals();
        Setup();
        if (Aborted)
            return AbortEnding();
        StartBout();
        do {
            if (!LoopPass() && !Aborted) {
                // Nothing to do until the human acts: sleep until the next
                // window event, or until a hover click may fall due.
                CardTable->WaitForEvents(HoverWakeDelay());
            }
            if (Aborted)
                return AbortEnding();
        } while (State != gsOver);

        GameOver();
        const std::string question =
            Loser == NoSeat ? Tr("Game", "Ничья!\rИграем еще?")
                             : Arg(Tr("Game", "Проиграл %1\rИграем еще?"), {Seats[Loser].Name});
        if (Loser != NoSeat)
            ShowLoser(Loser);
        CardTable->WaitAnimation();
        CardTable->ShowLogo();
        if (CardTable->MessageBox(question, Tr("Game", "Игра завершена"), TMsgIcon::Question, TMsgButtons::YesNoCancel) !=
            TModalResult::Yes)
            return;
        // Loser keeps the result: the next game is dealt from and led by the
        // seat after the loser.
        GameRunning = false;
    }
}

bool TDurak::LoopPass()
{
    CardTable->ProcessMessages();
    if (Aborted)
        return true;
    bool handled = false;
    if (MovePending) {
        HandleMouseMove(MoveCardAt, MoveX, MoveY, MoveCause);
        MovePending = false;
        handled = true;
    }
    if (ClickPending) {
        HandleClick(ClickCardAt, ClickX, ClickY);
        ClickPending = false;
        handled = true;
    }
    if (KeyPending) {
        HandleKey(Key, KeyCard);
        KeyPending = false;
        handled = true;
    }
    if (CheckHover())
        handled = true;
    if (Aborted)
        return true;
    if (TakeTurns())
        handled = true;
    return handled;
}

bool TDurak::TakeTurns()
{
    bool moved = false;
    while (!Aborted && State >= gsAttack && State <= gsTake) {
        const TTurn turn = Position.Turn();
        if (turn.Role == TRole::Take) {
            // A seat that has given up takes the table without deciding
            // anything; the table pauses as after a computer's move.
            TakeOrDiscard(turn.Seat, true);
            PauseAfterComputerMove();
            return true;
        }
        TMoveSource& source = SourceOf(turn.Seat);
        const std::optional<TMove> move = source.NextMove(SeenBy(turn.Seat), turn);
        if (!move)
            return moved;
        moved = true;
        if (!MakeMove(*move))
            return true;
        if (source.IsComputer()) {
            PauseAfterComputerMove();
            return true;
        }
    }
    return moved;
}

void TDurak::GameOver()
{
    Attacker = NoSeat;
    Defender = NoSeat;
    SetState(gsOver);
    // A win counts only when a computer player lost.
    const bool computerLost = IsSeat(Loser) && Loser != hHuman;
    for (int seat = 0; seat < SeatCount; ++seat) {
        const bool lost = seat == Loser;
        UpdateStats(seat, !lost && computerLost ? 1 : 0, lost ? 1 : 0);
    }
    CardTable->KeepRecords();
    ShowTotals();
}

void TDurak::AbortEnding()
{
    CardTable->ShowLogo();
    // An abandoned game has no loser: the next one is set up as after a draw,
    // even when the abort came before the old result had been used up.
    Loser = NoSeat;
    // Walking away from a game whose deck has run out in play counts as a
    // loss, but not for a human who has already gone out and can no longer
    // lose.
    if (RefilledAfterBout && Deck->Count == 0 && Gamers[hHuman]->Count > 0) {
        CardTable->MessageBox(Tr("Game", "Вам засчитано поражение, поскольку\rВы прервали почти завершенную партию!"),
                              Tr("Game", "Предупреждение"), TMsgIcon::Information, TMsgButtons::Ok);
        for (int seat = 0; seat < SeatCount; ++seat)
            UpdateStats(seat, 0, seat == hHuman ? 1 : 0);
        CardTable->KeepRecords();
    }
    SetState(gsOver);
}

void TDurak::Finish()
{
    CardTable->SetCursor(TCursor::Default);
    ReleaseGameHolders();
}

void TDurak::UpdateStats(int seat, int wins, int losses)
{
    // A file can bring counters at their largest value; they stay there.
    TGamerStat& record = Seats[seat];
    record.Games = CountedUp(record.Games, 1);
    record.Wins = CountedUp(record.Wins, wins);
    record.Loses = CountedUp(record.Loses, losses);
}

void TDurak::ShowLoser(int seat)
{
    const int savedStep = MaxHumanStep;
    MaxHumanStep = CardWidth + 5;
    // The human's hand becomes a row along the top of the table; at the top
    // it lies flat, without the arch of the bottom seat.
    TGamer& row = *Gamers[hHuman];
    row.Create({.Area = {5, 5, CardTable->TableWidth() - 5, CardTable->TableHeight() - 5},
                .StepX = MaxHumanStep,
                .Flags = sfShown,
                .Sorting = SortMode,
                .Id = hTable,
                .AlignX = SeatAlign[seat]});
    if (seat != hHuman) {
        TGamer& loser = *Gamers[seat];
        while (loser.Count > 0)
            loser.MoveCard(loser.Count - 1, row);
    } else {
        row.Remove(-1);
    }
    CardTable->WaitAnimation();
    MaxHumanStep = savedStep;
}

// A person playing at the real table window: now and then, when it is his
// turn, one click sent as mouse events, on the first card he may play, else
// on the deck (to pass, or to send a covered table away) or on the table's
// last card (to give up). Shared by the window's tests and benchmarks. A game
// that does not end within a bound is stopped.
#pragma once

#include <QPoint>
#include <QTest>
#include <QTimer>
#include <string>

#include "engine/untGame.h"
#include "ui/untMain.h"

class TWindowPerson {
public:
    explicit TWindowPerson(TCardTable& table, int intervalMs = 3) : Table(table)
    {
        Timer.setInterval(intervalMs);
        QObject::connect(&Timer, &QTimer::timeout, [this] {
            StopAtTheBound();
            ClickIfHisTurn();
        });
    }

    void Start() { Timer.start(); }
    void Stop() { Timer.stop(); }

    int Clicks = 0;

    // A game that never ends must not hang a test: one whose log has grown
    // past this many lines is stopped as the user's abort stops it, and
    // OverBound says so. Every move adds a line to the log, but for the
    // cards taken or dealt in a row, which share one; a game dealt from one
    // deck stays far below it.
    std::size_t LineBound = 5000;
    std::string OverBound;  // empty while the game kept within the bound

private:
    // A point of the card that the mouse would hit, in client coordinates.
    QPoint VisiblePointOf(TCard card) const
    {
        const TPoint at = ::VisiblePointOf(card);
        return {at.X + Table.TableRect.Left, at.Y + Table.TableRect.Top};
    }

    // Where the person would click now; false when it is not his turn.
    bool ChooseClick(QPoint& at) const
    {
        if (!GameRunning || !Gamers[0] || !CardGame.HumansTurn())
            return false;
        const std::uint8_t state = CardGame.State;
        const TGamer& hand = *Gamers[0];
        if (state != gsDecide)
            for (int p = 0; p < hand.Count; ++p) {
                if (CardGame.HumanMayPlay(p)) {
                    at = VisiblePointOf(hand.Cards[p]);
                    return true;
                }
            }
        if (state == gsDefend) {
            at = VisiblePointOf(TableHolder->Cards[TableHolder->Count - 1]);
            return true;
        }
        at = {(Deck->Area.Left + Deck->Area.Right) / 2 + Table.TableRect.Left,
              Deck->Area.Top + 2 + Table.TableRect.Top};
        return true;
    }

    void ClickIfHisTurn()
    {
        QPoint at;
        if (CardGame.ClickPending || !ChooseClick(at))
            return;
        QTest::mouseMove(Table.centralWidget(), at);
        QTest::mouseClick(Table.centralWidget(), Qt::LeftButton, {}, at);
        ++Clicks;
    }

    void StopAtTheBound()
    {
        const std::size_t lines = Table.GameLog.Lines().size();
        if (!GameRunning || lines <= LineBound || !OverBound.empty())
            return;
        OverBound = "the game did not end within " + std::to_string(LineBound) + " lines of its log (the last: " +
                    Table.GameLog.Lines().back() + "); it was stopped as an abort stops it";
        CardGame.Aborted = true;
    }

    TCardTable& Table;
    QTimer Timer;
};

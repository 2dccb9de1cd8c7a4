// What happened and what is about to happen: the game log fed from the
// engine's move records, the windows that show it (the last bout, the game
// so far, the rules) and the countdown ring of a rest of the mouse.
#include <QGuiApplication>
#include <QScreen>

#include "engine/untGame.h"
#include "ui/untGameLogDlg.h"
#include "ui/untHoverRing.h"
#include "ui/untLastBoutDlg.h"
#include "ui/untMain.h"
#include "ui/untRulesDlg.h"

// The log window follows the game while it is open; opened again, it
// catches up at once (actGameLogExecute).
void TCardTable::MoveMade(const TMove& move, const TRulesState& after)
{
    GameLog.Feed(move, after.Defender);
    if (GameLogWindow && GameLogWindow->isVisible())
        GameLogWindow->Follow(GameLog);
}

void TCardTable::GameStarted()
{
    // Nothing of the last game stays chosen: its cards are dealt anew.
    ChosenCard = DashedCard = -1;
    ChosenByKeys = false;
    GameLog.Clear();
    if (GameLogWindow && GameLogWindow->isVisible())
        GameLogWindow->Follow(GameLog);
}

void TCardTable::actLastBoutExecute()
{
    TLastBoutDlg dialog(this, GameLog, Pictures.Faces);
    dialog.exec();
}

void TCardTable::actGameLogExecute()
{
    // Closed, it is only hidden: it opens again where the player left it,
    // and in the next run where it was at the last save, while that place
    // is still on a screen.
    if (!GameLogWindow) {
        GameLogWindow = new TGameLogDlg(this);
        GameLogWindow->ShareKeys({actPrevCard, actNextCard, actPlayCard, actDeckKey, actTableKey});
        const QRect place(LogWindowLeft, LogWindowTop, LogWindowWidth, LogWindowHeight);
        const QScreen* screen = QGuiApplication::screenAt(place.center());
        if (LogWindowWidth > 0 && screen && screen->availableGeometry().intersects(place))
            GameLogWindow->setGeometry(place);
        else
            GameLogWindow->PlaceBesideTable(this);
    }
    GameLogWindow->Follow(GameLog);
    // Shown without taking the keyboard from the table (see TGameLogDlg).
    GameLogWindow->show();
    GameLogWindow->raise();
}

void TCardTable::actRulesExecute()
{
    TRulesDlg dialog(this);
    dialog.exec();
}

void TCardTable::WatchHover()
{
    const bool watching = GameRunning && AutoOnFly && ShowHoverCountdown;
    const THoverCountdown countdown = watching ? CardGame.HoverCountdown() : THoverCountdown{};
    if (countdown.Running && countdown.MillisecondsLeft <= 1000)
        Ring->ShowAt(Pointer, 1 - countdown.MillisecondsLeft / 1000.0,
                     QString::fromStdString(HoverWord(countdown.Click, countdown.Card)), Scale.Factor);
    else
        Ring->hide();
    // The game loop takes up a mouse move a moment after it comes: until
    // then no rest has begun, so the watch lasts a little past the move.
    const bool resting =
        CardGame.AreaSince != -1 || CardGame.CardSince != -1 || CardGame.SameCardSince != -1;
    const bool justMoved = SinceMouseMoved.isValid() && SinceMouseMoved.elapsed() < 500;
    if (!watching || (!resting && !justMoved)) {
        RingTimer->stop();
        Ring->hide();
    }
}

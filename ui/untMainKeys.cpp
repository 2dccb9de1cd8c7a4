// Playing from the keyboard. Each key stands in for the mouse: it moves the
// mouse's record onto a card of the hand, or clicks where the player would
// click, and the game loop then treats it exactly as the mouse, with the
// same rules, sounds and refusals.
#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <algorithm>

#include "game/untGame.h"
#include "ui/untMain.h"

void TCardTable::CreateKeyActions()
{
    struct TKeyAction {
        QAction** action;
        const char* name;
        QList<QKeySequence> keys;
        void (TCardTable::*handler)();
    };
    const TKeyAction actions[] = {
        {&actPrevCard, "actPrevCard", {Qt::Key_Left}, &TCardTable::actPrevCardExecute},
        {&actNextCard, "actNextCard", {Qt::Key_Right}, &TCardTable::actNextCardExecute},
        {&actPlayCard, "actPlayCard", {Qt::Key_Return, Qt::Key_Enter},
         &TCardTable::actPlayCardExecute},
        {&actDeckKey, "actDeckKey", {Qt::Key_Space}, &TCardTable::actDeckKeyExecute},
        {&actTableKey, "actTableKey", {Qt::Key_Backspace}, &TCardTable::actTableKeyExecute},
    };
    // Their texts are given with the other actions' (TranslateTexts).
    QMenu* keys = KeysMenu = new QMenu(this);
    keys->setObjectName(QStringLiteral("KeyMoves"));
    for (const TKeyAction& info : actions) {
        auto* action = new QAction(this);
        action->setObjectName(QString::fromLatin1(info.name));
        action->setShortcuts(info.keys);
        // These keys belong to the table alone: in a dialog they type, move
        // and press buttons as usual.
        action->setShortcutContext(Qt::WindowShortcut);
        connect(action, &QAction::triggered, this, info.handler);
        keys->addAction(action);
        *info.action = action;
    }
    // Under the first menu, before its separator and the quit.
    QMenu* game = menuBar()->findChild<QMenu*>(QStringLiteral("Game"));
    game->insertMenu(actQuit, keys)->setObjectName(QStringLiteral("actKeyMoves"));
    game->insertSeparator(actQuit);
}

void TCardTable::ClickTablePoint(const TPoint& at)
{
    FormMouseDown(at.X + TableRect.Left, at.Y + TableRect.Top);
}

void TCardTable::KeyChooseCard(int step)
{
    if (!GameRunning || !Gamers[hHuman] || Gamers[hHuman]->Count == 0)
        return;
    const TGamer& hand = *Gamers[hHuman];
    KeyPosition = KeyPosition < 0 ? (step > 0 ? 0 : hand.Count - 1) : std::clamp(KeyPosition + step, 0, hand.Count - 1);
    const TPoint at = VisiblePointOf(hand.Cards[KeyPosition]);
    FormMouseMove(at.X + TableRect.Left, at.Y + TableRect.Top);
}

void TCardTable::actPlayCardExecute()
{
    if (!GameRunning || !Gamers[hHuman] || Gamers[hHuman]->Count == 0)
        return;
    const TGamer& hand = *Gamers[hHuman];
    // The hand has closed up after the last card played: the key stays at
    // the same position, or at the new last card.
    KeyPosition = std::clamp(KeyPosition, 0, hand.Count - 1);
    ClickTablePoint(VisiblePointOf(hand.Cards[KeyPosition]));
}

void TCardTable::actDeckKeyExecute()
{
    if (!GameRunning || !Deck)
        return;
    // The deck's area answers even when the deck is empty.
    ClickTablePoint({(Deck->Area.Left + Deck->Area.Right) / 2, Deck->Area.Top + 2});
}

void TCardTable::actTableKeyExecute()
{
    if (!GameRunning || !TableHolder || TableHolder->Count == 0)
        return;
    ClickTablePoint(VisiblePointOf(TableHolder->Cards[TableHolder->Count - 1]));
}

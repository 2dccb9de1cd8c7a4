// Playing from the keyboard. The keys go the mouse's way: ← and → choose a
// card of the hand as the pointer does, and the engine frames it by the same
// rules; Enter, Space and Backspace choose the move a click on the framed
// card, the deck or the table's top card would, with the same rules, sounds
// and refusals, without a point of the table to click at. A key never stands for a rest of the
// mouse: only the pointer itself resting on a spot acts by resting.
#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <algorithm>

#include "engine/untGame.h"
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

void TCardTable::KeyChooseCard(int step)
{
    if (!GameRunning || !Gamers[hHuman] || Gamers[hHuman]->Count == 0)
        return;
    const TGamer& hand = *Gamers[hHuman];
    // On from the card chosen last, by the keys or the pointer; a card
    // played or gone starts the walk afresh at an end of the hand.
    const int from = ChosenCard >= 0 ? hand.IndexOf(static_cast<TCard>(ChosenCard)) : -1;
    const int position = from < 0 ? (step > 0 ? 0 : hand.Count - 1) : std::clamp(from + step, 0, hand.Count - 1);
    ChosenCard = hand.Cards[position];
    ChosenByKeys = true;
    PostKeyChoice();
}

void TCardTable::PostKeyChoice()
{
    // The pointer's own record stays as it was: its position is read again
    // once the pointer moves.
    CardGame.MoveCause = TPointerCause::Key;
    CardGame.MoveCardAt = static_cast<std::int8_t>(ChosenCard);
    CardGame.MovePending = true;
}

void TCardTable::PostKey(TTableKey key, int card)
{
    CardGame.Key = key;
    CardGame.KeyCard = static_cast<std::int8_t>(card);
    CardGame.KeyPending = true;
}

void TCardTable::actPlayCardExecute()
{
    if (!GameRunning || !Gamers[hHuman])
        return;
    // Only the card framed now is played: the active card, or the keys'
    // choice in its dashed frame, which the rules then refuse aloud. A
    // card that has left the hand is framed no more.
    const TGamer& hand = *Gamers[hHuman];
    for (const int card : {static_cast<int>(ActiveCard), DashedCard})
        if (card >= 0 && hand.IndexOf(static_cast<TCard>(card)) >= 0)
            return PostKey(TTableKey::PlayCard, card);
}

void TCardTable::actDeckKeyExecute()
{
    // The deck's area answers even when the deck is empty.
    if (GameRunning)
        PostKey(TTableKey::Deck);
}

void TCardTable::actTableKeyExecute()
{
    if (GameRunning && TableHolder && TableHolder->Count > 0)
        PostKey(TTableKey::Table);
}

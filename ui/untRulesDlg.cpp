/*
 * Shows the game's rules in a resizable window. RulesHtml builds the translated HTML from a
 * template filled with the current hand size, first portion and mouse-rest delay. The constructor
 * sets that text once into a text browser above an OK button, so a settings change shows only in a
 * dialog made afterwards. TRulesDlg declares no Q_OBJECT, so its texts go through
 * QCoreApplication::translate under the explicit context TRulesDlg.
 */
#include "ui/untRulesDlg.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QVBoxLayout>

#include "base/untOptions.h"

namespace {

// The hand size, the first portion and the hover delay are the player's
// settings: the rules say what they are now.
QString RulesHtml()
{
    // The two phrases are two texts: the words around the number differ.
    QString stayed;
    // Exactly one second gets its own wording; any other delay, say 3, is put into the second
    // phrase as its number. In the return below, each arg fills the lowest placeholder left,
    // wherever it occurs: both %1 take mGamerCard, then %2 takes ZaRazStart, and the phrase goes
    // in last, so nothing in it can be read as a placeholder.
    if (MouseStopDelay == 1) {
        //: "stayed for a second" (the mouse, over the deck), put into the rules' text
        stayed = QCoreApplication::translate("TRulesDlg", "задержалась секунду");
    } else {
        //: "stayed for %1 seconds" (the mouse, over the deck), put into the rules' text
        stayed = QCoreApplication::translate("TRulesDlg", "задержалась %1 с").arg(MouseStopDelay);
    }
    //: The whole text of the rules window, in HTML. %1 is the hand size, %2 the
    //: portion dealt at a time, %3 one of the two "задержалась" phrases.
    return QCoreApplication::translate(
               "TRulesDlg",
               "<h3>Игра</h3>"
               "<p>«Дурак» на троих: вы внизу, компьютерные игроки слева и справа сверху. Колода — 36 карт, "
               "от шестёрки до туза. Каждому сдаётся по %1 карт, порциями по %2; нижняя карта колоды "
               "открыта и назначает козырь. Первым ходит тот, у кого самый маленький козырь; в следующих "
               "играх — игрок после проигравшего.</p>"
               "<h3>Кон</h3>"
               "<p>Ходящий кладёт на стол одну карту. Отбивающийся — игрок после него — кроет её старшей "
               "картой той же масти или козырем (козырь кроется только старшим козырем). Затем ходящий, а "
               "за ним третий игрок, могут подкинуть карту того достоинства, что уже лежит на столе, и "
               "отбивающийся кроет и её. Побитых пар на столе бывает не больше шести.</p>"
               "<p>Когда никто больше не подкидывает, побитые карты уходят в отбой, и следующий кон "
               "начинает отбившийся. Не смог или не захотел отбиться — забирает карты со стола, а "
               "остальные ещё могут подкинуть ему вдогонку карты тех достоинств, что лежат на столе: "
               "не больше, чем на одну меньше его карт на руке в тот миг, когда он сдался. Тогда следующий "
               "кон начинает игрок после него.</p>"
               "<p>После кона игроки добирают карты из колоды до %1: сначала ходивший, последним — "
               "отбивавшийся. Когда колода кончилась, игрок без карт выходит из игры. Кто остался с "
               "картами последним — дурак.</p>"
               "<h3>Мышь</h3>"
               "<ul>"
               "<li><b>Карта вашей руки</b> — сходить, подкинуть или покрыть ею. С «Подсказывать "
               "возможный ход» карты, которыми сейчас ходить нельзя, не подсвечиваются, а курсор "
               "показывает запрет.</li>"
               "<li><b>Колода или отбой</b> — больше нечего подкидывать (пас); когда всё покрыто — "
               "отпустить карты в отбой.</li>"
               "<li><b>Карта на столе</b>, когда вы отбиваетесь, — не отбиваться и забрать карты; "
               "когда всё покрыто — забрать их.</li>"
               "<li><b>Задержка мыши</b> (Параметры → «Дополнительно»): если мышь %3 над колодой или "
               "отбоем, это то же, что щелчок по ним, а над картами стола, когда вы отбиваетесь, — "
               "щелчок по столу. С «Также эмулировать нажатие…» так же играется и карта вашей руки. "
               "Кольцо у указателя показывает, что сейчас произойдёт; уведите мышь — и ничего не "
               "случится.</li>"
               "</ul>"
               "<h3>Клавиатура</h3>"
               "<ul>"
               "<li><b>← →</b> — выбрать карту руки, <b>Enter</b> — сыграть её;</li>"
               "<li><b>Пробел</b> — как щелчок по колоде, <b>Backspace</b> — как щелчок по столу;</li>"
               "<li><b>F2</b> — новая игра, <b>F3</b> — последний кон, <b>F4</b> — ход игры, "
               "<b>F5</b> — параметры, <b>F6</b> — десятка лучших, <b>F1</b> — о программе, "
               "<b>F10</b> — выход.</li>"
               "</ul>")
        .arg(mGamerCard)
        .arg(ZaRazStart)
        .arg(stayed);
}

}  // namespace

TRulesDlg::TRulesDlg(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("RulesDlg"));
    setWindowTitle(QCoreApplication::translate("TRulesDlg", "Правила игры"));
    Text = new QTextBrowser(this);
    Text->setObjectName(QStringLiteral("tbRules"));
    // Named like the window, so that assistive tools announce the browser by the rules' title.
    Text->setAccessibleName(QCoreApplication::translate("TRulesDlg", "Правила игры"));
    // The HTML is generated at this call only, from the values of MouseStopDelay, mGamerCard and
    // ZaRazStart at this moment.
    Text->setHtml(RulesHtml());
    auto* buttons = new QDialogButtonBox(this);
    // AcceptRole makes a click emit the box's accepted signal, which the connect below turns into
    // accept.
    buttons->addButton(QCoreApplication::translate("TRulesDlg", "OK"), QDialogButtonBox::AcceptRole)
        ->setDefault(true);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    // The browser takes whatever height the button row leaves, however the window is resized.
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Text);
    layout->addWidget(buttons);
    // Only the opening size: no fixed size is set, so the user may resize the window.
    resize(520, 560);
}

#include "ui/untOptionsDlg.h"

#include <QColorDialog>
#include <QComboBox>
#include <QMouseEvent>
#include <QPointer>
#include <climits>
#include <initializer_list>

#include "engine/untGame.h"
#include "players/untComputerNames.h"
#include "settings/untOptionsFile.h"
#include "settings/untOptionsModel.h"
#include "ui/untCardImages.h"
#include "ui/untMain.h"
#include "base/untWindowOps.h"

namespace {

QString Name(std::string_view name)
{
    return QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()));
}

template <typename W>
W* Named(W* widget, std::string_view name)
{
    widget->setObjectName(Name(name));
    return widget;
}

// The controls are made without their texts: TranslateTexts gives them,
// and gives them again whenever the program's language changes.
QLabel* AddLabel(QWidget* parent, const char* name, int left, int top)
{
    auto* label = Named(new QLabel(parent), name);
    label->move(left, top);
    return label;
}

// Everything the user can press shows the pointing hand.
template <typename W>
W* Pressable(W* widget, int left, int top, int width, int height)
{
    widget->setGeometry(left, top, width, height);
    widget->setCursor(Qt::PointingHandCursor);
    return widget;
}

QCheckBox* AddCheck(QWidget* parent, const char* name, int left, int top, int width, int height)
{
    return Pressable(Named(new QCheckBox(parent), name), left, top, width, height);
}

QRadioButton* AddRadio(QWidget* parent, const char* name, int left, int top, int width, int height)
{
    auto* button = Named(new QRadioButton(parent), name);
    // The pair may have no choice at all, which Qt's exclusive radio
    // buttons do not allow; the rule is kept by hand (see the constructor).
    button->setAutoExclusive(false);
    return Pressable(button, left, top, width, height);
}

// The limits come from the same table the settings file and the model use,
// so the widget cannot offer a value the model would change.
QSpinBox* AddSpin(QWidget* parent, const char* name, int left, int top, int width, int height)
{
    auto* spin = Pressable(Named(new QSpinBox(parent), name), left, top, width, height);
    const TOptionControl& control = OptionControl(name);
    if (control.MinValue != control.MaxValue)
        spin->setRange(control.MinValue, control.MaxValue);
    else
        spin->setRange(INT_MIN, INT_MAX);
    spin->setSingleStep(control.Step);
    spin->setCorrectionMode(QAbstractSpinBox::CorrectToNearestValue);
    return spin;
}

// A drop-down list whose items stand for the control's values from its
// lower limit up; the items are its texts, given with the others.
QComboBox* AddChoice(QWidget* parent, const char* name, int left, int top, int width, int height)
{
    return Pressable(Named(new QComboBox(parent), name), left, top, width, height);
}

QLineEdit* AddEdit(QWidget* parent, const char* name, int left, int top, int width, int height)
{
    auto* edit = Named(new QLineEdit(parent), name);
    edit->setGeometry(left, top, width, height);
    return edit;
}

// A frame without a title; the check box that governs its contents sits on
// its top edge instead.
QGroupBox* AddGroup(QWidget* parent, const char* name, int left, int top, int width, int height)
{
    auto* group = Named(new QGroupBox(parent), name);
    group->setGeometry(left, top, width, height);
    return group;
}

QFrame* AddPanel(QWidget* parent, const char* name, int left, int top, int width, int height)
{
    auto* panel = Pressable(Named(new QFrame(parent), name), left, top, width, height);
    panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    panel->setAutoFillBackground(true);
    return panel;
}

QPushButton* AddButton(QWidget* parent, const char* name, int left)
{
    auto* button = Pressable(Named(new QPushButton(parent), name), left, 182, 75, 27);
    // A button with the focus presses itself on Enter (and is drawn as the
    // default meanwhile); elsewhere Enter stays with the default button, OK.
    button->setAutoDefault(true);
    QFont font = button->font();
    font.setPixelSize(11);
    button->setFont(font);
    return button;
}

QPointer<TOptions> TheDialog;

// The dialog was laid out for the narrow bitmap font of its first home.
// Asked for by that name, fontconfig offers its wide default instead, and
// the captions no longer fit their check boxes; the free Arial-like font
// the setup installs keeps every caption whole at the same size.
constexpr const char* DialogFamily = "Liberation Sans";

}  // namespace

TOptions::TOptions(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                          Qt::WindowStaysOnTopHint)
{
    setObjectName("Options");
    QFont font(QString::fromLatin1(DialogFamily));
    font.setPixelSize(10);
    setFont(font);
    setFixedSize(422, 216);

    ChooseColor = [](const QColor& current, QWidget* owner) { return QColorDialog::getColor(current, owner); };
    ShowError = [this](const std::string& text) {
        ShowMessageBox(this, text, tr("Ошибка").toStdString(), TMsgIcon::Error, TMsgButtons::Ok);
    };

    Opts = Named(new QTabWidget(this), "Opts");
    Opts->setGeometry(0, 0, 422, 177);
    CreateGamePage();
    CreateViewPage();
    CreateAnimatePage();
    CreateAdvPage();
    Opts->setCurrentWidget(tsGame);
    CreateButtons();
    TranslateTexts();

    // One rule for both directions: checking one unchecks the other, while
    // unchecking leaves the other alone, exactly as the model keeps them.
    connect(rbByMast, &QRadioButton::toggled, this, [this](bool checked) {
        if (checked)
            rbByDost->setChecked(false);
    });
    connect(rbByDost, &QRadioButton::toggled, this, [this](bool checked) {
        if (checked)
            rbByMast->setChecked(false);
    });
    for (QCheckBox* governing : {cbDoSort, cbAnimateMoving, cbAnimatePerevorot, cbAutoOnFly})
        connect(governing, &QCheckBox::clicked, this, &TOptions::cbChangeShowHide);
    pnlColorTable->installEventFilter(this);
    pnlColorRamka->installEventFilter(this);

    LoadControls();
}

void TOptions::CreateGamePage()
{
    tsGame = Named(new QWidget, "tsGame");
    Opts->addTab(tsGame, QString());
    AddLabel(tsGame, "Label7", 8, 16);
    semGamerCard = AddSpin(tsGame, "semGamerCard", 232, 8, 41, 22);
    AddLabel(tsGame, "Label5", 8, 40);
    seZaRazStart = AddSpin(tsGame, "seZaRazStart", 232, 32, 41, 22);
    cbHintBySelecting = AddCheck(tsGame, "cbHintBySelecting", 8, 72, 183, 16);
    cbAskBreakGame = AddCheck(tsGame, "cbAskBreakGame", 8, 104, 209, 16);
    AddLabel(tsGame, "Label13", 8, 132);
    AddChoice(tsGame, "coAILevel", 132, 128, 92, 22);
    AddLabel(tsGame, "Label6", 232, 64);
    edAI1Name = AddEdit(tsGame, "edAI1Name", 232, 80, 177, 21);
    AddLabel(tsGame, "Label8", 232, 107);
    edAI2Name = AddEdit(tsGame, "edAI2Name", 232, 123, 177, 21);
}

void TOptions::CreateViewPage()
{
    tsView = Named(new QWidget, "tsView");
    Opts->addTab(tsView, QString());
    GB1 = AddGroup(tsView, "GB1", 0, 2, 153, 87);
    cbDoSort = AddCheck(GB1, "cbDoSort", 7, 0, 106, 16);
    cbDoSort->setAutoFillBackground(true);  // covers the frame line like a title
    rbByMast = AddRadio(GB1, "rbByMast", 7, 20, 122, 16);
    rbByDost = AddRadio(GB1, "rbByDost", 7, 39, 122, 16);
    cbOtdelKozir = AddCheck(GB1, "cbOtdelKozir", 7, 59, 122, 16);
    AddLabel(tsView, "Label9", 160, 32);
    pnlColorTable = AddPanel(tsView, "pnlColorTable", 320, 12, 89, 33);
    AddLabel(tsView, "Label10", 160, 72);
    pnlColorRamka = AddPanel(tsView, "pnlColorRamka", 320, 56, 89, 29);
    cbTopOnStart = AddCheck(tsView, "cbTopOnStart", 7, 99, 282, 16);
    AddCheck(tsView, "cbShowCardCounts", 7, 119, 330, 16);
}

void TOptions::CreateAnimatePage()
{
    tsAnimate = Named(new QWidget, "tsAnimate");
    Opts->addTab(tsAnimate, QString());
    GBAnimate1 = AddGroup(tsAnimate, "GBAnimate1", 0, 0, 241, 73);
    cbAnimateMoving = AddCheck(GBAnimate1, "cbAnimateMoving", 10, 0, 175, 16);
    cbAnimateMoving->setAutoFillBackground(true);
    AddLabel(GBAnimate1, "Label1", 8, 24);
    seCadrSec = AddSpin(GBAnimate1, "seCadrSec", 184, 16, 49, 22);
    AddLabel(GBAnimate1, "Label2", 8, 48);
    seMoveVelocity = AddSpin(GBAnimate1, "seMoveVelocity", 184, 40, 49, 22);
    seMoveVelocity->setSingleStep(50);
    gbAnimate2 = AddGroup(tsAnimate, "gbAnimate2", 0, 80, 241, 49);
    cbAnimatePerevorot = AddCheck(gbAnimate2, "cbAnimatePerevorot", 10, 0, 199, 16);
    cbAnimatePerevorot->setAutoFillBackground(true);
    AddLabel(gbAnimate2, "Label3", 9, 20);
    semIntTrans = AddSpin(gbAnimate2, "semIntTrans", 184, 19, 49, 22);
    cbAnimateSelecting = AddCheck(tsAnimate, "cbAnimateSelecting", 248, 8, 161, 17);
    // The pause has no member of its own: the dialog reaches it by name, as
    // it reaches every control when loading and storing the values.
    AddLabel(tsAnimate, "Label11", 250, 40);
    AddSpin(tsAnimate, "seComputerPause", 250, 56, 49, 22);
    AddLabel(tsAnimate, "Label12", 304, 60);
}

void TOptions::CreateAdvPage()
{
    tsAdv = Named(new QWidget, "tsAdv");
    Opts->addTab(tsAdv, QString());
    // The page's rows sit close together so that the language row fits
    // under them.
    cbSoundEnabled = AddCheck(tsAdv, "cbSoundEnabled", 8, 4, 183, 16);
    gbAuto = AddGroup(tsAdv, "gbAuto", 0, 26, 401, 73);
    cbAutoOnFly = AddCheck(gbAuto, "cbAutoOnFly", 8, 0, 337, 17);
    cbAutoOnFly->setAutoFillBackground(true);
    AddLabel(gbAuto, "Label4", 8, 25);
    seMouseStopDelay = AddSpin(gbAuto, "seMouseStopDelay", 344, 16, 49, 22);
    cbAutoOnSelfFly = AddCheck(gbAuto, "cbAutoOnSelfFly", 8, 48, 385, 17);
    AddCheck(tsAdv, "cbShowHoverCountdown", 8, 104, 385, 17);
    AddLabel(tsAdv, "Label14", 8, 130)->setBuddy(AddChoice(tsAdv, "coLanguage", 80, 125, 130, 22));
}

void TOptions::CreateButtons()
{
    OK = AddButton(this, "OK", 181);
    Cancel = AddButton(this, "Cancel", 261);
    Apply = AddButton(this, "Apply", 341);
    // Enter in any field presses OK; Esc is the dialog's own reject, like Cancel.
    OK->setDefault(true);
    // A name the computer players may not take keeps the window open, with
    // everything typed in it, until the user gives another.
    connect(OK, &QPushButton::clicked, this, [this] {
        if (NamesAccepted())
            done(mrOk);
    });
    connect(Cancel, &QPushButton::clicked, this, [this] { done(mrCancel); });
    connect(Apply, &QPushButton::clicked, this, [this] {
        if (NamesAccepted())
            done(mrApply);
    });
    setTabOrder(Opts, OK);
    setTabOrder(OK, Cancel);
    setTabOrder(Cancel, Apply);
}

void TOptions::TranslateTexts()
{
    setWindowTitle(tr("Параметры игры"));
    const std::pair<QWidget*, const char*> pages[] = {
        {tsGame, QT_TR_NOOP("Игра")},
        {tsView, QT_TR_NOOP("Вид")},
        {tsAnimate, QT_TR_NOOP("Анимация")},
        {tsAdv, QT_TR_NOOP("Дополнительно")},
    };
    for (const auto& [page, text] : pages)
        Opts->setTabText(Opts->indexOf(page), tr(text));

    // Each control by its name: its caption, its hint, or both.
    struct TTexts {
        const char* name;
        const char* text;
        const char* hint;
    };
    static const TTexts controls[] = {
        // Игра
        {"Label7", QT_TR_NOOP("Число карт на одних руках при раздаче:"), nullptr},
        {"semGamerCard", nullptr, QT_TR_NOOP("Число карт, получаемых каждым из игроков при раздаче")},
        {"Label5", QT_TR_NOOP("По сколько карт раздавать вначале игры:"), nullptr},
        {"seZaRazStart", nullptr, QT_TR_NOOP("По сколько карт идет раздача в первом круге")},
        {"cbHintBySelecting", QT_TR_NOOP("&Подсказывать возможный ход"),
         QT_TR_NOOP("Выбираться будут только те карты. которыми можно ходить")},
        {"cbAskBreakGame", QT_TR_NOOP("Подтверждать прерывание партии"),
         QT_TR_NOOP("Спрашивать подтверждение при попытке прервать партию")},
        {"Label13", QT_TR_NOOP("Уровень компьютеров:"), nullptr},
        {"coAILevel", nullptr,
         QT_TR_NOOP("Уровень компьютерных игроков: лёгкий иногда ошибается, обычный играет как всегда, "
                    "сильный перебирает тысячи продолжений партии, думая над ходом до трети секунды")},
        {"Label6", QT_TR_NOOP("Игрок слева:"), nullptr},
        {"edAI1Name", nullptr, QT_TR_NOOP("Имя игрока слева")},
        {"Label8", QT_TR_NOOP("Игрок справа:"), nullptr},
        {"edAI2Name", nullptr, QT_TR_NOOP("Имя игрока справа")},
        // Вид
        {"cbDoSort", QT_TR_NOOP("Сортировка карт"), QT_TR_NOOP("Сортировать карты игрока")},
        {"rbByMast", QT_TR_NOOP("По &масти"), QT_TR_NOOP("Сортировать по мастям")},
        {"rbByDost", QT_TR_NOOP("По &достоинству"), QT_TR_NOOP("Сортировать по достоинствам")},
        {"cbOtdelKozir", QT_TR_NOOP("&Козыри - отдельно"), QT_TR_NOOP("Выкладывать козыри отдельно")},
        {"Label9", QT_TR_NOOP("Цвет игрового стола:"), nullptr},
        {"Label10", QT_TR_NOOP("Цвет рамки активной карты:"), nullptr},
        {"cbTopOnStart", QT_TR_NOOP("Показывать десятку лучших игроков при старте"),
         QT_TR_NOOP("Открывает окно с лучшими игроками при запуске игры")},
        {"cbShowCardCounts", QT_TR_NOOP("Показывать число карт у игроков, в колоде и в отбое"),
         QT_TR_NOOP("Значки с числом карт на руках у компьютерных игроков, в колоде и в отбое")},
        // Анимация
        {"cbAnimateMoving", QT_TR_NOOP("Анимация перемещения карт"), QT_TR_NOOP("Включить анимацию перемещения карт")},
        {"Label1", QT_TR_NOOP("Скорость анимации (кадр/сек):"), nullptr},
        {"seCadrSec", nullptr, QT_TR_NOOP("Частота прорисовки изображений карт")},
        {"Label2", QT_TR_NOOP("Перемещение карты (пикс./сек):"), nullptr},
        {"seMoveVelocity", nullptr, QT_TR_NOOP("Скорость перемещения карт по экрану")},
        {"cbAnimatePerevorot", QT_TR_NOOP("Анимация переворачивания карт"),
         QT_TR_NOOP("Включить анимацию переворачивания карт")},
        {"Label3", QT_TR_NOOP("Фазы переворачивания карты:"), nullptr},
        {"semIntTrans", nullptr, QT_TR_NOOP("Количество кадров при переворачивании карты")},
        {"cbAnimateSelecting", QT_TR_NOOP("Анимация выбора карты"),
         QT_TR_NOOP("При выборе карты пользователем - она \"подпрыгивает\"")},
        {"Label11", QT_TR_NOOP("Пауза после хода компьютера"), nullptr},
        {"seComputerPause", nullptr, QT_TR_NOOP("Сколько миллисекунд игра ждёт после каждого хода компьютера")},
        {"Label12", QT_TR_NOOP("мс"), nullptr},
        // Дополнительно
        {"cbSoundEnabled", QT_TR_NOOP("Звуковые эффекты"), QT_TR_NOOP("Включить звуковые эффекты")},
        {"cbAutoOnFly", QT_TR_NOOP("Эмуляция нажатия кнопки при \"зависании\" курсора мышки"),
         QT_TR_NOOP("Нахождение курсора мышки над определенными областями аналогично клику")},
        {"Label4", QT_TR_NOOP("Время срабатывания над колодой, полем или отбоем (сек):"),
         QT_TR_NOOP("Время нахождения, требуемое для срабатывания")},
        {"seMouseStopDelay", nullptr,
         QT_TR_NOOP("Время нахождения курсора над областью экрана, необходимое для срабатывания")},
        {"cbAutoOnSelfFly", QT_TR_NOOP("Также эмулировать нажатие при \"зависании\" над своими картами"),
         QT_TR_NOOP("При зависании над своими картами также эмулируется клик")},
        {"cbShowHoverCountdown", QT_TR_NOOP("Показывать у курсора, что сейчас сработает"),
         QT_TR_NOOP("Кольцо у курсора заполняется за секунду до срабатывания и подписано, что произойдёт")},
        {"Label14", QT_TR_NOOP("Язык:"), nullptr},
        {"coLanguage", nullptr,
         QT_TR_NOOP("Язык программы; «Как в системе» следует языку рабочего стола. Меняется сразу")},
        // The buttons
        {"OK", QT_TR_NOOP("OK"), QT_TR_NOOP("Принять данную конфигурацию")},
        {"Cancel", QT_TR_NOOP("Отменить"), QT_TR_NOOP("Закрыть окно, не сохраняя текущую конфигурацию")},
        {"Apply", QT_TR_NOOP("Применить"), QT_TR_NOOP("Принять данную конфигурацию без закрытия окна опций")},
    };
    for (const TTexts& texts : controls) {
        auto* control = findChild<QWidget*>(QString::fromLatin1(texts.name));
        if (auto* label = qobject_cast<QLabel*>(control)) {
            label->setText(tr(texts.text));
            label->adjustSize();
        } else if (auto* button = qobject_cast<QAbstractButton*>(control)) {
            button->setText(tr(texts.text));
        }
        if (texts.hint)
            control->setToolTip(tr(texts.hint));
    }

    // The lists keep their choice: only the items' words change.
    auto setItems = [](QComboBox* choice, std::initializer_list<QString> items) {
        int i = 0;
        for (const QString& item : items) {
            if (i < choice->count())
                choice->setItemText(i, item);
            else
                choice->addItem(item);
            ++i;
        }
    };
    auto* level = findChild<QComboBox*>(QStringLiteral("coAILevel"));
    setItems(level, {tr("Лёгкий"), tr("Обычный"), tr("Сильный")});
    level->setAccessibleName(tr("Уровень компьютерных игроков"));
    // "English" reads the same in every language, but it goes through tr()
    // like the rest, so that a translator sees the whole list.
    setItems(findChild<QComboBox*>(QStringLiteral("coLanguage")), {tr("Как в системе"), tr("Русский"), tr("English")});
}

void TOptions::changeEvent(QEvent* event)
{
    QDialog::changeEvent(event);
    // The dialog lives as long as the main window, and the language may be
    // changed by its own OK or Apply.
    if (event->type() == QEvent::LanguageChange)
        TranslateTexts();
}

void TOptions::LoadControls()
{
    const TOptionValues& values = OptionValues;
    for (const TOptionControl& control : OptionControls) {
        const QString name = Name(control.Name);
        switch (control.Kind) {
        case TControlKind::Spin:
            findChild<QSpinBox*>(name)->setValue(values.Spin(control.Name).Value());
            break;
        case TControlKind::Choice:
            findChild<QComboBox*>(name)->setCurrentIndex(values.Spin(control.Name).Value() - control.MinValue);
            break;
        case TControlKind::Check:
        case TControlKind::Radio:
            findChild<QAbstractButton*>(name)->setChecked(values.Flag(control.Name));
            break;
        case TControlKind::Text:
            findChild<QLineEdit*>(name)->setText(QString::fromStdString(values.Text(control.Name)));
            break;
        case TControlKind::Colour:
            break;
        }
    }
    cdTable = values.cdTable;
    cdRamka = values.cdRamka;
    ShowPanelColors();
}

void TOptions::StoreControls()
{
    TOptionValues& values = OptionValues;
    for (const TOptionControl& control : OptionControls) {
        const QString name = Name(control.Name);
        switch (control.Kind) {
        case TControlKind::Spin:
            // The text rather than value(): text typed but not yet taken by
            // the spin box (OK by Enter) still counts, and the model brings
            // it into range or reads a non-number as the lower limit.
            values.Spin(control.Name).SetText(findChild<QSpinBox*>(name)->cleanText().toStdString());
            break;
        case TControlKind::Choice:
            values.Spin(control.Name).SetValue(findChild<QComboBox*>(name)->currentIndex() + control.MinValue);
            break;
        case TControlKind::Check:
        case TControlKind::Radio:
            values.SetFlag(control.Name, findChild<QAbstractButton*>(name)->isChecked());
            break;
        case TControlKind::Text:
            values.Text(control.Name) = findChild<QLineEdit*>(name)->text().toStdString();
            break;
        case TControlKind::Colour:
            break;
        }
    }
    values.cdTable = cdTable;
    values.cdRamka = cdRamka;
}

void TOptions::ShowPanelColors()
{
    const std::pair<QFrame*, TColor> panels[] = {{pnlColorTable, cdTable}, {pnlColorRamka, cdRamka}};
    for (const auto& [panel, color] : panels) {
        QPalette palette = panel->palette();
        palette.setColor(QPalette::Window, ToQColor(color));
        panel->setPalette(palette);
    }
}

void TOptions::PickColor(TColor& color)
{
    const QColor chosen = ChooseColor(ToQColor(color), this);
    if (chosen.isValid())
        color = RGBColor(chosen.red(), chosen.green(), chosen.blue());
    ShowPanelColors();
}

void TOptions::pnlColorTableClick()
{
    PickColor(cdTable);
}

void TOptions::pnlColorRamkaClick()
{
    PickColor(cdRamka);
}

bool TOptions::NamesAccepted()
{
    const TNameRefusal refusal = CheckComputerNames(edAI1Name->text().toStdString(), edAI2Name->text().toStdString());
    if (refusal.Seat == 0)
        return true;
    ShowError(refusal.Message);
    QLineEdit* refused = refusal.Seat == 1 ? edAI1Name : edAI2Name;
    Opts->setCurrentWidget(tsGame);
    refused->setFocus(Qt::OtherFocusReason);
    refused->selectAll();
    return false;
}

void TOptions::UpdateEnabled()
{
    const bool sorted = cbDoSort->isChecked();
    for (QWidget* control : std::initializer_list<QWidget*>{rbByMast, rbByDost, cbOtdelKozir})
        control->setEnabled(sorted);
    if (sorted && !rbByMast->isChecked() && !rbByDost->isChecked())
        rbByDost->setChecked(true);
    seCadrSec->setEnabled(cbAnimateMoving->isChecked());
    seMoveVelocity->setEnabled(cbAnimateMoving->isChecked());
    semIntTrans->setEnabled(cbAnimatePerevorot->isChecked());
    seMouseStopDelay->setEnabled(cbAutoOnFly->isChecked());
    cbAutoOnSelfFly->setEnabled(cbAutoOnFly->isChecked());
}

void TOptions::cbChangeShowHide()
{
    UpdateEnabled();
}

void TOptions::FormShow()
{
    // Over the middle of the owner: its outer corner plus half its client
    // size, less half of ours, the halves rounded toward zero.
    if (QWidget* owner = parentWidget()) {
        const QPoint corner = owner->frameGeometry().topLeft();
        move(corner.x() + owner->width() / 2 - width() / 2, corner.y() + owner->height() / 2 - height() / 2);
    }
    UpdateEnabled();
}

void TOptions::showEvent(QShowEvent* event)
{
    LoadControls();
    FormShow();
    QDialog::showEvent(event);
}

bool TOptions::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        if (watched == pnlColorTable) {
            pnlColorTableClick();
            return true;
        }
        if (watched == pnlColorRamka) {
            pnlColorRamkaClick();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

bool TOptions::Conclude(int result)
{
    if (result == mrCancel) {
        RestoreOptions();
        LoadControls();
        return false;
    }
    StoreControls();
    // Hidden already: the rule-change question of FollowOptions is asked
    // without the dialog over it.
    CardGame.FollowOptions(ApplyOptions());
    return result == mrApply;
}

void TOptions::ShowOptions()
{
    while (Conclude(exec())) {
    }
}

void ShowOptions(QWidget* owner)
{
    if (!TheDialog || TheDialog->parentWidget() != owner)
        TheDialog = new TOptions(owner);
    TheDialog->ShowOptions();
}

TOptions* OptionsDialog()
{
    return TheDialog;
}

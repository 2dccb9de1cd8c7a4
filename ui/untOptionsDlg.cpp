#include "ui/untOptionsDlg.h"

#include <QColorDialog>
#include <QComboBox>
#include <QMouseEvent>
#include <QPointer>
#include <climits>
#include <initializer_list>

#include "game/untGame.h"
#include "players/untComputerNames.h"
#include "settings/untOptionsFile.h"
#include "settings/untOptionsModel.h"
#include "ui/untCardImages.h"
#include "ui/untMain.h"
#include "game/untWindowOps.h"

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

QLabel* AddLabel(QWidget* parent, const char* name, int left, int top, const char* text)
{
    auto* label = Named(new QLabel(QString::fromUtf8(text), parent), name);
    label->move(left, top);
    label->adjustSize();
    return label;
}

// Everything the user can press shows the pointing hand.
template <typename W>
W* Pressable(W* widget, int left, int top, int width, int height, const char* hint)
{
    widget->setGeometry(left, top, width, height);
    widget->setCursor(Qt::PointingHandCursor);
    if (hint && *hint)
        widget->setToolTip(QString::fromUtf8(hint));
    return widget;
}

QCheckBox* AddCheck(QWidget* parent, const char* name, int left, int top, int width, int height, const char* text,
                    const char* hint)
{
    return Pressable(Named(new QCheckBox(QString::fromUtf8(text), parent), name), left, top, width, height, hint);
}

QRadioButton* AddRadio(QWidget* parent, const char* name, int left, int top, int width, int height,
                       const char* text, const char* hint)
{
    auto* button = Named(new QRadioButton(QString::fromUtf8(text), parent), name);
    // The pair may have no choice at all, which Qt's exclusive radio
    // buttons do not allow; the rule is kept by hand (see the constructor).
    button->setAutoExclusive(false);
    return Pressable(button, left, top, width, height, hint);
}

// The limits come from the same table the settings file and the model use,
// so the widget cannot offer a value the model would change.
QSpinBox* AddSpin(QWidget* parent, const char* name, int left, int top, int width, int height, const char* hint)
{
    auto* spin = Pressable(Named(new QSpinBox(parent), name), left, top, width, height, hint);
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
// lower limit up.
QComboBox* AddChoice(QWidget* parent, const char* name, int left, int top, int width, int height,
                     std::initializer_list<const char*> items, const char* hint)
{
    auto* choice = Pressable(Named(new QComboBox(parent), name), left, top, width, height, hint);
    for (const char* item : items)
        choice->addItem(QString::fromUtf8(item));
    return choice;
}

QLineEdit* AddEdit(QWidget* parent, const char* name, int left, int top, int width, int height, const char* hint)
{
    auto* edit = Named(new QLineEdit(parent), name);
    edit->setGeometry(left, top, width, height);
    edit->setToolTip(QString::fromUtf8(hint));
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
    auto* panel = Pressable(Named(new QFrame(parent), name), left, top, width, height, nullptr);
    panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    panel->setAutoFillBackground(true);
    return panel;
}

QPushButton* AddButton(QWidget* parent, const char* name, int left, const char* text, const char* hint)
{
    auto* button = Pressable(Named(new QPushButton(QString::fromUtf8(text), parent), name), left, 182, 75, 27, hint);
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
    setWindowTitle(QString::fromUtf8("Параметры игры"));
    QFont font(QString::fromLatin1(DialogFamily));
    font.setPixelSize(10);
    setFont(font);
    setFixedSize(422, 216);

    ChooseColor = [](const QColor& current, QWidget* owner) { return QColorDialog::getColor(current, owner); };
    ShowError = [this](const std::string& text) {
        ShowMessageBox(this, text, "Ошибка", TMsgIcon::Error, TMsgButtons::Ok);
    };

    Opts = Named(new QTabWidget(this), "Opts");
    Opts->setGeometry(0, 0, 422, 177);
    CreateGamePage();
    CreateViewPage();
    CreateAnimatePage();
    CreateAdvPage();
    Opts->setCurrentWidget(tsGame);
    CreateButtons();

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
    Opts->addTab(tsGame, QString::fromUtf8("Игра"));
    AddLabel(tsGame, "Label7", 8, 16, "Число карт на одних руках при раздаче:");
    semGamerCard = AddSpin(tsGame, "semGamerCard", 232, 8, 41, 22,
                           "Число карт, получаемых каждым из игроков при раздаче");
    AddLabel(tsGame, "Label5", 8, 40, "По сколько карт раздавать вначале игры:");
    seZaRazStart = AddSpin(tsGame, "seZaRazStart", 232, 32, 41, 22, "По сколько карт идет раздача в первом круге");
    cbHintBySelecting = AddCheck(tsGame, "cbHintBySelecting", 8, 72, 183, 16, "&Подсказывать возможный ход",
                                 "Выбираться будут только те карты. которыми можно ходить");
    cbAskBreakGame = AddCheck(tsGame, "cbAskBreakGame", 8, 104, 209, 16, "Подтверждать прерывание партии",
                              "Спрашивать подтверждение при попытке прервать партию");
    AddLabel(tsGame, "Label13", 8, 132, "Уровень компьютеров:");
    AddChoice(tsGame, "coAILevel", 132, 128, 92, 22, {"Лёгкий", "Обычный", "Сильный"},
              "Уровень компьютерных игроков: лёгкий иногда ошибается, обычный играет как всегда, "
              "сильный перебирает тысячи продолжений партии, думая над ходом до трети секунды")
        ->setAccessibleName(QString::fromUtf8("Уровень компьютерных игроков"));
    AddLabel(tsGame, "Label6", 232, 64, "Игрок слева:");
    edAI1Name = AddEdit(tsGame, "edAI1Name", 232, 80, 177, 21, "Имя игрока слева");
    AddLabel(tsGame, "Label8", 232, 107, "Игрок справа:");
    edAI2Name = AddEdit(tsGame, "edAI2Name", 232, 123, 177, 21, "Имя игрока справа");
}

void TOptions::CreateViewPage()
{
    tsView = Named(new QWidget, "tsView");
    Opts->addTab(tsView, QString::fromUtf8("Вид"));
    GB1 = AddGroup(tsView, "GB1", 0, 2, 153, 87);
    cbDoSort = AddCheck(GB1, "cbDoSort", 7, 0, 106, 16, "Сортировка карт", "Сортировать карты игрока");
    cbDoSort->setAutoFillBackground(true);  // covers the frame line like a title
    rbByMast = AddRadio(GB1, "rbByMast", 7, 20, 122, 16, "По &масти", "Сортировать по мастям");
    rbByDost = AddRadio(GB1, "rbByDost", 7, 39, 122, 16, "По &достоинству", "Сортировать по достоинствам");
    cbOtdelKozir = AddCheck(GB1, "cbOtdelKozir", 7, 59, 122, 16, "&Козыри - отдельно", "Выкладывать козыри отдельно");
    AddLabel(tsView, "Label9", 160, 32, "Цвет игрового стола:");
    pnlColorTable = AddPanel(tsView, "pnlColorTable", 320, 12, 89, 33);
    AddLabel(tsView, "Label10", 160, 72, "Цвет рамки активной карты:");
    pnlColorRamka = AddPanel(tsView, "pnlColorRamka", 320, 56, 89, 29);
    cbTopOnStart = AddCheck(tsView, "cbTopOnStart", 7, 99, 282, 16, "Показывать десятку лучших игроков при старте",
                            "Открывает окно с лучшими игроками при запуске игры");
    AddCheck(tsView, "cbShowCardCounts", 7, 119, 330, 16, "Показывать число карт у игроков, в колоде и в отбое",
             "Значки с числом карт на руках у компьютерных игроков, в колоде и в отбое");
}

void TOptions::CreateAnimatePage()
{
    tsAnimate = Named(new QWidget, "tsAnimate");
    Opts->addTab(tsAnimate, QString::fromUtf8("Анимация"));
    GBAnimate1 = AddGroup(tsAnimate, "GBAnimate1", 0, 0, 241, 73);
    cbAnimateMoving = AddCheck(GBAnimate1, "cbAnimateMoving", 10, 0, 175, 16, "Анимация перемещения карт",
                               "Включить анимацию перемещения карт");
    cbAnimateMoving->setAutoFillBackground(true);
    AddLabel(GBAnimate1, "Label1", 8, 24, "Скорость анимации (кадр/сек):");
    seCadrSec = AddSpin(GBAnimate1, "seCadrSec", 184, 16, 49, 22, "Частота прорисовки изображений карт");
    AddLabel(GBAnimate1, "Label2", 8, 48, "Перемещение карты (пикс./сек):");
    seMoveVelocity = AddSpin(GBAnimate1, "seMoveVelocity", 184, 40, 49, 22, "Скорость перемещения карт по экрану");
    seMoveVelocity->setSingleStep(50);
    gbAnimate2 = AddGroup(tsAnimate, "gbAnimate2", 0, 80, 241, 49);
    cbAnimatePerevorot = AddCheck(gbAnimate2, "cbAnimatePerevorot", 10, 0, 199, 16, "Анимация переворачивания карт",
                                  "Включить анимацию переворачивания карт");
    cbAnimatePerevorot->setAutoFillBackground(true);
    AddLabel(gbAnimate2, "Label3", 9, 20, "Фаз переворачивания карты:");
    semIntTrans = AddSpin(gbAnimate2, "semIntTrans", 184, 19, 49, 22, "Количество кадров при переворачивании карты");
    cbAnimateSelecting = AddCheck(tsAnimate, "cbAnimateSelecting", 248, 8, 161, 17, "Анимация выбора карты",
                                  "При выборе карты пользователем - она \"подпрыгивает\"");
    // The pause has no member of its own: the dialog reaches it by name, as
    // it reaches every control when loading and storing the values.
    AddLabel(tsAnimate, "Label11", 250, 40, "Пауза после хода компьютера");
    AddSpin(tsAnimate, "seComputerPause", 250, 56, 49, 22,
            "Сколько миллисекунд игра ждёт после каждого хода компьютера");
    AddLabel(tsAnimate, "Label12", 304, 60, "мс");
}

void TOptions::CreateAdvPage()
{
    tsAdv = Named(new QWidget, "tsAdv");
    Opts->addTab(tsAdv, QString::fromUtf8("Дополнительно"));
    cbSoundEnabled = AddCheck(tsAdv, "cbSoundEnabled", 8, 6, 183, 16, "Звуковые эффекты", "Включить звуковые эффекты");
    gbAuto = AddGroup(tsAdv, "gbAuto", 0, 32, 401, 73);
    cbAutoOnFly = AddCheck(gbAuto, "cbAutoOnFly", 8, 0, 337, 17,
                           "Эмуляция нажатия кнопки при \"зависании\" курсора мышки",
                           "Нахождение курсора мышки над определенными областями аналогично клику");
    cbAutoOnFly->setAutoFillBackground(true);
    AddLabel(gbAuto, "Label4", 8, 25, "Время срабатывания над колодой, полем или отбоем (сек):")
        ->setToolTip(QString::fromUtf8("Время нахождения, требуемое для срабатывания"));
    seMouseStopDelay = AddSpin(gbAuto, "seMouseStopDelay", 344, 16, 49, 22,
                               "Время нахождения курсора над областью экрана, необходимое для срабатывания");
    cbAutoOnSelfFly = AddCheck(gbAuto, "cbAutoOnSelfFly", 8, 48, 385, 17,
                               "Также эмулировать нажатие при \"зависании\" над своими картами",
                               "При зависании над своими картами также эмулируется клик");
    AddCheck(tsAdv, "cbShowHoverCountdown", 8, 112, 385, 17, "Показывать у курсора, что сейчас сработает",
             "Кольцо у курсора заполняется за секунду до срабатывания и подписано, что произойдёт");
}

void TOptions::CreateButtons()
{
    OK = AddButton(this, "OK", 181, "OK", "Принять данную конфигурацию");
    Cancel = AddButton(this, "Cancel", 261, "Отменить", "Закрыть окно, не сохраняя текущую конфигурацию");
    Apply = AddButton(this, "Apply", 341, "Применить", "Принять данную конфигурацию без закрытия окна опций");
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

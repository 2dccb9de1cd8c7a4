#include "ui/untMain.h"

#include <QApplication>
#include <QCloseEvent>
#include <QRegion>
#include <QMenuBar>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <algorithm>
#include <iostream>

#include "base/untCodePage.h"
#include "base/untSound.h"
#include "engine/untGame.h"
#include "players/untTop.h"
#include "ui/untApplication.h"
#include "ui/untGameLogDlg.h"
#include "ui/untHoverRing.h"
#include "ui/untIcons.h"
#include "ui/untTranslations.h"

TCardTable* MainWindow = nullptr;

// The table area and everything around it. It paints only copies of the
// table picture; the labels and the other controls are its children. A
// window larger than the design shows the client scaled and centred, with
// the table colour beside the table and the button face beside the rest.
class TTableArea : public QWidget {
public:
    explicit TTableArea(TCardTable* table) : QWidget(table), Owner(table)
    {
        setMouseTracking(true);
        setAttribute(Qt::WA_OpaquePaintEvent);
        // Smaller only on a screen without room for it (CentreOnScreen).
        setMinimumSize(DesignClientWidth, DesignClientHeight);
    }

    // The size the window was placed at: the remembered one, within its
    // screen (CentreOnScreen).
    QSize sizeHint() const override { return Owner->PlacedClient; }

protected:
    void paintEvent(QPaintEvent* event) override
    {
        QPainter painter(this);
        const QRect table = Owner->TableWindowRect();
        const QRect clip = event->rect();
        const QColor tableColour = ToQColor(::Table);
        for (const QRect& band : QRegion(clip).subtracted(table)) {
            painter.fillRect(band, palette().button());
            // The rows of the table go on to the window's edges.
            const QRect beside = band.intersected(QRect(0, table.top(), width(), table.height()));
            if (!beside.isEmpty())
                painter.fillRect(beside, tableColour);
        }
        if (Owner->Picture.TableImage.isNull() || !clip.intersects(table))
            return;
        // One picture pixel to a device pixel: the picture is drawn for them.
        const QImage& image = Owner->Picture.TableImage;
        painter.setClipRect(clip.intersected(table));
        painter.drawImage(QRectF(table.topLeft(), QSizeF(image.size()) / Owner->Scale.DevicePixelRatio), image);
    }
    void resizeEvent(QResizeEvent*) override { Owner->FitTable(); }
    void mouseMoveEvent(QMouseEvent* event) override
    {
        const QPoint at = ToClient(event->position());
        Owner->Pointer = event->position();
        Owner->FormMouseMove(at.x(), at.y());
        Owner->SinceMouseMoved.start();
        if (!Owner->RingTimer->isActive())
            Owner->RingTimer->start();
    }
    void mousePressEvent(QMouseEvent* event) override
    {
        const QPoint at = ToClient(event->position());
        Owner->FormMouseDown(at.x(), at.y());
    }
    void leaveEvent(QEvent*) override { Owner->FormMouseLeave(); }

private:
    TCardTable* Owner;

    // A window position in the client's design coordinates. Left of the
    // client every position is the same to the game (no card is there), and
    // none of them may read as the re-read of the last position, (-1, -1).
    QPoint ToClient(const QPointF& position) const
    {
        QPoint at = Owner->Scale.ToDesign(position);
        if (at.x() < 0)
            at.setX(-2);
        return at;
    }
};

namespace {

// The fonts the table was designed with, mapped to free fonts of the same
// kind that the setup installs.
QFont UiFont(const char* family, int pixelSize, bool bold = false)
{
    QFont font(QString::fromLatin1(family));
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    return font;
}
constexpr const char* SansFamily = "Liberation Sans";
constexpr const char* SerifFamily = "Liberation Serif";
constexpr const char* SymbolFamily = "DejaVu Sans";

// Texts come in with '\r' between lines.
QString FromEngineText(const std::string& text)
{
    QString s = QString::fromStdString(text);
    s.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return s;
}

void SetColors(QWidget* widget, TColor background, TColor text)
{
    QPalette palette = widget->palette();
    const QPalette system = QApplication::palette();
    palette.setColor(QPalette::Window, background == clBtnFace ? system.color(QPalette::Button) : ToQColor(background));
    palette.setColor(QPalette::WindowText,
                     text == clWindowText ? system.color(QPalette::WindowText) : ToQColor(text));
    widget->setPalette(palette);
}

template <class TLabel = QLabel>
TLabel* MakeLabel(QWidget* parent, const char* name, const QRect& geometry, const QFont& font)
{
    auto* label = new TLabel(parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setGeometry(geometry);
    label->setFont(font);
    label->setAlignment(Qt::AlignCenter);
    // The labels show players' names, which are the user's text and may look
    // like markup: drawn as rich text, "<img src=...>" would load any file.
    label->setTextFormat(Qt::PlainText);
    return label;
}
constexpr auto MakeTitle = MakeLabel<TTitleLabel>;

}  // namespace

TCardTable::TCardTable(QWidget* parent)
    : QMainWindow(parent),
      Animator(
          Picture, [this](int card) { RebuildImage(card); },
          // A running timer keeps its beat: starting it again would put the
          // next frame off, and a quick sweep over the hand would hold every
          // flying card still until the mouse stopped.
          [this] {
              if (!AnimTimer->isActive())
                  AnimTimer->start();
          }),
      Area(new TTableArea(this))
{
    MainWindow = this;
    Watch(*this);
    setObjectName(QStringLiteral("CardTable"));
    setWindowTitle(ProgramTitle());
    setCentralWidget(Area);
    setFont(UiFont(SansFamily, 11));

    AnimTimer = new QTimer(this);
    AnimTimer->setObjectName(QStringLiteral("AnimTimer"));
    AnimTimer->setInterval(FrameTime);
    connect(AnimTimer, &QTimer::timeout, this, [this] { AnimTimerTimer(); });
    WakeTimer = new QTimer(this);
    WakeTimer->setSingleShot(true);

    CreateActions();
    CreateControls();
    RecordDesignPlaces();
    // Placed by the holders and the pointer, not by a design of their own.
    Badges.Create(Area);
    Ring = new THoverRing(Area);
    RingTimer = new QTimer(this);
    RingTimer->setInterval(40);
    connect(RingTimer, &QTimer::timeout, this, [this] { WatchHover(); });
    // Laid out at once for the size it will open at, shown or not.
    Area->resize(Area->sizeHint());
    FitTable();
}

TCardTable::~TCardTable()
{
    Unwatch(*this);
    if (MainWindow == this)
        MainWindow = nullptr;
    if (CardTable == this)
        CardTable = nullptr;
}

void TCardTable::CreateActions()
{
    struct TActionInfo {
        QAction** action;
        const char* name;
        QIcon icon;
        QKeySequence shortcut;
        void (TCardTable::*handler)();
    };
    const TActionInfo actions[] = {
        {&actNewGame, "actNewGame", NewGameIcon(), Qt::Key_F2, &TCardTable::actNewGameExecute},
        {&actOptions, "actOptions", OptionsIcon(), Qt::Key_F5, &TCardTable::actOptionsExecute},
        {&actShowTop, "actShowTop", QIcon(), Qt::Key_F6, &TCardTable::actShowTopExecute},
        {&actQuit, "actQuit", QuitIcon(), Qt::Key_F10, &TCardTable::actQuitExecute},
        {&actHomePage, "actHomePage", HomePageIcon(), QKeySequence(), &TCardTable::actHomePageExecute},
        {&actAbout, "actAbout", AboutIcon(), Qt::Key_F1, &TCardTable::actAboutExecute},
        {&actRegistration, "actRegistration", QIcon(), QKeySequence(), &TCardTable::actRegistrationExecute},
        {&actEmail, "actEmail", EmailIcon(), QKeySequence(), &TCardTable::actEmailExecute},
        {&actLastBout, "actLastBout", LastBoutIcon(), Qt::Key_F3, &TCardTable::actLastBoutExecute},
        {&actGameLog, "actGameLog", QIcon(), Qt::Key_F4, &TCardTable::actGameLogExecute},
        {&actRules, "actRules", QIcon(), QKeySequence(), &TCardTable::actRulesExecute},
    };
    for (const TActionInfo& info : actions) {
        auto* action = new QAction(info.icon, QString(), this);
        action->setObjectName(QString::fromLatin1(info.name));
        action->setShortcut(info.shortcut);
        action->setShortcutContext(Qt::ApplicationShortcut);
        connect(action, &QAction::triggered, this, info.handler);
        *info.action = action;
    }

    QMenu* game = GameMenu = menuBar()->addMenu(QString());
    game->setObjectName(QStringLiteral("Game"));
    game->addAction(actNewGame);
    game->addSeparator();
    game->addAction(actRegistration);
    game->addAction(actOptions);
    game->addAction(actShowTop);
    game->addSeparator();
    game->addAction(actLastBout);
    game->addAction(actGameLog);
    game->addSeparator();
    game->addAction(actQuit);
    QMenu* help = HelpMenu = menuBar()->addMenu(QString());
    help->setObjectName(QStringLiteral("Help"));
    help->addAction(actHomePage);
    help->addAction(actEmail);
    help->addSeparator();
    help->addAction(actRules);
    help->addAction(actAbout);
    menuBar()->setObjectName(QStringLiteral("MainMenu1"));
    CreateKeyActions();
    TranslateTexts();
}

void TCardTable::TranslateTexts()
{
    struct TActionTexts {
        QAction* action;
        const char* caption;
        const char* hint;
    };
    const TActionTexts actions[] = {
        {actNewGame, QT_TR_NOOP("Новая игра"), QT_TR_NOOP("Новая игра")},
        {actOptions, QT_TR_NOOP("Параметры игры..."), QT_TR_NOOP("Параметры игры")},
        {actShowTop, QT_TR_NOOP("Десятка лучших..."), QT_TR_NOOP("Десятка лучших игроков")},
        {actQuit, QT_TR_NOOP("Выход из программы"), QT_TR_NOOP("Прервать игру и выйти из программы")},
        {actHomePage, QT_TR_NOOP("Домашняя страница"), QT_TR_NOOP("Домашняя страничка \"Кавенды на троих\"")},
        {actAbout, QT_TR_NOOP("О программе..."), QT_TR_NOOP("Информация о программе")},
        {actRegistration, QT_TR_NOOP("Регистрация..."), QT_TR_NOOP("Регистрация игрока")},
        {actEmail, QT_TR_NOOP("Письмо автору"), QT_TR_NOOP("Отправить письмо автору программы")},
        {actLastBout, QT_TR_NOOP("Последний кон"), QT_TR_NOOP("Как лёг на стол прошлый кон")},
        {actGameLog, QT_TR_NOOP("Ход игры"), QT_TR_NOOP("Все ходы этой игры словами")},
        {actRules, QT_TR_NOOP("Правила игры"), QT_TR_NOOP("Правила, щелчки и клавиши этой игры")},
        {actPrevCard, QT_TR_NOOP("Карта левее"), nullptr},
        {actNextCard, QT_TR_NOOP("Карта правее"), nullptr},
        {actPlayCard, QT_TR_NOOP("Сыграть карту"), nullptr},
        {actDeckKey, QT_TR_NOOP("Пас или бито (колода)"), nullptr},
        {actTableKey, QT_TR_NOOP("Беру (стол)"), nullptr},
    };
    for (const TActionTexts& texts : actions) {
        texts.action->setText(tr(texts.caption));
        if (texts.hint) {
            texts.action->setToolTip(tr(texts.hint));
            texts.action->setStatusTip(tr(texts.hint));
        }
    }
    setWindowTitle(ProgramTitle());
    GameMenu->setTitle(tr("&Игра"));
    HelpMenu->setTitle(tr("&Помощь"));
    KeysMenu->setTitle(tr("Ход с клавиатуры"));
    if (ShownTrump >= 0)
        ShowTrump(ShownTrump);
}

void TCardTable::FollowLanguage()
{
    ApplyLanguage(Language);
}

void TCardTable::changeEvent(QEvent* event)
{
    QMainWindow::changeEvent(event);
    if (event->type() != QEvent::LanguageChange)
        return;
    TranslateTexts();
    // The court cards and aces carry the letters of the language spoken.
    const bool latin = SpokenLanguage() == QLatin1String("en");
    if (!Pictures.Back.isNull() && Pictures.LatinIndices != latin) {
        Pictures.LatinIndices = latin;
        QString error;
        if (!Pictures.Load(error)) {
            // Built in with the others, so not to be missed; the other
            // letters will do rather than no cards.
            Pictures.LatinIndices = !latin;
            Pictures.Load(error);
        }
        Laid = false;
        FitTable();
    }
    // What the engine shows: the status line, the seat labels, the totals.
    if (CardTable != this)
        return;
    if (GameRunning)
        CardGame.ShowState();
    ShowTotals();
}

void TCardTable::CreateControls()
{
    // The four title labels: a club, a heart, a diamond and a big "3".
    const QFont suitFont = UiFont(SymbolFamily, 256);
    M2 = MakeTitle(Area, "M2", {120, 152, 199, 283}, suitFont);
    M1 = MakeTitle(Area, "M1", {224, 8, 199, 283}, suitFont);
    M3 = MakeTitle(Area, "M3", {320, 152, 199, 283}, suitFont);
    QFont threeFont = UiFont("DejaVu Sans", 213, true);
    threeFont.setWeight(QFont::Black);
    Three = MakeTitle(Area, "Three", {232, 88, 142, 300}, threeFont);
    Three->setText(QStringLiteral("3"));
    SetColors(Three, clBtnFace, RGBColor(255, 255, 0));
    M1->setText(QStringLiteral("♥"));
    M2->setText(QStringLiteral("♣"));
    M3->setText(QStringLiteral("♦"));
    SetColors(M1, clBtnFace, RGBColor(255, 0, 0));
    SetColors(M2, clBtnFace, RGBColor(0, 0, 0));
    SetColors(M3, clBtnFace, RGBColor(255, 0, 0));
    for (QLabel* label : {M2, M1, M3, Three})
        label->setAttribute(Qt::WA_TransparentForMouseEvents);

    SB = new QStatusBar(Area);
    SB->setObjectName(QStringLiteral("SB"));
    SB->setGeometry(0, 410, 592, 24);
    SB->setSizeGripEnabled(false);
    QFont sbFont = SB->font();
    sbFont.setPointSize(10);
    SB->setFont(sbFont);
    for (int i = 0; i < 2; ++i) {
        SBPanels[i] = new QLabel(SB);
        SBPanels[i]->setTextFormat(Qt::PlainText);  // the status line names players
        SBPanels[i]->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    }
    SBPanels[0]->setFixedWidth(201);
    SBPanels[0]->setAlignment(Qt::AlignCenter);
    SB->addWidget(SBPanels[0]);
    SB->addWidget(SBPanels[1], 1);

    stKozyr1 = MakeLabel(Area, "stKozyr1", {202, 0, 119, 57}, UiFont(SansFamily, 24));
    stKozyr1->setWordWrap(true);
    // The symbol is placed by its ink, within the header: a label reaching
    // above the client (as the old font's leading needed) cuts the glyph's
    // top, and in a window taller than the table sticks out above it.
    stKozyr2 = MakeTitle(Area, "stKozyr2", {320, 0, 69, 57}, UiFont(SymbolFamily, 60));
    for (QLabel* label : {stKozyr1, stKozyr2})
        label->setAutoFillBackground(true);

    stAI1 = MakeLabel(Area, "stAI1", {0, 29, 201, 24}, UiFont(SansFamily, 13));
    stAI2 = MakeLabel(Area, "stAI2", {390, 29, 201, 24}, UiFont(SansFamily, 13));
    stHuman = MakeLabel(Area, "stHuman", {0, 412, 201, 22}, UiFont(SansFamily, 13));
    stHuman->setCursor(Qt::PointingHandCursor);
    stHuman->installEventFilter(this);
    for (QLabel* label : {stAI1, stAI2, stHuman}) {
        label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        label->setLineWidth(2);
        label->setAutoFillBackground(true);
    }
    stItogo = MakeLabel(Area, "stItogo", {390, 0, 201, 29}, UiFont(SansFamily, 11, true));
    stItogo->setFrameStyle(QFrame::Panel | QFrame::Sunken);

    TB = new QToolBar(Area);
    TB->setObjectName(QStringLiteral("TB"));
    TB->setGeometry(0, 0, 201, 29);
    TB->setIconSize(QSize(16, 16));
    TB->setMovable(false);
    TB->addAction(actNewGame);
    TB->addAction(actOptions);
    TB->addAction(actLastBout);
    TB->addSeparator();
    TB->addAction(actQuit);
    TB->addSeparator();
    TB->addAction(actHomePage);

}

void TCardTable::CreateDebugLog()
{
    // It holds the computer players' hands: made only for Spy, never a
    // hidden widget that a screen reader or anything else on the
    // accessibility bus could read.
    mmDebug = new QPlainTextEdit(Area);
    mmDebug->setObjectName(QStringLiteral("mmDebug"));
    mmDebug->setGeometry(400, 120, 193, 249);
    mmDebug->setFont(UiFont(SerifFamily, 11));
    mmDebug->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    mmDebug->setReadOnly(true);
    mmDebug->setPlainText(QStringLiteral("mmDebug"));
    // Where it lay when it was made with the other controls: under the
    // badges and the ring.
    mmDebug->stackUnder(Badges.Labels[0]);
    DesignPlaces.push_back(DesignPlaceOf(mmDebug));
    FitDesignPlace(DesignPlaces.back());
    mmDebug->show();
}

TCardTable::TDesignPlace TCardTable::DesignPlaceOf(QWidget* widget)
{
    const auto* frame = qobject_cast<QFrame*>(widget);
    return {widget, widget->geometry(), widget->font().pixelSize(), widget->font().pointSizeF(),
            frame ? frame->lineWidth() : 0};
}

void TCardTable::RecordDesignPlaces()
{
    for (QWidget* widget : Area->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        DesignPlaces.push_back(DesignPlaceOf(widget));
}

void TCardTable::FitDesignPlace(const TDesignPlace& place)
{
    place.Widget->setGeometry(Scale.ToWindow(place.Geometry));
    // The font as it is now (a seat label's may have turned bold), at the
    // scaled size.
    QFont font = place.Widget->font();
    if (place.PixelSize > 0)
        font.setPixelSize(std::max(1, Scale.ToWindow(place.PixelSize)));
    else
        font.setPointSizeF(place.PointSize * Scale.Factor);
    place.Widget->setFont(font);
    if (auto* frame = qobject_cast<QFrame*>(place.Widget); frame && place.LineWidth > 0)
        frame->setLineWidth(std::max(1, Scale.ToWindow(place.LineWidth)));
}

QRect TCardTable::DesignGeometry(const QWidget* widget) const
{
    for (const TDesignPlace& place : DesignPlaces)
        if (place.Widget == widget)
            return place.Geometry;
    return widget->geometry();
}

QRect TCardTable::TableWindowRect() const
{
    return Scale.ToWindow(QRect(TableRect.Left, TableRect.Top, TableRect.Width(), TableRect.Height()));
}

void TCardTable::FitTable()
{
    const TTableScale scale = TTableScale::Fit(Area->size(), Area->devicePixelRatioF());
    const bool picturesFit =
        Pictures.Back.isNull() || (!Picture.TableImage.isNull() && Picture.Scale == scale.Device());
    if (Laid && scale == Scale && picturesFit)
        return;
    Laid = true;
    Scale = scale;
    for (const TDesignPlace& place : DesignPlaces)
        FitDesignPlace(place);
    TB->setIconSize(QSize(Scale.ToWindow(16), Scale.ToWindow(16)));
    SBPanels[0]->setFixedWidth(Scale.ToWindow(201));
    // The title shows whole in the table area, below the trump labels that
    // reach into it.
    QRect clear(TableRect.Left, TableRect.Top, TableRect.Width(), TableRect.Height());
    clear.setTop(std::max(DesignGeometry(stKozyr1).bottom(), DesignGeometry(stKozyr2).bottom()) + 1);
    for (TTitleLabel* title : {M1, M2, M3, Three})
        title->SetClearArea(Scale.ToWindow(clear));

    if (!Pictures.Back.isNull()) {
        // The larger sets are built in; should one fail, the design pictures
        // keep the game going at their own size.
        QString error;
        if (!Pictures.SetScale(Scale.Device(), Scale.PictureSet(), error))
            Pictures.SetScale(1, 1, error);
        const QSize device = Pictures.Scale == 1 ? QSize() : TableWindowRect().size() * Scale.DevicePixelRatio;
        Picture.Create(TableRect.Width(), TableRect.Height(), Pictures.Scale, device);
        for (int card = 0; card < CardCount; ++card)
            RebuildImage(card);
        FlushTable();
    }
    Area->update();
}

// The window has a label at each of the three seats' places: the human's
// under the hand at the bottom, the computer players' in the top corners.
static_assert(SeatCount == 3, "the window labels three seats");

QLabel* TCardTable::SeatLabel(int seat) const
{
    return seat == hHuman ? stHuman : seat == hLeft ? stAI1 : stAI2;
}

// --- Window operations ---

int TCardTable::TableWidth() const
{
    return Picture.Width;
}

int TCardTable::TableHeight() const
{
    return Picture.Height;
}

void TCardTable::SetCardPlace(TCard card, std::uint16_t flags, const TRect& place, std::uint8_t holder)
{
    Animator.SetCardPlace(card, flags, place, holder);
}

void TCardTable::WaitAnimation()
{
    FlushTable();
    for (;;) {
        QCoreApplication::processEvents();
        if (!Animator.Busy() || CardGame.Aborted)
            return;
        // The next frame is a timer event: sleep until it comes.
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        if (!Animator.Busy() || CardGame.Aborted)
            return;
    }
}

void TCardTable::AnimTimerTimer()
{
    if (AnimBusy)
        return;
    AnimBusy = true;
    if (Animator.Frame())
        FlushTable();
    else
        AnimTimer->stop();
    // Cards may have moved under a mouse that stands still.
    FormMouseMove(-1, -1);
    AnimBusy = false;
}

void TCardTable::SetAnimInterval(int milliseconds)
{
    AnimTimer->setInterval(milliseconds);
}

void TCardTable::SetHighlight(int card)
{
    if (card == ActiveCard) {
        if (FollowKeyChoice())
            FlushTable();
        return;
    }
    if (ActiveCard >= 0 && (CardSprites[ActiveCard].Flags & sfShown))
        AddDirtyRect(CardSprites[ActiveCard].Place);
    const int old = ActiveCard;
    ActiveCard = static_cast<std::int8_t>(card);
    RebuildImage(old);
    if (card >= 0) {
        TCardSprite& sprite = CardSprites[card];
        if (sprite.Flags & sfShown)
            AddDirtyRect(sprite.Place);
        if ((sprite.Flags & sfMoving) || !AnimateSelecting) {
            RebuildImage(card);
        } else {
            PlayEffect(efJump);
            TRect top = sprite.Place;
            MoveRectTo(top, top.Left - 5, top.Top - 40);
            SetCardPlace(static_cast<TCard>(card), sprite.Flags | sfLifted, top, hNone);
        }
    }
    FollowKeyChoice();
    FlushTable();
}

bool TCardTable::FollowKeyChoice()
{
    const bool dashed = ChosenByKeys && ChosenCard >= 0 && ChosenCard != ActiveCard &&
                        CardSprites[ChosenCard].Holder == hHuman;
    const int card = dashed ? ChosenCard : -1;
    if (card == DashedCard)
        return false;
    const int old = DashedCard;
    DashedCard = card;
    for (const int c : {old, card}) {
        if (c < 0)
            continue;
        RebuildImage(c);
        if (CardSprites[c].Flags & sfShown)
            AddDirtyRect(CardSprites[c].Place);
    }
    return true;
}

void TCardTable::ShowTrump(int suit)
{
    static const char* const symbols[] = {"♠", "♣", "♦", "♥"};
    static const char* const names[] = {QT_TR_NOOP("Козырь Пики"), QT_TR_NOOP("Козырь Крести"),
                                        QT_TR_NOOP("Козырь Буби"), QT_TR_NOOP("Козырь Черви")};
    ShownTrump = suit;
    SetColors(stKozyr1, Table, RGBColor(255, 255, 255));
    SetColors(stKozyr2, Table, IsRedSuit(suit) ? RGBColor(255, 0, 0) : RGBColor(0, 0, 0));
    stKozyr1->setText(tr(names[suit]));
    stKozyr2->setText(QString::fromUtf8(symbols[suit]));
}

void TCardTable::ShowLogo()
{
    for (QLabel* label : {M1, M2, M3, Three})
        label->show();
    // The counts belong to the cards, which the title now covers.
    Badges.Update(Scale, TableRect.Top, false);
}

bool TCardTable::LogoShown() const
{
    return !Three->isHidden();
}

void TCardTable::HideLogo()
{
    for (QLabel* label : {M1, M2, M3, Three})
        label->hide();
}

void TCardTable::ApplyTableColor()
{
    for (QLabel* label : {stKozyr1, stKozyr2}) {
        QPalette palette = label->palette();
        palette.setColor(QPalette::Window, ToQColor(Table));
        label->setPalette(palette);
    }
    if (Picture.TableImage.isNull())
        return;
    Picture.FullRedraw = true;
    FlushTable();
    update();
}

void TCardTable::SetStatusText(const std::string& text)
{
    SBPanels[1]->setText(FromEngineText(text));
}

void TCardTable::SetSeatLabel(int seat, const TSeatLabel& label)
{
    QLabel* widget = SeatLabel(seat);
    widget->setText(FromEngineText(label.Text));
    SetColors(widget, label.Color, label.FontColor);
    QFont font = widget->font();
    font.setBold(label.Bold);
    widget->setFont(font);
    widget->setFrameShadow(label.Raised ? QFrame::Raised : QFrame::Sunken);
}

void TCardTable::SetTotalsText(const std::string& text)
{
    stItogo->setText(FromEngineText(text));
}

void TCardTable::SetCursor(TCursor cursor)
{
    static const Qt::CursorShape shapes[] = {Qt::ArrowCursor,    Qt::PointingHandCursor, Qt::ForbiddenCursor,
                                             Qt::DragMoveCursor, Qt::SizeVerCursor,      Qt::BusyCursor};
    Area->setCursor(shapes[static_cast<int>(cursor)]);
}

void TCardTable::ClearDebug()
{
    if (mmDebug)
        mmDebug->clear();
}

void TCardTable::AddDebugLine(const std::string& oemLine)
{
    if (mmDebug)
        mmDebug->appendPlainText(QString::fromStdString(OemToUtf8(oemLine)));
}

TModalResult TCardTable::MessageBox(const std::string& text, const std::string& caption, TMsgIcon icon,
                                    TMsgButtons buttons)
{
    // What is left to say goes to the session's log, and a question takes
    // the answer of a closed box, so that the quit never waits.
    if (SessionEnding) {
        std::string line = caption + ": " + text;
        std::replace(line.begin(), line.end(), '\r', ' ');
        std::cerr << line << '\n';
        return buttons == TMsgButtons::Ok ? TModalResult::Ok : TModalResult::Cancel;
    }
    if (MessageBoxHook)
        return MessageBoxHook(text, caption, icon, buttons);
    // Over the window the user is looking at: a dialog of ours when one is
    // open (the top ten, the login), else the table.
    QWidget* owner = QApplication::activeModalWidget();
    return ShowMessageBox(owner ? owner : this, text, caption, icon, buttons);
}

TModalResult ShowMessageBox(QWidget* owner, const std::string& text, const std::string& caption, TMsgIcon icon,
                            TMsgButtons buttons)
{
    static const QMessageBox::Icon icons[] = {QMessageBox::Information, QMessageBox::Warning, QMessageBox::Question,
                                              QMessageBox::Critical};
    QMessageBox box(icons[static_cast<int>(icon)], QString::fromStdString(caption), FromEngineText(text),
                    QMessageBox::NoButton, owner);
    // Messages quote names as the user typed them, markup and all.
    box.setTextFormat(Qt::PlainText);
    if (buttons == TMsgButtons::Ok) {
        box.addButton(QStringLiteral("OK"), QMessageBox::AcceptRole);
        box.exec();
        return TModalResult::Ok;
    }
    QPushButton* yes = box.addButton(QCoreApplication::translate("TCardTable", "Да"), QMessageBox::YesRole);
    QPushButton* no = box.addButton(QCoreApplication::translate("TCardTable", "Нет"), QMessageBox::NoRole);
    QPushButton* cancel = box.addButton(QCoreApplication::translate("TCardTable", "Отмена"), QMessageBox::RejectRole);
    box.setDefaultButton(yes);
    box.setEscapeButton(cancel);
    box.exec();
    if (box.clickedButton() == yes)
        return TModalResult::Yes;
    if (box.clickedButton() == no)
        return TModalResult::No;
    return TModalResult::Cancel;
}

void TCardTable::ProcessMessages()
{
    QCoreApplication::processEvents();
}

void TCardTable::WaitForEvents(int maxMilliseconds)
{
    // The wake-up timer is itself an event, so the wait ends by then at the
    // latest.
    if (maxMilliseconds >= 0)
        WakeTimer->start(maxMilliseconds);
    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    WakeTimer->stop();
}

// --- The table area ---

void TCardTable::AddDirtyRect(const TRect& rect)
{
    Picture.AddDirtyRect(rect);
}

void TCardTable::FlushTable()
{
    if (Picture.TableImage.isNull())
        return;
    Badges.Update(Scale, TableRect.Top, ShowCardCounts && !LogoShown());
    Picture.FlushTable(Table, Pictures.Images, [this](const TRect& r) {
        // At the design size the device rectangle is the table rectangle
        // itself, and this is the table area's own rectangle.
        const QRect device = Picture.DeviceRect(r);
        const double ratio = Scale.DevicePixelRatio;
        const QPoint table = TableWindowRect().topLeft();
        Area->repaint(QRectF(device.x() / ratio, device.y() / ratio, device.width() / ratio, device.height() / ratio)
                          .toAlignedRect()
                          .translated(table));
    });
}

void TCardTable::RebuildImage(int card)
{
    if (card < 0 || Pictures.Back.isNull())
        return;
    const TCardSprite& s = CardSprites[card];
    const QImage& picture = Pictures.Picture(card, s.Flags & sfFaceDown);
    // A card that has left the hand loses the frame, though it may still be
    // the active card until the mouse moves again.
    const bool inHand = s.Holder == hHuman;
    const bool dashed = inHand && card == DashedCard && card != ActiveCard;
    const bool framed = (inHand && card == ActiveCard) || dashed;
    const bool flipping = s.Flags & sfFlipping;
    Pictures.Images[card] =
        Pictures.Scale == 1
            ? ComposeCardImage(picture, framed, Ramka, flipping, s.FlipStep, mIntTrans, dashed)
            : ComposeScaledCardImage(picture, Pictures.Scale, framed, Ramka, flipping, s.FlipStep, mIntTrans, dashed);
}

void TCardTable::FormMouseMove(int x, int y)
{
    const bool reread = x == -1;
    if (!reread) {
        x -= TableRect.Left;
        y -= TableRect.Top;
        PointerInside = true;
    }
    if (!GameRunning)
        return;
    if (reread) {
        // While the keys hold the choice its frame follows the turn, and the
        // card under the pointer is not the player's choice.
        if (ChosenByKeys && Gamers[hHuman] && ChosenCard >= 0 && Gamers[hHuman]->IndexOf(ChosenCard) >= 0)
            return PostKeyChoice();
        ChosenByKeys = false;
        // Nobody at the mouse: a card flying under the place it left is not
        // under anybody's pointer.
        if (!PointerInside)
            return;
        // A move of the pointer not yet taken stays one.
        if (!CardGame.MovePending || CardGame.MoveCause != TPointerCause::Pointer)
            CardGame.MoveCause = TPointerCause::Reread;
    } else {
        CardGame.MoveX = x;
        CardGame.MoveY = y;
        CardGame.MoveCause = TPointerCause::Pointer;
        ChosenByKeys = false;
    }
    // While the active card hops it keeps its place at rest under the mouse:
    // the jump uncovers the lowest part of that place, and a mouse resting
    // there would otherwise lose the card, find it again as it lands and make
    // it hop over and over.
    const int card = CardAt(CardGame.MoveX, CardGame.MoveY, ActiveCard);
    CardGame.MoveCardAt = static_cast<std::int8_t>(card);
    CardGame.MovePending = true;
    // The card under the pointer is the keys' starting point too.
    if (card >= 0 && CardSprites[card].Holder == hHuman)
        ChosenCard = card;
}

void TCardTable::FormMouseLeave()
{
    PointerInside = false;
    if (!GameRunning)
        return;
    ChosenByKeys = false;
    CardGame.MoveCause = TPointerCause::Away;
    CardGame.MoveCardAt = -1;
    CardGame.MovePending = true;
}

void TCardTable::FormMouseDown(int x, int y)
{
    x -= TableRect.Left;
    y -= TableRect.Top;
    if (!GameRunning)
        return;
    CardGame.ClickCardAt = static_cast<std::int8_t>(CardAt(x, y));
    CardGame.ClickX = x;
    CardGame.ClickY = y;
    CardGame.ClickPending = true;
}

bool TCardTable::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == stHuman && event->type() == QEvent::MouseButtonDblClick) {
        actRegistrationExecute();
        return true;
    }
    return QMainWindow::eventFilter(watched, event);
}

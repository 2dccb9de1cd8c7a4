// The main window: the card table. It lays out the table area and the
// controls around it, carries out the window operations the engine asks for
// (cards, labels, the status line, the debug log, the cursor, message
// boxes), feeds the mouse to the engine, and runs the commands of the menu
// and the tool bar. Drawing, animation and the table picture live in their
// own modules; this class ties them to the widgets.
#pragma once

#include <QAction>
#include <QElapsedTimer>
#include <QPointer>
#include <QLabel>
#include <QLockFile>
#include <QMainWindow>
#include <QPlainTextEdit>
#include <QStatusBar>
#include <QTimer>
#include <QToolBar>
#include <functional>
#include <memory>
#include <vector>

#include "engine/untGameEvents.h"
#include "engine/untGameLog.h"
#include "base/untWindowOps.h"
#include "settings/untSettingsPath.h"
#include "ui/untAnimation.h"
#include "ui/untCardImages.h"
#include "ui/untCountBadges.h"
#include "ui/untTablePicture.h"
#include "ui/untTableScale.h"
#include "ui/untTitleLabel.h"

class TTableArea;
class TGameLogDlg;
class THoverRing;
enum class TTableKey : std::uint8_t;

// The window also watches the games, to keep their log.
class TCardTable : public QMainWindow, public TWindowOps, public TGameObserver {
    Q_OBJECT

public:
    explicit TCardTable(QWidget* parent = nullptr);
    ~TCardTable() override;

    // The table area in client coordinates.
    TRect TableRect{0, 53, 592, 410};
    // How the client's design coordinates map to the window as it is sized
    // now: the window may be larger than the design, and smaller only where
    // its screen has no room for the design.
    TTableScale Scale;
    // The client's size as CentreOnScreen placed the window: the remembered
    // size, or less where the screen is smaller.
    QSize PlacedClient{DesignClientWidth, DesignClientHeight};

    // A close agreed to during a game; carried out once the game has stopped.
    bool CloseRequested = false;
    // The session has ended (a logout, the terminal closed): nobody is left
    // to read a message or answer a question.
    bool SessionEnding = false;

    // Replaces the modal message boxes (tests answer them from a script).
    std::function<TModalResult(const std::string& text, const std::string& caption, TMsgIcon, TMsgButtons)>
        MessageBoxHook;

    // Where the settings file is read and written; worked out by FormShow
    // unless set before (tests keep their files in a folder of their own).
    TSettingsLocation Settings;
    // False when the file found at start could not be read: it is not saved
    // over (the user was told so at start).
    bool SettingsSavable = true;

    // The program's start: FormShow, then the window in the centre of its
    // screen, then the top ten when the settings ask for it, over the window.
    // False when a card picture could not be loaded.
    bool StartUp();
    // First show: pictures, table picture, settings. False when a card
    // picture could not be loaded (the message has been shown).
    bool FormShow();
    // The top ten with its registration button, when TopOnStart is on.
    void ShowStartTop();
    // The window at the size the settings remember, in the centre of its
    // screen, its frame within the screen's available area; smaller where
    // the screen is.
    void CentreOnScreen();
    // Lays the client out for the window's size and pixel ratio: the
    // controls, their fonts, the table picture and the card images.
    void FitTable();
    // The table area in window coordinates.
    QRect TableWindowRect() const;
    // Writes the settings file; a failure is shown to the user. Nothing is
    // written while another copy of the program owns the file.
    void SaveSettings();
    // Whether this copy owns its settings file and saves into it.
    bool OwnsSettings() const { return !SettingsLock || SettingsLock->isLocked(); }

    // --- window operations for the engine ---
    int TableWidth() const override;
    int TableHeight() const override;
    void SetCardPlace(TCard card, std::uint16_t flags, const TRect& place, std::uint8_t holder) override;
    void WaitAnimation() override;
    void AnimTimerTimer() override;
    void SetAnimInterval(int milliseconds) override;
    void SetHighlight(int card) override;
    void ShowTrump(int suit) override;
    void ShowLogo() override;
    void HideLogo() override;
    void ApplyTableColor() override;
    void FollowLanguage() override;
    void SetStatusText(const std::string& text) override;
    void SetSeatLabel(int seat, const TSeatLabel& label) override;
    void SetTotalsText(const std::string& text) override;
    void SetCursor(TCursor cursor) override;
    void ClearDebug() override;
    void AddDebugLine(const std::string& oemLine) override;
    TModalResult MessageBox(const std::string& text, const std::string& caption, TMsgIcon icon,
                            TMsgButtons buttons) override;
    void KeepRecords() override;
    void ProcessMessages() override;
    bool ThinksAside() const override { return true; }
    void WaitForEvents(int maxMilliseconds) override;

    // --- what the game tells the window ---
    void MoveMade(const TMove& move, const TRulesState& after) override;
    void GameStarted() override;

    // --- the table area ---
    void AddDirtyRect(const TRect& rect);
    void FlushTable();
    void RebuildImage(int card);
    // Mouse handlers, in client coordinates; (-1, -1) re-reads the card under
    // the last position after an animation frame. The pointer leaving the
    // table area leaves nobody at the mouse.
    void FormMouseMove(int x, int y);
    void FormMouseDown(int x, int y);
    void FormMouseLeave();

    // The card of the human's hand the player has chosen last, with the
    // pointer or with ← and →: one choice, from which the keys go on; -1
    // none. Chosen by the keys, it is framed whether or not it may be played:
    // the active card when it may, else DashedCard.
    int ChosenCard = -1;
    bool ChosenByKeys = false;
    // The keys' choice that the rules refuse now, shown in a dashed frame;
    // -1 none.
    int DashedCard = -1;

    TTablePicture Picture;
    TCardPictures Pictures;
    TCardAnimator Animator;
    QTimer* AnimTimer;
    TCountBadges Badges;
    // The moves of the game in words, for the game log window and the last
    // bout; and the window itself while it is open.
    TGameLog GameLog;
    QPointer<TGameLogDlg> GameLogWindow;
    // The countdown of a rest at the pointer, watched while the mouse rests.
    THoverRing* Ring;
    QTimer* RingTimer;
    QPointF Pointer;  // the mouse's last position in the client area

    // Controls, named as the program has always named them.
    TTitleLabel *M1, *M2, *M3, *Three;
    QLabel *stKozyr1, *stKozyr2, *stAI1, *stAI2, *stHuman, *stItogo;
    QStatusBar* SB;
    QLabel* SBPanels[2];
    QToolBar* TB;
    // The engine's debug log; made only when Spy is on, else null.
    QPlainTextEdit* mmDebug = nullptr;
    QAction *actNewGame, *actOptions, *actShowTop, *actQuit, *actHomePage, *actAbout, *actRegistration, *actEmail;
    QAction *actLastBout, *actGameLog, *actRules;
    // Play from the keyboard: ← and → choose a card of the hand, Enter plays
    // it, Space clicks the deck, Backspace the table.
    QAction *actPrevCard, *actNextCard, *actPlayCard, *actDeckKey, *actTableKey;

    // The end of the session (a logout, a shutdown): quits as F10 does but
    // asks nothing, since nobody may be there to answer. A running game is
    // broken off as a confirmed close breaks it off.
    void QuitOnSignal();

public slots:
    void actNewGameExecute();
    void actQuitExecute();
    void actRegistrationExecute();
    void actHomePageExecute();
    void actEmailExecute();
    void actOptionsExecute();
    void actShowTopExecute();
    void actAboutExecute();
    void actLastBoutExecute();
    void actGameLogExecute();
    void actRulesExecute();
    // Shows or hides the countdown ring for the rest running now; the watch
    // ends once no rest runs and the mouse has been still a while.
    void WatchHover();
    // The keys stand in for the mouse: each moves or clicks it where the
    // player would, through the same handlers (untMainKeys.cpp).
    void actPrevCardExecute() { KeyChooseCard(-1); }
    void actNextCardExecute() { KeyChooseCard(1); }
    void actPlayCardExecute();
    void actDeckKeyExecute();
    void actTableKeyExecute();
    // Carries out a close or a new game asked for during a game, once the
    // program is idle and no game runs.
    void AppIdle();

protected:
    void closeEvent(QCloseEvent* event) override;
    // A new language: every text of the window is put anew.
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    friend class TTableArea;
    TTableArea* Area;
    QTimer* WakeTimer;
    bool AnimBusy = false;
    bool Shown = false;
    // Held from the start to the end of the run beside the settings file;
    // null when no lock could be made there at all.
    std::unique_ptr<QLockFile> SettingsLock;
    // The lock's path when something other than a file lies there.
    std::string StrangeLock;

    void CreateControls();
    // The debug log, shown, for Spy (FormShow).
    void CreateDebugLog();
    // Whether the title is shown over the table (no cards are shown then).
    bool LogoShown() const;
    void CreateActions();
    void CreateKeyActions();
    // The texts of the menus, the actions and what the engine shows, in the
    // language spoken now.
    void TranslateTexts();
    QMenu* GameMenu = nullptr;
    QMenu* HelpMenu = nullptr;
    QMenu* KeysMenu = nullptr;
    int ShownTrump = -1;
    QElapsedTimer SinceMouseMoved;
    // Whether the pointer is over the table area: only then is the card
    // under it read again after an animation frame.
    bool PointerInside = false;
    void KeyChooseCard(int step);
    // Leaves the keys' choice for the engine, which frames it by the same
    // rules as a card under the pointer.
    void PostKeyChoice();
    // Puts the dashed frame where the keys' choice asks for it; returns
    // whether it moved.
    bool FollowKeyChoice();
    // Leaves a key for the engine, which chooses the move it means on the
    // game loop, as it does a click's.
    void PostKey(TTableKey key, int card = -1);
    QLabel* SeatLabel(int seat) const;
    void ScheduleIdle();
    void FormClose();
    void LockSettings();
    // Copies the window's size and state into the settings to be saved. A
    // size that the screen forced on the window is not the user's choice:
    // the remembered size stays until the user sizes the window.
    void RecordWindowPlace();
    // The window frame's widths around the client, as far as known: before
    // the first show a usual title bar and border are assumed.
    QMargins FrameMargins() const;
    QMargins PlacedMargins;  // the frame CentreOnScreen reckoned with
    // Places the window again once its real frame is known, should that
    // frame reach off the screen.
    void KeepFrameOnScreen();

    // A control as designed: its place, its font's size and its frame's
    // width, which the window's scale multiplies.
    struct TDesignPlace {
        QWidget* Widget;
        QRect Geometry;
        int PixelSize;
        double PointSize;
        int LineWidth;
    };
    std::vector<TDesignPlace> DesignPlaces;
    bool Laid = false;  // FitTable has laid the client out once
    void RecordDesignPlaces();
    static TDesignPlace DesignPlaceOf(QWidget* widget);
    // A control at its design place and font at the window's scale.
    void FitDesignPlace(const TDesignPlace& place);
    QRect DesignGeometry(const QWidget* widget) const;
};

// The table window of this run.
extern TCardTable* MainWindow;

// A modal message box over owner, with the program's Russian buttons; '\r'
// in the text starts a new line.
TModalResult ShowMessageBox(QWidget* owner, const std::string& text, const std::string& caption, TMsgIcon icon,
                            TMsgButtons buttons);

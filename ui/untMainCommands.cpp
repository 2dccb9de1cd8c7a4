// The commands of the menu and the tool bar, the start-up and the close of
// the main window, and the idle handler that carries out a new game or a
// close asked for while a game was running.
#include <QApplication>
#include <QCloseEvent>
#include <QLayout>
#include <QMenuBar>
#include <QMessageBox>
#include <QScreen>
#include <QStyle>
#include <QTimer>
#include <QUrl>
#include <QWindow>
#include <algorithm>
#include <sys/stat.h>
#include <cmath>

#include "engine/untGame.h"
#include "base/untRandom.h"
#include "players/untTop.h"
#include "settings/untOptionsFile.h"
#include "settings/untSettingsPath.h"
#include "ui/untLinks.h"
#include "ui/untAbout.h"
#include "ui/untGameLogDlg.h"
#include "ui/untApplication.h"
#include "ui/untMain.h"
#include "ui/untOptionsDlg.h"
#include "ui/untRegistrDlg.h"
#include "ui/untTopDlg.h"
#include "ui/untTranslations.h"

bool TCardTable::StartUp()
{
    if (!FormShow())
        return false;
    CentreOnScreen();
    if (WindowMaximized)
        showMaximized();
    else
        show();
    // On a screen of another pixel ratio the pictures are drawn anew for it.
    connect(windowHandle(), &QWindow::screenChanged, this, [this] { FitTable(); });
    // The frame the window manager has added is known once the window is
    // up: should it not fit the screen after all, the window is placed
    // again with it.
    QTimer::singleShot(0, this, [this] { KeepFrameOnScreen(); });
    // The notices of the start open over the table, not alone on an empty
    // desktop: a second copy's warning, then the top ten.
    if (!OwnsSettings())
        MessageBox(tr("Программа уже запущена: её настройки и результаты игроков сохраняет другая копия.\r"
                      "Эта копия не будет сохранять настройки и результаты.\r"
                      "Файл блокировки другой копии: %1")
                       .arg(SettingsLock->fileName())
                       .toStdString(),
                   tr("Внимание").toStdString(), TMsgIcon::Warning, TMsgButtons::Ok);
    if (!StrangeLock.empty())
        MessageBox(tr("На месте файла блокировки %1 лежит не обычный файл.\r"
                      "Программа не следит, запущена ли другая копия; настройки и результаты сохраняются.")
                       .arg(QString::fromStdString(StrangeLock))
                       .toStdString(),
                   tr("Внимание").toStdString(), TMsgIcon::Warning, TMsgButtons::Ok);
    ShowStartTop();
    return true;
}

bool TCardTable::FormShow()
{
    LetHintsStay(4000);
    Randomize();
    QString error;
    Pictures.LatinIndices = SpokenLanguage() == QLatin1String("en");
    if (!Pictures.Load(error)) {
        QMessageBox::critical(this, windowTitle(), error);
        return false;
    }
    for (int i = 0; i < CardCount; ++i)
        DrawOrder[i] = static_cast<TCard>(i);
    TableRect = {0, 53, 592, 434 - 24};
    FitTable();
    ActiveCard = -1;
    CardTable = this;
    if (Settings.SavePath.empty())
        Settings = SettingsLocation();
    LockSettings();
    const std::string loadPath = Settings.LoadPath();
    // A shipped copy that cannot be read is not the file written.
    SettingsSavable = LoadOptionsReporting(loadPath) || loadPath != Settings.SavePath;
    CardGame.FollowOptions(ApplyOptions());
    if (Spy && !mmDebug)
        CreateDebugLog();
    Shown = true;
    return true;
}

void TCardTable::ShowStartTop()
{
    if (TopOnStart)
        ShowTopForRegistration(this);
}

void TCardTable::CentreOnScreen()
{
    // The remembered size counts the pixels of the pixel ratio it was saved
    // at: the same size on the screen under another one.
    const QScreen* here = screen();
    const int menuHeight = menuBar()->sizeHint().height();
    PlacedMargins = FrameMargins();
    const QSize remembered =
        WindowSizeRemembered
            ? RememberedSize({WindowWidth, WindowHeight}, WindowScale / 100.0, here->devicePixelRatio())
            : FirstStartClient(here->availableGeometry(), PlacedMargins, menuHeight);
    const TWindowPlace place = PlaceWindow(here->availableGeometry(), PlacedMargins, menuHeight, remembered);
    PlacedClient = place.Client;
    centralWidget()->setMinimumSize(place.MinimumClient);
    // The window's own minimum follows at once, or the resize below would be
    // held to the old one.
    layout()->activate();
    resize(place.Client + QSize(0, menuHeight));
    // A top-level widget moves by its frame's corner.
    move(place.FrameTopLeft);
}

void TCardTable::KeepFrameOnScreen()
{
    // Only the place this program chose is corrected: a window the user has
    // sized since is left as the user wants it.
    if (isMaximized() || !PlacedClient.isValid() || centralWidget()->size() != PlacedClient)
        return;
    if (FrameMargins() != PlacedMargins || !screen()->availableGeometry().contains(frameGeometry()))
        CentreOnScreen();
}

QMargins TCardTable::FrameMargins() const
{
    if (const QWindow* window = windowHandle(); window && window->handle())
        if (const QMargins known = window->frameMargins(); !known.isNull())
            return known;
    const int border = style()->pixelMetric(QStyle::PM_MdiSubWindowFrameWidth);
    return {border, style()->pixelMetric(QStyle::PM_TitleBarHeight) + border, border, border};
}

void TCardTable::RecordWindowPlace()
{
    if (GameLogWindow) {
        const QRect place = GameLogWindow->geometry();
        LogWindowLeft = place.left();
        LogWindowTop = place.top();
        LogWindowWidth = place.width();
        LogWindowHeight = place.height();
    }
    if (!isVisible())
        return;
    WindowMaximized = isMaximized();
    // A maximised window remembers the size it goes back to.
    const QSize client =
        WindowMaximized ? normalGeometry().size() - QSize(0, menuBar()->sizeHint().height()) : centralWidget()->size();
    if (client == PlacedClient)
        return;
    // Sized by the user: from now on each save takes the size as it is.
    PlacedClient = QSize();
    WindowWidth = std::clamp(client.width(), DesignClientWidth, LargestClientSide);
    WindowHeight = std::clamp(client.height(), DesignClientHeight, LargestClientSide);
    WindowScale = static_cast<int>(std::lround(devicePixelRatioF() * 100));
}

void TCardTable::LockSettings()
{
    // Every copy of the program reads the file at its start and writes all
    // it holds at each game's end and at its close. A second copy would
    // write back the list it read at its start and wipe the players, games
    // and passwords the first has saved since. So one copy at a time owns
    // the file, by a lock beside it held for the whole run.
    //
    // A second copy plays on, but saves nothing: shutting it out would help
    // nobody whose first window is hidden or forgotten, and a copy that
    // writes nothing cannot lose anything of the first one's.
    MakeFolderFor(Settings.SavePath);
    const std::string lockPath = Settings.SavePath + ".lock";
    // A folder, a FIFO, a device or a link there is nobody's lock, and
    // reading a FIFO would hang the start: the program saves without a
    // lock, as the atomic saves keep the file whole.
    struct stat st {};
    if (::lstat(lockPath.c_str(), &st) == 0 && !S_ISREG(st.st_mode)) {
        SettingsLock.reset();
        StrangeLock = lockPath;
        return;
    }
    SettingsLock = std::make_unique<QLockFile>(QString::fromStdString(lockPath));
    // Held for hours, not seconds: only the death of its process (which the
    // lock file names) frees it, never its age.
    SettingsLock->setStaleLockTime(0);
    if (SettingsLock->tryLock(0))
        return;
    // No lock can be made there (a folder that cannot be written): no other
    // copy can hold one either, and the saves report their own failures.
    if (SettingsLock->error() != QLockFile::LockFailedError) {
        SettingsLock.reset();
        return;
    }
    // A lock that names no process (empty, garbage) was left half-written
    // by a copy that died, and one made on another host (a home folder
    // carried over, or shared) names a process this host cannot check:
    // neither is another copy. Removing it still fails while a live copy
    // holds the lock file open and locked, as every copy does for its whole
    // run, also one that has only just made the file and not yet written it.
    qint64 pid = 0;
    QString host, application;
    const bool named = SettingsLock->getLockInfo(&pid, &host, &application);
    const bool thisHost = host.isEmpty() || host == QSysInfo::machineHostName();
    if ((!named || !thisHost) && SettingsLock->removeStaleLockFile())
        SettingsLock->tryLock(0);
}

void TCardTable::SaveSettings()
{
    if (!OwnsSettings() || !SettingsSavable)
        return;
    RecordWindowPlace();
    MakeFolderFor(Settings.SavePath);
    SaveOptionsReporting(Settings.SavePath, Settings.LoadPath());
}

void TCardTable::KeepRecords()
{
    // The save merges the seats into the list itself.
    if (Shown)
        SaveSettings();
}

void TCardTable::FormClose()
{
    // A file that cannot be written is reported, and the window closes all
    // the same: nothing else would let the user out.
    SaveSettings();
}

void TCardTable::closeEvent(QCloseEvent* event)
{
    if (GameRunning) {
        CloseRequested = !AskBreakGame ||
                         MessageBox(tr("Прервать эту партию и выйти?").toStdString(), tr("Подтверждение").toStdString(),
                                    TMsgIcon::Question, TMsgButtons::YesNoCancel) == TModalResult::Yes;
        if (CloseRequested) {
            CardGame.Aborted = true;
            ScheduleIdle();
        }
        event->ignore();
        return;
    }
    if (Shown) {
        FormClose();
        Shown = false;
    }
    event->accept();
}

void TCardTable::ScheduleIdle()
{
    QTimer::singleShot(0, this, &TCardTable::AppIdle);
}

void TCardTable::AppIdle()
{
    if (GameRunning)
        return;
    if (CloseRequested) {
        CloseRequested = false;
        close();
        return;
    }
    if (NewGameRequested) {
        NewGameRequested = false;
        actNewGameExecute();
    }
}

void TCardTable::actNewGameExecute()
{
    if (GameRunning) {
        if (!AskBreakGame || MessageBox(tr("Прервать эту партию?").toStdString(), tr("Подтверждение").toStdString(),
                                        TMsgIcon::Question, TMsgButtons::YesNoCancel) == TModalResult::Yes) {
            CardGame.Aborted = true;
            NewGameRequested = true;
            ScheduleIdle();
        }
        return;
    }
    if (Seats[0].Name.empty()) {
        TfrmRegistr dialog(this);
        if (!RegisterPlayer(dialog))
            return;
    }
    try {
        CardGame.Play();
    } catch (...) {
        // An error inside the game ends it; the error goes on to the
        // application's handler, which shows it, and the program goes on.
        CardGame.Finish();
        throw;
    }
    CardGame.Finish();
    ShowTotals();
    MergeSeats();
    // Requests made while the game ran (a close, a new game after changed
    // rules) are carried out now that it has stopped.
    ScheduleIdle();
}

void TCardTable::actQuitExecute()
{
    close();
}

void TCardTable::QuitOnSignal()
{
    SessionEnding = true;
    // An open dialog's own loop would wait for an answer: it goes as Escape
    // would close it (a message box's question is answered "Cancel").
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window != this && window->isModal() && window->isVisible())
            window->close();
    if (GameRunning) {
        CloseRequested = true;
        CardGame.Aborted = true;
        ScheduleIdle();
        return;
    }
    close();
}

void TCardTable::actRegistrationExecute()
{
    TfrmRegistr dialog(this);
    RegisterPlayer(dialog);
}

// Without a browser or a mail program the desktop opens nothing and says so
// only on the console: the user is told instead, with the address to copy.
void TCardTable::actHomePageExecute()
{
    const QString address = QString::fromLatin1(HomePageAddress);
    if (!OpenAddress(QUrl(address)))
        MessageBox(tr("Не удалось открыть домашнюю страницу.\rСкопируйте адрес и откройте его в браузере:\r%1")
                       .arg(address)
                       .toStdString(),
                   tr("Домашняя страница").toStdString(), TMsgIcon::Warning, TMsgButtons::Ok);
}

void TCardTable::actEmailExecute()
{
    const QString address = QString::fromLatin1(AuthorEmail);
    if (!OpenAddress(QUrl(QStringLiteral("mailto:%1?subject=About%20Kavenda3").arg(address))))
        MessageBox(tr("Не удалось открыть почтовую программу.\rНапишите автору по адресу:\r%1")
                       .arg(address)
                       .toStdString(),
                   tr("Письмо автору").toStdString(), TMsgIcon::Warning, TMsgButtons::Ok);
}

void TCardTable::actOptionsExecute()
{
    ShowOptions(this);
}

void TCardTable::actShowTopExecute()
{
    ShowTop(this);
}

void TCardTable::actAboutExecute()
{
    ShowAbout(this);
}

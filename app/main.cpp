// "Кавенда" на троих: a Durak card game for three seats.
// Creates the application and the table window, then runs the message loop.
#include <QIcon>

#include "base/untSound.h"
#include "ui/untApplication.h"
#include "ui/untCommandLine.h"
#include "ui/untMain.h"
#include "ui/untQuitSignals.h"
#include "ui/untSoundPlayer.h"
#include "ui/untTranslations.h"

int main(int argc, char* argv[])
{
    // Answered before the application object exists: it wants a display.
    if (const auto answered = AnswerCommandLine(argc, argv, MessagesLocale(), stdout))
        return *answered;
    TKavendaApplication app(argc, argv);
    // The desktop's language until the settings are read.
    ApplyLanguage({});
    TKavendaApplication::setApplicationName(QStringLiteral("kavenda3"));
    // No display name: Qt would append it to every window's caption.
    TKavendaApplication::setDesktopFileName(QStringLiteral("kavenda3"));
    TKavendaApplication::setWindowIcon(QIcon(QStringLiteral(":/kavenda3.png")));

    TQtSoundPlayer sounds;
    SetSoundPlayer(&sounds);
    TCardTable table;
    if (!table.StartUp())
        return 1;
    // From here the window's quit can save; before, there is nothing to save.
    TQuitSignals endOfSession([&table] { table.QuitOnSignal(); });
    const int result = app.exec();
    SetSoundPlayer(nullptr);
    return result;
}

// The signals that end a session (SIGTERM at a logout or shutdown, SIGHUP
// when the terminal goes, SIGINT for Ctrl+C) quit the program as F10 does,
// so that what changed since the last game's end is saved. A signal handler
// may not touch Qt: it only writes a byte into a socket pair, and the event
// loop reads it there and calls the quit.
#pragma once

#include <QObject>

#include <csignal>
#include <functional>

class QSocketNotifier;

class TQuitSignals : public QObject {
public:
    // Installs the handlers; `quit` runs in the event loop once per signal.
    TQuitSignals(std::function<void()> quit, QObject* parent = nullptr);
    // Gives the signals back to their former handlers.
    ~TQuitSignals() override;
    TQuitSignals(const TQuitSignals&) = delete;
    TQuitSignals& operator=(const TQuitSignals&) = delete;

private:
    void Read();

    std::function<void()> Quit;
    QSocketNotifier* Notifier = nullptr;
    struct sigaction Former[3];
};

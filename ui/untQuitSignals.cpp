#include "ui/untQuitSignals.h"

#include <QSocketNotifier>

#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>

namespace {

constexpr int Caught[] = {SIGTERM, SIGINT, SIGHUP};

// Written by the handler, read by the event loop. One pair for the process:
// there is one handler per signal.
int Pair[2] = {-1, -1};

void Handle(int)
{
    // Only async-signal-safe calls here; errno is the interrupted code's.
    const int saved = errno;
    const char byte = 1;
    [[maybe_unused]] const ssize_t written = ::write(Pair[0], &byte, 1);
    errno = saved;
}

}  // namespace

TQuitSignals::TQuitSignals(std::function<void()> quit, QObject* parent) : QObject(parent), Quit(std::move(quit))
{
    if (Pair[0] < 0 && ::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, Pair) != 0)
        Pair[0] = Pair[1] = -1;
    if (Pair[0] < 0)
        return;
    Notifier = new QSocketNotifier(Pair[1], QSocketNotifier::Read, this);
    connect(Notifier, &QSocketNotifier::activated, this, &TQuitSignals::Read);
    struct sigaction action {};
    action.sa_handler = Handle;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (int i = 0; i < 3; ++i)
        sigaction(Caught[i], &action, &Former[i]);
}

TQuitSignals::~TQuitSignals()
{
    if (!Notifier)
        return;
    for (int i = 0; i < 3; ++i)
        sigaction(Caught[i], &Former[i], nullptr);
}

void TQuitSignals::Read()
{
    char byte;
    if (::read(Pair[1], &byte, 1) == 1 && Quit)
        Quit();
}

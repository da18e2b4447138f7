// SPDX-License-Identifier: MIT
#include "framework/TerminationSignal.h"

#include <csignal>
#include <iterator>

#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <QSocketNotifier>

namespace {
// The pipe is the process's: a signal handler can reach nothing else. Made once and kept open,
// so that a late signal never writes to a descriptor that has come to mean another file.
int signalPipe[2] = {-1, -1};

constexpr int HandledSignals[] = {SIGTERM, SIGHUP, SIGINT};
// What the one object at a time put aside.
struct sigaction previousActions[std::size(HandledSignals)];

void writeSignalToPipe(int signal)
{
    const char byte = static_cast<char>(signal);
    [[maybe_unused]] ssize_t n = ::write(signalPipe[0], &byte, 1);
}

bool openSignalPipe()
{
    if (signalPipe[0] >= 0)
        return true;
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, signalPipe) != 0) {
        signalPipe[0] = signalPipe[1] = -1;
        return false;
    }
    // A signal that finds the pipe full is one of many; the handler must never block on it.
    ::fcntl(signalPipe[0], F_SETFL, ::fcntl(signalPipe[0], F_GETFL) | O_NONBLOCK);
    ::fcntl(signalPipe[1], F_SETFL, ::fcntl(signalPipe[1], F_GETFL) | O_NONBLOCK);
    return true;
}
} // namespace

TerminationSignals::TerminationSignals(std::function<void(int signal)> onSignal, QObject* parent)
    : QObject(parent), onSignal_(std::move(onSignal))
{
    if (!openSignalPipe())
        return;
    // Signals of an earlier owner that nobody read are not this one's.
    char byte = 0;
    while (::read(signalPipe[1], &byte, 1) == 1) {
    }
    notifier_ = new QSocketNotifier(signalPipe[1], QSocketNotifier::Read, this);
    connect(notifier_, &QSocketNotifier::activated, this, [this] {
        char received = 0;
        if (::read(signalPipe[1], &received, 1) == 1)
            onSignal_(static_cast<unsigned char>(received));
    });
    struct sigaction action = {};
    action.sa_handler = writeSignalToPipe;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (size_t i = 0; i < std::size(HandledSignals); ++i)
        sigaction(HandledSignals[i], &action, &previousActions[i]);
    installed_ = true;
}

TerminationSignals::~TerminationSignals()
{
    if (!installed_)
        return;
    for (size_t i = 0; i < std::size(HandledSignals); ++i)
        sigaction(HandledSignals[i], &previousActions[i], nullptr);
}

// SPDX-License-Identifier: MIT
#pragma once

#include <functional>

#include <QObject>

class QSocketNotifier;

// When the session ends or the system shuts down, the program gets SIGTERM (or SIGHUP, SIGINT
// from a terminal). These arrive asynchronously; while an object of this class exists, they
// become calls of its handler with the signal's number from the event loop, where it is safe to
// run the normal close sequence. A signal that arrives while the handler waits (in a box's event
// loop) is delivered there too. Its end puts back the signals' earlier dispositions.
class TerminationSignals : public QObject {
    Q_OBJECT
public:
    explicit TerminationSignals(std::function<void(int signal)> onSignal,
                                QObject* parent = nullptr);
    ~TerminationSignals() override;

private:
    std::function<void(int signal)> onSignal_;
    QSocketNotifier* notifier_ = nullptr;
    bool installed_ = false;
};

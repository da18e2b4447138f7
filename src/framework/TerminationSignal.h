// SPDX-License-Identifier: MIT
#pragma once

#include <functional>

// When the session ends or the system shuts down, the program gets SIGTERM (or SIGHUP, SIGINT
// from a terminal). These arrive asynchronously; this turns them into a call of `onSignal` with
// the signal's number from the event loop, where it is safe to run the normal close sequence.
// A signal that arrives while `onSignal` waits (in a box's event loop) is delivered there too.
void InstallTerminationHandler(std::function<void(int signal)> onSignal);

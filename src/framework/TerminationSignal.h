#pragma once

#include <functional>

// When the session ends or the system shuts down, the program gets SIGTERM (or SIGHUP, SIGINT
// from a terminal). These arrive asynchronously; this turns them into a call of `onSignal` from
// the event loop, where it is safe to run the normal close sequence.
void InstallTerminationHandler(std::function<void()> onSignal);

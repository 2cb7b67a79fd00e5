#pragma once

#include <signal.h>

// Ctrl+C (SIGINT), SIGQUIT, SIGTERM and SIGHUP stop the program the way Cancel stops the
// window's run: the handler only records the signal; the run, and any wait for the terminal,
// look at it.

// Installs the handlers. Calls on regular files are restarted after the signal; waits for the
// terminal are not (see WaitReadable).
void InstallStopHandlers();
// The first stop signal received, 0 while none came.
int StopSignal();
// The set of stop signals, for blocking them around a wait.
sigset_t StopSignalSet();
// Waits until fd has a byte to read or a stop signal comes, whichever is first; a signal that
// came before the wait began ends it at once. False when stopped or the wait fails.
bool WaitReadable(int fd);

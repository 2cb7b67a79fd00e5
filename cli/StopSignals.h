#pragma once

#include <signal.h>

// Ctrl+C (SIGINT), SIGQUIT, SIGTERM and SIGHUP stop the program the way Cancel stops the
// window's run: the handler only records the signal; the run, and any wait for the terminal,
// look at it.

// Installs the handlers. With bRestart, calls on regular files are restarted after the signal
// (waits for the terminal are not, see WaitReadable); without it every blocking call returns
// EINTR, for the filter's reads and writes of pipes. The handlers run on a stack of their own,
// which WipeSignalStack clears: what a signal saved of the registers stays nowhere else.
void InstallStopHandlers(bool bRestart = true);
// Zeroes the handlers' stack.
void WipeSignalStack();
// Ends the process by the stop signal that came (its default action, so that the caller sees
// it: a shell reports 128 + its number); returns only when none came.
void DieByStopSignal();
// The first stop signal received, 0 while none came.
int StopSignal();
// The set of stop signals, for blocking them around a wait.
sigset_t StopSignalSet();
// Waits until fd has a byte to read or a stop signal comes, whichever is first; a signal that
// came before the wait began ends it at once. False when stopped or the wait fails.
bool WaitReadable(int fd);

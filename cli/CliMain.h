#pragma once

#include <string>
#include <vector>

inline constexpr int kExitProcessed = 0;  // every file processed
inline constexpr int kExitFailed = 1;     // a file failed, was left alone or was not overwritten
inline constexpr int kExitUsage = 2;      // a usage or password error: no file touched
// A stop signal ends the program by that signal (see DieByStopSignal): RunCli then gives
// 128 + its number, the status a shell shows for it.

// The whole program over the arguments after its name; gives the exit status.
int RunCli(const std::vector<std::string>& args);

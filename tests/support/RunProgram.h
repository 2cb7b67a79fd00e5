#pragma once

// Runs other programs from a test: the drivers, and the tools that provoke faults around them
// (unshare, strace, setpriv). A run never outlives its time limit.

#include <map>
#include <string>
#include <vector>

inline constexpr int kRunTimeoutSeconds = 60;

// What a run gives back to the test.
enum class ECapture {
    kOutput,           // standard output; standard error goes where the test's own goes
    kOutputAndErrors,  // standard output and standard error together, in the order written
};

struct SRunResult {
    // The exit status; -1 when the program could not start, was ended by a signal, or was
    // killed (with everything it started) after timeoutSeconds.
    int exitCode = -1;
    std::string output;
};

// Runs argv[0], looked up on PATH, with the test's environment.
SRunResult RunProgram(const std::vector<std::string>& argv, ECapture capture = ECapture::kOutput,
                      int timeoutSeconds = kRunTimeoutSeconds);

// Runs command with /bin/sh -c.
SRunResult RunShell(const std::string& command, ECapture capture = ECapture::kOutput,
                    int timeoutSeconds = kRunTimeoutSeconds);

// text as one word for /bin/sh, whatever bytes it holds.
std::string ShellQuoted(const std::string& text);

// The lines of a program's output; a last line without its line feed is marked so.
std::vector<std::string> LinesOf(const std::string& text);

// True when the program can be found on PATH.
bool HaveProgram(const std::string& name);

// The "key=value" lines a probe program prints, by key (the last one of a key wins).
std::map<std::string, std::string> ParseReport(const std::string& text);

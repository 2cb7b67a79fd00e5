#pragma once

// Runs other programs from a test: the drivers, and the tools that provoke faults around them
// (unshare, strace, setpriv). A run never outlives its time limit.

#include <functional>
#include <map>
#include <optional>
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

// What starts a command with the right to trace and read a process that is not dumpable, as the
// programs make themselves: nothing for root, "unshare -r " (a user namespace of the user's own)
// for an ordinary user; nullopt when neither can be had here.
std::optional<std::string> TracingRightsPrefix();

// The "key=value" lines a probe program prints, by key (the last one of a key wins).
std::map<std::string, std::string> ParseReport(const std::string& text);

// A shell command (/bin/sh -c) run in the background, standard output and error together into
// a file, so that a test can act while it runs: once a traced program is seen held in a call.
class CBackgroundShell {
public:
    explicit CBackgroundShell(const std::string& command);
    ~CBackgroundShell();  // kills it, with everything it started, if it still runs
    CBackgroundShell(const CBackgroundShell&) = delete;
    CBackgroundShell& operator=(const CBackgroundShell&) = delete;

    // The shell's process (-1 when it could not start); a command that starts with exec runs
    // there itself.
    int Pid() const { return m_pid; }
    // Waits for the end: the exit status, or -1 when it was ended by a signal or killed after
    // timeoutSeconds; and what it wrote.
    SRunResult Finish(int timeoutSeconds = kRunTimeoutSeconds);

private:
    int m_pid = -1;
    int m_output = -1;
};

// The first child of process pid (the program that strace runs, say), or -1.
int ChildOf(int pid);

// Whether process pid waits in system call number call, with that first argument unless it is
// -1 (from /proc/PID/syscall): false while it runs, and once it has ended.
bool WaitsInCall(int pid, long call, long firstArgument = -1);

// What /proc/PID/fd/FD names, and the descriptor's file position; empty and -1 once gone.
std::string DescriptorPath(int pid, long fd);
long long DescriptorPosition(int pid, long fd);

// Argument index (from 0) of the call process pid waits in (see WaitsInCall), -1 when none.
long CallArgument(int pid, int index);

// Polls until seen() holds, for at most timeoutSeconds; false when it never did.
bool WaitUntil(const std::function<bool()>& seen, int timeoutSeconds = kRunTimeoutSeconds);

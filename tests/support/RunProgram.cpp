/*
 * Runs programs in process groups of their own and collects output and exit status, and reads
 * /proc to see what a live process is doing. RunProgram reads a pipe against a deadline, and
 * RunShell and the checks for available tools go through it. CBackgroundShell collects output in
 * an unlinked file instead, so that the test can act, usually by polling the /proc queries with
 * WaitUntil, before it calls Finish.
 */
#include "tests/support/RunProgram.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <sstream>

namespace {

// Under faketime (a reproducibility check's time variation) the programs a test starts would
// have their monotonic clock moved as well, and strace's injected delays, timed on it, would
// never end: only their wall clock is moved.
const struct SRealMonotonicClock {
    // Runs during static initialisation, so programs started by the tests inherit it; the last
    // argument 0 keeps a value that is already set.
    SRealMonotonicClock() { ::setenv("DONT_FAKE_MONOTONIC", "1", 0); }
} kRealMonotonicClock;

}  // namespace

SRunResult RunProgram(const std::vector<std::string>& argv, ECapture capture, int timeoutSeconds) {
    SRunResult result;
    if (argv.empty()) {
        return result;
    }
    // Built before the fork: the child only calls what is safe between fork and exec.
    std::vector<char*> args;
    for (const std::string& arg : argv) {
        args.push_back(const_cast<char*>(arg.c_str()));
    }
    args.push_back(nullptr);

    int pipeFds[2];
    // Close-on-exec keeps both ends out of programs started elsewhere, where a stray write end
    // would delay the end of output. The copies dup2 makes below do not carry the flag, so the
    // child keeps its output.
    if (::pipe2(pipeFds, O_CLOEXEC) != 0) {
        return result;
    }
    const pid_t child = ::fork();
    if (child < 0) {
        ::close(pipeFds[0]);
        ::close(pipeFds[1]);
        return result;
    }
    if (child == 0) {
        // Its own process group, so that a timeout ends whatever it started as well.
        ::setpgid(0, 0);
        ::dup2(pipeFds[1], STDOUT_FILENO);
        if (capture == ECapture::kOutputAndErrors) {
            ::dup2(pipeFds[1], STDERR_FILENO);
        }
        ::execvp(args[0], args.data());
        ::_exit(127);
    }
    ::setpgid(child, child);  // also here, so that the kill below cannot miss the group
    ::close(pipeFds[1]);

    // The steady clock does not jump when the wall clock is set.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(timeoutSeconds);
    bool bTimedOut = false;
    // Ends at end of output, which comes only once every process holding the write end has closed
    // it, or at the deadline. A program that exits but leaves a child holding its output therefore
    // keeps this loop waiting.
    for (;;) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
                              deadline - std::chrono::steady_clock::now())
                              .count();
        if (left <= 0) {
            bTimedOut = true;
            break;
        }
        struct pollfd poller {
            pipeFds[0], POLLIN, 0
        };
        const int ready = ::poll(&poller, 1, static_cast<int>(left));
        if (ready < 0 && errno != EINTR) {
            break;
        }
        if (ready <= 0) {
            continue;  // the deadline is checked again; a read now could block past it
        }
        char chunk[4096];
        const ssize_t got = ::read(pipeFds[0], chunk, sizeof chunk);
        if (got == 0) {
            break;
        }
        if (got > 0) {
            result.output.append(chunk, static_cast<std::size_t>(got));
        } else if (errno != EINTR && errno != EAGAIN) {
            break;
        }
    }
    ::close(pipeFds[0]);
    // The program may still run after closing its output; it gets the time that is left.
    int status = 0;
    for (;;) {
        if (bTimedOut) {
            ::kill(-child, SIGKILL);
            ::kill(child, SIGKILL);
        }
        // Before the deadline the wait must not block, or the time limit could not be checked;
        // after SIGKILL the end is certain to come, so it may.
        const pid_t waited = ::waitpid(child, &status, bTimedOut ? 0 : WNOHANG);
        if (waited == child) {
            break;
        }
        if (waited < 0 && errno != EINTR) {
            return result;
        }
        if (waited == 0 && std::chrono::steady_clock::now() >= deadline) {
            bTimedOut = true;
        } else if (waited == 0) {
            ::usleep(10000);
        }
    }
    // After a timeout the exit code stays -1, but the output read so far is still returned.
    if (!bTimedOut && WIFEXITED(status)) {
        result.exitCode = WEXITSTATUS(status);
    }
    return result;
}

SRunResult RunShell(const std::string& command, ECapture capture, int timeoutSeconds) {
    return RunProgram({"/bin/sh", "-c", command}, capture, timeoutSeconds);
}

bool HaveProgram(const std::string& name) {
    return RunShell("command -v '" + name + "' >/dev/null 2>&1").exitCode == 0;
}

std::optional<std::string> TracingRightsPrefix() {
    if (::geteuid() == 0) {
        return std::string();
    }
    // Tried out, not just looked up, because the kernel may refuse user namespaces even where
    // unshare is installed.
    if (RunShell("unshare -r true >/dev/null 2>&1").exitCode == 0) {
        return std::string("unshare -r ");
    }
    return std::nullopt;
}

std::map<std::string, std::string> ParseReport(const std::string& text) {
    std::map<std::string, std::string> report;
    std::istringstream lines(text);
    std::string line;
    while (std::getline(lines, line)) {
        // Only the first equals sign splits: "a=b=c" gives key a with value b=c. Lines without one
        // are skipped.
        const std::string::size_type equals = line.find('=');
        if (equals != std::string::npos) {
            report[line.substr(0, equals)] = line.substr(equals + 1);
        }
    }
    return report;
}

std::string ShellQuoted(const std::string& text) {
    std::string quoted = "'";
    for (const char c : text) {
        // Nothing can be escaped inside single quotes, so a quote closes the word, adds an escaped
        // quote and opens it again: it's becomes 'it'\''s'.
        quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    }
    return quoted + "'";
}

// "a\nb" gives "a" and "b<no line feed>", "a\n" gives only "a", and empty text gives no lines.
std::vector<std::string> LinesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t end = text.find('\n', start);
        if (end == std::string::npos) {
            lines.push_back(text.substr(start) + "<no line feed>");
            break;
        }
        lines.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return lines;
}

CBackgroundShell::CBackgroundShell(const std::string& command) {
    char path[] = "/tmp/zeltrane-shell-XXXXXX";
    // The file loses its name at once but lives on while a descriptor is open, so nothing is left
    // behind however the test ends.
    m_output = ::mkostemp(path, O_CLOEXEC);
    if (m_output < 0) {
        return;
    }
    ::unlink(path);
    const pid_t child = ::fork();
    if (child == 0) {
        ::setpgid(0, 0);
        ::dup2(m_output, STDOUT_FILENO);
        ::dup2(m_output, STDERR_FILENO);
        ::execl("/bin/sh", "sh", "-c", command.c_str(), static_cast<char*>(nullptr));
        ::_exit(127);
    }
    // A failed fork leaves -1 here, which Finish and the destructor take as nothing to wait for.
    m_pid = child;
}

CBackgroundShell::~CBackgroundShell() {
    if (m_pid > 0) {
        ::kill(-m_pid, SIGKILL);
        int status = 0;
        ::waitpid(m_pid, &status, 0);
    }
    if (m_output >= 0) {
        ::close(m_output);
    }
}

// Works once: a further call finds m_pid at -1 and returns an empty result with exit code -1.
SRunResult CBackgroundShell::Finish(int timeoutSeconds) {
    SRunResult result;
    if (m_pid <= 0) {
        return result;
    }
    int status = 0;
    const bool bEnded =
        WaitUntil([&] { return ::waitpid(m_pid, &status, WNOHANG) == m_pid; }, timeoutSeconds);
    if (!bEnded) {
        ::kill(-m_pid, SIGKILL);
        ::waitpid(m_pid, &status, 0);
    }
    // The process has been reaped and its number may be given to another, so the destructor must
    // not signal it.
    m_pid = -1;
    result.exitCode = bEnded && WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    char buffer[4096];
    // The shell shares this descriptor's file position, which its writes have moved; pread with an
    // offset of its own starts from the beginning regardless.
    for (off_t at = 0;;) {
        const ssize_t got = ::pread(m_output, buffer, sizeof buffer, at);
        if (got <= 0) {
            break;
        }
        result.output.append(buffer, static_cast<std::size_t>(got));
        at += got;
    }
    return result;
}

namespace {

// Empty when the process is gone: reading the file of one that ended fails (ESRCH).
std::string ProcText(const std::string& path) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        return std::string();
    }
    std::string text;
    char buffer[4096];
    ssize_t got = 0;
    while ((got = ::read(fd, buffer, sizeof buffer)) > 0) {
        text.append(buffer, static_cast<std::size_t>(got));
    }
    ::close(fd);
    // A read that fails part way discards what came before, so callers do not parse half a file.
    return got < 0 ? std::string() : text;
}

}  // namespace

int ChildOf(int pid) {
    std::istringstream in(
        ProcText("/proc/" + std::to_string(pid) + "/task/" + std::to_string(pid) + "/children"));
    int child = -1;
    // A process without children has an empty list, so the extraction fails and gives -1.
    return (in >> child) ? child : -1;
}

long CallArgument(int pid, int index) {
    std::istringstream in(ProcText("/proc/" + std::to_string(pid) + "/syscall"));
    long number = -1;
    std::string word;
    // The kernel writes "running" in place of a number while the process is not blocked, and that
    // fails to parse.
    if (!(in >> number)) {
        return -1;
    }
    // The arguments follow the call number as hexadecimal words, so index 2 reads three words and
    // keeps the last.
    for (int i = 0; i <= index; ++i) {
        if (!(in >> word)) {
            return -1;
        }
    }
    return std::stol(word, nullptr, 16);
}

bool WaitsInCall(int pid, long call, long firstArgument) {
    std::istringstream in(ProcText("/proc/" + std::to_string(pid) + "/syscall"));
    long number = -1;
    std::string argument;
    return (in >> number >> argument) && number == call &&
           (firstArgument == -1 || std::stol(argument, nullptr, 16) == firstArgument);
}

std::string DescriptorPath(int pid, long fd) {
    char target[4096];
    const std::string link = "/proc/" + std::to_string(pid) + "/fd/" + std::to_string(fd);
    const ssize_t size = ::readlink(link.c_str(), target, sizeof target);
    // readlink adds no terminating null, so the returned size sets the length.
    return size > 0 ? std::string(target, static_cast<std::size_t>(size)) : std::string();
}

long long DescriptorPosition(int pid, long fd) {
    std::istringstream in(
        ProcText("/proc/" + std::to_string(pid) + "/fdinfo/" + std::to_string(fd)));
    std::string key;
    long long position = -1;
    // The first line of fdinfo is "pos:" and the offset in decimal; anything else gives -1.
    return (in >> key >> position) && key == "pos:" ? position : -1;
}

bool WaitUntil(const std::function<bool()>& seen, int timeoutSeconds) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(timeoutSeconds);
    // The condition is tested before the clock, so it is tried at least once even with a limit of
    // 0, and not again after it held. Finish needs that, as its condition reaps the process.
    while (!seen()) {
        if (std::chrono::steady_clock::now() > until) {
            return false;
        }
        ::usleep(2000);
    }
    return true;
}

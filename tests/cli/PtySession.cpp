/*
 * Runs a child program on a pseudo-terminal and collects what it writes by polling the master
 * descriptor against deadlines. Start forks the child, and ReadSome is the one place that appends
 * to the output and notices the terminal closing. WaitFor, Drain and Finish are loops around it
 * and share its closed flag. Output is read only while one of these runs, so a caller has to wait
 * or drain before judging what the program wrote. Finish reaps the child, after which signals and
 * the destructor leave it alone.
 */
#include "tests/cli/PtySession.h"

#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>

namespace {

using Clock = std::chrono::steady_clock;

// Never negative, because poll takes a negative timeout as "wait forever". The cast truncates, so
// 0.9 ms left already counts as 0.
int MillisecondsLeft(Clock::time_point deadline) {
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
    return left > 0 ? static_cast<int>(left) : 0;
}

}  // namespace

CPtySession::~CPtySession() {
    if (m_child > 0) {
        ::kill(m_child, SIGKILL);
        int status = 0;
        ::waitpid(m_child, &status, 0);
    }
    if (m_master >= 0) {
        ::close(m_master);
    }
}

bool CPtySession::Start(const std::vector<std::string>& argv) {
    if (argv.empty() || m_child > 0) {
        return false;
    }
    std::vector<char*> args;
    for (const std::string& arg : argv) {
        args.push_back(const_cast<char*>(arg.c_str()));
    }
    args.push_back(nullptr);
    struct winsize size {};
    size.ws_row = 24;
    size.ws_col = 80;
    const pid_t child = ::forkpty(&m_master, nullptr, nullptr, &size);
    if (child < 0) {
        return false;
    }
    // Only the child gets here. When execvp fails, _exit leaves without running the test process's
    // exit handlers or flushing its copied buffers. Start has still returned true in the parent,
    // and the failure shows up as status 127 from Finish.
    if (child == 0) {
        ::execvp(args[0], args.data());
        ::_exit(127);
    }
    m_child = child;
    return true;
}

// True means data came or a signal interrupted the call, so reading again makes sense. False is a
// timeout, a failed poll or the end, and only the end sets m_bClosed.
bool CPtySession::ReadSome(int timeoutMs) {
    if (m_bClosed) {
        return false;
    }
    struct pollfd poller {
        m_master, POLLIN, 0
    };
    const int ready = ::poll(&poller, 1, timeoutMs);
    if (ready <= 0) {
        return ready < 0 && errno == EINTR;
    }
    char chunk[4096];
    const ssize_t got = ::read(m_master, chunk, sizeof chunk);
    if (got > 0) {
        m_output.append(chunk, static_cast<std::size_t>(got));
        return true;
    }
    if (got < 0 && errno == EINTR) {
        return true;
    }
    m_bClosed = true;  // EIO: every descriptor of the terminal's other side is closed
    return false;
}

bool CPtySession::WaitFor(std::string_view text, int timeoutMs) {
    const auto deadline = Clock::now() + std::chrono::milliseconds(timeoutMs);
    for (;;) {
        const std::size_t found = m_output.find(text, m_searchFrom);
        if (found != std::string::npos) {
            // The next search starts behind this match, so waiting twice for the same prompt needs
            // it to be printed twice: a 9-byte text found at 10 moves the start to 19.
            m_searchFrom = found + text.size();
            return true;
        }
        if (m_bClosed || MillisecondsLeft(deadline) == 0) {
            return false;
        }
        ReadSome(MillisecondsLeft(deadline));
    }
}

void CPtySession::Drain(int waitMs) {
    const auto deadline = Clock::now() + std::chrono::milliseconds(waitMs);
    while (!m_bClosed && MillisecondsLeft(deadline) > 0) {
        ReadSome(MillisecondsLeft(deadline));
    }
}

void CPtySession::Type(std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t put = ::write(m_master, bytes.data(), bytes.size());
        if (put < 0 && errno == EINTR) {
            continue;
        }
        if (put <= 0) {
            return;
        }
        bytes.remove_prefix(static_cast<std::size_t>(put));
    }
}

void CPtySession::Signal(int signalNumber) {
    if (m_child > 0) {
        ::kill(m_child, signalNumber);
    }
}

int CPtySession::Finish(int timeoutMs) {
    if (m_child <= 0) {
        return -1;
    }
    const auto deadline = Clock::now() + std::chrono::milliseconds(timeoutMs);
    int status = 0;
    for (;;) {
        // Slices of at most 50 ms let the exit be noticed even while a descendant keeps the
        // terminal open and silent.
        ReadSome(m_bClosed ? 0 : std::min(MillisecondsLeft(deadline), 50));
        const pid_t waited = ::waitpid(m_child, &status, WNOHANG);
        if (waited == m_child) {
            break;
        }
        if (MillisecondsLeft(deadline) == 0) {
            ::kill(m_child, SIGKILL);
            ::waitpid(m_child, &status, 0);
            m_child = -1;
            return -1;
        }
        if (m_bClosed) {
            ::usleep(10000);
        }
    }
    // The process is reaped and its number may be reused, so Signal and the destructor must not
    // use it again.
    m_child = -1;
    // Output written just before the exit may still be buffered in the terminal; this reads on
    // until it closes or stays silent for a second.
    while (ReadSome(1000)) {
    }
    m_termSignal = WIFSIGNALED(status) ? WTERMSIG(status) : 0;
    if (WIFSIGNALED(status)) {
        return 128 + WTERMSIG(status);
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

bool CPtySession::EchoOn() const {
    struct termios settings {};
    return ::tcgetattr(m_master, &settings) == 0 && (settings.c_lflag & ECHO) != 0;
}

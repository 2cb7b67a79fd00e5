/*
 * Chooses the descriptors for talking to the user and runs prompts and line reads over them. Open
 * comes before ReadSecret and ReadAnswer, which read from m_readFd; ReadSecretFrom is given its
 * descriptor. m_tty owns /dev/tty, while the standard descriptors are borrowed.
 */
#include "cli/Terminal.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

#include "cli/EchoOff.h"
#include "cli/Secret.h"
#include "posix/PosixCalls.h"

namespace {

// Longer than any password or answer typed at a terminal (a terminal's line holds 4096).
constexpr std::size_t kMaxLineBytes = 65536;

}  // namespace

CTerminal::~CTerminal() = default;

bool CTerminal::Open(bool bStdinToo) {
    if (IsOpen()) {
        return true;
    }
    m_tty.Reset(::open("/dev/tty", O_RDWR | O_NOCTTY | O_CLOEXEC));
    if (m_tty.IsOpen()) {
        m_readFd = m_tty.Get();
        m_writeFd = m_tty.Get();
        return true;
    }
    if (bStdinToo && ::isatty(STDIN_FILENO) == 1) {
        m_readFd = STDIN_FILENO;
        // With standard error redirected, prompts go to the descriptor of standard input.
        m_writeFd = ::isatty(STDERR_FILENO) == 1 ? STDERR_FILENO : STDIN_FILENO;
        return true;
    }
    return false;
}

void CTerminal::Write(std::string_view text) const {
    if (m_writeFd >= 0) {
        static_cast<void>(WriteAll(m_writeFd, text.data(), text.size()));
    }
}

ELineResult CTerminal::ReadSecret(std::string_view prompt, CSecret& line) const {
    return ReadSecretFrom(m_readFd, prompt, line);
}

ELineResult CTerminal::ReadSecretFrom(int fd, std::string_view prompt, CSecret& line) const {
    const int writeFd = m_writeFd >= 0 ? m_writeFd : fd;
    const auto write = [writeFd](std::string_view text) {
        static_cast<void>(WriteAll(writeFd, text.data(), text.size()));
    };
    ELineResult result = ELineResult::kFailed;
    int readError = 0;
    {
        // Echo goes off before the prompt shows, so an answer typed at once is covered too. The
        // block ends this object's life before the line feed is written.
        CEchoOff echoOff(fd);
        write(prompt);
        result = ReadLine(fd, line, kMaxLineBytes);
        readError = errno;
    }
    write("\n");        // the line feed the user typed was not echoed
    errno = readError;  // the reason of a failed read, not of restoring the terminal
    return result;
}

ELineResult CTerminal::ReadAnswer(std::string_view prompt, CSecret& line) const {
    Write(prompt);
    const ELineResult result = ReadLine(m_readFd, line, kMaxLineBytes);
    // A completed line was ended by the user's own echoed line feed; a stopped one leaves the
    // cursor after the prompt.
    if (result == ELineResult::kStopped) {
        Write("\n");
    }
    return result;
}

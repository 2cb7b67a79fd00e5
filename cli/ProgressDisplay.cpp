/*
 * Draws a progress line in place and works out its transfer rate. Report remembers the bytes done
 * and redraws when the pacer allows, Clear erases a line that is showing, and RestartRate moves
 * the rate's starting point to now.
 */
#include "cli/ProgressDisplay.h"

#include <sys/ioctl.h>
#include <unistd.h>

#include <string>

#include "cli/ProgressLine.h"
#include "posix/PosixCalls.h"

namespace {

constexpr std::string_view kEraseLine = "\r\x1b[K";

std::size_t TerminalColumns(int fd) {
    struct winsize size {};
    if (::ioctl(fd, TIOCGWINSZ, &size) == 0 && size.ws_col > 0) {
        return size.ws_col;
    }
    return 80;
}

}  // namespace

CProgressDisplay::CProgressDisplay(int fd, Clock::time_point start)
    : m_fd(fd), m_pacer(start), m_rateStart(start) {}

void CProgressDisplay::Report(const SBatchProgress& progress, std::string_view path) {
    // Updated even when nothing is drawn, because RestartRate takes it as its new base.
    m_lastRunDone = progress.runDone;
    const Clock::time_point now = Clock::now();
    if (!m_pacer.ShouldDraw(now)) {
        return;
    }
    const double seconds = std::chrono::duration<double>(now - m_rateStart).count();
    // Below 0.2 seconds -1 is passed instead of a rate; the second test keeps the unsigned
    // subtraction from wrapping. From 1,000,000 to 3,000,000 bytes in 4 seconds gives 500,000 per
    // second.
    const double rate = seconds >= 0.2 && progress.runDone >= m_rateBytesBefore
                            ? static_cast<double>(progress.runDone - m_rateBytesBefore) / seconds
                            : -1.0;
    // Appended in steps: GCC 12 warns (-Wrestrict) about a string + a temporary at -O3.
    std::string line(kEraseLine.substr(0, 1));
    line += FormatProgressLine(progress, NameOf(path), rate, TerminalColumns(m_fd));
    // Erasing after the text removes what a longer previous line left behind.
    line += kEraseLine.substr(1);
    static_cast<void>(WriteAll(m_fd, line.data(), line.size()));
    m_bShown = true;
}

void CProgressDisplay::Clear() {
    if (m_bShown) {
        static_cast<void>(WriteAll(m_fd, kEraseLine.data(), kEraseLine.size()));
        m_bShown = false;
    }
}

void CProgressDisplay::RestartRate() {
    m_rateStart = Clock::now();
    m_rateBytesBefore = m_lastRunDone;
}

bool ShowsProgress(bool bQuiet, bool bErrorsOnTerminal) {
    return !bQuiet && bErrorsOnTerminal;
}

#pragma once

#include <cstdint>
#include <string_view>

#include "batch/BatchRun.h"
#include "cli/ProgressPacer.h"

// The progress line on a terminal: drawn in place (carriage return, then erase to the end of
// the line), paced by CProgressPacer, taken away before anything else is written there.
class CProgressDisplay {
public:
    using Clock = CProgressPacer::Clock;

    CProgressDisplay(int fd, Clock::time_point start);

    // Called for every progress report of the run; cheap when nothing is drawn.
    void Report(const SBatchProgress& progress, std::string_view path);
    // Erases the line if one is shown, so that a message or a question starts on a clean line.
    void Clear();
    // The rate starts again from now: time spent waiting for an answer is not transfer time.
    void RestartRate();

private:
    int m_fd;
    CProgressPacer m_pacer;
    Clock::time_point m_rateStart;
    std::uint64_t m_rateBytesBefore = 0;
    std::uint64_t m_lastRunDone = 0;
    bool m_bShown = false;
};

// Whether the run shows a progress line: on a terminal, unless --quiet.
bool ShowsProgress(bool bQuiet, bool bErrorsOnTerminal);

#pragma once

#include <chrono>

// Decides when the progress line is drawn: not at all during the first half second of a run
// (short runs print nothing), then at most ten times a second.
class CProgressPacer {
public:
    using Clock = std::chrono::steady_clock;

    static constexpr std::chrono::milliseconds kFirstDelay{500};
    static constexpr std::chrono::milliseconds kInterval{100};

    explicit CProgressPacer(Clock::time_point start) : m_start(start) {}

    // True when a line may be drawn at now; it then counts as drawn.
    bool ShouldDraw(Clock::time_point now);

private:
    Clock::time_point m_start;
    Clock::time_point m_lastDrawn{};
    bool m_bDrawn = false;
};

/*
 * Grants a redraw by elapsed time; a refusal leaves the last draw's time unchanged.
 */
#include "cli/ProgressPacer.h"

bool CProgressPacer::ShouldDraw(Clock::time_point now) {
    if (now - m_start < kFirstDelay || (m_bDrawn && now - m_lastDrawn < kInterval)) {
        return false;
    }
    m_lastDrawn = now;
    m_bDrawn = true;
    return true;
}

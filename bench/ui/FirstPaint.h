#pragma once

// For the start-up benchmark: when the window has painted for the first time, prints the
// monotonic clock in nanoseconds on stdout and ends the process at once, so that only the way
// to the shown window is timed.
#include <QEvent>
#include <QObject>
#include <cstdio>
#include <cstdlib>
#include <ctime>

class CFirstPaint : public QObject {
public:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && watched->isWidgetType()) {
            // Let the paint happen, then report.
            watched->removeEventFilter(this);
            watched->event(event);
            timespec now{};
            clock_gettime(CLOCK_MONOTONIC, &now);
            std::printf("%lld\n", static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec);
            std::fflush(stdout);
            std::_Exit(0);
        }
        return false;
    }
};

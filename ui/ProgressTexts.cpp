/*
 * Turns a run's byte counts and elapsed time into a percentage, an estimate of the seconds left
 * and a phrase for it. SecondsLeft gives a negative value for an unknown rate, which callers must
 * catch before TimeLeftText, as that would read it as one second.
 */
#include "ProgressTexts.h"

#include <QString>
#include <algorithm>
#include <cmath>

#include "Translations.h"

int PercentOf(std::uint64_t done, std::uint64_t total) {
    if (total == 0) {
        return 0;
    }
    if (done >= total) {
        return 100;
    }
    // In long double: done * 100 would overflow for a total near 2^64.
    return static_cast<int>(static_cast<long double>(done) * 100 / static_cast<long double>(total));
}

std::string TimeLeftText(double seconds) {
    constexpr double kMinute = 60;
    constexpr double kHour = 60 * kMinute;
    QString text;
    if (seconds < kMinute) {
        // Rounded up: a last second still to go is not "0 seconds".
        const long long n = std::max(1LL, static_cast<long long>(std::ceil(seconds)));
        // 59.5 seconds rounds up to 60, which is told as one minute.
        text = n < 60 ? CountedText("TimeLeft", QT_TRANSLATE_N_NOOP("TimeLeft", "%n seconds left"),
                                    "%n second left", n)
                      : CountedText("TimeLeft",
                                    QT_TRANSLATE_N_NOOP("TimeLeft", "About %n minutes left"),
                                    "About %n minute left", 1);
    } else if (seconds < kHour - kMinute / 2) {
        // The branch ends at 3570 seconds, where rounding would give 60 minutes; from there on it
        // is "About 1 hour left".
        text = CountedText("TimeLeft", QT_TRANSLATE_N_NOOP("TimeLeft", "About %n minutes left"),
                           "About %n minute left", std::llround(seconds / kMinute));
    } else {
        text = CountedText("TimeLeft", QT_TRANSLATE_N_NOOP("TimeLeft", "About %n hours left"),
                           "About %n hour left", std::max(1LL, std::llround(seconds / kHour)));
    }
    return text.toStdString();
}

double SecondsLeft(std::uint64_t done, std::uint64_t total, double elapsed) {
    if (done == 0 || elapsed <= 0) {
        return -1;
    }
    const double left = done >= total ? 0 : static_cast<double>(total - done);
    // With 25 of 100 bytes done in 10 seconds, 75 * 10 / 25 gives 30.
    return left * elapsed / static_cast<double>(done);
}

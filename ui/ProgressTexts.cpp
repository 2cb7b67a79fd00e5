#include "ProgressTexts.h"

#include <algorithm>
#include <cmath>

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
    const auto count = [](long long n, const char* unit) {
        return std::to_string(n) + " " + unit + (n == 1 ? "" : "s");
    };
    if (seconds < kMinute) {
        // Rounded up: a last second still to go is not "0 seconds".
        const long long n = std::max(1LL, static_cast<long long>(std::ceil(seconds)));
        return n < 60 ? count(n, "second") + " left" : "About 1 minute left";
    }
    if (seconds < kHour - kMinute / 2) {
        return "About " + count(std::llround(seconds / kMinute), "minute") + " left";
    }
    return "About " + count(std::max(1LL, std::llround(seconds / kHour)), "hour") + " left";
}

double SecondsLeft(std::uint64_t done, std::uint64_t total, double elapsed) {
    if (done == 0 || elapsed <= 0) {
        return -1;
    }
    const double left = done >= total ? 0 : static_cast<double>(total - done);
    return left * elapsed / static_cast<double>(done);
}

// bench_startup [PAIRS]
// Start-up to the shown window, side by side: starts bench_startup_window (the program's own
// start) and bench_startup_bare (a bare Qt dialog of the same widgets) alternately, PAIRS times
// each (default 21), and times each from the spawn to its first paint. Prints every pair, the
// medians and the median of the pairs' ratios (goal: at most 1.2). Runs on the platform the
// environment names (offscreen when none).
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "StartTiming.h"

using startbench::Median;
using startbench::TimeStart;

int main(int argc, char** argv) {
    const int pairs = argc > 1 ? std::atoi(argv[1]) : 21;
    std::string dir = argv[0];
    dir = dir.substr(0, dir.rfind('/') + 1);
    const std::string window = dir + "bench_startup_window";
    const std::string bare = dir + "bench_startup_bare";
    if (getenv("QT_QPA_PLATFORM") == nullptr && getenv("DISPLAY") == nullptr) {
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    }
    // A settings folder of its own, so that the window reads the same first-start file each time.
    char config[] = "/tmp/zeltrane-bench-XXXXXX";
    if (mkdtemp(config) == nullptr) {
        return 1;
    }
    setenv("XDG_CONFIG_HOME", config, 1);
    TimeStart(window);  // warm the page cache for both
    TimeStart(bare);

    std::vector<double> windowMs, bareMs, ratios;
    std::printf("pair  window ms  bare ms  ratio\n");
    for (int i = 0; i < pairs; ++i) {
        // Alternate which goes first, so that neither always runs on a warmer machine.
        const bool windowFirst = i % 2 == 0;
        const double a = TimeStart(windowFirst ? window : bare);
        const double b = TimeStart(windowFirst ? bare : window);
        const double w = windowFirst ? a : b;
        const double r = windowFirst ? b : a;
        if (w < 0 || r < 0) {
            std::fprintf(stderr, "a start failed\n");
            return 1;
        }
        windowMs.push_back(w);
        bareMs.push_back(r);
        ratios.push_back(w / r);
        std::printf("%4d  %9.1f  %7.1f  %5.2f\n", i, w, r, w / r);
    }
    std::printf("median %7.1f  %7.1f  %5.2f (median of the pairs' ratios)\n", Median(windowMs),
                Median(bareMs), Median(ratios));
    return 0;
}

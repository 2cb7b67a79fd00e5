// bench_startup_language [PAIRS [BASELINE]]
// Start-up to the shown window in German against the same start under the C locale, side by
// side: starts bench_startup_window with LANGUAGE=de LANG=de_DE.UTF-8 (the German catalogues
// and Qt's loaded) and with LC_ALL=BASELINE (default C; none loaded) alternately, PAIRS times each
// (default 21), and times each from the spawn to its first paint. Prints every pair, the medians
// and the median of the pairs' ratios (goal: at most 1.05). The catalogues are the build's
// (ZELTRANE_TRANSLATIONS, set here). Runs on the platform the environment names (offscreen
// when none).
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "StartTiming.h"

using startbench::Median;
using startbench::TimeStart;

namespace {

const char* g_baseline = "C";

// The environment of a German start or of the baseline's.
void UseLanguage(bool german) {
    if (german) {
        unsetenv("LC_ALL");
        setenv("LANGUAGE", "de", 1);
        setenv("LANG", "de_DE.UTF-8", 1);
    } else {
        unsetenv("LANGUAGE");
        unsetenv("LANG");
        setenv("LC_ALL", g_baseline, 1);
    }
}

}  // namespace

int main(int argc, char** argv) {
    const int pairs = argc > 1 ? std::atoi(argv[1]) : 21;
    if (argc > 2) {
        g_baseline = argv[2];
    }
    std::string dir = argv[0];
    dir = dir.substr(0, dir.rfind('/') + 1);
    const std::string window = dir + "bench_startup_window";
    if (getenv("QT_QPA_PLATFORM") == nullptr && getenv("DISPLAY") == nullptr) {
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    }
    setenv("ZELTRANE_TRANSLATIONS", ZELTRANE_QM_BUILD_DIR, 1);
    char config[] = "/tmp/zeltrane-bench-XXXXXX";
    if (mkdtemp(config) == nullptr) {
        return 1;
    }
    setenv("XDG_CONFIG_HOME", config, 1);
    UseLanguage(true);
    TimeStart(window);  // warm the page cache for both, catalogues included
    UseLanguage(false);
    TimeStart(window);

    std::vector<double> germanMs, cMs, ratios;
    std::printf("pair  German ms  %s ms  ratio\n", g_baseline);
    for (int i = 0; i < pairs; ++i) {
        // Alternate which goes first, so that neither always runs on a warmer machine.
        const bool germanFirst = i % 2 == 0;
        UseLanguage(germanFirst);
        const double a = TimeStart(window);
        UseLanguage(!germanFirst);
        const double b = TimeStart(window);
        const double g = germanFirst ? a : b;
        const double c = germanFirst ? b : a;
        if (g < 0 || c < 0) {
            std::fprintf(stderr, "a start failed\n");
            return 1;
        }
        germanMs.push_back(g);
        cMs.push_back(c);
        ratios.push_back(g / c);
        std::printf("%4d  %9.1f  %7.1f  %5.2f\n", i, g, c, g / c);
    }
    std::printf("median %7.1f  %7.1f  %5.2f (median of the pairs' ratios)\n", Median(germanMs),
                Median(cMs), Median(ratios));
    return 0;
}

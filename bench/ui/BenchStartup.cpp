// bench_startup [PAIRS]
// Start-up to the shown window, side by side: starts bench_startup_window (the program's own
// start) and bench_startup_bare (a bare Qt dialog of the same widgets) alternately, PAIRS times
// each (default 21), and times each from the spawn to its first paint. Prints every pair, the
// medians and the median of the pairs' ratios (goal: at most 1.2). Runs on the platform the
// environment names (offscreen when none).
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string>
#include <vector>

extern char** environ;

namespace {

long long NowNs() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec;
}

// Milliseconds from the spawn of program to its first paint; negative on failure.
double TimeStart(const std::string& program) {
    int fds[2];
    if (pipe(fds) != 0) {
        return -1;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, fds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, fds[0]);
    char* argv[] = {const_cast<char*>(program.c_str()), nullptr};
    pid_t pid = 0;
    const long long start = NowNs();
    const int spawned = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    close(fds[1]);
    if (spawned != 0) {
        close(fds[0]);
        return -1;
    }
    std::string out;
    char buffer[64];
    ssize_t n = 0;
    while ((n = read(fds[0], buffer, sizeof buffer)) > 0) {
        out.append(buffer, static_cast<std::size_t>(n));
    }
    close(fds[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 || out.empty()) {
        return -1;
    }
    return static_cast<double>(std::atoll(out.c_str()) - start) / 1e6;
}

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

}  // namespace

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

// bench_run_window [--strong] FOLDER [PAIRS]
// What the window's way of running costs: Run pressed in the real window (the run on its worker
// thread, every call into the window made on the window's thread, progress polled and shown
// after half a second) against the same run called on the window's thread with the window as
// its host and no progress at all, and against a plain copy of the same files. Runs over every
// file of FOLDER not ending in ".zlt" (ask before overwriting on, delete sources off), PAIRS
// times each (default 7), alternating the order, each from a fresh state (no outputs, no copy).
// Prints every round, the medians and the medians of the paired ratios. Put FOLDER on /dev/shm.
// --strong ticks the strong-encryption box first.
#include <stdlib.h>

#include <QApplication>
#include <QCheckBox>
#include <QEventLoop>
#include <QLineEdit>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "ui/FileCipherDlg.h"

namespace fs = std::filesystem;

namespace {

std::vector<std::string> InputsOf(const std::string& folder) {
    std::vector<std::string> paths;
    for (const auto& entry : fs::directory_iterator(folder)) {
        std::string path = entry.path().string();
        if (!path.ends_with(".zlt")) {
            paths.push_back(std::move(path));
        }
    }
    std::sort(paths.begin(), paths.end());
    return paths;
}

// No outputs in the folder, no copy beside it.
void Reset(const std::string& folder, const std::string& copy) {
    for (const auto& entry : fs::directory_iterator(folder)) {
        if (entry.path().string().ends_with(".zlt")) {
            fs::remove(entry.path());
        }
    }
    fs::remove_all(copy);
}

using Clock = std::chrono::steady_clock;

double Seconds(Clock::time_point from) {
    return std::chrono::duration<double>(Clock::now() - from).count();
}

// One run over paths through dlg; throughWindow presses Run, else the run is called directly
// with the window as its host. Exits when anything is left listed.
double TimeRun(CFileCipherDlg& dlg, const std::vector<std::string>& paths, bool throughWindow) {
    for (const std::string& path : paths) {
        dlg.AppendPath(path);
    }
    const auto start = Clock::now();
    if (throughWindow) {
        // Pressed in the window: the run goes on from the event loop until the window says it
        // has ended.
        QEventLoop untilEnded;
        QObject::connect(&dlg, &CFileCipherDlg::RunFinished, &untilEnded, &QEventLoop::quit);
        dlg.OnRun();
        if (dlg.IsRunning()) {
            untilEnded.exec();
        }
    } else {
        RunBatch(dlg);
    }
    const double seconds = Seconds(start);
    if (dlg.EntryCount() != 0) {
        std::fprintf(stderr, "bench_run_window: %zu entries left\n", dlg.EntryCount());
        std::exit(1);
    }
    return seconds;
}

double TimeCopy(const std::string& folder, const std::string& copy) {
    // cp -r of the folder, or cp --reflink=never of its one file, as the batch benchmarks do.
    const std::vector<std::string> inputs = InputsOf(folder);
    const std::string command = inputs.size() == 1
                                    ? "cp --reflink=never '" + inputs[0] + "' '" + copy + "'"
                                    : "cp -r '" + folder + "' '" + copy + "'";
    const auto start = Clock::now();
    if (std::system(command.c_str()) != 0) {
        std::fprintf(stderr, "bench_run_window: %s failed\n", command.c_str());
        std::exit(1);
    }
    return Seconds(start);
}

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
    const bool bStrong = argc > 1 && std::string(argv[1]) == "--strong";
    if (bStrong) {
        --argc;
        ++argv;
    }
    if (argc < 2) {
        std::fprintf(stderr, "usage: bench_run_window [--strong] FOLDER [PAIRS]\n");
        return 2;
    }
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    // A settings folder of its own: the window reads and saves its settings.
    char config[] = "/tmp/zeltrane-bench-XXXXXX";
    if (mkdtemp(config) == nullptr) {
        return 1;
    }
    qputenv("XDG_CONFIG_HOME", config);
    QApplication app(argc, argv);
    const std::string folder = fs::path(argv[1]).lexically_normal().string();
    const std::string copy = folder + ".copy";
    const int pairs = argc > 2 ? std::atoi(argv[2]) : 7;
    const std::vector<std::string> paths = InputsOf(folder);

    CFileCipherDlg dlg;
    dlg.show();
    QApplication::processEvents();
    for (const char* name : {"password", "verify"}) {
        dlg.findChild<QLineEdit*>(QString::fromUtf8(name))->setText(QStringLiteral("Tr0ub4dor&3"));
    }
    dlg.findChild<QCheckBox*>(QStringLiteral("strongEncryption"))->setChecked(bStrong);

    std::vector<double> window, direct, cp, toDirect, toCp;
    std::printf("round  window s  direct s    cp s  window/direct  window/cp\n");
    for (int i = 0; i < pairs; ++i) {
        double w = 0, d = 0, c = 0;
        // Rotate the order, so that none always runs on the warmest machine.
        for (int k = 0; k < 3; ++k) {
            Reset(folder, copy);
            switch ((i + k) % 3) {
                case 0:
                    w = TimeRun(dlg, paths, true);
                    break;
                case 1:
                    d = TimeRun(dlg, paths, false);
                    break;
                default:
                    c = TimeCopy(folder, copy);
                    break;
            }
        }
        window.push_back(w);
        direct.push_back(d);
        cp.push_back(c);
        toDirect.push_back(w / d);
        toCp.push_back(w / c);
        std::printf("%5d  %8.3f  %8.3f  %6.3f  %13.3f  %9.3f\n", i, w, d, c, w / d, w / c);
    }
    Reset(folder, copy);
    std::printf("median %7.3f  %8.3f  %6.3f  %13.3f  %9.3f  (medians of the paired ratios)\n",
                Median(window), Median(direct), Median(cp), Median(toDirect), Median(toCp));
    dlg.done(0);
    return 0;
}

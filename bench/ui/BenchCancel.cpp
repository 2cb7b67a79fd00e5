// bench_cancel FOLDER [ROUNDS]
// From the press of Cancel to the progress window gone, on a run of one 8 GiB sparse file in
// FOLDER (put it on the disk, not on tmpfs: what the cancelled output used has to be freed
// there), ROUNDS times (default 7), each cancelled about a second after the progress window
// came up. Prints every round, then the medians of the time to the progress window gone, to
// the main window taking input again (goal: at most 0.1 s) and to the end of the run (the
// cancelled output freed).
#include <stdlib.h>

#include <QApplication>
#include <QDialogButtonBox>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QtTest/QTest>
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "ui/FileCipherDlg.h"

namespace fs = std::filesystem;

namespace {

QWidget* ProgressWindow() {
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w->objectName() == QStringLiteral("progressWindow") && w->isVisible()) {
            return w;
        }
    }
    return nullptr;
}

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: bench_cancel FOLDER [ROUNDS]\n");
        return 2;
    }
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    char config[] = "/tmp/zeltrane-bench-XXXXXX";
    if (mkdtemp(config) == nullptr) {
        return 1;
    }
    qputenv("XDG_CONFIG_HOME", config);
    QApplication app(argc, argv);
    const int rounds = argc > 2 ? std::atoi(argv[2]) : 7;
    const bool bDerivation = argc > 3 && std::string(argv[3]) == "derivation";
    const fs::path huge =
        fs::path(argv[1]) / (bDerivation ? "bench-cancel-hostile.zlt" : "bench-cancel-8GiB.bin");
    {
        std::FILE* f = std::fopen(huge.c_str(), "w");
        if (f == nullptr) {
            return 1;
        }
        if (bDerivation) {
            // Version 3, Argon2id, 10 passes, 1 GiB; the rest does not matter.
            const std::string head("\x89ZLT\r\n\x1a\n\x03\x01\0\0\x0a\0\0\0\0\0\x10\0", 20);
            const std::string file = head + std::string(164, 'h');
            std::fwrite(file.data(), 1, file.size(), f);
        }
        std::fclose(f);
    }
    if (!bDerivation) {
        fs::resize_file(huge, std::uintmax_t{8} << 30);
    }

    CFileCipherDlg dlg;
    dlg.show();
    for (const char* name : {"password", "verify"}) {
        dlg.findChild<QLineEdit*>(QString::fromUtf8(name))->setText(QStringLiteral("Tr0ub4dor&3"));
    }
    std::vector<double> gone;
    std::vector<double> ended;
    std::vector<double> input;
    std::printf("round  gone s  input s  ended s\n");
    for (int i = 0; i < rounds; ++i) {
        dlg.AppendPath(huge.string());
        QElapsedTimer sinceCancel;
        double goneS = -1;
        double inputS = -1;
        QTimer poll;
        poll.setInterval(1);
        QElapsedTimer sinceShown;
        QObject::connect(&poll, &QTimer::timeout, [&] {
            QWidget* progress = ProgressWindow();
            if (!sinceCancel.isValid()) {
                if (progress == nullptr) {
                    return;
                }
                if (!sinceShown.isValid()) {
                    sinceShown.start();
                } else if (sinceShown.elapsed() >= 1000) {
                    auto* buttons = progress->findChild<QDialogButtonBox*>();
                    sinceCancel.start();
                    QTest::mouseClick(buttons->button(QDialogButtonBox::Cancel), Qt::LeftButton);
                }
            } else {
                if (progress == nullptr && goneS < 0) {
                    goneS = static_cast<double>(sinceCancel.nsecsElapsed()) / 1e9;
                }
                if (dlg.isEnabled() && inputS < 0) {
                    inputS = static_cast<double>(sinceCancel.nsecsElapsed()) / 1e9;
                }
            }
        });
        poll.start();
        QEventLoop untilEnded;
        QObject::connect(&dlg, &CFileCipherDlg::RunFinished, &untilEnded, &QEventLoop::quit);
        dlg.OnRun();
        untilEnded.exec();
        const double endedS = static_cast<double>(sinceCancel.nsecsElapsed()) / 1e9;
        poll.stop();
        if (goneS < 0) {
            goneS = endedS;
        }
        if (inputS < 0) {
            inputS = endedS;
        }
        gone.push_back(goneS);
        input.push_back(inputS);
        ended.push_back(endedS);
        std::printf("%5d  %6.3f  %7.3f  %7.3f\n", i, goneS, inputS, endedS);
        std::fflush(stdout);
        dlg.OnClearList();
    }
    std::printf("median %5.3f  %7.3f  %7.3f\n", Median(gone), Median(input), Median(ended));
    fs::remove(huge);
    dlg.done(0);
    return 0;
}

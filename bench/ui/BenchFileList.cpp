// bench_file_list [ROUNDS [FOLDER]]
// Times the file list at two sizes side by side, on the offscreen platform: one drop of N
// local files into the real window (files that exist, made in FOLDER, when it is given; else
// names of files that are not there), then the bookkeeping of a run that processed every other
// entry. Prints, per round, the cost per entry at 10,000 and at 40,000 entries and their ratio,
// then the medians: a ratio near 1 means the cost per entry does not grow with the list.
#include <QApplication>
#include <QFile>
#include <QListWidget>
#include <QMimeData>
#include <QUrl>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "ui/FileCipherDlg.h"

namespace {

struct CTiming {
    double m_dropNsPerEntry;
    double m_removeNsPerEntry;
};

CTiming TimeOnce(CFileCipherDlg& dlg, const QMimeData& drop, std::size_t count) {
    std::vector<std::size_t> processed;
    for (std::size_t i = 0; i < count; i += 2) {
        processed.push_back(i);
    }
    using Clock = std::chrono::steady_clock;
    const auto start = Clock::now();
    dlg.OnDropFiles(drop);
    const auto dropped = Clock::now();
    dlg.RemoveEntries(processed);
    const auto removed = Clock::now();
    if (dlg.EntryCount() != count - processed.size()) {
        std::fprintf(stderr, "wrong count after the run: %zu\n", dlg.EntryCount());
        std::exit(1);
    }
    dlg.RemoveEntries([&] {
        std::vector<std::size_t> all(dlg.EntryCount());
        for (std::size_t i = 0; i < all.size(); ++i) {
            all[i] = i;
        }
        return all;
    }());
    const double n = static_cast<double>(count);
    return {std::chrono::duration<double, std::nano>(dropped - start).count() / n,
            std::chrono::duration<double, std::nano>(removed - dropped).count() / n};
}

QMimeData* MakeDrop(std::size_t count, const QString& folder) {
    auto* mime = new QMimeData;
    QList<QUrl> urls;
    for (std::size_t i = 0; i < count; ++i) {
        const QString path = (folder.isEmpty() ? QStringLiteral("/data/set") : folder) +
                             QStringLiteral("/file%1.bin").arg(i);
        if (!folder.isEmpty()) {
            QFile file(path);
            if (!file.open(QIODevice::WriteOnly)) {
                std::fprintf(stderr, "cannot make %s\n", qPrintable(path));
                std::exit(1);
            }
        }
        urls.push_back(QUrl::fromLocalFile(path));
    }
    mime->setUrls(urls);
    return mime;
}

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication app(argc, argv);
    const int rounds = argc > 1 ? std::atoi(argv[1]) : 9;
    CFileCipherDlg dlg;
    dlg.show();
    QApplication::processEvents();

    const std::size_t small = 10000;
    const std::size_t large = 40000;
    const QString folder = argc > 2 ? QString::fromLocal8Bit(argv[2]) : QString();
    std::unique_ptr<QMimeData> smallDrop(MakeDrop(small, folder));
    std::unique_ptr<QMimeData> largeDrop(MakeDrop(large, folder));
    TimeOnce(dlg, *smallDrop, small);  // warm up

    std::vector<double> dropSmall, dropLarge, removeSmall, removeLarge, dropRatio, removeRatio;
    std::printf(
        "round  drop ns/entry 10k  40k  ratio   run bookkeeping ns/entry 10k  40k  ratio\n");
    for (int r = 0; r < rounds; ++r) {
        const CTiming s = TimeOnce(dlg, *smallDrop, small);
        const CTiming l = TimeOnce(dlg, *largeDrop, large);
        dropSmall.push_back(s.m_dropNsPerEntry);
        dropLarge.push_back(l.m_dropNsPerEntry);
        removeSmall.push_back(s.m_removeNsPerEntry);
        removeLarge.push_back(l.m_removeNsPerEntry);
        dropRatio.push_back(l.m_dropNsPerEntry / s.m_dropNsPerEntry);
        removeRatio.push_back(l.m_removeNsPerEntry / s.m_removeNsPerEntry);
        std::printf("%5d  %8.0f %8.0f %6.2f   %8.0f %8.0f %6.2f\n", r, s.m_dropNsPerEntry,
                    l.m_dropNsPerEntry, dropRatio.back(), s.m_removeNsPerEntry,
                    l.m_removeNsPerEntry, removeRatio.back());
    }
    std::printf("median %8.0f %8.0f %6.2f   %8.0f %8.0f %6.2f\n", Median(dropSmall),
                Median(dropLarge), Median(dropRatio), Median(removeSmall), Median(removeLarge),
                Median(removeRatio));
    return 0;
}

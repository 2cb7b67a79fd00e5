/*
 * Turns the counts of one run into a single line of text and decides whether the desktop is told
 * of its end as well. The number of failed entries is not kept in the tally: it is what remains
 * once the done and the declined ones are taken off. A cancelled run returns early with a line of
 * its own, so that the entries it never reached are not counted as failed.
 */
#include "RunEndText.h"

#include <QCoreApplication>
#include <algorithm>

#include "FileListRules.h"
#include "Translations.h"

namespace {

long long N(std::size_t count) {
    return static_cast<long long>(count);
}

}  // namespace

QString RunEndText(const SRunTally& tally) {
    const std::size_t done = tally.m_nEncrypted + tally.m_nDecrypted;
    if (tally.m_bCancelled) {
        return QCoreApplication::translate("RunEnd", "Cancelled: %1")
            .arg(CountedText("RunEnd", QT_TRANSLATE_N_NOOP("RunEnd", "%1 of %n files done"),
                             "%1 of %n file done", N(tally.m_nEntries))
                     .arg(done));
    }
    // Capped so that the unsigned subtraction below cannot wrap. With 5 entries, 3 done and 1
    // declined, settled is 4 and failed is 1.
    const std::size_t settled = std::min(tally.m_nEntries, done + tally.m_nDeclined);
    const std::size_t failed = tally.m_nEntries - settled;
    // The first count of the line names the files ("4 files encrypted"), the later ones do
    // not ("1 failed").
    QString line = QString::fromStdString(RunSummaryText(tally.m_nEncrypted, tally.m_nDecrypted));
    const auto add = [&line](std::size_t n, const char* many, const char* one, const char* later) {
        if (n == 0) {
            return;
        }
        if (line.isEmpty()) {
            line = CountedText("RunEnd", many, one, N(n));
        } else {
            line = QCoreApplication::translate("RunEnd", "%1, %2")
                       .arg(line, CountedText("RunEnd", later, later, N(n)));
        }
    };
    add(failed, QT_TRANSLATE_N_NOOP("RunEnd", "%n files failed"), "%n file failed",
        QT_TRANSLATE_N_NOOP("RunEnd", "%n failed"));
    add(tally.m_nDeclined, QT_TRANSLATE_N_NOOP("RunEnd", "%n files not replaced"),
        "%n file not replaced", QT_TRANSLATE_N_NOOP("RunEnd", "%n not replaced"));
    return line;
}

bool TellsDesktopOfRunEnd(long long runMs, bool windowActive, long long afterMs) {
    return !windowActive && runMs > afterMs;
}

#include "RunEndText.h"

#include <QCoreApplication>
#include <QStringList>

namespace {

QString Tr(const char* text) {
    return QCoreApplication::translate("CFileCipherDlg", text);
}

// The first count of a line names the files ("4 files encrypted"), the later ones do not
// ("1 failed").
QString Count(std::size_t n, bool first, const char* one, const char* many, const char* later) {
    const QString text = first ? (n == 1 ? Tr(one) : Tr(many)) : Tr(later);
    return text.arg(n);
}

}  // namespace

QString RunEndText(const SRunTally& tally) {
    const std::size_t done = tally.m_nEncrypted + tally.m_nDecrypted;
    if (tally.m_bCancelled) {
        return (tally.m_nEntries == 1
                    ? QCoreApplication::translate("CFileCipherDlg", "Cancelled: %1 of %2 file done")
                    : QCoreApplication::translate("CFileCipherDlg",
                                                  "Cancelled: %1 of %2 files done"))
            .arg(done)
            .arg(tally.m_nEntries);
    }
    const std::size_t settled = std::min(tally.m_nEntries, done + tally.m_nDeclined);
    const std::size_t failed = tally.m_nEntries - settled;
    QStringList parts;
    if (tally.m_nEncrypted != 0) {
        parts << Count(tally.m_nEncrypted, parts.isEmpty(),
                       QT_TRANSLATE_NOOP("CFileCipherDlg", "%1 file encrypted"),
                       QT_TRANSLATE_NOOP("CFileCipherDlg", "%1 files encrypted"),
                       QT_TRANSLATE_NOOP("CFileCipherDlg", "%1 encrypted"));
    }
    if (tally.m_nDecrypted != 0) {
        parts << Count(tally.m_nDecrypted, parts.isEmpty(),
                       QT_TRANSLATE_NOOP("CFileCipherDlg", "%1 file decrypted"),
                       QT_TRANSLATE_NOOP("CFileCipherDlg", "%1 files decrypted"),
                       QT_TRANSLATE_NOOP("CFileCipherDlg", "%1 decrypted"));
    }
    if (failed != 0) {
        parts << Count(failed, parts.isEmpty(),
                       QT_TRANSLATE_NOOP("CFileCipherDlg", "%1 file failed"),
                       QT_TRANSLATE_NOOP("CFileCipherDlg", "%1 files failed"),
                       QT_TRANSLATE_NOOP("CFileCipherDlg", "%1 failed"));
    }
    if (tally.m_nDeclined != 0) {
        parts << Count(tally.m_nDeclined, parts.isEmpty(),
                       QT_TRANSLATE_NOOP("CFileCipherDlg", "%1 file not replaced"),
                       QT_TRANSLATE_NOOP("CFileCipherDlg", "%1 files not replaced"),
                       QT_TRANSLATE_NOOP("CFileCipherDlg", "%1 not replaced"));
    }
    return parts.join(QStringLiteral(", "));
}

bool TellsDesktopOfRunEnd(long long runMs, bool windowActive, long long afterMs) {
    return !windowActive && runMs > afterMs;
}

#include "ProgressWindow.h"

#include <QFile>
#include <QLocale>
#include <QPushButton>
#include <QToolTip>

#include "FileTitle.h"
#include "ProgressTexts.h"
#include "WrappedPath.h"
#include "ui_ProgressWindow.h"

namespace {

QString WorkText(ERunWork work) {
    switch (work) {
        case ERunWork::kEncrypting:
            return CProgressWindow::tr("Encrypting");
        case ERunWork::kDecrypting:
            return CProgressWindow::tr("Decrypting");
        case ERunWork::kBoth:
            break;
    }
    return CProgressWindow::tr("Working");
}

constexpr qint64 kPercentShownMs = 250;
constexpr qint64 kBytesToldMs = 500;

void SetIfChanged(QLabel& label, const QString& text) {
    if (label.text() != text) {
        label.setText(text);
    }
}

}  // namespace

CProgressWindow::CProgressWindow(ERunWork work)
    : m_ui(std::make_unique<Ui::CProgressWindow>()), m_work(work) {
    m_ui->setupUi(this);
    setObjectName(QStringLiteral("progressWindow"));
    // A dialog of the main window's: a title and a close box, which cancels like Cancel.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    // Room for a name of some 40 characters; a longer one is shortened in its middle.
    m_ui->fileName->setMinimumWidth(m_ui->fileName->fontMetrics().averageCharWidth() * 40);
    // The time left comes after a while: its line is there from the start, so nothing moves.
    m_ui->timeLeft->setMinimumHeight(m_ui->timeLeft->fontMetrics().height());
    // A screen reader reads a label's text as its name: the captions describe them.
    m_ui->fileName->setAccessibleDescription(tr("File"));
    m_ui->timeLeft->setAccessibleDescription(tr("Time left"));
    CancelButton()->setAccessibleDescription(tr("Stop the run after this block"));
    setWindowTitle(WorkText(m_work));
}

CProgressWindow::~CProgressWindow() = default;

QPushButton* CProgressWindow::CancelButton() const {
    return m_ui->buttons->button(QDialogButtonBox::Cancel);
}

void CProgressWindow::reject() {
    if (CancelButton()->isEnabled()) {
        ShowCancelling();
        emit Canceled();  // taken: the run stops at its next block
    }
}

void CProgressWindow::ShowCancelling() {
    CancelButton()->setText(tr("Cancelling\u2026"));
    CancelButton()->setEnabled(false);
}

void CProgressWindow::Show(const SBatchProgress& progress, const std::vector<std::string>& paths,
                           double secondsLeft) {
    if (progress.entry != m_nShownEntry && progress.entry < paths.size()) {
        m_nShownEntry = progress.entry;
        const std::string& path = paths[progress.entry];
        const QString name = QFile::decodeName(QByteArray::fromStdString(FileTitleOf(path)));
        m_ui->fileName->setText(m_ui->fileName->fontMetrics().elidedText(
            name, Qt::ElideMiddle, m_ui->fileName->minimumWidth()));
        // In lines that fit the screen: a long path's tooltip would run off it.
        m_ui->fileName->setToolTip(PathInLines(QFile::decodeName(QByteArray::fromStdString(path)),
                                               QFontMetrics(QToolTip::font()),
                                               TipWidthAt(mapToGlobal(QPoint(0, 0)))));
        m_ui->fileCount->setText(
            tr("File %1 of %2").arg(progress.entry + 1).arg(progress.entryCount));
    }
    const QLocale locale;
    const QString done = locale.formattedDataSize(static_cast<qint64>(progress.runDone), 1);
    // The run's size is taken a moment after it starts (0 until then) and a file can grow past
    // it: until it covers what is done, only the bytes done are told.
    const bool sized = progress.runSize != 0 && progress.runSize >= progress.runDone;
    const QString bytes =
        sized ? tr("%1 of %2")
                    .arg(done, locale.formattedDataSize(static_cast<qint64>(progress.runSize), 1))
              : done;
    // The bytes change many times a second; a screen reader is told at most twice a second
    // (a label with a name of its own tells no change of its text).
    if (m_ui->bytes->accessibleName() != bytes &&
        (!m_bytesTold.isValid() || m_bytesTold.elapsed() >= kBytesToldMs)) {
        m_bytesTold.start();
        m_ui->bytes->setAccessibleName(bytes);
    }
    SetIfChanged(*m_ui->bytes, bytes);
    if (!sized) {
        return;
    }
    SetIfChanged(*m_ui->timeLeft,
                 secondsLeft < 0 ? QString() : QString::fromStdString(TimeLeftText(secondsLeft)));
    const int percent = PercentOf(progress.runDone, progress.runSize);
    // The bar and the title show one figure, changed at most four times a second: a window
    // manager that draws titles slowly does not fall behind the bar.
    if (percent != m_nShownPercent &&
        (!m_percentShown.isValid() || m_percentShown.elapsed() >= kPercentShownMs)) {
        m_percentShown.start();
        m_nShownPercent = percent;
        m_ui->bar->setValue(percent);
        setWindowTitle(tr("%1 \u2013 %2 %").arg(WorkText(m_work)).arg(percent));
    }
}

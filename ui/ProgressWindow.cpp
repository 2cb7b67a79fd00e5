#include "ProgressWindow.h"

#include <QFile>
#include <QLocale>
#include <QPushButton>

#include "FileTitle.h"
#include "ProgressTexts.h"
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
    m_ui->fileName->setAccessibleName(tr("File"));
    m_ui->timeLeft->setAccessibleName(tr("Time left"));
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
        m_ui->fileName->setToolTip(QFile::decodeName(QByteArray::fromStdString(path)));
        m_ui->fileName->setAccessibleDescription(m_ui->fileName->toolTip());
        m_ui->fileCount->setText(
            tr("File %1 of %2").arg(progress.entry + 1).arg(progress.entryCount));
    }
    const QLocale locale;
    const QString done = locale.formattedDataSize(static_cast<qint64>(progress.runDone), 1);
    // The run's size is taken a moment after it starts (0 until then) and a file can grow past
    // it: until it covers what is done, only the bytes done are told.
    if (progress.runSize == 0 || progress.runSize < progress.runDone) {
        SetIfChanged(*m_ui->bytes, done);
        return;
    }
    SetIfChanged(*m_ui->bytes, tr("%1 of %2")
                                   .arg(done, locale.formattedDataSize(
                                                  static_cast<qint64>(progress.runSize), 1)));
    SetIfChanged(*m_ui->timeLeft,
                 secondsLeft < 0 ? QString() : QString::fromStdString(TimeLeftText(secondsLeft)));
    const int percent = PercentOf(progress.runDone, progress.runSize);
    if (percent != m_nShownPercent) {
        m_nShownPercent = percent;
        m_ui->bar->setValue(percent);
        setWindowTitle(tr("%1 \u2013 %2 %").arg(WorkText(m_work)).arg(percent));
    }
}

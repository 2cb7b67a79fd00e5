#include "ProgressWindow.h"

#include <QFile>

#include "FileTitle.h"
#include "ui_ProgressWindow.h"

namespace {

// The bar's scale: fine enough for a smooth bar, small enough for an int.
constexpr int kBarSteps = 1000;

}  // namespace

CProgressWindow::CProgressWindow(QWidget* owner)
    : QDialog(owner), m_ui(std::make_unique<Ui::CProgressWindow>()) {
    m_ui->setupUi(this);
    setObjectName(QStringLiteral("progressWindow"));
    // Room for a name of some 40 characters; a longer one is shortened in its middle.
    m_ui->fileName->setMinimumWidth(m_ui->fileName->fontMetrics().averageCharWidth() * 40);
    m_ui->bar->setMaximum(kBarSteps);
}

CProgressWindow::~CProgressWindow() = default;

void CProgressWindow::reject() {
    if (m_ui->buttons->isEnabled()) {
        m_ui->buttons->setEnabled(false);  // taken: the run stops at its next block
        emit Canceled();
    }
}

void CProgressWindow::Show(const SBatchProgress& progress, const std::vector<std::string>& paths) {
    if (progress.entry != m_nShownEntry && progress.entry < paths.size()) {
        m_nShownEntry = progress.entry;
        const std::string& path = paths[progress.entry];
        const QString name = QFile::decodeName(QByteArray::fromStdString(FileTitleOf(path)));
        m_ui->fileName->setText(m_ui->fileName->fontMetrics().elidedText(
            name, Qt::ElideMiddle, m_ui->fileName->minimumWidth()));
        m_ui->fileName->setToolTip(QFile::decodeName(QByteArray::fromStdString(path)));
        m_ui->fileCount->setText(
            QStringLiteral("file %1 of %2").arg(progress.entry + 1).arg(progress.entryCount));
    }
    const int value = progress.runSize == 0
                          ? 0
                          : static_cast<int>(progress.runDone * kBarSteps / progress.runSize);
    if (value != m_ui->bar->value()) {
        m_ui->bar->setValue(value);
    }
}

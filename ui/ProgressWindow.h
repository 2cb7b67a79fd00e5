#pragma once

#include <QDialog>
#include <memory>
#include <string>
#include <vector>

#include "batch/BatchRun.h"

namespace Ui {
class CProgressWindow;
}

// Where a long run stands: the current file's name, "file k of n" and a bar over the run's
// bytes, with Cancel. Cancel, Escape and the close box all ask the run to stop; the window
// stays up until the run has ended.
class CProgressWindow : public QDialog {
    Q_OBJECT

public:
    explicit CProgressWindow(QWidget* owner);
    ~CProgressWindow() override;

    // Shows progress of a run over paths; the display changes only when what it shows does.
    void Show(const SBatchProgress& progress, const std::vector<std::string>& paths);

    // Cancel, Escape or the close box: tells Canceled once and stays up.
    void reject() override;

signals:
    void Canceled();

private:
    std::unique_ptr<Ui::CProgressWindow> m_ui;
    std::size_t m_nShownEntry = static_cast<std::size_t>(-1);
};

#pragma once

#include <QDialog>
#include <QElapsedTimer>
#include <memory>
#include <string>
#include <vector>

#include "FileListRules.h"
#include "batch/BatchRun.h"

namespace Ui {
class CProgressWindow;
}
class QPushButton;

// Where a long run stands: in its title what it does and how far ("Encrypting – 37 %"), then
// the current file's name, "File k of n", the bytes done of the run's total, the time left
// once it can be told, and a bar, with Cancel. Cancel, Escape and the close box all ask the
// run to stop, which the window shows at once.
class CProgressWindow : public QDialog {
    Q_OBJECT

public:
    explicit CProgressWindow(ERunWork work);
    ~CProgressWindow() override;

    // Shows progress of a run over paths; secondsLeft is negative while the time left is not
    // known. A line changes only when what it shows does.
    void Show(const SBatchProgress& progress, const std::vector<std::string>& paths,
              double secondsLeft);
    // "Cancelling…" on the button, which then takes no more presses.
    void ShowCancelling();

    // Cancel, Escape or the close box: tells Canceled once and stays up.
    void reject() override;

signals:
    void Canceled();

private:
    QPushButton* CancelButton() const;

    std::unique_ptr<Ui::CProgressWindow> m_ui;
    ERunWork m_work;
    std::size_t m_nShownEntry = static_cast<std::size_t>(-1);
    int m_nShownPercent = -1;
    QElapsedTimer m_percentShown;  // when the bar and the title last changed
    QElapsedTimer m_bytesTold;     // when the bytes line's accessible name last changed
};

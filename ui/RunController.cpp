#include "RunController.h"

#include <QApplication>
#include <QThread>
#include <QWidget>
#include <QWindow>
#include <algorithm>

#include "FileListRules.h"
#include "ProgressTexts.h"
#include "ProgressWindow.h"

namespace {

// A run that is still going after this long shows its progress; a shorter one looks as runs
// always have.
constexpr int kProgressDelayMs = 500;
// The progress window is brought up to date at most this often (about 30 times a second).
constexpr int kProgressIntervalMs = 33;
// The time left is told once the rate has been measured for this long.
constexpr qint64 kRateMinMs = 2000;

}  // namespace

CRunController::CRunController(CBatchHost& host, QWidget& window, std::vector<std::string> paths)
    : m_window(window), m_paths(paths), m_host(host, *this, std::move(paths)) {
    m_progressDelay.setSingleShot(true);
    m_progressDelay.setInterval(kProgressDelayMs);
    connect(&m_progressDelay, &QTimer::timeout, this, &CRunController::ShowProgressWhenDue);
    m_tick.setInterval(kProgressIntervalMs);
    connect(&m_tick, &QTimer::timeout, this, &CRunController::UpdateProgress);
    // The half second is the run's own working time: the clock stops while a question or an
    // error waits for the user, so that a tiny run that asked still shows no progress window.
    m_host.SetBeforeWindowCall([this] {
        if (m_progressDelay.isActive()) {
            m_nDelayLeftMs = std::max(0, m_progressDelay.remainingTime());
            m_progressDelay.stop();
        }
    });
    // Right after a question is answered, so that the next one comes over the progress window,
    // and the time a question was up does not count in the rate.
    m_host.SetAfterWindowCall([this] {
        RestartRate();
        if (m_nDelayLeftMs >= 0) {
            m_progressDelay.start(m_nDelayLeftMs);
            m_nDelayLeftMs = -1;
        }
        if (m_bProgressDue) {
            ShowProgress();
        }
    });
    m_host.SetOnStopSeen([this] {
        // The run now only tidies up (frees what the cancelled output used): nothing is left
        // to show or cancel.
        m_bStopped = true;
        HideProgress();
        // The arrow with a busy sign: the window takes input while the run tidies up.
        QApplication::changeOverrideCursor(Qt::BusyCursor);
        emit Stopped();
    });
}

CRunController::~CRunController() {
    if (m_worker != nullptr) {
        // The window goes first: the run stops without it.
        m_host.RequestStop();
        m_host.Abandon();
        m_worker->wait();
        QApplication::restoreOverrideCursor();
    }
}

void CRunController::Start() {
    m_worker.reset(QThread::create([this] { RunBatch(m_host); }));
    connect(m_worker.get(), &QThread::finished, this, &CRunController::OnWorkerFinished,
            Qt::QueuedConnection);
    RestartRate();
    // One wait cursor for the whole run; its shape changes with what is up (the progress
    // window, a message box), it is never stacked.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    m_worker->start();
    m_progressDelay.start();
}

void CRunController::Stop() {
    m_host.RequestStop();
    if (m_progress != nullptr) {
        m_progress->ShowCancelling();
    }
}

void CRunController::RestartRate() {
    SBatchProgress now;
    m_nRateBase = m_host.LatestProgress(now) ? now.runDone : 0;
    m_rateClock.start();
}

void CRunController::ShowProgressWhenDue() {
    // Never over a question or an error: then as soon as it is answered.
    if (m_host.InWindowCall()) {
        m_bProgressDue = true;
        return;
    }
    // Nothing left to show: the last entry's bytes are all done, only its end is to come.
    SBatchProgress now;
    if (m_host.LatestProgress(now) && now.entry + 1 >= now.entryCount && now.runSize != 0 &&
        now.runDone >= now.runSize) {
        return;
    }
    ShowProgress();
}

void CRunController::ShowProgress() {
    m_bProgressDue = false;
    if (m_progress != nullptr || m_bStopped) {
        return;
    }
    m_progress = std::make_unique<CProgressWindow>(WorkOf(m_paths));
    connect(m_progress.get(), &CProgressWindow::Canceled, this, [this] { m_host.RequestStop(); });
    // A window of the main window's: over it, and not blocked while the main window is modal.
    m_progress->winId();
    m_progress->windowHandle()->setTransientParent(m_window.windowHandle());
    m_progress->adjustSize();
    QRect place(QPoint(0, 0), m_progress->size());
    place.moveCenter(m_window.frameGeometry().center());
    m_progress->move(place.topLeft());
    UpdateProgress();
    // The arrow with a busy sign: Cancel can be pressed.
    QApplication::changeOverrideCursor(Qt::BusyCursor);
    m_progress->show();
    // Escape goes to Cancel, also where no window manager hands the new window the keys.
    m_progress->activateWindow();
    m_tick.start();
}

void CRunController::UpdateProgress() {
    SBatchProgress now;
    if (m_progress == nullptr || !m_host.LatestProgress(now)) {
        return;
    }
    const qint64 measured = m_rateClock.elapsed();
    // The run's size may not be known yet (0), nor grow past what was done when the rate's
    // clock started.
    const double secondsLeft =
        measured < kRateMinMs || now.runDone < m_nRateBase || now.runSize <= m_nRateBase
            ? -1
            : SecondsLeft(now.runDone - m_nRateBase, now.runSize - m_nRateBase,
                          static_cast<double>(measured) / 1000);
    m_progress->Show(now, m_paths, secondsLeft);
}

void CRunController::HideProgress() {
    m_progressDelay.stop();
    m_tick.stop();
    if (m_progress != nullptr) {
        QApplication::changeOverrideCursor(Qt::WaitCursor);
        m_progress.reset();
    }
}

void CRunController::OnWorkerFinished() {
    m_worker->wait();
    m_worker.reset();
    HideProgress();
    QApplication::restoreOverrideCursor();
    emit Finished();
}

#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>
#include <memory>
#include <string>
#include <vector>

#include "RunHost.h"

class CProgressWindow;
class QThread;
class QWidget;

// One press of Run from its start to its end: the run on a worker thread of its own, the
// progress window once the run has worked for half a second (time spent waiting for an
// answer does not count), Cancel. Start returns at once; the
// window's event loop goes on, and Finished comes when the run has ended and its thread is
// gone. The window takes no input meanwhile: that is the window's part, around the run.
class CRunController : public QObject {
    Q_OBJECT

public:
    // host is the window's side of the run (its controls, its list, its message boxes) and
    // window the window that shows them; both outlive the controller. paths is the list as
    // it stands at the start.
    CRunController(CBatchHost& host, QWidget& window, std::vector<std::string> paths);
    // Stops a run that is still going and waits for its thread.
    ~CRunController() override;

    void Start();
    // Asks the run to stop as Cancel does (the window is being closed).
    void Stop();

    // Whether the run saw the stop (Cancel, or the window closing) before its end.
    bool Cancelled() const { return m_bStopped; }

    // The progress window while it is up, else null.
    CProgressWindow* ProgressWindow() const { return m_progress.get(); }

signals:
    // Queued after the run's thread has ended.
    void Finished();
    // The run has seen the stop: what is left is tidying up, which may take a while (the
    // cancelled output's space is freed) and asks nothing.
    void Stopped();

private:
    void ShowProgressWhenDue();
    void ShowProgress();
    void UpdateProgress();
    void HideProgress();
    void OnWorkerFinished();
    // The moment from which the rate of the run is measured, and the bytes done by then.
    void RestartRate();

    QWidget& m_window;
    const std::vector<std::string> m_paths;
    CRunHost m_host;
    std::unique_ptr<QThread> m_worker;
    std::unique_ptr<CProgressWindow> m_progress;
    QTimer m_progressDelay;  // single shot: the progress window after half a second
    QTimer m_tick;           // brings the progress window up to date
    QElapsedTimer m_rateClock;
    std::uint64_t m_nRateBase = 0;
    bool m_bProgressDue = false;
    int m_nDelayLeftMs = -1;  // the progress window's delay left while the window answers
    bool m_bStopped = false;  // the run has seen the stop: only tidying up is left
};

#pragma once

#include <atomic>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <string>
#include <vector>

#include "batch/BatchRun.h"

class QObject;

// One press of Run as the worker thread sees the window. Every call the run makes into the
// window is made on the window's thread, in the run's order, and waits for its answer (or
// until the window abandons the run). The
// paths are read once, at the start, since the list cannot change while the run goes on. Only
// ReportProgress and StopRequested stay on the worker's side: they store and read shared state
// and never wait for the window.
class CRunHost : public CBatchHost {
public:
    // window is the real host and lives on context's thread; paths are its list as it stands.
    // Both must outlive the run's thread.
    CRunHost(CBatchHost& window, QObject& context, std::vector<std::string> paths);
    CRunHost(const CRunHost&) = delete;
    CRunHost& operator=(const CRunHost&) = delete;

    std::string PasswordText() const override;
    std::string VerifyText() const override;
    bool AskOverwrite() const override;
    bool DeleteSources() const override;
    bool StrongEncryption() const override;
    std::size_t EntryCount() const override;
    std::string PathAt(std::size_t index) const override;
    void RemoveEntries(const std::vector<std::size_t>& ascending) override;
    void ShowError(const std::string& text, const std::string& reason) override;
    bool ConfirmOverwrite(const std::string& output) override;
    void ReportProgress(const SBatchProgress& progress) override;
    bool StopRequested() const override;

    // From the window's thread: asks the run to stop as Cancel does.
    void RequestStop();
    // From the window's thread when it goes before the run has ended: every call the run makes
    // into the window from now on, and one it is waiting for, returns at once with nothing (no
    // text, No to a question). Only while context lives on, until the run's thread has ended.
    void Abandon();
    // The latest progress the run reported; false when it has reported none yet.
    bool LatestProgress(SBatchProgress& progress) const;
    // True while the window answers a call of the run (a question or an error is up).
    bool InWindowCall() const { return m_bInWindowCall; }
    // Runs on the window's thread before each call of the run there.
    void SetBeforeWindowCall(std::function<void()> before) {
        m_beforeWindowCall = std::move(before);
    }
    // Runs on the window's thread after each call of the run there, before the run goes on.
    void SetAfterWindowCall(std::function<void()> after) { m_afterWindowCall = std::move(after); }
    // Runs on the window's thread, soon after the run has first seen the stop: from then on
    // it only tidies up. Both are set before the run starts.
    void SetOnStopSeen(std::function<void()> seen) { m_onStopSeen = std::move(seen); }

private:
    // Runs call on the window's thread and waits until it has run.
    template <class Call>
    void OnWindowThread(Call call) const;

    CBatchHost& m_window;
    QObject& m_context;
    const std::vector<std::string> m_paths;
    std::atomic<bool> m_bStop{false};
    mutable std::atomic<bool> m_bStopSeen{false};
    mutable std::atomic<bool> m_bInWindowCall{false};
    mutable std::mutex m_callMutex;
    mutable std::condition_variable m_callDone;
    bool m_bAbandoned = false;  // guarded by m_callMutex
    mutable std::mutex m_progressMutex;
    SBatchProgress m_progress;  // guarded by m_progressMutex
    bool m_bHasProgress = false;
    std::function<void()> m_beforeWindowCall;
    std::function<void()> m_afterWindowCall;
    std::function<void()> m_onStopSeen;
};

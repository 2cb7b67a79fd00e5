#pragma once

#include <QPointer>
#include <atomic>
#include <functional>
#include <mutex>
#include <string>
#include <vector>

#include "batch/BatchRun.h"

class QObject;

// One press of Run as the worker thread sees the window. Every call the run makes into the
// window is made on the window's thread, in the run's order, and waits for its answer. The
// paths are read once, at the start, since the list cannot change while the run goes on. Only
// ReportProgress and StopRequested stay on the worker's side: they store and read shared state
// and never wait for the window.
class CRunHost : public CBatchHost {
public:
    // window is the real host and lives on context's thread; paths are its list as it stands.
    CRunHost(CBatchHost& window, QObject* context, std::vector<std::string> paths);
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
    void BeginWaitCursor() override;
    void EndWaitCursor() override;
    void UpdateControls() override;
    void ReportProgress(const SBatchProgress& progress) override;
    bool StopRequested() const override;

    // From the window's thread: asks the run to stop as Cancel does.
    void RequestStop();
    // The latest progress the run reported; false when it has reported none yet.
    bool LatestProgress(SBatchProgress& progress) const;
    // True while the window answers a call of the run (a question or an error is up).
    bool InWindowCall() const { return m_bInWindowCall; }
    // Runs on the window's thread after each call of the run there, before the run goes on.
    void SetAfterWindowCall(std::function<void()> after) { m_afterWindowCall = std::move(after); }

private:
    // Runs call on the window's thread and waits until it has run.
    template <class Call>
    void OnWindowThread(Call call) const;

    CBatchHost& m_window;
    QPointer<QObject> m_context;
    const std::vector<std::string> m_paths;
    std::atomic<bool> m_bStop{false};
    mutable std::atomic<bool> m_bInWindowCall{false};
    mutable std::mutex m_progressMutex;
    SBatchProgress m_progress;  // guarded by m_progressMutex
    bool m_bHasProgress = false;
    std::function<void()> m_afterWindowCall;
};

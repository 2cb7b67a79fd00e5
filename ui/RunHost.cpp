#include "RunHost.h"

#include <QMetaObject>
#include <QObject>
#include <QThread>
#include <condition_variable>

CRunHost::CRunHost(CBatchHost& window, QObject& context, std::vector<std::string> paths)
    : m_window(window), m_context(context), m_paths(std::move(paths)) {}

template <class Call>
void CRunHost::OnWindowThread(Call call) const {
    if (QThread::currentThread() == m_context.thread()) {
        call();  // on the window's own thread a blocking queued call would wait for ever
        return;
    }
    // As a blocking queued call, except that a window that goes before the run has ended can
    // let the run go on without it (Abandon) instead of waiting for it for ever.
    std::unique_lock lock(m_callMutex);
    if (m_bAbandoned) {
        return;
    }
    bool done = false;
    QMetaObject::invokeMethod(
        &m_context,
        [this, &call, &done] {
            if (m_beforeWindowCall) {
                m_beforeWindowCall();
            }
            m_bInWindowCall = true;
            call();
            m_bInWindowCall = false;
            if (m_afterWindowCall) {
                m_afterWindowCall();
            }
            const std::lock_guard answered(m_callMutex);
            done = true;
            m_callDone.notify_all();
        },
        Qt::QueuedConnection);
    // An abandoned call's event goes with the context, which is destroyed before it is handled.
    m_callDone.wait(lock, [&] { return done || m_bAbandoned; });
}

void CRunHost::Abandon() {
    const std::lock_guard lock(m_callMutex);
    m_bAbandoned = true;
    m_callDone.notify_all();
}

std::string CRunHost::PasswordText() const {
    std::string text;
    OnWindowThread([&] { text = m_window.PasswordText(); });
    return text;
}

std::string CRunHost::VerifyText() const {
    std::string text;
    OnWindowThread([&] { text = m_window.VerifyText(); });
    return text;
}

bool CRunHost::AskOverwrite() const {
    bool ask = true;
    OnWindowThread([&] { ask = m_window.AskOverwrite(); });
    return ask;
}

bool CRunHost::DeleteSources() const {
    bool remove = false;
    OnWindowThread([&] { remove = m_window.DeleteSources(); });
    return remove;
}

bool CRunHost::StrongEncryption() const {
    bool strong = false;
    OnWindowThread([&] { strong = m_window.StrongEncryption(); });
    return strong;
}

std::size_t CRunHost::EntryCount() const {
    return m_paths.size();
}

std::string CRunHost::PathAt(std::size_t index) const {
    return m_paths[index];
}

void CRunHost::RemoveEntries(const std::vector<std::size_t>& ascending) {
    OnWindowThread([&] { m_window.RemoveEntries(ascending); });
}

void CRunHost::ShowError(const std::string& text, const std::string& reason) {
    OnWindowThread([&] { m_window.ShowError(text, reason); });
}

bool CRunHost::ConfirmOverwrite(const std::string& output) {
    bool yes = false;  // a window that is gone keeps what is there
    OnWindowThread([&] { yes = m_window.ConfirmOverwrite(output); });
    return yes;
}

void CRunHost::ReportProgress(const SBatchProgress& progress) {
    const std::lock_guard lock(m_progressMutex);
    m_progress = progress;
    m_bHasProgress = true;
}

bool CRunHost::StopRequested() const {
    if (!m_bStop.load(std::memory_order_relaxed)) {
        return false;
    }
    if (!m_bStopSeen.exchange(true) && m_onStopSeen) {
        // Told without waiting: what is left of the run must not wait for the window.
        QMetaObject::invokeMethod(&m_context, m_onStopSeen, Qt::QueuedConnection);
    }
    return true;
}

void CRunHost::RequestStop() {
    m_bStop.store(true, std::memory_order_relaxed);
}

bool CRunHost::LatestProgress(SBatchProgress& progress) const {
    const std::lock_guard lock(m_progressMutex);
    progress = m_progress;
    return m_bHasProgress;
}

#include "RunHost.h"

#include <QMetaObject>
#include <QObject>
#include <QThread>

CRunHost::CRunHost(CBatchHost& window, QObject* context, std::vector<std::string> paths)
    : m_window(window), m_context(context), m_paths(std::move(paths)) {}

template <class Call>
void CRunHost::OnWindowThread(Call call) const {
    if (m_context == nullptr) {
        return;
    }
    if (QThread::currentThread() == m_context->thread()) {
        call();  // on the window's own thread a blocking queued call would wait for ever
        return;
    }
    QMetaObject::invokeMethod(
        m_context,
        [this, &call] {
            m_bInWindowCall = true;
            call();
            m_bInWindowCall = false;
            if (m_afterWindowCall) {
                m_afterWindowCall();
            }
        },
        Qt::BlockingQueuedConnection);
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

void CRunHost::BeginWaitCursor() {
    OnWindowThread([&] { m_window.BeginWaitCursor(); });
}

void CRunHost::EndWaitCursor() {
    OnWindowThread([&] { m_window.EndWaitCursor(); });
}

void CRunHost::UpdateControls() {
    OnWindowThread([&] { m_window.UpdateControls(); });
}

void CRunHost::ReportProgress(const SBatchProgress& progress) {
    const std::lock_guard lock(m_progressMutex);
    m_progress = progress;
    m_bHasProgress = true;
}

bool CRunHost::StopRequested() const {
    return m_bStop.load(std::memory_order_relaxed);
}

void CRunHost::RequestStop() {
    m_bStop.store(true, std::memory_order_relaxed);
}

bool CRunHost::LatestProgress(SBatchProgress& progress) const {
    const std::lock_guard lock(m_progressMutex);
    progress = m_progress;
    return m_bHasProgress;
}

/*
 * Keeps a batch run's list and a log of what it showed. A message box goes into m_events and
 * m_messages, then to m_onMessage, and only then is an overwrite answer taken, so the hook can
 * still change m_answers. Each progress report raises m_nReports, which StopRequested compares
 * with its limit, so a scripted stop depends on the number of reports and not on timing.
 */
#include "tests/batch/CScriptedHost.h"

#include <utility>

#include "batch/BatchMessages.h"

void CScriptedHost::AddPath(const std::string& path) {
    m_names.push_back(FileTitleOfPath(path));
    m_paths.push_back(path);
}

// Refuses indices that are not strictly ascending or not in the list (recorded as an event the
// tests see); otherwise keeps every entry not named, in one pass.
void CScriptedHost::RemoveEntries(const std::vector<std::size_t>& ascending) {
    m_events.push_back("RemoveEntries");
    m_removals.push_back(ascending);
    // Checked in full before anything moves, so a refused call leaves both vectors as they were.
    for (std::size_t k = 0; k < ascending.size(); ++k) {
        if (ascending[k] >= m_names.size() || (k > 0 && ascending[k] <= ascending[k - 1])) {
            m_events.push_back("RemoveEntries refused");
            return;
        }
    }
    std::size_t kept = 0;
    std::size_t next = 0;
    // With four entries and {1, 2}, entry 0 stays, 1 and 2 are skipped, 3 moves to slot 1, and
    // both vectors shrink to two.
    for (std::size_t i = 0; i < m_names.size(); ++i) {
        if (next < ascending.size() && ascending[next] == i) {
            ++next;
            continue;
        }
        if (kept != i) {
            m_names[kept] = std::move(m_names[i]);
            m_paths[kept] = std::move(m_paths[i]);
        }
        ++kept;
    }
    m_names.resize(kept);
    m_paths.resize(kept);
}

void CScriptedHost::ShowError(const std::string& text, const std::string& reason) {
    m_events.push_back("ShowMessage");
    m_messages.push_back({text, "Error", reason});
    if (m_onMessage) {
        m_onMessage(m_messages.back());
    }
}

bool CScriptedHost::ConfirmOverwrite(const std::string& output) {
    m_events.push_back("ShowMessage");
    m_messages.push_back({OverwriteQuestionText(output), "Warning", {}});
    if (m_onMessage) {
        m_onMessage(m_messages.back());
    }
    if (m_answers.empty()) {
        ++m_nUnscriptedQuestions;
        return false;
    }
    const bool answer = m_answers.front();
    m_answers.pop_front();
    return answer;
}

void CScriptedHost::ReportProgress(const SBatchProgress& progress) {
    ++m_nReports;
    if (m_bRecordReports) {
        m_reports.push_back(progress);
    }
    if (m_onProgress) {
        m_onProgress(progress);
    }
}

bool CScriptedHost::StopRequested() const {
    ++m_nStopPolls;
    // Once reached, the limit holds for every later poll; a limit of 0 stops at the first one.
    return m_bStop || (m_stopAfterReports && m_nReports >= *m_stopAfterReports);
}

std::ostream& operator<<(std::ostream& out, const SMessage& message) {
    return out << '[' << message.caption << "] \"" << message.text << "\" (" << message.reason
               << ')';
}

std::string FileTitleOfPath(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    // A path ending in '/' gives an empty name.
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

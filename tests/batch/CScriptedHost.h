#pragma once

#include <cstddef>
#include <deque>
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "batch/BatchRun.h"

// One message box as the run asked for it: an error ("Error") or the question ("Warning").
struct SMessage {
    std::string text;
    std::string caption;
    std::string reason;  // the system's reason of an error, empty when none was given

    bool operator==(const SMessage&) const = default;
};

// How a test failure prints a message: caption, text and reason.
std::ostream& operator<<(std::ostream& out, const SMessage& message);

// A window for the batch run without a display: the list is two paired vectors, every message
// and every call that shows something is recorded in order, and overwrite questions are
// answered from a script. A question the script does not answer is counted and gets No.
class CScriptedHost : public CBatchHost {
public:
    // Appends an entry as the window does: display name, then full path.
    void AddPath(const std::string& path);

    std::string PasswordText() const override { return m_password; }
    std::string VerifyText() const override { return m_verify; }
    bool AskOverwrite() const override { return m_bAskOverwrite; }
    bool DeleteSources() const override { return m_bDeleteSources; }
    bool StrongEncryption() const override { return m_bStrong; }

    std::size_t EntryCount() const override { return m_names.size(); }
    std::string PathAt(std::size_t index) const override { return m_paths.at(index); }
    void RemoveEntries(const std::vector<std::size_t>& ascending) override;

    void ShowError(const std::string& text, const std::string& reason) override;
    bool ConfirmOverwrite(const std::string& output) override;
    // Records the report, then calls m_onProgress.
    void ReportProgress(const SBatchProgress& progress) override;
    // True once m_stopAfterReports reports have come, or when m_bStop is set.
    bool StopRequested() const override;

    // The window's state.
    std::string m_password;
    std::string m_verify;
    bool m_bAskOverwrite = true;
    bool m_bDeleteSources = false;
    bool m_bStrong = false;
    std::vector<std::string> m_names;  // the list box: display names
    std::vector<std::string> m_paths;  // the path list, paired with m_names by index

    // The script and what was seen.
    std::deque<bool> m_answers;         // the answers to the overwrite questions (true: Yes)
    int m_nUnscriptedQuestions = 0;     // questions asked after the script ran out
    std::vector<SMessage> m_messages;   // every message box, in order
    std::vector<std::string> m_events;  // calls that show something or change the list
    std::vector<std::vector<std::size_t>> m_removals;  // the argument of each RemoveEntries
    // Called while a message box is up, before it is answered.
    std::function<void(const SMessage&)> m_onMessage;

    // Progress and stop.
    std::vector<SBatchProgress> m_reports;  // every progress report, in order
    bool m_bRecordReports = true;           // off: only m_onProgress sees them
    std::size_t m_nReports = 0;             // how many came, recorded or not
    // Called from the run's thread after each report is recorded (the run waits for it).
    std::function<void(const SBatchProgress&)> m_onProgress;
    std::optional<std::size_t> m_stopAfterReports;  // stop asked once this many reports came
    bool m_bStop = false;                           // stop asked from now on
    mutable std::size_t m_nStopPolls = 0;           // how often the run asked
};

// The display name of a path: the part after its last '/'.
std::string FileTitleOfPath(const std::string& path);

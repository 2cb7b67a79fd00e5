#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "batch/BatchRun.h"

class CProgressDisplay;
class CSecret;
class CTerminal;
struct SCliOptions;

// The window's part of a run, played by the command line: the files given are the list, the
// options are the two check boxes, messages are lines on standard error, the overwrite
// question is asked on the terminal, Ctrl+C is Cancel.
class CCliHost final : public CBatchHost {
public:
    // questions is the terminal to ask on, or null when standard input is not a terminal (an
    // existing output is then kept); progress is null when no progress line is shown.
    CCliHost(const SCliOptions& options, const CSecret& password, int errorFd,
             const CTerminal* questions, CProgressDisplay* progress);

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

    // True when the run processed every file and told of no failure.
    bool AllProcessed() const;

private:
    void WriteLine(const std::string& line);

    const std::vector<std::string>& m_paths;
    const CSecret& m_password;
    const bool m_bOverwrite;
    const bool m_bDeleteSources;
    const bool m_bStrong;
    const int m_errorFd;
    const CTerminal* const m_pQuestions;
    CProgressDisplay* const m_pProgress;
    std::size_t m_nProcessed = 0;
    std::size_t m_nTold = 0;  // failures told: errors, and outputs kept for want of a terminal
};

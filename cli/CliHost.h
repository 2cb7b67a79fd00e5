#pragma once

#include <cstddef>
#include <cstdint>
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
    // paths are the files of the run (those given, and those found in the folders walked);
    // questions is the terminal to ask on, or null when standard input is not a terminal (an
    // existing output is then kept); progress is null when no progress line is shown.
    CCliHost(const std::vector<std::string>& paths, const SCliOptions& options,
             const CSecret& password, int errorFd, const CTerminal* questions,
             CProgressDisplay* progress);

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
    // With -v, the line "input -> output".
    void EntryProcessed(std::size_t index) override;
    // Outputs keep their source's times, and as root its owner, as gzip's do.
    bool KeepSourceAttributes() const override { return true; }
    // --classic.
    bool ReadAsClassic() const override { return m_bClassic; }

    // True when the run processed every file and told of no failure.
    bool AllProcessed() const;
    // The entries processed, in ascending order, how many of them were decrypted, and the
    // bytes their inputs held.
    const std::vector<std::size_t>& Processed() const { return m_processed; }
    std::size_t DecryptedCount() const;
    std::uint64_t ProcessedBytes() const;

    // Writes one message line: "zeltrane-cli: " and line, with the progress line out of the
    // way.
    void WriteLine(const std::string& line);

private:
    const std::vector<std::string>& m_paths;
    const CSecret& m_password;
    const bool m_bOverwrite;
    const bool m_bDeleteSources;
    const bool m_bVerbose;
    const bool m_bStrong;
    const bool m_bClassic;
    const int m_errorFd;
    const CTerminal* const m_pQuestions;
    CProgressDisplay* const m_pProgress;
    std::vector<std::size_t> m_processed;
    std::vector<std::uint64_t> m_sizes;  // of each entry's input, as the run first reported it
    std::size_t m_nTold = 0;  // failures told: errors, and outputs kept for want of a terminal
};

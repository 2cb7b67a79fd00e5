/*
 * Answers the batch run's calls from the options, the list of paths and the terminal, and keeps
 * the tally from which the exit status and the -v summary are drawn. An entry is known by its
 * index in a list the host never changes, and m_sizes runs parallel to that list. ReportProgress
 * fills the sizes and RemoveEntries the processed indices; the counts and AllProcessed read them,
 * so they are meant for after the run.
 */
#include "cli/CliHost.h"

#include "batch/BatchMessages.h"
#include "cipher/TargetName.h"
#include "cli/CliOptions.h"
#include "cli/CliText.h"
#include "cli/FolderWalk.h"
#include "cli/Gettext.h"
#include "cli/ProgressDisplay.h"
#include "cli/Secret.h"
#include "cli/StopSignals.h"
#include "cli/Terminal.h"
#include "posix/PosixCalls.h"

// The paths and the password are held by reference, so both must outlive the host.
CCliHost::CCliHost(const std::vector<std::string>& paths, const SCliOptions& options,
                   const CSecret& password, int errorFd, const CTerminal* questions,
                   CProgressDisplay* progress)
    : m_paths(paths),
      m_password(password),
      m_bOverwrite(options.bOverwrite),
      m_bDeleteSources(options.bDeleteSources),
      m_bVerbose(options.bVerbose),
      m_bStrong(options.bStrong),
      m_bClassic(options.bClassic),
      m_errorFd(errorFd),
      m_pQuestions(questions),
      m_pProgress(progress),
      m_sizes(paths.size(), 0) {}

std::string CCliHost::PasswordText() const {
    return m_password.Bytes();
}

// The password was verified before the run, when it was asked twice.
std::string CCliHost::VerifyText() const {
    return m_password.Bytes();
}

// --overwrite is the window's ask box unchecked.
bool CCliHost::AskOverwrite() const {
    return !m_bOverwrite;
}

bool CCliHost::DeleteSources() const {
    return m_bDeleteSources;
}

bool CCliHost::StrongEncryption() const {
    return m_bStrong;
}

std::size_t CCliHost::EntryCount() const {
    return m_paths.size();
}

std::string CCliHost::PathAt(std::size_t index) const {
    return index < m_paths.size() ? m_paths[index] : std::string();
}

// Nothing leaves m_paths: the indices are only recorded, so PathAt and the counts still find the
// same entries. Each call replaces the earlier record.
void CCliHost::RemoveEntries(const std::vector<std::size_t>& ascending) {
    m_processed = ascending;
}

std::size_t CCliHost::DecryptedCount() const {
    std::size_t count = 0;
    for (const std::size_t index : m_processed) {
        // The name alone tells the way: of a.txt and b.zlt, both processed, one counts as
        // decrypted, and the caller takes the rest as encrypted.
        if (index < m_paths.size() && HasCipherSuffix(m_paths[index])) {
            ++count;
        }
    }
    return count;
}

void CCliHost::EntryProcessed(std::size_t index) {
    if (m_bVerbose && index < m_paths.size()) {
        const std::string& input = m_paths[index];
        WriteLine(PrintableText(input) + " -> " + PrintableText(OutputNameFor(input)));
    }
}

std::uint64_t CCliHost::ProcessedBytes() const {
    std::uint64_t bytes = 0;
    for (const std::size_t index : m_processed) {
        bytes += index < m_sizes.size() ? m_sizes[index] : 0;
    }
    return bytes;
}

void CCliHost::ShowError(const std::string& text, const std::string& reason) {
    ++m_nTold;
    WriteLine(MessageLine(text, reason));
}

bool CCliHost::ConfirmOverwrite(const std::string& output) {
    if (m_pQuestions == nullptr) {
        ++m_nTold;
        WriteLine(FillIn(Tr("Not overwriting \"%1\" (standard input is not a terminal; "
                            "--overwrite replaces it)."),
                         {PrintableText(output)}));
        return false;
    }
    if (m_pProgress != nullptr) {
        m_pProgress->Clear();
    }
    CSecret answer;
    const ELineResult result = m_pQuestions->ReadAnswer(
        "zeltrane-cli: " + PrintableText(OverwriteQuestionText(output)) + " " + Tr("[y/N]") + " ",
        answer);
    if (m_pProgress != nullptr) {
        m_pProgress->RestartRate();
    }
    // Only a complete line can be a yes; an end of input, a failed read or a stop signal keeps the
    // output.
    return result == ELineResult::kLine && IsYesAnswer(answer.Bytes());
}

void CCliHost::ReportProgress(const SBatchProgress& progress) {
    // The size is taken while no byte is done, so later reports of the entry leave it alone.
    if (progress.entry < m_sizes.size() && progress.fileDone == 0) {
        m_sizes[progress.entry] = progress.fileSize;
    }
    if (m_pProgress != nullptr && progress.entry < m_paths.size()) {
        m_pProgress->Report(progress, m_paths[progress.entry]);
    }
}

bool CCliHost::StopRequested() const {
    return StopSignal() != 0;
}

bool CCliHost::AllProcessed() const {
    // Both are needed: a failure told spoils the result even when every index was recorded.
    return m_processed.size() == m_paths.size() && m_nTold == 0;
}

void CCliHost::WriteLine(const std::string& line) {
    if (m_pProgress != nullptr) {
        m_pProgress->Clear();
    }
    const std::string withEnd = "zeltrane-cli: " + line + "\n";
    static_cast<void>(WriteAll(m_errorFd, withEnd.data(), withEnd.size()));
}

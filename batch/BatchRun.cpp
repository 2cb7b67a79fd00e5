#include "batch/BatchRun.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstddef>
#include <string>
#include <vector>

#include "batch/BatchMessages.h"
#include "cipher/FileStreams.h"
#include "cipher/StreamCipher.h"
#include "cipher/TargetName.h"

namespace {

// One press of Run after its checks: the options as they were when it started, its engine,
// its three streams and the entries it processed. Every failure is told to the user and
// concerns its own entry only.
class CBatchRun {
public:
    CBatchRun(CBatchHost& host, bool askOverwrite, bool deleteSources)
        : m_host(host), m_bAskOverwrite(askOverwrite), m_bDeleteSources(deleteSources) {}

    // Processes entries 0 to count - 1 in order; returns their indices in ascending order.
    std::vector<std::size_t> ProcessAll(const std::string& password, std::size_t count);

private:
    bool ProcessEntry(std::size_t index);
    bool MayWriteOutput(const std::string& output);
    bool CloseCompleted();
    void CloseBoth();
    void ShowError(const std::string& text);

    CBatchHost& m_host;
    const bool m_bAskOverwrite;
    const bool m_bDeleteSources;
    CStreamCipher m_engine;
    CInputStream m_input;
    CInputStream m_probe;
    COutputStream m_output;
};

std::vector<std::size_t> CBatchRun::ProcessAll(const std::string& password, std::size_t count) {
    std::vector<std::size_t> processed;
    if (!m_engine.SetPassword(password.c_str())) {
        ShowError(InvalidPasswordText());
        return processed;
    }
    processed.reserve(count);
    for (std::size_t index = 0; index < count; ++index) {
        if (ProcessEntry(index)) {
            processed.push_back(index);
        }
    }
    return processed;
}

// True when the entry's output was written in full (and made durable when its source goes).
bool CBatchRun::ProcessEntry(std::size_t index) {
    const std::string input = m_host.PathAt(index);
    if (input.empty()) {
        return false;
    }
    const std::string output = OutputNameFor(input);

    if (!m_input.Open(input)) {
        ShowError(InputNotOpenText(input));
        return false;
    }
    if (!MayWriteOutput(output)) {
        m_input.Close();
        return false;
    }
    // The guard holds at the open too, should the output have become the input meanwhile.
    if (!m_output.Open(output, &m_input)) {
        ShowError(OutputNotOpenText(output));
        m_input.Close();
        return false;
    }
    if (!m_engine.SetStreams(&m_input, &m_output)) {
        ShowError(StreamsText());
        CloseBoth();
        return false;
    }
    if (!m_engine.Transform()) {
        ShowError(NotProcessedText(input));
        CloseBoth();
        return false;
    }
    if (!CloseCompleted()) {
        ShowError(NotProcessedText(input));
        return false;
    }
    if (m_bDeleteSources) {
        // A source that cannot be deleted stays, silently; its output is complete.
        static_cast<void>(::unlink(input.c_str()));
    }
    return true;
}

// False when the output must not be opened: it is the input itself under another name (opening
// it would empty the input; told as an output that does not open), or the user keeps it.
bool CBatchRun::MayWriteOutput(const std::string& output) {
    struct stat info {};
    if (::stat(output.c_str(), &info) != 0) {
        return true;  // absent: neither the input nor a file to ask about, and no probe opens
    }
    if (m_input.HasOpen(info.st_dev, info.st_ino)) {
        ShowError(OutputNotOpenText(output));
        return false;
    }
    if (!m_bAskOverwrite || !m_probe.Open(output)) {
        return true;
    }
    m_probe.Close();
    return m_host.ConfirmOverwrite(output);
}

// Closes both streams; false when the output may be incomplete. When the source is to be
// deleted, the output and its folder entry must be on the disk first.
bool CBatchRun::CloseCompleted() {
    m_input.Close();
    const bool durable = !m_bDeleteSources || m_output.Sync();
    const bool closed = m_output.Close();
    return durable && closed;
}

void CBatchRun::CloseBoth() {
    m_input.Close();
    m_output.Close();
}

void CBatchRun::ShowError(const std::string& text) {
    m_host.ShowError(text, std::string());
}

}  // namespace

void RunBatch(CBatchHost& host) {
    const std::string password = host.PasswordText();
    const std::string verification = host.VerifyText();
    if (host.EntryCount() == 0 || password != verification) {
        return;
    }

    const std::size_t count = host.EntryCount();
    host.BeginWaitCursor();
    const bool askOverwrite = host.AskOverwrite();
    const bool deleteSources = host.DeleteSources();

    // The run's engine, streams and password copy are gone before the list changes.
    const std::vector<std::size_t> processed =
        CBatchRun(host, askOverwrite, deleteSources).ProcessAll(password, count);

    host.RemoveEntries(processed);
    host.EndWaitCursor();
    host.UpdateControls();
}

#include "batch/BatchRun.h"

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "batch/BatchMessages.h"
#include "cipher/FileStreams.h"
#include "cipher/SecretMemory.h"
#include "cipher/StreamCipher.h"
#include "cipher/TargetName.h"
#include "posix/PosixCalls.h"

namespace {

// A file as the filesystem knows it, whatever its names.
struct SIdentity {
    dev_t device = 0;
    ino_t inode = 0;
    bool operator==(const SIdentity&) const = default;
};

SIdentity IdentityOf(const struct stat& info) {
    return {info.st_dev, info.st_ino};
}

// A name as the filesystem resolves it: the folder that holds it and the last part, compared
// without case so that filesystems that ignore case are never taken for two names.
struct SNameKey {
    SIdentity folder;
    std::string name;
    bool operator==(const SNameKey&) const = default;
};

std::string Lowered(std::string text) {
    for (char& c : text) {
        if (c >= 'A' && c <= 'Z') {
            c = static_cast<char>(c - 'A' + 'a');
        }
    }
    return text;
}

// An open folder (O_PATH) that the run looks names up from: one step per name, not the whole
// path, for all the entries of that folder.
class CFolderHandle {
public:
    explicit CFolderHandle(const std::string& folder)
        : m_fd(RetryOnInterrupt(
              [&] { return ::open(folder.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC); })) {
        struct stat info {};
        if (m_fd >= 0 && ::fstat(m_fd, &info) == 0) {
            m_identity = IdentityOf(info);
        } else if (m_fd >= 0) {
            ::close(m_fd);
            m_fd = -1;
        }
    }
    ~CFolderHandle() {
        if (m_fd >= 0) {
            ::close(m_fd);
        }
    }
    CFolderHandle(const CFolderHandle&) = delete;
    CFolderHandle& operator=(const CFolderHandle&) = delete;

    bool IsOpen() const { return m_fd >= 0; }
    int Fd() const { return m_fd; }
    const SIdentity& Identity() const { return m_identity; }

private:
    int m_fd;
    SIdentity m_identity;
};

// A path as the run looks it up: a name in an open folder, or the whole path from the working
// folder when its folder could not be opened (the calls then fail as the path would).
struct SPlace {
    std::shared_ptr<const CFolderHandle> folder;
    std::string name;

    int Dir() const { return folder ? folder->Fd() : AT_FDCWD; }
    const char* Name() const { return name.c_str(); }
    // The name as the filesystem resolves it, for telling whether two entries meet.
    std::optional<SNameKey> Key() const {
        if (!folder) {
            return std::nullopt;
        }
        return SNameKey{folder->Identity(), Lowered(name)};
    }
    bool IsSymlink() const {
        struct stat info {};
        return ::fstatat(Dir(), Name(), &info, AT_SYMLINK_NOFOLLOW) == 0 && S_ISLNK(info.st_mode);
    }
};

// The folder of the last place made stays open for the next: the entries of a run mostly
// share one folder.
class CFolders {
public:
    SPlace PlaceOf(const std::string& path) {
        const std::string name = NameOf(path);
        if (name.empty()) {
            return {nullptr, path};
        }
        const std::string folder = FolderOf(path);
        if (!m_last || folder != m_lastFolder) {
            m_last = std::make_shared<const CFolderHandle>(folder);
            m_lastFolder = folder;
        }
        if (!m_last->IsOpen()) {
            return {nullptr, path};
        }
        return {m_last, name};
    }

private:
    std::shared_ptr<const CFolderHandle> m_last;
    std::string m_lastFolder;
};

// Makes the filesystem that holds path durable as a whole; 0 or the errno of the failure.
int SyncFileSystemOf(const std::string& path) {
    const int fd = RetryOnInterrupt(
        [&] { return ::open(FolderOf(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); });
    if (fd < 0) {
        return errno;
    }
    const int synced = RetryOnInterrupt([fd] { return ::syncfs(fd); });
    const int error = synced == 0 ? 0 : errno;
    ::close(fd);
    return error;
}

// What is at an output's name, and what the run may do about it.
enum class EOutputKind {
    kAbsent,       // nothing (or nothing the run can see)
    kInput,        // the input itself under another name: never written
    kNotAFile,     // a folder, FIFO, socket or device, or a link to one: never replaced
    kReplaceable,  // a regular file, a link to one, or a dangling link
};

struct SOutputState {
    EOutputKind kind = EOutputKind::kAbsent;
    SIdentity identity;  // of the name itself (a link, not its target)
    int error = 0;       // for kNotAFile: EISDIR for a folder
    bool bLink = false;  // the name is a symbolic link
};

// Looks at the output's name without following it, and at what a link there points to.
SOutputState LookAtOutput(const SPlace& output, const CInputStream& input) {
    SOutputState state;
    struct stat named {};
    if (::fstatat(output.Dir(), output.Name(), &named, AT_SYMLINK_NOFOLLOW) != 0) {
        return state;  // absent; any other trouble shows when the output is made
    }
    state.identity = IdentityOf(named);
    state.bLink = S_ISLNK(named.st_mode);
    struct stat target {};
    const bool bResolves = ::fstatat(output.Dir(), output.Name(), &target, 0) == 0;
    if (bResolves && input.HasOpen(target.st_dev, target.st_ino)) {
        state.kind = EOutputKind::kInput;
    } else if (bResolves && !S_ISREG(target.st_mode)) {
        state.kind = EOutputKind::kNotAFile;
        state.error = S_ISDIR(target.st_mode) ? EISDIR : 0;
    } else {
        state.kind = EOutputKind::kReplaceable;  // a dangling link too: only the link goes
    }
    return state;
}

// 0 when the run may replace what is at output; else why not. A regular file that the user may
// not write is kept, as a plain open for writing would have refused it; a link is replaced
// without touching its target.
int ReplaceRefusal(const SPlace& output) {
    struct stat named {};
    if (::fstatat(output.Dir(), output.Name(), &named, AT_SYMLINK_NOFOLLOW) != 0 ||
        !S_ISREG(named.st_mode)) {
        return 0;
    }
    return ::faccessat(output.Dir(), output.Name(), W_OK, AT_EACCESS) == 0 ? 0 : errno;
}

// An entry whose output is complete and checked and waits for its group: once the group's
// outputs are on the disk they take their names, then the sources go.
struct SPending {
    std::size_t index = 0;
    std::string input;
    std::string output;
    SPlace inputPlace;
    SPlace outputPlace;
    std::optional<SNameKey> inputKey;  // the places' keys, worked out once
    std::optional<SNameKey> outputKey;
    SIdentity source;
    std::optional<SIdentity> consented;  // what the user agreed to replace at the output
    std::uint64_t size = 0;
    std::unique_ptr<COutputStream> stream;
    bool bLinked = false;
};

// How many outputs a group may hold open, and how many bytes, before it is settled.
constexpr std::size_t kGroupEntries = 256;
constexpr std::uint64_t kGroupBytes = std::uint64_t{64} << 20;

std::size_t GroupEntryLimit() {
    struct rlimit limit {};
    if (::getrlimit(RLIMIT_NOFILE, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY) {
        return kGroupEntries;
    }
    return std::clamp<std::size_t>(static_cast<std::size_t>(limit.rlim_cur / 4), 1, kGroupEntries);
}

enum class EEntryResult { kProcessed, kFailed, kPending, kStopped };
enum class ELinkOutcome { kLinked, kKept, kFailed };

// One press of Run after its checks: the options as they were when it started, its engine,
// its streams and the entries it processed. Every failure is told to the user and concerns its
// own entry only; every message comes in list order.
class CBatchRun {
public:
    CBatchRun(CBatchHost& host, bool askOverwrite, bool deleteSources)
        : m_host(host),
          m_bAskOverwrite(askOverwrite),
          m_bDeleteSources(deleteSources),
          m_groupLimit(GroupEntryLimit()) {}

    // Processes entries 0 to count - 1 in order; returns their indices in ascending order.
    std::vector<std::size_t> ProcessAll(const std::string& password, std::size_t count);

private:
    EEntryResult ProcessEntry(std::size_t index);
    bool CheckOutput(const std::string& output, const SPlace& place,
                     std::optional<SIdentity>* consented);
    ELinkOutcome LinkOutput(COutputStream& stream, const std::string& input,
                            const std::string& output, const SPlace& place,
                            std::optional<SIdentity>* consented);
    bool TouchesPending(const SPlace& input, const SPlace& output);
    void Settle();
    void FinishLinked(std::vector<SPending*>& waiting);
    bool DeleteSource(const SPending& entry);
    void BeforeMessage();
    void ShowError(const std::string& text, const std::string& reason);
    bool Confirm(const std::string& output);
    void Report();

    CBatchHost& m_host;
    const bool m_bAskOverwrite;
    const bool m_bDeleteSources;
    const std::size_t m_groupLimit;
    CStreamCipher m_engine;
    CInputStream m_input;
    std::unique_ptr<COutputStream> m_output = std::make_unique<COutputStream>();
    std::vector<std::size_t> m_processed;
    std::vector<SPending> m_pending;
    std::uint64_t m_pendingBytes = 0;
    CFolders m_folders;
    bool m_bSettling = false;
    std::vector<SPending*>* m_pLinked = nullptr;  // the settling group's linked entries
    SBatchProgress m_progress;
};

std::vector<std::size_t> CBatchRun::ProcessAll(const std::string& password, std::size_t count) {
    if (!m_engine.SetPassword(password)) {
        ShowError(InvalidPasswordText(), std::string());
        return m_processed;
    }
    // The run's size is what the inputs hold as it starts; one that is missing counts 0.
    std::vector<std::uint64_t> sizes(count, 0);
    m_progress.entryCount = count;
    for (std::size_t index = 0; index < count; ++index) {
        const std::string path = m_host.PathAt(index);
        struct stat info {};
        const SPlace place = path.empty() ? SPlace{} : m_folders.PlaceOf(path);
        if (!path.empty() && ::fstatat(place.Dir(), place.Name(), &info, 0) == 0 &&
            S_ISREG(info.st_mode)) {
            sizes[index] = static_cast<std::uint64_t>(info.st_size);
        }
        m_progress.runSize += sizes[index];
    }
    m_engine.SetBlockHook([this](std::size_t bytes) {
        m_progress.fileDone += bytes;
        m_progress.runDone += bytes;
        Report();
        return !m_host.StopRequested();
    });

    m_processed.reserve(count);
    std::uint64_t runBefore = 0;  // the run's bytes of the entries before this one
    for (std::size_t index = 0; index < count; ++index) {
        if (m_host.StopRequested()) {
            break;
        }
        m_progress.entry = index;
        m_progress.fileDone = 0;
        m_progress.fileSize = sizes[index];
        m_progress.runDone = runBefore;
        const EEntryResult result = ProcessEntry(index);
        if (result == EEntryResult::kStopped) {
            break;
        }
        if (result == EEntryResult::kProcessed) {
            m_processed.push_back(index);
        }
        runBefore += sizes[index];
    }
    Settle();
    std::sort(m_processed.begin(), m_processed.end());
    return m_processed;
}

EEntryResult CBatchRun::ProcessEntry(std::size_t index) {
    const std::string input = m_host.PathAt(index);
    if (input.empty()) {
        return EEntryResult::kFailed;
    }
    Report();
    const std::string output = OutputNameFor(input);
    const SPlace inputPlace = m_folders.PlaceOf(input);
    const SPlace outputPlace = m_folders.PlaceOf(output);
    // An earlier entry that waits for its group may be what this one reads or writes.
    if (m_bDeleteSources && TouchesPending(inputPlace, outputPlace)) {
        Settle();
    }

    if (!m_input.OpenAt(inputPlace.Dir(), inputPlace.Name())) {
        const int error = m_input.LastError();
        ShowError(InputNotOpenText(input), error != 0 ? ReasonText(error) : NotRegularFileReason());
        return EEntryResult::kFailed;
    }
    m_progress.fileSize = m_input.SizeAtOpen();
    std::optional<SIdentity> consented;
    if (!CheckOutput(output, outputPlace, &consented)) {
        m_input.Close();
        return EEntryResult::kFailed;
    }
    COutputStream& stream = *m_output;
    // New outputs get the source's permission bits, as cp gives them.
    const int refusal = consented ? ReplaceRefusal(outputPlace) : 0;
    if (refusal != 0 || !stream.OpenUnnamedAt(outputPlace.Dir(), output, m_input.Mode() & 0777)) {
        ShowError(OutputNotOpenText(output),
                  ReasonText(refusal != 0 ? refusal : stream.LastError()));
        m_input.Close();
        return EEntryResult::kFailed;
    }
    if (!m_engine.SetStreams(&m_input, &stream)) {
        ShowError(StreamsText(), std::string());
        m_input.Close();
        stream.Discard();
        return EEntryResult::kFailed;
    }
    if (!m_engine.Transform()) {
        if (m_engine.WasStopped()) {
            m_input.Close();
            stream.Discard();
            return EEntryResult::kStopped;
        }
        const bool bReadFailed = (m_input.State() & kStreamBad) != 0;
        ShowError(NotProcessedText(input),
                  ReasonText(bReadFailed ? m_input.LastError() : stream.LastError()));
        m_input.Close();
        stream.Discard();
        return EEntryResult::kFailed;
    }
    // The output stands for the source only if the source stayed as it was read; a source
    // that is to go must also still be the file at its path.
    if (!m_input.UnchangedSinceOpen() ||
        (m_bDeleteSources && !m_input.SameFileAt(inputPlace.Dir(), inputPlace.Name()))) {
        ShowError(NotProcessedText(input), SourceChangedReason());
        m_input.Close();
        stream.Discard();
        return EEntryResult::kFailed;
    }
    const SIdentity source{m_input.Device(), m_input.Inode()};
    m_input.Close();
    if (!stream.Flush()) {
        ShowError(NotProcessedText(input), ReasonText(stream.LastError()));
        stream.Discard();
        return EEntryResult::kFailed;
    }

    if (m_bDeleteSources) {
        // The output waits, unnamed, for its group to reach the disk.
        stream.ReleaseBuffer();
        SPending entry;
        entry.index = index;
        entry.input = input;
        entry.output = output;
        entry.source = source;
        entry.consented = consented;
        entry.size = m_input.SizeAtOpen();
        entry.stream = std::move(m_output);
        entry.inputPlace = inputPlace;
        entry.outputPlace = outputPlace;
        entry.inputKey = inputPlace.Key();
        entry.outputKey = outputPlace.Key();
        m_pendingBytes += entry.size;
        m_pending.push_back(std::move(entry));
        m_output = std::make_unique<COutputStream>();
        if (m_pending.size() >= m_groupLimit || m_pendingBytes >= kGroupBytes) {
            Settle();
        }
        return EEntryResult::kPending;
    }

    const ELinkOutcome linked = LinkOutput(stream, input, output, outputPlace, &consented);
    if (linked != ELinkOutcome::kLinked) {
        stream.Discard();
        return EEntryResult::kFailed;
    }
    if (!stream.Close()) {
        ShowError(NotProcessedText(input), ReasonText(stream.LastError()));
        return EEntryResult::kFailed;
    }
    return EEntryResult::kProcessed;
}

// False when the output must not be written: it is the input itself under another name, it is
// not a file, or the user keeps it. consented is what the user agreed to have replaced.
bool CBatchRun::CheckOutput(const std::string& output, const SPlace& place,
                            std::optional<SIdentity>* consented) {
    const SOutputState state = LookAtOutput(place, m_input);
    switch (state.kind) {
        case EOutputKind::kAbsent:
            return true;
        case EOutputKind::kInput:
            ShowError(OutputNotOpenText(output), SameFileReason());
            return false;
        case EOutputKind::kNotAFile:
            ShowError(OutputNotOpenText(output),
                      state.error != 0 ? ReasonText(state.error) : NotRegularFileReason());
            return false;
        case EOutputKind::kReplaceable:
            // Ask off replaces an output file without a word; a link is another matter (it
            // used to be written through, and replacing it redirects the output), so it is
            // always asked about.
            if ((m_bAskOverwrite || state.bLink) && !Confirm(output)) {
                return false;
            }
            *consented = state.identity;
            return true;
    }
    return false;
}

// Gives the complete output its name. What the user agreed to replace is replaced in one step;
// a name that was free is taken only while it still is, and whatever appeared there meanwhile
// goes through the same checks and question as at the start. kKept: the user said No or a
// message was shown; kFailed: message 6 was shown.
ELinkOutcome CBatchRun::LinkOutput(COutputStream& stream, const std::string& input,
                                   const std::string& output, const SPlace& place,
                                   std::optional<SIdentity>* consented) {
    // Bounded: something that keeps changing under the name fails the entry.
    for (int round = 0; round < 8; ++round) {
        struct stat named {};
        // A name that was free is simply tried: the link fails if it is taken now.
        const bool bPresent =
            (*consented || round > 0) &&
            ::fstatat(place.Dir(), place.Name(), &named, AT_SYMLINK_NOFOLLOW) == 0;
        ELinkResult result = ELinkResult::kFailed;
        if (!bPresent) {
            result = stream.LinkIn(false);
        } else if (*consented && **consented == IdentityOf(named)) {
            const int refusal = ReplaceRefusal(place);
            if (refusal != 0) {
                ShowError(OutputNotOpenText(output), ReasonText(refusal));
                return ELinkOutcome::kKept;
            }
            result = stream.LinkIn(true);
        } else {
            if (!CheckOutput(output, place, consented)) {
                return ELinkOutcome::kKept;
            }
            continue;
        }
        if (result == ELinkResult::kLinked) {
            return ELinkOutcome::kLinked;
        }
        if (result == ELinkResult::kFailed) {
            ShowError(NotProcessedText(input), ReasonText(stream.LastError()));
            return ELinkOutcome::kFailed;
        }
    }
    ShowError(NotProcessedText(input), ReasonText(EEXIST));
    return ELinkOutcome::kFailed;
}

// True when this entry's input or output may be a name that an entry waiting in the group
// still has to take or to give up; links are not followed, so any link settles the group.
bool CBatchRun::TouchesPending(const SPlace& input, const SPlace& output) {
    if (m_pending.empty()) {
        return false;
    }
    const std::optional<SNameKey> inputKey = input.Key();
    const std::optional<SNameKey> outputKey = output.Key();
    if (!inputKey || !outputKey || input.IsSymlink() || output.IsSymlink()) {
        return true;
    }
    for (const SPending& entry : m_pending) {
        for (const std::optional<SNameKey>* key : {&entry.inputKey, &entry.outputKey}) {
            if (!*key || **key == *inputKey || **key == *outputKey) {
                return true;
            }
        }
    }
    return false;
}

// Brings the waiting group to its end, in list order: its outputs' bytes reach the disk, the
// outputs take their names, the names reach the disk, then the sources go.
void CBatchRun::Settle() {
    if (m_pending.empty() || m_bSettling) {
        return;
    }
    m_bSettling = true;
    std::vector<SPending> group = std::move(m_pending);
    m_pending.clear();
    m_pendingBytes = 0;

    // One syncfs per filesystem the group wrote to.
    std::vector<std::pair<dev_t, int>> synced;
    for (const SPending& entry : group) {
        const dev_t device = entry.stream->Device();
        const bool bDone = std::any_of(synced.begin(), synced.end(),
                                       [device](const auto& s) { return s.first == device; });
        if (!bDone) {
            synced.emplace_back(device, SyncFileSystemOf(entry.output));
        }
    }
    std::vector<SPending*> linked;
    m_pLinked = &linked;  // finished before any message of a later entry of the group
    for (SPending& entry : group) {
        const dev_t device = entry.stream->Device();
        const int error = std::find_if(synced.begin(), synced.end(), [device](const auto& s) {
                              return s.first == device;
                          })->second;
        if (error != 0) {
            ShowError(NotProcessedText(entry.input), ReasonText(error));
            entry.stream->Discard();
            continue;
        }
        const ELinkOutcome outcome = LinkOutput(*entry.stream, entry.input, entry.output,
                                                entry.outputPlace, &entry.consented);
        if (outcome != ELinkOutcome::kLinked) {
            entry.stream->Discard();
            continue;
        }
        entry.bLinked = true;
        linked.push_back(&entry);
    }
    FinishLinked(linked);
    m_pLinked = nullptr;
    m_bSettling = false;
}

// The names of the linked outputs reach the disk; then their sources go.
void CBatchRun::FinishLinked(std::vector<SPending*>& waiting) {
    if (waiting.empty()) {
        return;
    }
    // Taken out first: the messages below find nothing more to finish.
    std::vector<SPending*> linked;
    linked.swap(waiting);
    std::vector<std::pair<dev_t, int>> synced;
    for (const SPending* entry : linked) {
        const dev_t device = entry->stream->Device();
        const bool bDone = std::any_of(synced.begin(), synced.end(),
                                       [device](const auto& s) { return s.first == device; });
        if (!bDone) {
            synced.emplace_back(device, SyncFileSystemOf(entry->output));
        }
    }
    for (SPending* entry : linked) {
        const dev_t device = entry->stream->Device();
        int error = std::find_if(synced.begin(), synced.end(), [device](const auto& s) {
                        return s.first == device;
                    })->second;
        if (!entry->stream->Close() && error == 0) {
            error = entry->stream->LastError();
        }
        if (error != 0) {
            // The output is whole and named, but not known to be on the disk: the source stays.
            ShowError(NotProcessedText(entry->input), ReasonText(error));
            continue;
        }
        if (DeleteSource(*entry)) {
            m_processed.push_back(entry->index);
        }
    }
}

// Deletes the entry's source if its path still names the file that was read. True when the
// entry counts as processed (a failed deletion is told, and the entry still leaves the list).
bool CBatchRun::DeleteSource(const SPending& entry) {
    const SPlace& place = entry.inputPlace;
    struct stat info {};
    if (::fstatat(place.Dir(), place.Name(), &info, 0) != 0 ||
        !(IdentityOf(info) == entry.source)) {
        // Another file took the source's name after it was read: neither is deleted.
        ShowError(NotProcessedText(entry.input), SourceChangedReason());
        return false;
    }
    if (::unlinkat(place.Dir(), place.Name(), 0) != 0) {
        ShowError(DeleteFailedText(entry.input), ReasonText(errno));
    }
    return true;
}

// Every message of a later entry waits until the entries before it are done.
void CBatchRun::BeforeMessage() {
    if (!m_bSettling) {
        Settle();
    } else if (m_pLinked != nullptr) {
        FinishLinked(*m_pLinked);
    }
}

void CBatchRun::ShowError(const std::string& text, const std::string& reason) {
    BeforeMessage();
    m_host.ShowError(text, reason);
}

bool CBatchRun::Confirm(const std::string& output) {
    BeforeMessage();
    return m_host.ConfirmOverwrite(output);
}

void CBatchRun::Report() {
    m_host.ReportProgress(m_progress);
}

}  // namespace

namespace {

void RunChecked(CBatchHost& host, const std::string& password, const std::string& verification) {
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

}  // namespace

void RunBatch(CBatchHost& host) {
    std::string password = host.PasswordText();
    std::string verification = host.VerifyText();
    RunChecked(host, password, verification);
    // The run's copies of the password go with it, however it ended.
    WipeString(password);
    WipeString(verification);
    // And what a signal or the dynamic linker saved of the vector registers on this stack.
    WipeStackBelow();
}

#include "batch/BatchRun.h"

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "batch/BatchMessages.h"
#include "batch/OutputName.h"
#include "batch/PendingGroup.h"
#include "batch/RunEntry.h"
#include "batch/RunPlaces.h"
#include "cipher/FileStreams.h"
#include "cipher/SecretMemory.h"
#include "cipher/StreamCipher.h"
#include "cipher/StrongCipher.h"
#include "cipher/StrongFormat.h"
#include "cipher/StrongKeys.h"
#include "cipher/TargetName.h"
#include "posix/LeftoverSweep.h"
#include "posix/PosixCalls.h"

namespace {

// The name rule encrypts a path without the suffix.
bool IsEncryption(const std::string& path) {
    return !path.empty() && !HasCipherSuffix(path);
}

// How many outputs a group may hold open: each holds its output's and its source's descriptors
// and may hold a folder's, and the run keeps some for itself.
std::size_t GroupEntryLimit() {
    constexpr rlim_t kKept = 64;
    struct rlimit limit {};
    if (::getrlimit(RLIMIT_NOFILE, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY) {
        return 4096;
    }
    return limit.rlim_cur > 2 * kKept ? static_cast<std::size_t>((limit.rlim_cur - kKept) / 3)
                                      : std::size_t{1};
}

// How long a run goes on before its size is taken for its progress: a little less than the
// half second the window and the terminal wait before they show any.
constexpr std::chrono::milliseconds kSizeAfter{400};

// Larger groups mean fewer syncs: the run may use every descriptor the system allows it.
void RaiseDescriptorLimit() {
    struct rlimit limit {};
    if (::getrlimit(RLIMIT_NOFILE, &limit) == 0 && limit.rlim_cur < limit.rlim_max) {
        limit.rlim_cur = limit.rlim_max;
        ::setrlimit(RLIMIT_NOFILE, &limit);
    }
}

// Discards the output stream's file at the end of a scope unless it was handed on.
class CDiscardOnExit {
public:
    explicit CDiscardOnExit(COutputStream& stream) : m_stream(stream) {}
    ~CDiscardOnExit() { m_stream.Discard(); }
    CDiscardOnExit(const CDiscardOnExit&) = delete;
    CDiscardOnExit& operator=(const CDiscardOnExit&) = delete;

private:
    COutputStream& m_stream;
};

// Why a step of an entry ended it early.
enum class EEntryResult { kProcessed, kFailed, kPending, kStopped };

// One press of Run after its checks: the options as they were when it started, its engine and
// the entries it processed. Every failure is told to the user and concerns its own entry only.
// With delete sources on, complete outputs wait in the pending group, which the run finishes
// before any later entry's message or question and at the end, so that everything is told in
// list order.
class CBatchRun {
public:
    CBatchRun(CBatchHost& host, bool askOverwrite, bool deleteSources, bool strong)
        : m_host(host),
          m_bAskOverwrite(askOverwrite),
          m_bDeleteSources(deleteSources),
          m_bKeepAttributes(host.KeepSourceAttributes()),
          m_bOwner(m_bKeepAttributes && ::geteuid() == 0),
          m_euid(::geteuid()),
          m_egid(::getegid()),
          m_bStrong(strong),
          m_bReadAsClassic(host.ReadAsClassic()),
          m_group(host, askOverwrite, GroupEntryLimit()) {}

    // Processes entries 0 to count - 1 in order; returns their indices in ascending order.
    std::vector<std::size_t> ProcessAll(const std::string& password, std::size_t count);

private:
    void TakeSizeWhenDue(std::size_t next);
    EEntryResult ProcessEntry(std::size_t index);
    bool Look(SRunEntry& entry, const CInputStream& input);
    EEntryResult Write(SRunEntry& entry, CInputStream& input);
    EEntryResult Transform(const SRunEntry& entry, CInputStream& input, COutputStream& stream);
    EEntryResult Commit(SRunEntry entry);
    void Tell(const std::string& text, const std::string& reason);
    bool Ask(const std::string& output);
    void Report();

    CBatchHost& m_host;
    const bool m_bAskOverwrite;
    const bool m_bDeleteSources;
    const bool m_bKeepAttributes;  // the source's times (and owner) on each output
    const bool m_bOwner;           // the owner too: the run has root's rights
    const uid_t m_euid;            // who owns a new file
    const gid_t m_egid;
    const bool m_bStrong;         // files the run encrypts get the strong format
    const bool m_bReadAsClassic;  // every .zlt file is read as classic
    CStreamCipher m_engine;
    CStrongKeys m_keys;
    CStrongCipher m_strong{m_keys};
    COutputStream m_output;  // one for the run, opened for each entry in turn
    CFolders m_folders;
    CLeftoverSweep m_sweep;
    std::shared_ptr<const CFolderHandle> m_sweptFolder;
    CPendingGroup m_group;
    std::vector<std::size_t> m_processed;
    SBatchProgress m_progress;
    std::chrono::steady_clock::time_point m_start;
    bool m_bSized = false;  // the run's size is taken
};

// A short run is over before anyone is shown its progress: the run's size is taken once it
// has gone on for a moment, not for every run. Then it is the bytes of the entries before
// entry next and the sizes of entry next and the later ones as they are now; a missing one
// counts 0.
void CBatchRun::TakeSizeWhenDue(std::size_t next) {
    if (m_bSized || std::chrono::steady_clock::now() - m_start < kSizeAfter) {
        return;
    }
    m_bSized = true;
    std::uint64_t size = m_progress.runDone - m_progress.fileDone + m_progress.fileSize;
    if (next == m_progress.entry) {
        size = m_progress.runDone;  // at an entry's start: only the entries before it
    }
    for (std::size_t index = next; index < m_progress.entryCount; ++index) {
        const std::string path = m_host.PathAt(index);
        struct stat info {};
        const SPlace place = path.empty() ? SPlace{} : m_folders.PlaceOf(path);
        if (!path.empty() && ::fstatat(place.Dir(), place.Name(), &info, 0) == 0 &&
            S_ISREG(info.st_mode)) {
            size += static_cast<std::uint64_t>(info.st_size);
        }
    }
    m_progress.runSize = size;
}

std::vector<std::size_t> CBatchRun::ProcessAll(const std::string& password, std::size_t count) {
    if (!m_engine.SetPassword(password)) {
        Tell(InvalidPasswordText(), std::string());
        return m_processed;
    }
    // Such a key would write every file it encrypts unchanged: refused before any file.
    if (!m_bStrong && ReadsTheSameBackwards(password)) {
        for (std::size_t index = 0; index < count; ++index) {
            if (IsEncryption(m_host.PathAt(index))) {
                Tell(PalindromeText(), std::string());
                return m_processed;
            }
        }
    }
    // Without memory for its copy every strong file of the run fails and says so.
    static_cast<void>(m_keys.SetPassword(password.data(), password.size()));
    m_progress.entryCount = count;
    const auto hook = [this](std::size_t bytes) {
        m_progress.fileDone += bytes;
        m_progress.runDone += bytes;
        TakeSizeWhenDue(m_progress.entry + 1);
        Report();
        return !m_host.StopRequested();
    };
    m_engine.SetBlockHook(hook);
    m_strong.SetBlockHook(hook);
    // A stop ends a run also while a key is derived (a hostile file may ask for seconds).
    m_keys.SetStopCheck([this] { return m_host.StopRequested(); });

    m_processed.reserve(count);
    m_start = std::chrono::steady_clock::now();
    std::uint64_t runBefore = 0;  // the run's bytes of the entries before this one
    for (std::size_t index = 0; index < count; ++index) {
        if (m_host.StopRequested()) {
            break;
        }
        m_progress.entry = index;
        m_progress.fileDone = 0;
        m_progress.fileSize = 0;
        m_progress.runDone = runBefore;
        TakeSizeWhenDue(index);
        const EEntryResult result = ProcessEntry(index);
        if (result == EEntryResult::kStopped) {
            break;
        }
        if (result == EEntryResult::kProcessed) {
            m_processed.push_back(index);
            m_host.EntryProcessed(index);
        }
        runBefore += m_progress.fileSize;
    }
    m_group.Finish(m_processed);
    std::sort(m_processed.begin(), m_processed.end());
    return m_processed;
}

// One entry, step by step: look at the output name, write the output unnamed, commit it. Each
// step tells its own failure while the entry's files are still open; whatever the entry holds
// is released when it ends.
EEntryResult CBatchRun::ProcessEntry(std::size_t index) {
    SRunEntry entry;
    entry.index = index;
    entry.input = m_host.PathAt(index);
    if (entry.input.empty()) {
        return EEntryResult::kFailed;
    }
    entry.output = OutputNameFor(entry.input);
    entry.inputPlace = m_folders.PlaceOf(entry.input);
    entry.outputPlace = m_folders.PlaceOf(entry.output);
    // An earlier entry that waits for its group may be what this one reads or writes.
    if (m_group.Touches(entry.inputPlace, entry.outputPlace)) {
        m_group.Finish(m_processed);
    }

    CInputStream input;
    bool bOpen = input.OpenAt(entry.inputPlace.Dir(), entry.inputPlace.Name());
    // Reached through a link, a name the group has still to take or a file it has still to
    // give up: the group goes first, then the name is opened again.
    if (!m_group.IsEmpty() && (!bOpen || m_group.Holds(input.Id()))) {
        input.Close();
        m_group.Finish(m_processed);
        bOpen = input.OpenAt(entry.inputPlace.Dir(), entry.inputPlace.Name());
    }
    m_progress.fileSize = bOpen ? input.SizeAtOpen() : 0;
    Report();
    if (!bOpen) {
        const int error = input.LastError();
        Tell(InputNotOpenText(entry.input),
             error != 0 ? ReasonText(error) : NotRegularFileReason());
        return EEntryResult::kFailed;
    }
    if (!Look(entry, input)) {
        return EEntryResult::kFailed;
    }
    const EEntryResult written = Write(entry, input);
    if (written != EEntryResult::kPending) {
        return written;
    }
    return Commit(std::move(entry));
}

// Step 1: what is at the output name, the question if one is due, and the output's
// permission bits: the source's, and no bit that a file it replaces did not have.
bool CBatchRun::Look(SRunEntry& entry, const CInputStream& input) {
    SVerdict verdict =
        JudgeOutput(entry.output, entry.outputPlace, input.Id(), std::nullopt, m_bAskOverwrite);
    // A link at the output name may lead to a name or file of the waiting group.
    if (verdict.bLink && !m_group.IsEmpty()) {
        m_group.Finish(m_processed);
        verdict =
            JudgeOutput(entry.output, entry.outputPlace, input.Id(), std::nullopt, m_bAskOverwrite);
    }
    if (verdict.verdict == EVerdict::kAsk) {
        if (!Ask(entry.output)) {
            return false;
        }
        verdict = AfterYes(entry.output, entry.outputPlace, verdict);
    }
    if (verdict.verdict == EVerdict::kRefuse) {
        Tell(verdict.refusal.text, verdict.refusal.reason);
        return false;
    }
    if (verdict.verdict == EVerdict::kReplace) {
        entry.consented = verdict.identity;
    }
    entry.mode = input.Mode() & verdict.mode & 0777;
    return true;
}

// Step 2: the output, unnamed in its folder with its final permission bits, and the
// transform; the source as its reading ended is kept for its deletion. kPending when the
// output is complete and waits for its name.
EEntryResult CBatchRun::Write(SRunEntry& entry, CInputStream& input) {
    COutputStream& stream = m_output;
    // A run that left hidden temporaries in this folder (killed) has them removed first.
    if (entry.outputPlace.folder && entry.outputPlace.folder != m_sweptFolder) {
        m_sweep.SweepOnce(entry.outputPlace.Dir());
        m_sweptFolder = entry.outputPlace.folder;
    }
    if (!stream.OpenUnnamedAt(entry.outputPlace.Dir(), entry.output, entry.mode)) {
        Tell(OutputNotOpenText(entry.output), ReasonText(stream.LastError()));
        return EEntryResult::kFailed;
    }
    const CDiscardOnExit discard(stream);  // an output the entry does not take goes with it
    if (!m_engine.SetStreams(&input, &stream)) {
        Tell(StreamsText(), std::string());
        return EEntryResult::kFailed;
    }
    const EEntryResult transformed = Transform(entry, input, stream);
    if (transformed != EEntryResult::kProcessed) {
        return transformed;
    }
    // The output stands for the source only if the source stayed as it was read; a source
    // that is to go must also still be the file at its path.
    bool bUnchanged = input.UnchangedSinceOpen();
    entry.source = SourceOf(input.StatAtEnd(), false);
    if (bUnchanged && m_bDeleteSources) {
        const std::optional<SSourceAsRead> now = SourceAt(entry.inputPlace);
        entry.source.bLink = now && now->bLink;
        bUnchanged = now && now->SameFileAs(entry.source);
        // Held from now on: what is deleted later is checked against the file that was read.
        struct stat held {};
        entry.held.Reset(RetryOnInterrupt([&] {
            return ::openat(entry.inputPlace.Dir(), entry.inputPlace.Name(),
                            O_PATH | O_NOFOLLOW | O_CLOEXEC);
        }));
        if (bUnchanged && !entry.source.bLink &&
            (!entry.held.IsOpen() || ::fstat(entry.held.Get(), &held) != 0 ||
             FileIdOf(held) != entry.source.identity)) {
            bUnchanged = false;
        }
    }
    if (!bUnchanged) {
        Tell(NotProcessedText(entry.input), SourceChangedReason());
        return EEntryResult::kFailed;
    }
    entry.file = stream.TakeFile();
    if (!entry.file.IsOpen()) {
        Tell(NotProcessedText(entry.input), ReasonText(entry.file.LastError()));
        return EEntryResult::kFailed;
    }
    if (entry.outputPlace.folder) {
        entry.file.SetKind(entry.outputPlace.folder->Kind());  // made in that folder
    }
    if (m_bKeepAttributes) {
        // After the last write, and before the name: the output never shows as the run's. A
        // new file is the run's own, with the group of a folder that has the set-group-id bit:
        // the owner is changed only where the source's differs from that.
        const struct stat& source = input.StatAtOpen();
        const bool bFolderGroup =
            !entry.outputPlace.folder || entry.outputPlace.folder->SetsGroup();
        const bool bOwner =
            m_bOwner && (source.st_uid != m_euid || source.st_gid != m_egid || bFolderGroup);
        KeepTimesAndOwner(entry.file.Fd(), source, bOwner);
    }
    return EEntryResult::kPending;
}

// The engine the entry needs, from the open input into stream: kProcessed when it completed;
// kFailed (told) or kStopped when the output is not to be kept. The name says which way; a file
// to decrypt says by its first bytes which format.
EEntryResult CBatchRun::Transform(const SRunEntry& entry, CInputStream& input,
                                  COutputStream& stream) {
    const bool bDecrypt = !IsEncryption(entry.input);
    bool bStrong = m_bStrong && !bDecrypt;
    if (bDecrypt && !m_bReadAsClassic) {
        unsigned char head[kZltProbeSize];
        const std::size_t got = input.Peek(head, sizeof head);
        if (input.State() != kStreamGood) {
            const int error = input.LastError();
            Tell(NotProcessedText(entry.input), ReasonText(error != 0 ? error : ENOMEM));
            return EEntryResult::kFailed;
        }
        const EZltKind kind = ClassifyZlt(head, got);
        if (kind == EZltKind::kDamagedStrong) {
            Tell(DamagedText(entry.input), std::string());
            return EEntryResult::kFailed;
        }
        bStrong = kind == EZltKind::kStrong;
    }
    if (!bStrong) {
        if (m_engine.Transform()) {
            return EEntryResult::kProcessed;
        }
        if (m_engine.WasStopped()) {
            return EEntryResult::kStopped;
        }
        const bool bReadFailed = (input.State() & kStreamBad) != 0;
        Tell(NotProcessedText(entry.input),
             ReasonText(bReadFailed ? input.LastError() : stream.LastError()));
        return EEntryResult::kFailed;
    }
    if (!m_strong.SetStreams(&input, &stream)) {
        Tell(StreamsText(), std::string());
        return EEntryResult::kFailed;
    }
    if (bDecrypt ? m_strong.Decrypt() : m_strong.Encrypt()) {
        return EEntryResult::kProcessed;
    }
    // Nothing of a refused strong file is kept: its output is discarded, its source stays.
    switch (m_strong.Result()) {
        case EStrongResult::kStopped:
            return EEntryResult::kStopped;
        case EStrongResult::kWrongPassword:
        case EStrongResult::kDamaged:
        case EStrongResult::kNotStrong:
            Tell(StrongRefusalText(m_strong.Result(), entry.input), std::string());
            break;
        case EStrongResult::kReadFailed:
            Tell(NotProcessedText(entry.input), ReasonText(input.LastError()));
            break;
        case EStrongResult::kWriteFailed:
            Tell(NotProcessedText(entry.input), ReasonText(stream.LastError()));
            break;
        case EStrongResult::kNoMemory:
        case EStrongResult::kNotRun:
        case EStrongResult::kDone:
            Tell(NotProcessedText(entry.input), ReasonText(ENOMEM));
            break;
    }
    return EEntryResult::kFailed;
}

// Step 3: with delete sources off the output takes its name at once; with it on it joins the
// pending group, which is finished once it is full.
EEntryResult CBatchRun::Commit(SRunEntry entry) {
    if (m_bDeleteSources) {
        m_group.Add(std::move(entry));
        if (m_group.IsFull()) {
            m_group.Finish(m_processed);
        }
        return EEntryResult::kPending;
    }
    const ELinkOutcome linked = LinkOutput(entry, m_bAskOverwrite, &m_host);
    if (linked == ELinkOutcome::kLinked && !entry.file.Close()) {
        entry.told.push_back({NotProcessedText(entry.input), ReasonText(entry.file.LastError())});
    }
    for (const SRunMessage& message : entry.told) {
        Tell(message.text, message.reason);
    }
    return linked == ELinkOutcome::kLinked && entry.told.empty() ? EEntryResult::kProcessed
                                                                 : EEntryResult::kFailed;
}

// A message or question of an entry comes after everything of the entries before it.
void CBatchRun::Tell(const std::string& text, const std::string& reason) {
    m_group.Finish(m_processed);
    m_host.ShowError(text, reason);
}

bool CBatchRun::Ask(const std::string& output) {
    m_group.Finish(m_processed);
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
    const bool askOverwrite = host.AskOverwrite();
    const bool deleteSources = host.DeleteSources();
    const bool strong = host.StrongEncryption();

    // The run's engine, streams and password copy are gone before the list changes.
    RaiseDescriptorLimit();
    const std::vector<std::size_t> processed =
        CBatchRun(host, askOverwrite, deleteSources, strong).ProcessAll(password, count);

    host.RemoveEntries(processed);
}

}  // namespace

bool RefusesClassicKey(const std::string& password, bool bStrong,
                       const std::vector<std::string>& paths) {
    return !bStrong && ReadsTheSameBackwards(password) &&
           std::any_of(paths.begin(), paths.end(), IsEncryption);
}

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

__attribute__((noinline)) void WipeRunSecrets() {
    WipeStackBelow();
}

#include "batch/BatchRun.h"

#include <fcntl.h>
#include <sched.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <system_error>
#include <thread>
#include <unordered_set>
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

// Files in flight: at most this many entries are written ahead of the one being committed,
// each no larger than kInFlightFileSize (a larger file is written when its turn comes, on its
// own, at its own speed), and at most kMaxWorkers threads write them.
constexpr std::size_t kFilesInFlight = 64;
constexpr std::uint64_t kInFlightFileSize = std::uint64_t{1} << 20;
constexpr unsigned kMaxWorkers = 8;
constexpr unsigned kDefaultWorkerCap = 4;

// How the run's descriptors are shared: some it keeps for itself; of the rest, the files in
// flight (two each: the output and, with delete sources on, the source held; and two for each
// worker) take at most a quarter, and each entry of the pending group takes three (its output's,
// its source's and maybe a folder's).
struct SDescriptorShare {
    std::size_t flights = 0;  // 0: no files in flight, each entry written in its turn
    std::size_t groupEntries = 1;
};

SDescriptorShare ShareDescriptors(unsigned workers) {
    constexpr rlim_t kKept = 64;
    struct rlimit limit {};
    if (::getrlimit(RLIMIT_NOFILE, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY) {
        return {workers > 1 ? kFilesInFlight : 0, 4096};
    }
    const std::size_t rest =
        limit.rlim_cur > kKept ? static_cast<std::size_t>(limit.rlim_cur - kKept) : 0;
    SDescriptorShare share;
    const std::size_t forWorkers = 2 * std::size_t{workers};
    if (workers > 1 && rest / 4 >= forWorkers + 4) {
        share.flights = std::min(kFilesInFlight, (rest / 4 - forWorkers) / 2);
    }
    const std::size_t forFlights = share.flights == 0 ? 0 : 2 * share.flights + forWorkers;
    share.groupEntries = std::max<std::size_t>(1, (rest - forFlights) / 3);
    return share;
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

// Why a step of an entry ended it early. kDeclined: a worker left the entry to the committer
// (a strong file: its engine is the run's own).
enum class EEntryResult { kProcessed, kFailed, kPending, kStopped, kDeclined };

// What writing an output needs of the run's options, the same on every thread.
struct SWriteOptions {
    bool bDeleteSources = false;
    bool bKeepAttributes = false;  // the source's times (and owner) on each output
    bool bOwner = false;           // the owner too: the run has root's rights
    uid_t euid = 0;                // who owns a new file
    gid_t egid = 0;
    bool bStrong = false;         // files the run encrypts get the strong format
    bool bReadAsClassic = false;  // every .zlt file is read as classic
};

// The engines and the output stream one thread writes with; strong null: a strong file is
// declined.
struct SWriteEngines {
    CStreamCipher& classic;
    CStrongCipher* strong;
    COutputStream& stream;
};

// How a step tells its failure: at once, while the entry's files are still open.
using TTell = std::function<void(const std::string& text, const std::string& reason)>;

EEntryResult Transform(const SWriteOptions& options, const SRunEntry& entry, CInputStream& input,
                       SWriteEngines& engines, const TTell& tell);

// Step 2: the output, unnamed in its folder with the entry's permission bits, and the
// transform; the source as its reading ended is kept for its deletion. kPending when the
// output is complete and waits for its name; a failure is told through tell.
EEntryResult WriteOutput(const SWriteOptions& options, SRunEntry& entry, CInputStream& input,
                         SWriteEngines& engines, const TTell& tell) {
    COutputStream& stream = engines.stream;
    if (!stream.OpenUnnamedAt(entry.outputPlace.Dir(), entry.output, entry.mode)) {
        tell(OutputNotOpenText(entry.output), ReasonText(stream.LastError()));
        return EEntryResult::kFailed;
    }
    const CDiscardOnExit discard(stream);  // an output the entry does not take goes with it
    if (!engines.classic.SetStreams(&input, &stream)) {
        tell(StreamsText(), std::string());
        return EEntryResult::kFailed;
    }
    const EEntryResult transformed = Transform(options, entry, input, engines, tell);
    if (transformed != EEntryResult::kProcessed) {
        return transformed;
    }
    // The output stands for the source only if the source stayed as it was read; a source
    // that is to go must also still be the file at its path.
    bool bUnchanged = input.UnchangedSinceOpen();
    entry.source = SourceOf(input.StatAtEnd(), false);
    if (bUnchanged && options.bDeleteSources) {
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
        tell(NotProcessedText(entry.input), SourceChangedReason());
        return EEntryResult::kFailed;
    }
    entry.file = stream.TakeFile();
    if (!entry.file.IsOpen()) {
        tell(NotProcessedText(entry.input), ReasonText(entry.file.LastError()));
        return EEntryResult::kFailed;
    }
    if (entry.outputPlace.folder) {
        entry.file.SetKind(entry.outputPlace.folder->Kind());  // made in that folder
    }
    if (options.bKeepAttributes) {
        // After the last write, and before the name: the output never shows as the run's. A
        // new file is the run's own, with the group of a folder that has the set-group-id bit:
        // the owner is changed only where the source's differs from that.
        const struct stat& source = input.StatAtOpen();
        const bool bFolderGroup =
            !entry.outputPlace.folder || entry.outputPlace.folder->SetsGroup();
        const bool bOwner = options.bOwner && (source.st_uid != options.euid ||
                                               source.st_gid != options.egid || bFolderGroup);
        KeepTimesAndOwner(entry.file.Fd(), source, bOwner);
    }
    return EEntryResult::kPending;
}

// The engine the entry needs, from the open input into the stream: kProcessed when it
// completed; kFailed (told) or kStopped when the output is not to be kept. The name says which
// way; a file to decrypt says by its first bytes which format.
EEntryResult Transform(const SWriteOptions& options, const SRunEntry& entry, CInputStream& input,
                       SWriteEngines& engines, const TTell& tell) {
    COutputStream& stream = engines.stream;
    const bool bDecrypt = !IsEncryption(entry.input);
    bool bStrong = options.bStrong && !bDecrypt;
    if (bDecrypt && !options.bReadAsClassic) {
        unsigned char head[kZltProbeSize];
        const std::size_t got = input.Peek(head, sizeof head);
        if (input.State() != kStreamGood) {
            const int error = input.LastError();
            tell(NotProcessedText(entry.input), ReasonText(error != 0 ? error : ENOMEM));
            return EEntryResult::kFailed;
        }
        const EZltKind kind = ClassifyZlt(head, got);
        if (kind == EZltKind::kDamagedStrong) {
            tell(DamagedText(entry.input), std::string());
            return EEntryResult::kFailed;
        }
        bStrong = kind == EZltKind::kStrong;
    }
    if (!bStrong) {
        if (engines.classic.Transform()) {
            return EEntryResult::kProcessed;
        }
        if (engines.classic.WasStopped()) {
            return EEntryResult::kStopped;
        }
        const bool bReadFailed = (input.State() & kStreamBad) != 0;
        tell(NotProcessedText(entry.input),
             ReasonText(bReadFailed ? input.LastError() : stream.LastError()));
        return EEntryResult::kFailed;
    }
    CStrongCipher* const strong = engines.strong;
    if (strong == nullptr) {
        return EEntryResult::kDeclined;
    }
    if (!strong->SetStreams(&input, &stream)) {
        tell(StreamsText(), std::string());
        return EEntryResult::kFailed;
    }
    if (bDecrypt ? strong->Decrypt() : strong->Encrypt()) {
        return EEntryResult::kProcessed;
    }
    // Nothing of a refused strong file is kept: its output is discarded, its source stays.
    switch (strong->Result()) {
        case EStrongResult::kStopped:
            return EEntryResult::kStopped;
        case EStrongResult::kWrongPassword:
        case EStrongResult::kDamaged:
        case EStrongResult::kNotStrong:
            tell(StrongRefusalText(strong->Result(), entry.input), std::string());
            break;
        case EStrongResult::kReadFailed:
            tell(NotProcessedText(entry.input), ReasonText(input.LastError()));
            break;
        case EStrongResult::kWriteFailed:
            tell(NotProcessedText(entry.input), ReasonText(stream.LastError()));
            break;
        case EStrongResult::kNoMemory:
        case EStrongResult::kNotRun:
        case EStrongResult::kDone:
            tell(NotProcessedText(entry.input), ReasonText(ENOMEM));
            break;
    }
    return EEntryResult::kFailed;
}

// An entry written ahead of its turn. The worker opens the input and writes the unnamed output;
// the committer looks at the output name, asks, tells and names in list order. An entry the
// worker could not write whole is written again in its turn, as without workers, so that its
// failure is told while its files are open and after its question.
struct SFlight {
    enum class EState { kQueued, kTaken, kWritten };
    SRunEntry entry;
    EState state = EState::kQueued;
    bool bOwnTurn = false;  // written by the committer when its turn comes, as without workers
    // Nothing was at the output name when the output was complete: the look at the committer's
    // turn would have found it free; anything that comes there since is judged (and asked
    // about) when the name is taken, as it would have been.
    bool bFreeName = false;
    EEntryResult result = EEntryResult::kDeclined;  // kPending: the output is complete
    SFileId inputId;
    mode_t inputMode = 0;
    std::uint64_t size = 0;
    std::optional<SNameKey> inputKey;
    std::optional<SNameKey> outputKey;
};

// The threads that write the entries in flight. Each has its own engine and stream; they touch
// no name but the unnamed outputs they make, and never call the host: what they find waits in
// the entry for the committer. Stop ends their transforms at the next block.
class CWriters {
public:
    CWriters(const SWriteOptions& options, const std::string& password, unsigned count)
        : m_options(options) {
        for (unsigned i = 0; i < count; ++i) {
            auto writer = std::make_unique<SWriter>();
            if (!writer->engine.SetPassword(password)) {
                break;
            }
            writer->engine.SetBlockHook([this](std::size_t) { return !m_bStop.load(); });
            SWriter* const self = writer.get();
            try {
                writer->thread = std::thread([this, self] { Work(*self); });
            } catch (const std::system_error&) {
                break;  // fewer threads, or none: the committer writes what is left
            }
            m_writers.push_back(std::move(writer));
        }
    }
    ~CWriters() { Stop(); }
    CWriters(const CWriters&) = delete;
    CWriters& operator=(const CWriters&) = delete;

    bool IsEmpty() const { return m_writers.empty(); }
    std::size_t Size() const { return m_flights.size(); }
    bool Contains(std::size_t index) const {
        return !m_flights.empty() && index <= m_flights.back().entry.index;
    }
    // Queues entries (one marked bOwnTurn waits for the committer), then wakes the workers once
    // for all of them: a wake-up costs more than a small file.
    void Add(std::vector<SFlight>& flights) {
        {
            const std::lock_guard<std::mutex> lock(m_mutex);
            for (SFlight& flight : flights) {
                m_flights.push_back(std::move(flight));
            }
        }
        flights.clear();
        m_wake.notify_all();
    }
    // The first entry in flight, once written (or, when it waits for its turn, at once):
    // the workers take the queue's entries in order, so it is the next one written.
    SFlight TakeFirst() {
        std::unique_lock<std::mutex> lock(m_mutex);
        SFlight& first = m_flights.front();
        m_done.wait(lock,
                    [&] { return first.bOwnTurn || first.state == SFlight::EState::kWritten; });
        SFlight flight = std::move(first);
        m_flights.pop_front();
        return flight;
    }
    // Ends every transform at its next block and waits for the threads; the outputs not
    // committed go with their entries.
    void Stop() {
        {
            const std::lock_guard<std::mutex> lock(m_mutex);
            m_bStop.store(true);
        }
        m_wake.notify_all();
        for (const auto& writer : m_writers) {
            if (writer->thread.joinable()) {
                writer->thread.join();
            }
        }
        m_flights.clear();
    }

private:
    struct SWriter {
        CStreamCipher engine;
        COutputStream stream;
        std::thread thread;
    };

    void Work(SWriter& writer) {
        std::unique_lock<std::mutex> lock(m_mutex);
        for (;;) {
            SFlight* flight = nullptr;
            m_wake.wait(lock, [&] {
                flight = NextQueued();
                return m_bStop.load() || flight != nullptr;
            });
            if (m_bStop.load()) {
                return;
            }
            flight->state = SFlight::EState::kTaken;
            lock.unlock();
            Write(writer, *flight);
            lock.lock();
            flight->state = SFlight::EState::kWritten;
            m_done.notify_all();
        }
    }

    SFlight* NextQueued() {
        for (SFlight& flight : m_flights) {
            if (flight.state == SFlight::EState::kQueued && !flight.bOwnTurn) {
                return &flight;
            }
        }
        return nullptr;
    }

    // The input is opened as it is named (a link is left to the committer, which follows it
    // in its turn); a large one is left to it too.
    void Write(SWriter& writer, SFlight& flight) {
        SRunEntry& entry = flight.entry;
        CInputStream input;
        if (!input.OpenAt(entry.inputPlace.Dir(), entry.inputPlace.Name(), false) ||
            input.SizeAtOpen() > kInFlightFileSize) {
            flight.result = EEntryResult::kDeclined;
            return;
        }
        flight.inputId = input.Id();
        flight.inputMode = input.Mode();
        flight.size = input.SizeAtOpen();
        entry.mode = input.Mode() & 0777;
        SWriteEngines engines{writer.engine, nullptr, writer.stream};
        const TTell quiet = [](const std::string&, const std::string&) {};
        flight.result = WriteOutput(m_options, entry, input, engines, quiet);
        if (flight.result != EEntryResult::kPending) {
            flight.result = EEntryResult::kDeclined;
            return;
        }
        struct stat named {};
        flight.bFreeName = ::fstatat(entry.outputPlace.Dir(), entry.outputPlace.Name(), &named,
                                     AT_SYMLINK_NOFOLLOW) != 0 &&
                           errno == ENOENT;
    }

    const SWriteOptions m_options;
    std::vector<std::unique_ptr<SWriter>> m_writers;
    std::mutex m_mutex;
    std::condition_variable m_wake;  // an entry was queued, or stop
    std::condition_variable m_done;  // a worker finished an entry
    std::deque<SFlight> m_flights;   // in list order; references stay valid as it grows
    std::atomic<bool> m_bStop{false};
};

// One press of Run after its checks: the options as they were when it started, its engine and
// the entries it processed. Every failure is told to the user and concerns its own entry only.
// With delete sources on, complete outputs wait in the pending group, which the run finishes
// before any later entry's message or question and at the end, so that everything is told in
// list order. With workers, the next small entries are written ahead, unnamed, while this
// thread (the committer) takes each entry in list order as it would have written it itself.
class CBatchRun {
public:
    CBatchRun(CBatchHost& host, bool askOverwrite, bool deleteSources, bool strong,
              unsigned workers)
        : m_host(host),
          m_bAskOverwrite(askOverwrite),
          m_bDeleteSources(deleteSources),
          m_options{deleteSources,
                    host.KeepSourceAttributes(),
                    host.KeepSourceAttributes() && ::geteuid() == 0,
                    ::geteuid(),
                    ::getegid(),
                    strong,
                    host.ReadAsClassic()},
          m_nWorkers(std::min(workers, kMaxWorkers)),
          m_share(ShareDescriptors(m_nWorkers)),
          m_group(host, askOverwrite, m_share.groupEntries) {}

    // Processes entries 0 to count - 1 in order; returns their indices in ascending order.
    std::vector<std::size_t> ProcessAll(const std::string& password, std::size_t count);

private:
    void TakeSizeWhenDue(std::size_t next);
    SRunEntry Named(std::size_t index);
    EEntryResult ProcessEntry(SRunEntry entry);
    void QueueUpTo(std::size_t end);
    EEntryResult CommitFlight(SFlight flight);
    bool Look(SRunEntry& entry, const SFileId& input, mode_t inputMode);
    EEntryResult Write(SRunEntry& entry, CInputStream& input);
    EEntryResult Commit(SRunEntry entry);
    void SweepFor(const SPlace& output);
    void Tell(const std::string& text, const std::string& reason);
    bool Ask(const std::string& output);
    void Report();

    CBatchHost& m_host;
    const bool m_bAskOverwrite;
    const bool m_bDeleteSources;
    const SWriteOptions m_options;
    const unsigned m_nWorkers;
    const SDescriptorShare m_share;
    CStreamCipher m_engine;
    CStrongKeys m_keys;
    CStrongCipher m_strong{m_keys};
    COutputStream m_output;  // one for the run, opened for each entry in turn
    CFolders m_folders;
    CLeftoverSweep m_sweep;
    std::shared_ptr<const CFolderHandle> m_sweptFolder;
    CPendingGroup m_group;
    std::unique_ptr<CWriters> m_writers;
    std::size_t m_nextQueued = 0;  // the first entry not yet queued for the writers
    // The names of the entries in flight: a later entry that meets one waits for its turn.
    std::unordered_multiset<SNameKey, SNameKeyHash> m_flightNames;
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
    if (!m_options.bStrong && ReadsTheSameBackwards(password)) {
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
    if (m_share.flights > 1 && count > 1) {
        m_writers = std::make_unique<CWriters>(m_options, password, m_nWorkers);
        if (m_writers->IsEmpty()) {
            m_writers.reset();
        }
    }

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
        EEntryResult result = EEntryResult::kFailed;
        if (m_writers) {
            // Refilled by halves: the workers are woken once for many entries.
            if (m_writers->Size() <= m_share.flights / 2) {
                QueueUpTo(std::min(count, index + m_share.flights));
            }
            result = CommitFlight(m_writers->TakeFirst());
        } else {
            result = ProcessEntry(Named(index));
        }
        if (result == EEntryResult::kStopped) {
            break;
        }
        if (result == EEntryResult::kProcessed) {
            m_processed.push_back(index);
            m_host.EntryProcessed(index);
        }
        runBefore += m_progress.fileSize;
    }
    // Whatever is still in flight was never committed: it leaves nothing.
    m_writers.reset();
    m_group.Finish(m_processed);
    std::sort(m_processed.begin(), m_processed.end());
    return m_processed;
}

// The entry's names, and where the run looks them up.
SRunEntry CBatchRun::Named(std::size_t index) {
    SRunEntry entry;
    entry.index = index;
    entry.input = m_host.PathAt(index);
    if (!entry.input.empty()) {
        entry.output = OutputNameFor(entry.input);
        entry.inputPlace = m_folders.PlaceOf(entry.input);
        entry.outputPlace = m_folders.PlaceOf(entry.output);
    }
    return entry;
}

// One entry, step by step: look at the output name, write the output unnamed, commit it. Each
// step tells its own failure while the entry's files are still open; whatever the entry holds
// is released when it ends.
EEntryResult CBatchRun::ProcessEntry(SRunEntry entry) {
    if (entry.input.empty()) {
        return EEntryResult::kFailed;
    }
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
    if (!Look(entry, input.Id(), input.Mode())) {
        return EEntryResult::kFailed;
    }
    const EEntryResult written = Write(entry, input);
    if (written != EEntryResult::kPending) {
        return written;
    }
    return Commit(std::move(entry));
}

// Queues the entries before end for the writers. An entry whose names meet those of an entry
// in flight or of the waiting group, or one with a name the run could not place, waits for
// its turn: an earlier entry may still make, replace or delete what it reads. So does a file
// to encrypt in the strong format, whose engine is the run's own.
void CBatchRun::QueueUpTo(std::size_t end) {
    std::vector<SFlight> flights;
    for (; m_nextQueued < end; ++m_nextQueued) {
        SFlight flight;
        flight.entry = Named(m_nextQueued);
        const SRunEntry& entry = flight.entry;
        flight.inputKey = entry.inputPlace.Key();
        flight.outputKey = entry.outputPlace.Key();
        flight.bOwnTurn =
            entry.input.empty() || !flight.inputKey || !flight.outputKey ||
            // FUSE and network filesystems may number a file anew on each
            // look and serve one call at a time: written in turn there.
            !entry.outputPlace.folder || entry.outputPlace.folder->Kind().bLateWriteErrors ||
            (m_options.bStrong && IsEncryption(entry.input)) ||
            m_flightNames.contains(*flight.inputKey) || m_flightNames.contains(*flight.outputKey) ||
            m_group.Touches(entry.inputPlace, entry.outputPlace);
        for (const std::optional<SNameKey>& key : {flight.inputKey, flight.outputKey}) {
            if (key) {
                m_flightNames.insert(*key);
            }
        }
        if (!flight.bOwnTurn) {
            SweepFor(entry.outputPlace);
        }
        flights.push_back(std::move(flight));
    }
    m_writers->Add(flights);
}

// The entry in flight in its turn: what the committer would have done had it written the entry
// itself, in the same order: the progress at its start, the look at the output name and the
// question (a name the worker found free needs none), the progress and the stop block by block,
// then the name.
EEntryResult CBatchRun::CommitFlight(SFlight flight) {
    for (const std::optional<SNameKey>& key : {flight.inputKey, flight.outputKey}) {
        if (key) {
            m_flightNames.erase(m_flightNames.find(*key));
        }
    }
    if (flight.bOwnTurn || flight.result != EEntryResult::kPending) {
        return ProcessEntry(std::move(flight.entry));
    }
    SRunEntry& entry = flight.entry;
    // Reached by another name of a file the group has still to give up: the group goes first.
    if (!m_group.IsEmpty() && m_group.Holds(flight.inputId)) {
        m_group.Finish(m_processed);
    }
    m_progress.fileSize = flight.size;
    Report();
    if (!flight.bFreeName && !Look(entry, flight.inputId, flight.inputMode)) {
        return EEntryResult::kFailed;
    }
    for (std::uint64_t rest = flight.size; rest > 0;) {
        const std::uint64_t block = std::min<std::uint64_t>(rest, kStreamBufferSize);
        rest -= block;
        m_progress.fileDone += block;
        m_progress.runDone += block;
        TakeSizeWhenDue(m_progress.entry + 1);
        Report();
        if (m_host.StopRequested()) {
            return EEntryResult::kStopped;
        }
    }
    // It replaces a file that lacks some of the source's bits: the output loses them too.
    if (entry.mode != (flight.inputMode & 0777) && !entry.file.NarrowMode(entry.mode)) {
        Tell(NotProcessedText(entry.input), ReasonText(entry.file.LastError()));
        return EEntryResult::kFailed;
    }
    return Commit(std::move(flight.entry));
}

// Step 1: what is at the output name, the question if one is due, and the output's
// permission bits: the source's, and no bit that a file it replaces did not have.
bool CBatchRun::Look(SRunEntry& entry, const SFileId& input, mode_t inputMode) {
    SVerdict verdict =
        JudgeOutput(entry.output, entry.outputPlace, input, std::nullopt, m_bAskOverwrite);
    // A link at the output name may lead to a name or file of the waiting group.
    if (verdict.bLink && !m_group.IsEmpty()) {
        m_group.Finish(m_processed);
        verdict =
            JudgeOutput(entry.output, entry.outputPlace, input, std::nullopt, m_bAskOverwrite);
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
    entry.mode = inputMode & verdict.mode & 0777;
    return true;
}

// A run that left hidden temporaries in an output's folder (killed) has them removed before
// the first output is made there.
void CBatchRun::SweepFor(const SPlace& output) {
    if (output.folder && output.folder != m_sweptFolder) {
        m_sweep.SweepOnce(output.Dir());
        m_sweptFolder = output.folder;
    }
}

// Step 2 on this thread, with the run's engines; its failure told at once.
EEntryResult CBatchRun::Write(SRunEntry& entry, CInputStream& input) {
    SweepFor(entry.outputPlace);
    SWriteEngines engines{m_engine, &m_strong, m_output};
    return WriteOutput(
        m_options, entry, input, engines,
        [this](const std::string& text, const std::string& reason) { Tell(text, reason); });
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

void RunChecked(CBatchHost& host, const std::string& password, const std::string& verification,
                unsigned workers) {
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
        CBatchRun(host, askOverwrite, deleteSources, strong, workers).ProcessAll(password, count);

    host.RemoveEntries(processed);
}

}  // namespace

bool RefusesClassicKey(const std::string& password, bool bStrong,
                       const std::vector<std::string>& paths) {
    return !bStrong && ReadsTheSameBackwards(password) &&
           std::any_of(paths.begin(), paths.end(), IsEncryption);
}

unsigned RunWorkers() {
    cpu_set_t cores;
    CPU_ZERO(&cores);
    if (::sched_getaffinity(0, sizeof cores, &cores) != 0) {
        return 1;
    }
    return std::clamp(static_cast<unsigned>(CPU_COUNT(&cores)), 1U, kDefaultWorkerCap);
}

void RunBatch(CBatchHost& host) {
    RunBatch(host, RunWorkers());
}

void RunBatch(CBatchHost& host, unsigned workers) {
    std::string password = host.PasswordText();
    std::string verification = host.VerifyText();
    RunChecked(host, password, verification, workers);
    // The run's copies of the password go with it, however it ended.
    WipeString(password);
    WipeString(verification);
    // And what a signal or the dynamic linker saved of the vector registers on this stack.
    WipeStackBelow();
}

__attribute__((noinline)) void WipeRunSecrets() {
    WipeStackBelow();
}

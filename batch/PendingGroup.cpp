#include "batch/PendingGroup.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>  // renameat2
#include <utility>

#include "batch/BatchMessages.h"
#include "batch/BatchRun.h"
#include "batch/OutputName.h"
#include "posix/PosixCalls.h"

namespace {

// How many bytes a group may hold before it is finished.
constexpr std::uint64_t kGroupBytes = std::uint64_t{64} << 20;

// The filesystem an entry's output is written to, as its folder shows it.
dev_t DeviceOf(const SRunEntry& entry) {
    return entry.outputPlace.folder ? entry.outputPlace.folder->Identity().device : 0;
}

// The folder an entry's output is written to.
SFileId FolderOf(const SRunEntry& entry) {
    return entry.outputPlace.folder ? entry.outputPlace.folder->Identity() : SFileId{};
}

// Makes each filesystem that the wanted entries write to durable once, through the output
// descriptor of its first entry: the right filesystem however the folders are renamed, and
// every write error on it since that output was opened is seen. Where syncfs does not reach
// the device (FUSE not on a block device, network filesystems), each output is fsynced
// instead, or for the names each output's folder once, and then everything with sync(): a
// FUSE daemon's writes to its own storage (a FAT image on a local disk) reach that disk only
// so. Gives each entry the errno of its sync, 0 when it succeeded.
template <class TWanted>
std::vector<int> SyncEachFileSystem(std::vector<SRunEntry>& entries, std::size_t first,
                                    std::size_t end, bool bNames, TWanted wanted) {
    std::vector<int> errors(entries.size(), 0);
    std::vector<std::pair<dev_t, int>> synced;
    std::vector<std::pair<SFileId, int>> folders;
    bool bUntrusted = false;
    for (std::size_t i = first; i < end; ++i) {
        if (!wanted(i)) {
            continue;
        }
        SRunEntry& entry = entries[i];
        if (!entry.file.Kind().bSyncfsReachesDevice) {
            bUntrusted = true;
            if (!bNames) {
                errors[i] = entry.file.Sync() ? 0 : entry.file.LastError();
                continue;
            }
            const SFileId folder = FolderOf(entry);
            const auto done =
                std::find_if(folders.begin(), folders.end(),
                             [&folder](const auto& sync) { return sync.first == folder; });
            if (done != folders.end()) {
                errors[i] = done->second;
                continue;
            }
            errors[i] = entry.file.SyncFolder() ? 0 : entry.file.LastError();
            folders.emplace_back(folder, errors[i]);
            continue;
        }
        const dev_t device = DeviceOf(entry);
        const auto done = std::find_if(synced.begin(), synced.end(),
                                       [device](const auto& sync) { return sync.first == device; });
        if (done != synced.end()) {
            errors[i] = done->second;
            continue;
        }
        errors[i] = entry.file.SyncFileSystem() ? 0 : entry.file.LastError();
        synced.emplace_back(device, errors[i]);
    }
    if (bUntrusted && bNames) {
        ::sync();
    }
    return errors;
}

// Renames name to a kept name (".zeltrane-kept-" and letters, which no sweep removes) in the
// same folder; the kept name, or empty with errno set.
std::string KeptNameFor(int dir, const char* name) {
    for (int attempt = 0; attempt < 32; ++attempt) {
        const std::string kept = std::string(kKeptPrefix) + RandomLetters(12);
        if (::renameat2(dir, name, dir, kept.c_str(), RENAME_NOREPLACE) == 0) {
            return kept;
        }
        if (errno == EEXIST) {
            continue;
        }
        if (errno != EINVAL && errno != ENOSYS && errno != EOPNOTSUPP) {
            return {};
        }
        // No rename flags (FAT): a look first, the letters make a clash all but impossible.
        struct stat there {};
        if (::fstatat(dir, kept.c_str(), &there, AT_SYMLINK_NOFOLLOW) == 0) {
            continue;
        }
        if (::renameat(dir, name, dir, kept.c_str()) == 0) {
            return kept;
        }
        return {};
    }
    errno = EEXIST;
    return {};
}

// The parked file is the one that was read, as its reading left it, and it has no other name:
// the same file as the descriptor held since (device and inode) and its size. Its times were
// compared just before the rename, which moves them (the change time everywhere, fusefat sets
// the modification time too); the held descriptor keeps its inode number on fusefat, which
// numbers a file anew only on a fresh lookup.
bool IsStillAsRead(const SRunEntry& entry, int dir, const std::string& parked) {
    struct stat info {};
    if (::fstatat(dir, parked.c_str(), &info, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(info.st_mode)) {
        return false;
    }
    SFileId read = entry.source.identity;
    struct stat held {};
    if (entry.held.IsOpen()) {
        if (::fstat(entry.held.Get(), &held) != 0) {
            return false;
        }
        read = FileIdOf(held);
    }
    return FileIdOf(info) == read && read == entry.source.identity &&
           static_cast<std::uint64_t>(info.st_size) == entry.source.size && info.st_nlink == 1;
}

// Back to its name, only while the name is free; false with errno set when it stays kept.
bool PutBack(int dir, const std::string& parked, const char* name) {
    if (::renameat2(dir, parked.c_str(), dir, name, RENAME_NOREPLACE) == 0) {
        return true;
    }
    if (errno != EINVAL && errno != ENOSYS && errno != EOPNOTSUPP) {
        return false;
    }
    struct stat there {};
    if (::fstatat(dir, name, &there, AT_SYMLINK_NOFOLLOW) == 0) {
        errno = EEXIST;
        return false;
    }
    return ::renameat(dir, parked.c_str(), dir, name) == 0;
}

}  // namespace

CPendingGroup::CPendingGroup(CBatchHost& host, bool askOverwrite, std::size_t entryLimit)
    : m_host(host), m_bAskOverwrite(askOverwrite), m_entryLimit(entryLimit) {}

bool CPendingGroup::IsFull() const {
    return m_entries.size() >= m_entryLimit || m_bytes >= kGroupBytes;
}

bool CPendingGroup::Touches(const SPlace& input, const SPlace& output) const {
    if (m_entries.empty()) {
        return false;
    }
    const std::optional<SNameKey> inputKey = input.Key();
    const std::optional<SNameKey> outputKey = output.Key();
    return m_bUnknownName || !inputKey || !outputKey || m_names.contains(*inputKey) ||
           m_names.contains(*outputKey);
}

bool CPendingGroup::Holds(const SFileId& file) const {
    return m_files.contains(file);
}

void CPendingGroup::Add(SRunEntry entry) {
    m_bytes += entry.source.size;
    for (const std::optional<SNameKey>& key : {entry.inputPlace.Key(), entry.outputPlace.Key()}) {
        if (key) {
            m_names.insert(*key);
        } else {
            m_bUnknownName = true;
        }
    }
    m_files.insert(entry.source.identity);
    if (entry.consented) {
        m_files.insert(*entry.consented);
    }
    m_entries.push_back(std::move(entry));
}

void CPendingGroup::Finish(std::vector<std::size_t>& processed) {
    if (m_entries.empty()) {
        return;
    }
    m_linked.assign(m_entries.size(), false);
    SyncData();
    // A question about an entry's output comes only when the entries before it are done: the
    // linking stops there, the entries linked so far are finished, and the next round starts
    // with that entry.
    for (std::size_t first = 0; first < m_entries.size();) {
        const std::size_t end = LinkFrom(first);
        SyncNames(first, end);
        Conclude(first, end, processed);
        first = end;
    }
    m_entries.clear();
    m_linked.clear();
    m_names.clear();
    m_files.clear();
    m_bUnknownName = false;
    m_bytes = 0;
}

// Step 1: the outputs' bytes reach the disk while they are still unnamed.
void CPendingGroup::SyncData() {
    const std::vector<int> errors =
        SyncEachFileSystem(m_entries, 0, m_entries.size(), false, [](std::size_t) { return true; });
    for (std::size_t i = 0; i < m_entries.size(); ++i) {
        if (errors[i] != 0) {
            m_entries[i].told.push_back(
                {NotProcessedText(m_entries[i].input), ReasonText(errors[i])});
        }
    }
}

// Step 2: the outputs take their names, from entry first on, until one needs the user's
// answer (that one is asked only as the first of a round). Returns where the round ends.
std::size_t CPendingGroup::LinkFrom(std::size_t first) {
    for (std::size_t i = first; i < m_entries.size(); ++i) {
        SRunEntry& entry = m_entries[i];
        if (!entry.told.empty()) {
            continue;  // its bytes are not known to be on the disk: it never takes the name
        }
        const ELinkOutcome outcome =
            LinkOutput(entry, m_bAskOverwrite, i == first ? &m_host : nullptr);
        if (outcome == ELinkOutcome::kAsk) {
            return i;
        }
        m_linked[i] = outcome == ELinkOutcome::kLinked;
    }
    return m_entries.size();
}

// Step 3: the names reach the disk.
void CPendingGroup::SyncNames(std::size_t first, std::size_t end) {
    const std::vector<int> errors = SyncEachFileSystem(
        m_entries, first, end, true, [this](std::size_t i) { return m_linked[i]; });
    for (std::size_t i = first; i < end; ++i) {
        if (m_linked[i] && errors[i] != 0) {
            // The output is whole and named, but not known to be on the disk: the source stays.
            m_entries[i].told.push_back(
                {NotProcessedText(m_entries[i].input), ReasonText(errors[i])});
        }
    }
}

// Step 4, in list order: each entry is told about, its output released, and its source
// deleted when everything before went well.
void CPendingGroup::Conclude(std::size_t first, std::size_t end,
                             std::vector<std::size_t>& processed) {
    for (std::size_t i = first; i < end; ++i) {
        SRunEntry& entry = m_entries[i];
        if (!m_linked[i]) {
            entry.file.Discard();
        } else if (!entry.file.Close() && entry.told.empty()) {
            entry.told.push_back(
                {NotProcessedText(entry.input), ReasonText(entry.file.LastError())});
        }
        if (m_linked[i] && entry.told.empty() && DeleteSource(entry)) {
            processed.push_back(entry.index);
            m_host.EntryProcessed(entry.index);
        }
        Tell(entry);
    }
}

// Deletes the source if its path still names the file that was read, unchanged, and it has
// no other name. True when the entry counts as processed (a source kept for another name, or
// one that could not be deleted, is told, and the entry still leaves the list).
bool CPendingGroup::DeleteSource(SRunEntry& entry) {
    const std::optional<SSourceAsRead> now = SourceAt(entry.inputPlace);
    if (!now || !now->SameFileAs(entry.source)) {
        // Changed or replaced after it was read: the output is the only copy of what was read.
        entry.told.push_back({NotProcessedText(entry.input), SourceChangedReason()});
        return false;
    }
    if (now->bLink) {
        entry.told.push_back({DeleteFailedText(entry.input), SymbolicLinkSourceReason()});
        return true;
    }
    if (now->links > 1) {
        entry.told.push_back({DeleteFailedText(entry.input), OtherNamesReason()});
        return true;
    }
    // The name is given up first, in one step, and what it named is looked at under a kept
    // name of the run's own: only the file that was read is deleted. Anything that came to
    // the name since the look above is put back (and a kill meanwhile leaves it kept).
    const int dir = entry.inputPlace.Dir();
    const char* name = entry.inputPlace.Name();
    const std::string parked = KeptNameFor(dir, name);
    if (parked.empty()) {
        entry.told.push_back({DeleteFailedText(entry.input), ReasonText(errno)});
        return true;
    }
    if (!IsStillAsRead(entry, dir, parked)) {
        if (!PutBack(dir, parked, name)) {
            entry.told.push_back({DeleteFailedText(entry.input), ReasonText(errno)});
        }
        entry.told.push_back({NotProcessedText(entry.input), SourceChangedReason()});
        return false;
    }
    if (::unlinkat(dir, parked.c_str(), 0) != 0) {
        const int error = errno;
        if (!PutBack(dir, parked, name)) {
            entry.told.push_back({DeleteFailedText(entry.input), ReasonText(errno)});
        }
        entry.told.push_back({DeleteFailedText(entry.input), ReasonText(error)});
    }
    return true;
}

void CPendingGroup::Tell(const SRunEntry& entry) {
    for (const SRunMessage& message : entry.told) {
        m_host.ShowError(message.text, message.reason);
    }
}

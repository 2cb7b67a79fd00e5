#pragma once

#include <cstddef>
#include <cstdint>
#include <unordered_set>
#include <vector>

#include "batch/RunEntry.h"
#include "batch/RunPlaces.h"

class CBatchHost;

// With delete sources on: the entries whose outputs are complete and still unnamed, in list
// order, waiting to be made durable together. Finish takes them through their steps in this
// order: the outputs' bytes reach the disk (one sync per filesystem, or where that does not reach
// the device an fsync per output and, for the names, per folder and then sync()), every output
// takes its name (consent and the source checked again), the names reach the disk, then each source
// that is still the file that was read and has no other name is deleted. Each entry is told
// about in list order, and a question is asked only when every entry before it is done. A
// source is never deleted unless its output is whole, named and known to be on the disk.
class CPendingGroup {
public:
    CPendingGroup(CBatchHost& host, bool askOverwrite, std::size_t entryLimit);
    CPendingGroup(const CPendingGroup&) = delete;
    CPendingGroup& operator=(const CPendingGroup&) = delete;

    bool IsEmpty() const { return m_entries.empty(); }
    // True when the group holds as many outputs or bytes as it may keep open.
    bool IsFull() const;
    // True when an entry with these names may read or write a name that an entry of the group
    // still has to take or to give up (links aside: see Holds).
    bool Touches(const SPlace& input, const SPlace& output) const;
    // True when file is a source of the group or a file one of its outputs is to replace: an
    // entry that reached it by another name (a link) must wait until the group is done.
    bool Holds(const SFileId& file) const;
    void Add(SRunEntry entry);
    // Takes every entry through its steps; appends the indices of the processed ones, in list
    // order. The group is empty afterwards.
    void Finish(std::vector<std::size_t>& processed);

private:
    void SyncData();
    std::size_t LinkFrom(std::size_t first);
    void SyncNames(std::size_t first, std::size_t end);
    void Conclude(std::size_t first, std::size_t end, std::vector<std::size_t>& processed);
    bool DeleteSource(SRunEntry& entry);
    void Tell(const SRunEntry& entry);

    CBatchHost& m_host;
    const bool m_bAskOverwrite;
    const std::size_t m_entryLimit;
    std::vector<SRunEntry> m_entries;
    std::unordered_set<SNameKey, SNameKeyHash> m_names;  // the entries' inputs and outputs
    std::unordered_set<SFileId, SFileIdHash> m_files;    // their sources and consented files
    bool m_bUnknownName = false;  // an entry whose folder could not be opened
    std::vector<bool> m_linked;   // per entry: its output has its name
    std::uint64_t m_bytes = 0;
};

#pragma once

#include <cstddef>
#include <vector>

#include "posix/FileId.h"
#include "posix/LinkableFile.h"

// Removes hidden temporaries that runs which have ended left in a folder (a kill -9 between a
// temporary's creation and its rename): regular files named as SHiddenName says that nobody
// holds locked. A live run's temporaries are locked from before they have a name, so they are
// never touched. One sweep object per run: each folder is looked through once, however many
// files the run writes there.
class CLeftoverSweep {
public:
    explicit CLeftoverSweep(SHiddenName hidden = {}) : m_hidden(hidden) {}

    // Sweeps the folder open on folder (O_PATH will do) unless this object swept it already.
    void SweepOnce(int folder);
    // Sweeps now; returns how many leftovers were removed.
    static std::size_t RemoveLeftovers(int folder, const SHiddenName& hidden = {});

private:
    SHiddenName m_hidden;
    std::vector<SFileId> m_swept;
};

#pragma once

#include <sys/stat.h>
#include <time.h>

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "batch/RunPlaces.h"
#include "posix/LinkableFile.h"

// The source as its reading ended, as its path showed it: what it must still be when it is
// deleted.
struct SSourceAsRead {
    SFileId identity;
    std::uint64_t size = 0;
    struct timespec mtime {};
    struct timespec ctime {};
    nlink_t links = 0;
    bool bLink = false;  // the path is a symbolic link to the file

    bool SameFileAs(const SSourceAsRead& other) const;
};

// The file as the stat of it shows it.
SSourceAsRead SourceOf(const struct stat& info, bool bLink);

// What the source's path names now: lstat, and for a link a stat of its target; nullopt when
// nothing the run can read is there.
std::optional<SSourceAsRead> SourceAt(const SPlace& place);

// A message of an entry, told when the entries before it are done.
struct SRunMessage {
    std::string text;
    std::string reason;
};

// One entry from its look at the output name to its end: its names, what the user agreed to
// replace, the source as read and the complete output that waits for its name.
struct SRunEntry {
    std::size_t index = 0;
    std::string input;
    std::string output;
    SPlace inputPlace;
    SPlace outputPlace;
    std::optional<SFileId> consented;  // what may be replaced at the output name
    mode_t mode = 0;                   // the output's permission bits
    SSourceAsRead source;
    // With delete sources on, the source held open (O_PATH) from the end of its reading until
    // its deletion: the file deleted is checked against it. (An open file also keeps its inode
    // number on FUSE filesystems such as fusefat, which number a file anew on a fresh lookup.)
    CUniqueFd held;
    CLinkableFile file;             // the complete output, until it has its name
    std::vector<SRunMessage> told;  // what to tell about the entry, in order
};

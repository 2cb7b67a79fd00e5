#pragma once

#include <sys/stat.h>
#include <sys/types.h>

// A file as the filesystem knows it, whatever its names: what the user agreed to replace, what
// was read, what is at a name now.
struct SFileId {
    dev_t device = 0;
    ino_t inode = 0;
    bool operator==(const SFileId&) const = default;
};

inline SFileId FileIdOf(const struct stat& info) {
    return {info.st_dev, info.st_ino};
}

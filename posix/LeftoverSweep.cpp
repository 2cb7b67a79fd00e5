/*
 * Deletes abandoned temporaries from a folder, using the file lock to tell them from those in use.
 * SweepOnce remembers folders by device and inode, so one reached by two paths is swept once, and
 * RemoveLeftovers does the work. An entry has to pass the name, file type and lock tests in that
 * order before it is unlinked; a failure on one entry skips it and the sweep goes on.
 */
#include "posix/LeftoverSweep.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <string_view>

#include "posix/PosixCalls.h"
#include "posix/UniqueFd.h"

namespace {

bool IsNameLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

bool IsHiddenName(std::string_view name, const SHiddenName& hidden) {
    const std::string_view prefix(hidden.prefix);
    // The exact length is tested first, which also keeps the iterator below within the name. A
    // prefix of 3 characters and 6 letters accept names of 9.
    return name.size() == prefix.size() + hidden.letters &&
           name.substr(0, prefix.size()) == prefix &&
           std::all_of(name.begin() + static_cast<std::ptrdiff_t>(prefix.size()), name.end(),
                       IsNameLetter);
}

}  // namespace

void CLeftoverSweep::SweepOnce(int folder) {
    struct stat info {};
    if (::fstat(folder, &info) != 0) {
        return;
    }
    const SFileId id = FileIdOf(info);
    if (std::find(m_swept.begin(), m_swept.end(), id) != m_swept.end()) {
        return;
    }
    // Noted before the sweep, so a folder that could not be listed is not tried again.
    m_swept.push_back(id);
    RemoveLeftovers(folder, m_hidden);
}

std::size_t CLeftoverSweep::RemoveLeftovers(int folder, const SHiddenName& hidden) {
    // Opening "." gives a readable descriptor even when folder is O_PATH, and one the directory
    // stream can own without closing the caller's.
    CUniqueFd listing(RetryOnInterrupt(
        [&] { return ::openat(folder, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC); }));
    if (!listing.IsOpen()) {
        return 0;
    }
    DIR* dir = ::fdopendir(listing.Get());
    if (dir == nullptr) {
        return 0;
    }
    (void)listing.Release();  // the stream owns it now
    const int dirFd = ::dirfd(dir);
    std::size_t removed = 0;
    while (const dirent* entry = ::readdir(dir)) {
        if (!IsHiddenName(entry->d_name, hidden) ||
            (entry->d_type != DT_REG && entry->d_type != DT_UNKNOWN)) {
            continue;
        }
        // Never opened unless a regular file: a device's open can do things.
        struct stat seen {};
        // Some filesystems do not report a type in the listing, so it is asked for here.
        if (entry->d_type == DT_UNKNOWN &&
            (::fstatat(dirFd, entry->d_name, &seen, AT_SYMLINK_NOFOLLOW) != 0 ||
             !S_ISREG(seen.st_mode))) {
            continue;
        }
        const int flags = O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | O_NOCTTY;
        CUniqueFd fd(
            RetryOnInterrupt([&] { return ::openat(dirFd, entry->d_name, O_RDONLY | flags); }));
        // A leftover may be writable but not readable; flock works on a descriptor opened either
        // way.
        if (!fd.IsOpen() && errno == EACCES) {
            fd.Reset(
                RetryOnInterrupt([&] { return ::openat(dirFd, entry->d_name, O_WRONLY | flags); }));
        }
        struct stat info {};
        // The name may have come to mean another file since the listing, so the opened file itself
        // is checked.
        if (!fd.IsOpen() || ::fstat(fd.Get(), &info) != 0 || !S_ISREG(info.st_mode)) {
            continue;
        }
        // A live run holds its temporaries locked from before they had a name.
        if (::flock(fd.Get(), LOCK_EX | LOCK_NB) != 0) {
            continue;
        }
        // Removed while locked: a run creating this very name now finds it gone and takes another.
        if (::unlinkat(dirFd, entry->d_name, 0) == 0) {
            ++removed;
        }
    }
    ::closedir(dir);
    return removed;
}

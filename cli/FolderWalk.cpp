/*
 * Collects the files below a folder that suit a direction, and words the reason when a named file
 * does not. WalkFolder notes the starting folder's device and hands over to Walk, which reads and
 * sorts one folder at a time and calls itself for subfolders on that same device. Files go into
 * the caller's list; skipped entries and failures go to the caller's callback, and the walk
 * carries on after them.
 */
#include "cli/FolderWalk.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <memory>
#include <utility>

#include "cipher/TargetName.h"
#include "cli/CliText.h"
#include "cli/Gettext.h"
#include "posix/PosixCalls.h"
#include "posix/UniqueFd.h"

namespace {

// Compares two booleans: kDecrypt wants the suffix present, any other direction wants it absent.
// With kDecrypt "a.zlt" gives true == true and is taken, while "a.txt" gives false == true and is
// not.
bool Takes(const std::string& path, EDirection direction) {
    return HasCipherSuffix(path) == (direction == EDirection::kDecrypt);
}

// Closes a folder stream (and the descriptor it owns).
struct SCloseFolder {
    void operator()(DIR* folder) const { ::closedir(folder); }
};

struct SEntry {
    std::string name;
    unsigned char type = DT_UNKNOWN;
};

// The entries of the folder at path, sorted by name; false (errno set) when it cannot be read.
// bFollow: the folder named by the user may be a link to one; the walk's own never are.
bool ReadFolder(const std::string& path, bool bFollow, std::vector<SEntry>& entries) {
    // Without bFollow the open fails if the last name in path has become a link since Walk looked
    // at it.
    const int flags = O_RDONLY | O_DIRECTORY | O_CLOEXEC | (bFollow ? 0 : O_NOFOLLOW);
    CUniqueFd fd(RetryOnInterrupt([&] { return ::open(path.c_str(), flags); }));
    if (!fd.IsOpen()) {
        return false;
    }
    std::unique_ptr<DIR, SCloseFolder> folder(::fdopendir(fd.Get()));
    if (!folder) {
        // Closing the descriptor may change errno, which the caller reports.
        const int error = errno;
        fd.Reset();
        errno = error;
        return false;
    }
    static_cast<void>(fd.Release());  // the stream owns it now
    // readdir returns null both at the end and on an error, and only errno tells which, so it is
    // cleared before each call.
    errno = 0;
    while (const struct dirent* entry = ::readdir(folder.get())) {
        const std::string name = entry->d_name;
        if (name != "." && name != "..") {
            entries.push_back({name, entry->d_type});
        }
        errno = 0;
    }
    // Kept before closing and sorting, which may change errno. After an error the entries read so
    // far stay in the vector, but Walk does not use them.
    const int error = errno;
    folder.reset();
    std::sort(entries.begin(), entries.end(),
              [](const SEntry& a, const SEntry& b) { return a.name < b.name; });
    errno = error;
    return error == 0;
}

void Walk(const std::string& path, bool bNamed, dev_t device, EDirection direction,
          std::vector<std::string>& files, const TWalkTell& tell) {
    std::vector<SEntry> entries;
    if (!ReadFolder(path, bNamed, entries)) {
        tell(
            FillIn(Tr("Could not read the folder %1. (%2)"), {QuotedPath(path), ReasonText(errno)}),
            true);
        return;
    }
    // Avoids a doubled slash: "/" gives "/etc", "data" gives "data/etc".
    const std::string prefix = path.ends_with('/') ? path : path + "/";
    for (const SEntry& entry : entries) {
        const std::string child = prefix + entry.name;
        unsigned char type = entry.type;
        struct stat info {};
        // A folder's device is needed; a file's type as the folder gave it will do.
        if (type == DT_UNKNOWN || type == DT_DIR) {
            // lstat, not stat, so that a link is classed as a link and not as its target. For the
            // types that skip this call info stays zeroed; its device is read only in the DT_DIR
            // branch, which always comes through here.
            if (::lstat(child.c_str(), &info) != 0) {
                tell(FillIn(Tr("Could not look at %1. (%2)"),
                            {QuotedPath(child), ReasonText(errno)}),
                     true);
                continue;
            }
            type = S_ISREG(info.st_mode)   ? DT_REG
                   : S_ISDIR(info.st_mode) ? DT_DIR
                   : S_ISLNK(info.st_mode) ? DT_LNK
                                           : DT_UNKNOWN;
        }
        if (type == DT_REG) {
            if (Takes(child, direction)) {
                files.push_back(child);
            }
        } else if (type == DT_DIR) {
            if (info.st_dev != device) {
                tell(FillIn(Tr("Skipping %1: another filesystem (name it to include it)."),
                            {QuotedPath(child)}),
                     false);
            } else {
                // Descends at the folder's place in the sorted order: file a, folder b holding x,
                // and file c are listed as a, b/x, c.
                Walk(child, false, device, direction, files, tell);
            }
        } else if (type == DT_LNK) {
            tell(FillIn(Tr("Skipping %1: a symbolic link."), {QuotedPath(child)}), false);
        } else {
            tell(FillIn(Tr("Skipping %1: not a regular file."), {QuotedPath(child)}), false);
        }
    }
}

}  // namespace

// Only kEncrypt and kDecrypt can give a reason; for kByName the result is always empty.
std::string LeftAloneReason(const std::string& path, EDirection direction) {
    if (direction == EDirection::kEncrypt && HasCipherSuffix(path)) {
        return FillIn(Tr("%1 already ends in .zlt, left alone."), {QuotedPath(path)});
    }
    if (direction == EDirection::kDecrypt && !HasCipherSuffix(path)) {
        return FillIn(Tr("%1 does not end in .zlt, left alone."), {QuotedPath(path)});
    }
    return std::string();
}

void WalkFolder(const std::string& folder, EDirection direction, std::vector<std::string>& files,
                const TWalkTell& tell) {
    struct stat info {};
    // stat follows a link, as ReadFolder does for the named folder, so the device compared later
    // is that of the folder really read.
    if (::stat(folder.c_str(), &info) != 0) {
        tell(FillIn(Tr("Could not read the folder %1. (%2)"),
                    {QuotedPath(folder), ReasonText(errno)}),
             true);
        return;
    }
    Walk(folder, true, info.st_dev, direction, files, tell);
}

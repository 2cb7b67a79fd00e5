/*
 * Records what a path names as an SSourceAsRead and tells whether two records agree. SourceAt
 * stats the name and passes the result to SourceOf, which also serves callers that already hold a
 * stat.
 */
#include "batch/RunEntry.h"

namespace {

bool SameTime(const struct timespec& a, const struct timespec& b) {
    return a.tv_sec == b.tv_sec && a.tv_nsec == b.tv_nsec;
}

}  // namespace

// The link count is not compared, so a caller that cares about other names must check links
// itself.
bool SSourceAsRead::SameFileAs(const SSourceAsRead& other) const {
    return identity == other.identity && size == other.size && SameTime(mtime, other.mtime) &&
           SameTime(ctime, other.ctime) && bLink == other.bLink;
}

std::optional<SSourceAsRead> SourceAt(const SPlace& place) {
    struct stat info {};
    if (::fstatat(place.Dir(), place.Name(), &info, AT_SYMLINK_NOFOLLOW) != 0) {
        return std::nullopt;
    }
    // Only a link needs the second look, at the file it names.
    const bool bLink = S_ISLNK(info.st_mode);
    // This overwrites info with the target's stat, while bLink still tells that the path was a
    // link. A dangling link gives nullopt.
    if (bLink && ::fstatat(place.Dir(), place.Name(), &info, 0) != 0) {
        return std::nullopt;
    }
    return SourceOf(info, bLink);
}

SSourceAsRead SourceOf(const struct stat& info, bool bLink) {
    SSourceAsRead source;
    source.bLink = bLink;
    source.identity = FileIdOf(info);
    source.size = static_cast<std::uint64_t>(info.st_size);
    source.mtime = info.st_mtim;
    source.ctime = info.st_ctim;
    source.links = info.st_nlink;
    return source;
}

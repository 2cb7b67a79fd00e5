/*
 * Resolves paths to names in open folders and makes the keys by which two such names are compared.
 * PlaceOf splits a path, reuses or opens its folder and gives the place a shared handle, so that
 * folder stays open for the place even after CFolders has moved on to another.
 */
#include "batch/RunPlaces.h"

#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <functional>

#include "posix/PosixCalls.h"

namespace {

std::string Lowered(std::string text) {
    for (char& c : text) {
        if (c >= 'A' && c <= 'Z') {
            c = static_cast<char>(c - 'A' + 'a');
        }
    }
    return text;
}

}  // namespace

CFolderHandle::CFolderHandle(const std::string& folder) {
    m_fd.Reset(
        RetryOnInterrupt([&] { return ::open(folder.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC); }));
    struct stat info {};
    if (m_fd.IsOpen() && ::fstat(m_fd.Get(), &info) == 0) {
        m_identity = FileIdOf(info);
        m_bSetsGroup = (info.st_mode & S_ISGID) != 0;
        m_kind = FileSystemKindOf(m_fd.Get());
    } else {
        // A folder whose stat fails counts as not open, so an open handle has its identity filled
        // in.
        m_fd.Reset();
    }
}

std::optional<SNameKey> SPlace::Key() const {
    if (!folder) {
        return std::nullopt;
    }
    return SNameKey{folder->Identity(), Lowered(name)};
}

std::size_t SFileIdHash::operator()(const SFileId& id) const {
    return std::hash<std::uint64_t>()(static_cast<std::uint64_t>(id.inode) * 31 +
                                      static_cast<std::uint64_t>(id.device));
}

std::size_t SNameKeyHash::operator()(const SNameKey& key) const {
    return SFileIdHash()(key.folder) ^ (std::hash<std::string>()(key.name) << 1);
}

SPlace CFolders::PlaceOf(const std::string& path) {
    const std::string name = NameOf(path);
    if (name.empty()) {
        return {nullptr, path};
    }
    const std::string folder = FolderOf(path);
    // A folder that failed to open is remembered too: m_last is then set but closed, and the next
    // path with the same folder text gets the whole-path place without another open.
    if (!m_last || folder != m_lastFolder) {
        m_last = std::make_shared<const CFolderHandle>(folder);
        m_lastFolder = folder;
    }
    if (!m_last->IsOpen()) {
        return {nullptr, path};
    }
    return {m_last, name};
}

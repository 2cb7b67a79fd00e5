#include "cipher/FileStreams.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <utility>

#include "posix/PosixCalls.h"

namespace {

// Opens path without blocking (a FIFO or a device could otherwise wait for ever) and accepts
// only a regular file. O_NONBLOCK stays set: it has no effect on a regular file's reads and
// writes, and leaving it saves two calls per file on a run of many small files.
CUniqueFd OpenRegular(int dir, const std::string& path, int flags, struct stat* info, int* error) {
    if (path.empty()) {
        *error = ENOENT;
        return CUniqueFd();
    }
    CUniqueFd fd(RetryOnInterrupt([&] {
        return ::openat(dir, path.c_str(), flags | O_NONBLOCK | O_CLOEXEC | O_NOCTTY, 0644);
    }));
    if (!fd.IsOpen()) {
        *error = errno;
        return fd;
    }
    if (::fstat(fd.Get(), info) != 0) {
        *error = errno;
        fd.Reset();
    } else if (!S_ISREG(info->st_mode)) {
        *error = S_ISDIR(info->st_mode) ? EISDIR : 0;
        fd.Reset();
    }
    return fd;
}

}  // namespace

// ---- CInputStream ----

CInputStream::CInputStream() = default;

CInputStream::~CInputStream() {
    if (IsOpen()) {
        Close();
    }
}

bool CInputStream::Open(const std::string& path) {
    return OpenAt(AT_FDCWD, path);
}

bool CInputStream::OpenAt(int folder, const std::string& name, bool bFollowLink) {
    if (IsOpen()) {
        m_state |= kStreamFail;
        return false;
    }
    struct stat info {};
    CUniqueFd fd =
        OpenRegular(folder, name, O_RDONLY | (bFollowLink ? 0 : O_NOFOLLOW), &info, &m_error);
    if (!fd.IsOpen()) {
        m_state |= kStreamFail;
        return false;
    }
    m_fd = std::move(fd);
    m_source = CFdSource(m_fd.Get());
    m_state = kStreamGood;
    m_error = 0;
    m_device = info.st_dev;
    m_inode = info.st_ino;
    m_mode = info.st_mode;
    m_sizeAtOpen = static_cast<std::uint64_t>(info.st_size);
    m_mtimeAtOpen = info.st_mtim;
    m_atOpen = info;
    m_bytesRead = 0;
    return true;
}

bool CInputStream::OpenOn(int fd, TStopCheck stop) {
    if (IsOpen() || fd < 0) {
        m_state |= kStreamFail;
        return false;
    }
    m_borrowed = fd;
    m_source = CFdSource(fd, std::move(stop));
    m_state = kStreamGood;
    m_error = 0;
    m_device = 0;
    m_inode = 0;
    m_mode = 0;
    m_sizeAtOpen = 0;
    m_mtimeAtOpen = {};
    m_atOpen = {};
    m_bytesRead = 0;
    return true;
}

bool CInputStream::UnchangedSinceOpen() const {
    struct stat& info = m_atEnd;
    return IsOpen() && m_bytesRead == m_sizeAtOpen && ::fstat(m_fd.Get(), &info) == 0 &&
           static_cast<std::uint64_t>(info.st_size) == m_sizeAtOpen &&
           info.st_mtim.tv_sec == m_mtimeAtOpen.tv_sec &&
           info.st_mtim.tv_nsec == m_mtimeAtOpen.tv_nsec;
}

bool CInputStream::IsOpen() const {
    return m_fd.IsOpen() || m_borrowed >= 0;
}

bool CInputStream::Close() {
    if (!IsOpen()) {
        m_state |= kStreamFail;
        return false;
    }
    bool bReleased = true;
    if (m_fd.IsOpen()) {
        bReleased = m_fd.Close();
        if (!bReleased) {
            m_error = errno;
        }
    }
    m_borrowed = -1;
    m_source = CFdSource(-1);
    m_state = bReleased ? kStreamGood : (m_state | kStreamFail);
    return bReleased;
}

unsigned CInputStream::State() const {
    return m_state;
}

int CInputStream::Get() {
    unsigned char byte = 0;
    return Read(&byte, 1) == 1 ? byte : -1;
}

std::size_t CInputStream::Read(unsigned char* buffer, std::size_t size) {
    if (!IsOpen() || m_state != kStreamGood) {
        m_state |= kStreamFail;
        return 0;
    }
    // A file read to the size it had at open is at its end unless it grew, which
    // UnchangedSinceOpen tells: one read per file fewer. (Size 0: /proc files and the like, and
    // descriptors given to OpenOn, are read until a read gives nothing.)
    std::size_t wanted = size;
    if (m_sizeAtOpen != 0) {
        wanted =
            static_cast<std::size_t>(std::min<std::uint64_t>(size, m_sizeAtOpen - m_bytesRead));
    }
    const std::size_t got = wanted == 0 ? 0 : m_source.Read(buffer, wanted);
    m_bytesRead += got;
    if (got < size) {
        if (m_source.ReadFailed()) {
            m_error = m_source.Error();
            m_state |= kStreamFail | kStreamBad;
        } else {
            m_state |= kStreamEof | kStreamFail;
        }
    }
    return got;
}

bool CInputStream::ReadFailed() const {
    return (m_state & kStreamBad) != 0;
}

std::size_t CInputStream::Peek(unsigned char* buffer, std::size_t size) {
    if (!m_fd.IsOpen() || m_state != kStreamGood) {
        m_state |= kStreamFail;
        return 0;
    }
    // Read at the position without moving it: a file the stream opened is read from its start.
    std::size_t done = 0;
    while (done < size) {
        const ssize_t got = RetryOnInterrupt([&] {
            return ::pread(m_fd.Get(), buffer + done, size - done,
                           static_cast<off_t>(m_bytesRead + done));
        });
        if (got == 0) {
            break;
        }
        if (got < 0) {
            m_error = errno;
            m_state |= kStreamFail | kStreamBad;
            return 0;
        }
        done += static_cast<std::size_t>(got);
    }
    return done;
}

bool CInputStream::SameFileAs(const std::string& path) const {
    return SameFileAt(AT_FDCWD, path);
}

bool CInputStream::SameFileAt(int folder, const std::string& name) const {
    struct stat info {};
    return IsOpen() && !name.empty() && ::fstatat(folder, name.c_str(), &info, 0) == 0 &&
           HasOpen(info.st_dev, info.st_ino);
}

bool CInputStream::HasOpen(dev_t device, ino_t inode) const {
    return IsOpen() && device == m_device && inode == m_inode;
}

// ---- COutputStream ----

COutputStream::COutputStream() = default;

COutputStream::~COutputStream() {
    if (IsUnnamed()) {
        Discard();
    } else if (IsOpen()) {
        Close();
    }
}

// Records why the last operation failed and sets fail and bad; always false.
bool COutputStream::Failed(int error) {
    m_error = error;
    m_state |= kStreamFail | kStreamBad;
    return false;
}

bool COutputStream::Open(const std::string& path, const CInputStream* source) {
    if (IsOpen()) {
        m_state |= kStreamFail;
        return false;
    }
    // Without O_TRUNC: a path that turns out not to be a regular file is left as it was.
    struct stat info {};
    CUniqueFd fd = OpenRegular(AT_FDCWD, path, O_WRONLY | O_CREAT, &info, &m_error);
    if (!fd.IsOpen()) {
        m_state |= kStreamFail;
        return false;
    }
    if (source != nullptr && source->HasOpen(info.st_dev, info.st_ino)) {
        m_error = 0;
        m_state |= kStreamFail;
        return false;
    }
    // A new file is empty already; only an existing one needs cutting.
    if (info.st_size != 0 && RetryOnInterrupt([&] { return ::ftruncate(fd.Get(), 0); }) != 0) {
        m_error = errno;
        m_state |= kStreamFail;
        return false;
    }
    m_named = std::move(fd);
    m_state = kStreamGood;
    m_error = 0;
    m_bIdentityKnown = true;
    m_id = FileIdOf(info);
    m_path = path;
    return true;
}

bool COutputStream::OpenOn(int fd, TStopCheck stop) {
    if (IsOpen() || fd < 0) {
        m_state |= kStreamFail;
        return false;
    }
    m_borrowed = fd;
    m_stop = std::move(stop);
    m_state = kStreamGood;
    m_error = 0;
    m_bIdentityKnown = false;
    m_path.clear();
    return true;
}

bool COutputStream::OpenUnnamed(const std::string& path, mode_t mode) {
    return OpenUnnamedAt(AT_FDCWD, path, mode);
}

bool COutputStream::OpenUnnamedAt(int folder, const std::string& path, mode_t mode) {
    if (IsOpen()) {
        m_state |= kStreamFail;
        return false;
    }
    // Names are looked up from the folder's descriptor when there is one: one step, not the
    // whole path, and the same folder however the path's folders are renamed meanwhile.
    const std::string name = folder == AT_FDCWD || NameOf(path).empty() ? path : NameOf(path);
    if (!m_file.Open(folder, name, mode)) {
        m_error = m_file.LastError();
        m_state |= kStreamFail;
        return false;
    }
    m_state = kStreamGood;
    m_error = 0;
    m_bIdentityKnown = false;
    m_path = path;
    return true;
}

// A file that refused any byte is incomplete: it never takes a name.
bool COutputStream::WholeForLink() {
    if (!IsUnnamed() || (m_state & kStreamBad) != 0) {
        m_state |= kStreamFail;
        return false;
    }
    return true;
}

ELinkResult COutputStream::Linked(ELinkResult result) {
    if (result == ELinkResult::kFailed) {
        Failed(m_file.LastError());
    }
    return result;
}

ELinkResult COutputStream::LinkNew() {
    return WholeForLink() ? Linked(m_file.LinkNew()) : ELinkResult::kFailed;
}

ELinkResult COutputStream::Replace(const SFileId& agreed) {
    return WholeForLink() ? Linked(m_file.Replace(agreed)) : ELinkResult::kFailed;
}

ELinkResult COutputStream::LinkIn(bool replace) {
    if (!WholeForLink()) {
        return ELinkResult::kFailed;
    }
    return Linked(replace ? m_file.ReplaceAny() : m_file.LinkNew());
}

CLinkableFile COutputStream::TakeFile() {
    if (!m_file.IsOpen()) {
        m_state |= kStreamFail;
        return CLinkableFile();
    }
    if ((m_state & kStreamBad) != 0) {
        m_state |= kStreamFail;
        m_file.Discard();
        return CLinkableFile();
    }
    m_state = kStreamGood;
    return std::move(m_file);
}

void COutputStream::Discard() {
    if (m_file.IsOpen()) {
        m_file.Discard();
    }
    m_named.Reset();
    m_borrowed = -1;
    m_state = kStreamGood;
}

bool COutputStream::IsOpen() const {
    return m_named.IsOpen() || m_file.IsOpen() || m_borrowed >= 0;
}

int COutputStream::Fd() const {
    if (m_borrowed >= 0) {
        return m_borrowed;
    }
    return m_named.IsOpen() ? m_named.Get() : m_file.Fd();
}

bool COutputStream::Close() {
    if (!IsOpen()) {
        m_state |= kStreamFail;
        return false;
    }
    if (IsUnnamed()) {
        Discard();  // never linked in: it never takes the name
        m_state |= kStreamFail;
        return false;
    }
    // Bytes the file refused earlier are lost: the file is incomplete, so the close fails too.
    const bool bWhole = (m_state & kStreamBad) == 0;
    bool bReleased = true;
    if (m_borrowed >= 0) {
        m_borrowed = -1;
        m_stop = {};
    } else if (m_named.IsOpen()) {
        bReleased = m_named.Close();
        if (!bReleased) {
            m_error = errno;
        }
    } else {
        bReleased = m_file.Close();
        if (!bReleased) {
            m_error = m_file.LastError();
        }
    }
    if (bWhole && bReleased) {
        m_state = kStreamGood;
        return true;
    }
    m_state |= kStreamFail;
    return false;
}

unsigned COutputStream::State() const {
    return m_state;
}

bool COutputStream::Put(unsigned char byte) {
    return Write(&byte, 1);
}

bool COutputStream::Write(const unsigned char* data, std::size_t size) {
    if (!IsOpen() || m_state != kStreamGood) {
        m_state |= kStreamFail;
        return false;
    }
    return WriteAll(Fd(), data, size, m_stop) || Failed(errno);
}

bool COutputStream::Flush() {
    if (!IsOpen()) {
        m_state |= kStreamFail;
        return false;
    }
    return m_state == kStreamGood;
}

// Every byte handed to the file, none refused before: what a sync can make durable.
bool COutputStream::WholeForSync() {
    if (!IsOpen()) {
        m_state |= kStreamFail;
        return false;
    }
    if ((m_state & kStreamBad) != 0) {
        m_state |= kStreamFail | kStreamBad;
        return false;
    }
    return true;
}

bool COutputStream::Sync() {
    if (!WholeForSync()) {
        return false;
    }
    if (RetryOnInterrupt([this] { return ::fsync(Fd()); }) != 0) {
        return Failed(errno);
    }
    // The folder's entry for a newly created file is durable only once the folder is synced.
    if (m_file.IsOpen()) {
        return m_file.SyncFolder() || Failed(m_file.LastError());
    }
    CUniqueFd folder(RetryOnInterrupt(
        [&] { return ::open(FolderOf(m_path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); }));
    if (!folder.IsOpen()) {
        return Failed(errno);
    }
    return RetryOnInterrupt([&] { return ::fsync(folder.Get()); }) == 0 || Failed(errno);
}

bool COutputStream::SyncFileSystem() {
    return WholeForSync() &&
           (RetryOnInterrupt([this] { return ::syncfs(Fd()); }) == 0 || Failed(errno));
}

SFileId COutputStream::Id() const {
    if (!IsOpen()) {
        return {};
    }
    if (m_file.IsOpen()) {
        return m_file.Id();
    }
    struct stat info {};
    if (!m_bIdentityKnown && ::fstat(m_named.Get(), &info) == 0) {
        m_bIdentityKnown = true;
        m_id = FileIdOf(info);
    }
    return m_id;
}

#include "cipher/FileStreams.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>  // renameat2
#include <cstdlib>
#include <cstring>

#include "posix/PosixCalls.h"

namespace {

constexpr std::size_t kPageSize = 4096;

unsigned char* AllocateBuffer() {
    void* memory = nullptr;
    if (posix_memalign(&memory, kPageSize, kStreamBufferSize) != 0) {
        return nullptr;
    }
    return static_cast<unsigned char*>(memory);
}

// Opens path without blocking (a FIFO or a device could otherwise wait for ever) and accepts
// only a regular file. O_NONBLOCK stays set: it has no effect on a regular file's reads and
// writes, and leaving it saves two calls per file on a run of many small files.
int OpenRegular(int dir, const std::string& path, int flags, struct stat* info, int* error) {
    if (path.empty()) {
        *error = ENOENT;
        return -1;
    }
    const int fd = RetryOnInterrupt([&] {
        return ::openat(dir, path.c_str(), flags | O_NONBLOCK | O_CLOEXEC | O_NOCTTY, 0644);
    });
    if (fd < 0) {
        *error = errno;
        return -1;
    }
    if (::fstat(fd, info) != 0) {
        *error = errno;
        ::close(fd);
        return -1;
    }
    if (!S_ISREG(info->st_mode)) {
        *error = S_ISDIR(info->st_mode) ? EISDIR : 0;
        ::close(fd);
        return -1;
    }
    return fd;
}

// Linking a descriptor by its /proc name needs /proc; without it new files take the hidden
// temporary name.
bool CanLinkDescriptors() {
    static const bool bCan = ::access("/proc/self/fd", X_OK) == 0;
    return bCan;
}

// A new file under a hidden name (prefix, then the name) in dir that no other file has; -1 with
// errno set.
int CreateTemporary(int dir, const std::string& prefix, mode_t mode, std::string* name) {
    for (int attempt = 0; attempt < 32; ++attempt) {
        const std::string candidate = prefix + HiddenTemporaryName();
        const int fd = RetryOnInterrupt([&] {
            return ::openat(dir, candidate.c_str(),
                            O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
        });
        if (fd >= 0) {
            *name = candidate;
            return fd;
        }
        if (errno != EEXIST) {
            return -1;
        }
    }
    return -1;
}

// Linux releases the descriptor even when close reports an error, so it is never retried.
bool CloseDescriptor(int fd) {
    return ::close(fd) == 0;
}

}  // namespace

// ---- CInputStream ----

CInputStream::CInputStream() = default;

CInputStream::~CInputStream() {
    if (IsOpen()) {
        Close();
    }
    std::free(m_buffer);
}

bool CInputStream::Open(const std::string& path) {
    return OpenAt(AT_FDCWD, path);
}

bool CInputStream::OpenAt(int folder, const std::string& name) {
    if (IsOpen()) {
        m_state |= kStreamFail;
        return false;
    }
    struct stat info {};
    const int fd = OpenRegular(folder, name, O_RDONLY, &info, &m_error);
    if (fd < 0) {
        m_state |= kStreamFail;
        return false;
    }
    m_fd = fd;
    m_state = kStreamGood;
    m_error = 0;
    m_device = info.st_dev;
    m_inode = info.st_ino;
    m_mode = info.st_mode;
    m_sizeAtOpen = static_cast<std::uint64_t>(info.st_size);
    m_mtimeAtOpen = info.st_mtim;
    m_bytesRead = 0;
    m_begin = 0;
    m_end = 0;
    return true;
}

bool CInputStream::UnchangedSinceOpen() const {
    struct stat info {};
    return IsOpen() && m_bytesRead == m_sizeAtOpen && ::fstat(m_fd, &info) == 0 &&
           static_cast<std::uint64_t>(info.st_size) == m_sizeAtOpen &&
           info.st_mtim.tv_sec == m_mtimeAtOpen.tv_sec &&
           info.st_mtim.tv_nsec == m_mtimeAtOpen.tv_nsec;
}

bool CInputStream::IsOpen() const {
    return m_fd >= 0;
}

bool CInputStream::Close() {
    if (!IsOpen()) {
        m_state |= kStreamFail;
        return false;
    }
    const bool bReleased = CloseDescriptor(m_fd);
    if (!bReleased) {
        m_error = errno;
    }
    m_fd = -1;
    m_begin = 0;
    m_end = 0;
    m_state = bReleased ? kStreamGood : (m_state | kStreamFail);
    return bReleased;
}

unsigned CInputStream::State() const {
    return m_state;
}

// One read of up to size bytes; 0 at the end of the file or on an error, with the flags set.
std::size_t CInputStream::ReadSome(unsigned char* buffer, std::size_t size) {
    const ssize_t got = RetryOnInterrupt([&] { return ::read(m_fd, buffer, size); });
    if (got > 0) {
        m_bytesRead += static_cast<std::uint64_t>(got);
        return static_cast<std::size_t>(got);
    }
    if (got < 0) {
        m_error = errno;
    }
    m_state |= got == 0 ? (kStreamEof | kStreamFail) : (kStreamFail | kStreamBad);
    return 0;
}

// Reads straight into buffer until size bytes, the end of the file or an error.
std::size_t CInputStream::ReadDirect(unsigned char* buffer, std::size_t size) {
    std::size_t done = 0;
    while (done < size) {
        const std::size_t got = ReadSome(buffer + done, size - done);
        if (got == 0) {
            break;
        }
        done += got;
    }
    return done;
}

// Refills the empty buffer with what one read gives; false (flags set) when nothing came.
bool CInputStream::Fill() {
    m_begin = 0;
    m_end = ReadSome(m_buffer, kStreamBufferSize);
    return m_end > 0;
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
    if (m_buffer == nullptr && !m_bBufferTried && size < kStreamBufferSize) {
        m_bBufferTried = true;
        m_buffer = AllocateBuffer();  // without memory the stream reads unbuffered
    }
    std::size_t done = 0;
    while (done < size) {
        if (m_begin < m_end) {
            const std::size_t take = std::min(m_end - m_begin, size - done);
            std::memcpy(buffer + done, m_buffer + m_begin, take);
            m_begin += take;
            done += take;
        } else if (m_buffer == nullptr || size - done >= kStreamBufferSize) {
            return done + ReadDirect(buffer + done, size - done);
        } else if (!Fill()) {
            break;
        }
    }
    return done;
}

std::size_t CInputStream::Peek(unsigned char* buffer, std::size_t size) {
    if (!IsOpen() || m_state != kStreamGood || size > kStreamBufferSize) {
        m_state |= kStreamFail;
        return 0;
    }
    if (m_buffer == nullptr && !m_bBufferTried) {
        m_bBufferTried = true;
        m_buffer = AllocateBuffer();
    }
    if (m_buffer == nullptr) {
        m_state |= kStreamFail;
        return 0;
    }
    if (m_end - m_begin < size && m_begin > 0) {
        std::memmove(m_buffer, m_buffer + m_begin, m_end - m_begin);
        m_end -= m_begin;
        m_begin = 0;
    }
    while (m_end - m_begin < size) {
        const ssize_t got = RetryOnInterrupt(
            [&] { return ::read(m_fd, m_buffer + m_end, kStreamBufferSize - m_end); });
        if (got == 0) {
            break;
        }
        if (got < 0) {
            m_error = errno;
            m_state |= kStreamFail | kStreamBad;
            return 0;
        }
        m_end += static_cast<std::size_t>(got);
        m_bytesRead += static_cast<std::uint64_t>(got);
    }
    const std::size_t take = std::min(size, m_end - m_begin);
    std::memcpy(buffer, m_buffer + m_begin, take);
    return take;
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
    std::free(m_buffer);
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
    const int fd = OpenRegular(AT_FDCWD, path, O_WRONLY | O_CREAT, &info, &m_error);
    if (fd < 0) {
        m_state |= kStreamFail;
        return false;
    }
    if (source != nullptr && source->HasOpen(info.st_dev, info.st_ino)) {
        CloseDescriptor(fd);
        m_error = 0;
        m_state |= kStreamFail;
        return false;
    }
    // A new file is empty already; only an existing one needs cutting.
    if (info.st_size != 0 && RetryOnInterrupt([fd] { return ::ftruncate(fd, 0); }) != 0) {
        m_error = errno;
        CloseDescriptor(fd);
        m_state |= kStreamFail;
        return false;
    }
    m_fd = fd;
    m_state = kStreamGood;
    m_error = 0;
    m_kind = EKind::kNamed;
    m_bIdentityKnown = true;
    m_device = info.st_dev;
    m_inode = info.st_ino;
    m_path = path;
    m_name = path;
    m_temporary.clear();
    m_used = 0;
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
    if (NameOf(path).empty()) {
        m_error = path.empty() ? ENOENT : EISDIR;
        m_state |= kStreamFail;
        return false;
    }
    // Names are looked up from the folder's descriptor when there is one: one step, not the
    // whole path, and the same folder however the path's folders are renamed meanwhile.
    const int dir = folder;
    const std::string folderName = dir == AT_FDCWD ? FolderOf(path) : std::string(".");
    const std::string prefix = dir == AT_FDCWD ? FolderOf(path) + "/" : std::string();
    mode &= 0777;  // never set-user-ID, set-group-ID or sticky
    EKind kind = EKind::kUnnamed;
    std::string temporary;
    int fd = -1;
    if (CanLinkDescriptors()) {
        fd = RetryOnInterrupt([&] {
            return ::openat(dir, folderName.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, mode);
        });
    }
    // Filesystems without unnamed files say so in one of these ways.
    if (fd < 0 &&
        (!CanLinkDescriptors() || errno == EOPNOTSUPP || errno == EISDIR || errno == EINVAL)) {
        kind = EKind::kTemporary;
        fd = CreateTemporary(dir, prefix, mode, &temporary);
    }
    if (fd < 0) {
        m_error = errno;
        m_state |= kStreamFail;
        return false;
    }
    m_fd = fd;
    m_state = kStreamGood;
    m_error = 0;
    m_kind = kind;
    m_bIdentityKnown = false;
    m_path = path;
    m_dirFd = dir;
    m_name = dir == AT_FDCWD ? path : NameOf(path);
    m_prefix = prefix;
    m_temporary = temporary;
    m_used = 0;
    return true;
}

ELinkResult COutputStream::LinkIn(bool replace) {
    if (!IsUnnamed()) {
        m_state |= kStreamFail;
        return ELinkResult::kFailed;
    }
    if (!FlushBuffer() || (m_state & kStreamBad) != 0) {
        m_state |= kStreamFail;
        return ELinkResult::kFailed;
    }
    if (m_kind == EKind::kUnnamed) {
        if (!replace) {
            if (LinkDescriptor(m_fd, m_dirFd, m_name) != 0) {
                if (errno == EEXIST) {
                    return ELinkResult::kExists;
                }
                Failed(errno);
                return ELinkResult::kFailed;
            }
            BecomeNamed();
            return ELinkResult::kLinked;
        }
        // A link cannot replace a name: the file takes a hidden name first, then the real one
        // in one rename.
        for (int attempt = 0; attempt < 32 && m_temporary.empty(); ++attempt) {
            const std::string candidate = m_prefix + HiddenTemporaryName();
            if (LinkDescriptor(m_fd, m_dirFd, candidate) == 0) {
                m_temporary = candidate;
            } else if (errno != EEXIST) {
                Failed(errno);
                return ELinkResult::kFailed;
            }
        }
        if (m_temporary.empty()) {
            Failed(EEXIST);
            return ELinkResult::kFailed;
        }
        m_kind = EKind::kTemporary;
    }
    const int dir = m_dirFd;
    int renamed = -1;
    if (replace) {
        renamed = ::renameat(dir, m_temporary.c_str(), dir, m_name.c_str());
    } else {
        renamed = ::renameat2(dir, m_temporary.c_str(), dir, m_name.c_str(), RENAME_NOREPLACE);
        if (renamed != 0 && (errno == EINVAL || errno == ENOSYS)) {
            // A filesystem without the exclusive rename: a hard link never replaces either.
            renamed = ::linkat(dir, m_temporary.c_str(), dir, m_name.c_str(), 0);
            if (renamed == 0) {
                ::unlinkat(dir, m_temporary.c_str(), 0);
            }
        }
    }
    if (renamed != 0) {
        if (errno == EEXIST && !replace) {
            return ELinkResult::kExists;
        }
        Failed(errno);  // a hidden name it took meanwhile goes with Discard
        return ELinkResult::kFailed;
    }
    m_temporary.clear();
    BecomeNamed();
    return ELinkResult::kLinked;
}

// The file has its name: the folder's descriptor is not needed any more.
void COutputStream::BecomeNamed() {
    m_kind = EKind::kNamed;
    m_dirFd = AT_FDCWD;
}

void COutputStream::Discard() {
    if (!IsOpen()) {
        return;
    }
    CloseDescriptor(m_fd);
    if (m_kind != EKind::kNamed && !m_temporary.empty()) {
        ::unlinkat(m_dirFd, m_temporary.c_str(), 0);
    }
    m_dirFd = AT_FDCWD;
    m_fd = -1;
    m_used = 0;
    m_kind = EKind::kNamed;
    m_temporary.clear();
    m_state = kStreamGood;
}

bool COutputStream::IsOpen() const {
    return m_fd >= 0;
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
    const bool bFlushed = FlushBuffer() && (m_state & kStreamBad) == 0;
    const bool bReleased = CloseDescriptor(m_fd);
    if (!bReleased) {
        m_error = errno;
    }
    m_fd = -1;
    m_used = 0;
    if (bFlushed && bReleased) {
        m_state = kStreamGood;
        return true;
    }
    m_state |= kStreamFail;
    return false;
}

unsigned COutputStream::State() const {
    return m_state;
}

// Hands size bytes to the file, looping over short writes; on a refusal sets fail and bad.
bool COutputStream::WriteDirect(const unsigned char* data, std::size_t size) {
    std::size_t done = 0;
    while (done < size) {
        const ssize_t put =
            RetryOnInterrupt([&] { return ::write(m_fd, data + done, size - done); });
        if (put <= 0) {
            return Failed(put < 0 ? errno : ENOSPC);
        }
        done += static_cast<std::size_t>(put);
    }
    return true;
}

// Writes the buffered bytes out; what the file refuses is dropped (the file is incomplete).
bool COutputStream::FlushBuffer() {
    if (m_used == 0) {
        return true;
    }
    const bool bWritten = WriteDirect(m_buffer, m_used);
    m_used = 0;
    return bWritten;
}

bool COutputStream::Put(unsigned char byte) {
    return Write(&byte, 1);
}

bool COutputStream::Write(const unsigned char* data, std::size_t size) {
    if (!IsOpen() || m_state != kStreamGood) {
        m_state |= kStreamFail;
        return false;
    }
    if (m_buffer == nullptr && !m_bBufferTried && size < kStreamBufferSize) {
        m_bBufferTried = true;
        m_buffer = AllocateBuffer();  // without memory the stream writes unbuffered
    }
    std::size_t done = 0;
    while (done < size) {
        const std::size_t rest = size - done;
        if (m_buffer == nullptr || (m_used == 0 && rest >= kStreamBufferSize)) {
            return WriteDirect(data + done, rest);
        }
        const std::size_t take = std::min(kStreamBufferSize - m_used, rest);
        std::memcpy(m_buffer + m_used, data + done, take);
        m_used += take;
        done += take;
        if (m_used == kStreamBufferSize && !FlushBuffer()) {
            return false;
        }
    }
    return true;
}

bool COutputStream::Flush() {
    if (!IsOpen()) {
        m_state |= kStreamFail;
        return false;
    }
    return FlushBuffer();
}

bool COutputStream::Sync() {
    if (!IsOpen()) {
        m_state |= kStreamFail;
        return false;
    }
    if (!FlushBuffer() || (m_state & kStreamBad) != 0) {
        m_state |= kStreamFail | kStreamBad;
        return false;
    }
    if (RetryOnInterrupt([this] { return ::fsync(m_fd); }) != 0) {
        return Failed(errno);
    }
    // The folder's entry for a newly created file is durable only once the folder is synced.
    return SyncFolder();
}

dev_t COutputStream::Device() const {
    Inode();
    return IsOpen() ? m_device : 0;
}

ino_t COutputStream::Inode() const {
    struct stat info {};
    if (!m_bIdentityKnown && IsOpen() && ::fstat(m_fd, &info) == 0) {
        m_bIdentityKnown = true;
        m_device = info.st_dev;
        m_inode = info.st_ino;
    }
    return IsOpen() ? m_inode : 0;
}

void COutputStream::ReleaseBuffer() {
    if (m_used == 0) {
        std::free(m_buffer);
        m_buffer = nullptr;
        m_bBufferTried = false;
    }
}

// The folder's entries are durable once the folder itself is synced.
bool COutputStream::SyncFolder() {
    if (!IsOpen()) {
        m_state |= kStreamFail;
        return false;
    }
    const std::string folder = FolderOf(m_path);
    const int folderFd = RetryOnInterrupt(
        [&] { return ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); });
    if (folderFd < 0) {
        return Failed(errno);
    }
    const int synced = RetryOnInterrupt([folderFd] { return ::fsync(folderFd); });
    const int error = errno;
    CloseDescriptor(folderFd);
    return synced == 0 || Failed(error);
}

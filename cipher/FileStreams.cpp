#include "cipher/FileStreams.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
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
int OpenRegular(const std::string& path, int flags, struct stat* info) {
    if (path.empty()) {
        return -1;
    }
    const int fd = RetryOnInterrupt(
        [&] { return ::open(path.c_str(), flags | O_NONBLOCK | O_CLOEXEC | O_NOCTTY, 0644); });
    if (fd < 0) {
        return -1;
    }
    if (::fstat(fd, info) != 0 || !S_ISREG(info->st_mode)) {
        ::close(fd);
        return -1;
    }
    return fd;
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
    if (IsOpen()) {
        m_state |= kStreamFail;
        return false;
    }
    struct stat info {};
    const int fd = OpenRegular(path, O_RDONLY, &info);
    if (fd < 0) {
        m_state |= kStreamFail;
        return false;
    }
    m_fd = fd;
    m_state = kStreamGood;
    m_device = info.st_dev;
    m_inode = info.st_ino;
    m_begin = 0;
    m_end = 0;
    return true;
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
        return static_cast<std::size_t>(got);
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

bool CInputStream::SameFileAs(const std::string& path) const {
    struct stat info {};
    return IsOpen() && !path.empty() && ::stat(path.c_str(), &info) == 0 &&
           HasOpen(info.st_dev, info.st_ino);
}

bool CInputStream::HasOpen(dev_t device, ino_t inode) const {
    return IsOpen() && device == m_device && inode == m_inode;
}

// ---- COutputStream ----

COutputStream::COutputStream() = default;

COutputStream::~COutputStream() {
    if (IsOpen()) {
        Close();
    }
    std::free(m_buffer);
}

bool COutputStream::Open(const std::string& path, const CInputStream* source) {
    if (IsOpen()) {
        m_state |= kStreamFail;
        return false;
    }
    // Without O_TRUNC: a path that turns out not to be a regular file is left as it was.
    struct stat info {};
    const int fd = OpenRegular(path, O_WRONLY | O_CREAT, &info);
    if (fd < 0) {
        m_state |= kStreamFail;
        return false;
    }
    if (source != nullptr && source->HasOpen(info.st_dev, info.st_ino)) {
        CloseDescriptor(fd);
        m_state |= kStreamFail;
        return false;
    }
    // A new file is empty already; only an existing one needs cutting.
    if (info.st_size != 0 && RetryOnInterrupt([fd] { return ::ftruncate(fd, 0); }) != 0) {
        CloseDescriptor(fd);
        m_state |= kStreamFail;
        return false;
    }
    m_fd = fd;
    m_state = kStreamGood;
    m_path = path;
    m_used = 0;
    return true;
}

bool COutputStream::IsOpen() const {
    return m_fd >= 0;
}

bool COutputStream::Close() {
    if (!IsOpen()) {
        m_state |= kStreamFail;
        return false;
    }
    // Bytes the file refused earlier are lost: the file is incomplete, so the close fails too.
    const bool bFlushed = FlushBuffer() && (m_state & kStreamBad) == 0;
    const bool bReleased = CloseDescriptor(m_fd);
    m_fd = -1;
    m_used = 0;
    m_path.clear();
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
            m_state |= kStreamFail | kStreamBad;
            return false;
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
    const int synced = RetryOnInterrupt([this] { return ::fsync(m_fd); });

    // The folder's entry for a newly created file is durable only once the folder is synced.
    const std::string folder = FolderOf(m_path);
    const int folderFd = RetryOnInterrupt(
        [&] { return ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); });
    int folderSynced = -1;
    if (folderFd >= 0) {
        folderSynced = RetryOnInterrupt([folderFd] { return ::fsync(folderFd); });
        CloseDescriptor(folderFd);
    }
    if (synced != 0 || folderSynced != 0) {
        m_state |= kStreamFail | kStreamBad;
        return false;
    }
    return true;
}

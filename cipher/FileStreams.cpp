#include "cipher/FileStreams.h"

#include <fcntl.h>
#include <string.h>  // explicit_bzero
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <utility>

#include "posix/PosixCalls.h"

namespace {

constexpr std::size_t kPageSize = 4096;

// A buffer holds a file's bytes, plaintext on one side of every transform: they go before the
// buffer serves another file or is freed. dirty: how far it was ever filled since.
void WipeBuffer(unsigned char* buffer, std::size_t& dirty) {
    if (buffer != nullptr && dirty > 0) {
        explicit_bzero(buffer, dirty);
    }
    dirty = 0;
}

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
    WipeBuffer(m_buffer, m_dirty);
    std::free(m_buffer);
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
    m_state = kStreamGood;
    m_error = 0;
    m_device = info.st_dev;
    m_inode = info.st_ino;
    m_mode = info.st_mode;
    m_sizeAtOpen = static_cast<std::uint64_t>(info.st_size);
    m_mtimeAtOpen = info.st_mtim;
    m_atOpen = info;
    m_bytesRead = 0;
    m_begin = 0;
    m_end = 0;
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
    return m_fd.IsOpen();
}

bool CInputStream::Close() {
    if (!IsOpen()) {
        m_state |= kStreamFail;
        return false;
    }
    const bool bReleased = m_fd.Close();
    if (!bReleased) {
        m_error = errno;
    }
    m_begin = 0;
    m_end = 0;
    WipeBuffer(m_buffer, m_dirty);
    m_state = bReleased ? kStreamGood : (m_state | kStreamFail);
    return bReleased;
}

unsigned CInputStream::State() const {
    return m_state;
}

// One read of up to size bytes; 0 at the end of the file or on an error, with the flags set.
std::size_t CInputStream::ReadSome(unsigned char* buffer, std::size_t size) {
    // A file read to the size it had at open is at its end unless it grew, which
    // UnchangedSinceOpen tells: one read per file fewer. (Size 0: /proc files and the like
    // are read until a read gives nothing.)
    if (m_sizeAtOpen != 0 && m_bytesRead == m_sizeAtOpen) {
        m_state |= kStreamEof | kStreamFail;
        return 0;
    }
    const ssize_t got = RetryOnInterrupt([&] { return ::read(m_fd.Get(), buffer, size); });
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
    m_dirty = std::max(m_dirty, m_end);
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
            [&] { return ::read(m_fd.Get(), m_buffer + m_end, kStreamBufferSize - m_end); });
        if (got == 0) {
            break;
        }
        if (got < 0) {
            m_error = errno;
            m_state |= kStreamFail | kStreamBad;
            return 0;
        }
        m_end += static_cast<std::size_t>(got);
        m_dirty = std::max(m_dirty, m_end);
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
    WipeBuffer(m_buffer, m_dirty);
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
    m_used = 0;
    WipeBuffer(m_buffer, m_dirty);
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
    m_used = 0;
    WipeBuffer(m_buffer, m_dirty);
    return true;
}

// The bytes in hand reach the file before it is linked; a file that refused any is incomplete.
bool COutputStream::FlushForLink() {
    if (!IsUnnamed() || !FlushBuffer() || (m_state & kStreamBad) != 0) {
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
    return FlushForLink() ? Linked(m_file.LinkNew()) : ELinkResult::kFailed;
}

ELinkResult COutputStream::Replace(const SFileId& agreed) {
    return FlushForLink() ? Linked(m_file.Replace(agreed)) : ELinkResult::kFailed;
}

ELinkResult COutputStream::LinkIn(bool replace) {
    if (!FlushForLink()) {
        return ELinkResult::kFailed;
    }
    return Linked(replace ? m_file.ReplaceAny() : m_file.LinkNew());
}

CLinkableFile COutputStream::TakeFile() {
    if (!m_file.IsOpen()) {
        m_state |= kStreamFail;
        return CLinkableFile();
    }
    if (!FlushBuffer() || (m_state & kStreamBad) != 0) {
        m_state |= kStreamFail;
        m_file.Discard();
        m_used = 0;
        WipeBuffer(m_buffer, m_dirty);
        return CLinkableFile();
    }
    m_state = kStreamGood;
    m_used = 0;
    WipeBuffer(m_buffer, m_dirty);
    return std::move(m_file);
}

void COutputStream::Discard() {
    if (m_file.IsOpen()) {
        m_file.Discard();
    }
    m_named.Reset();
    m_used = 0;
    WipeBuffer(m_buffer, m_dirty);
    m_state = kStreamGood;
}

bool COutputStream::IsOpen() const {
    return m_named.IsOpen() || m_file.IsOpen();
}

int COutputStream::Fd() const {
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
    const bool bFlushed = FlushBuffer() && (m_state & kStreamBad) == 0;
    bool bReleased = true;
    if (m_named.IsOpen()) {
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
    m_used = 0;
    WipeBuffer(m_buffer, m_dirty);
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
    return WriteAll(Fd(), data, size) || Failed(errno);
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
        m_dirty = std::max(m_dirty, m_used);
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

// Every byte handed to the file, none refused before: what a sync can make durable.
bool COutputStream::FlushForSync() {
    if (!IsOpen()) {
        m_state |= kStreamFail;
        return false;
    }
    if (!FlushBuffer() || (m_state & kStreamBad) != 0) {
        m_state |= kStreamFail | kStreamBad;
        return false;
    }
    return true;
}

bool COutputStream::Sync() {
    if (!FlushForSync()) {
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
    return FlushForSync() &&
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

void COutputStream::ReleaseBuffer() {
    if (m_used == 0) {
        WipeBuffer(m_buffer, m_dirty);
        std::free(m_buffer);
        m_buffer = nullptr;
        m_bBufferTried = false;
    }
}

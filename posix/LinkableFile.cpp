#include "posix/LinkableFile.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>  // renameat2
#include <utility>
#include <vector>

#include "posix/PosixCalls.h"

namespace {

// Linking an unnamed file by its /proc name needs /proc; without it every file is a hidden
// temporary from the start.
bool UnnamedFilesLinkable() {
    static const bool bCan = ::access("/proc/self/fd", X_OK) == 0;
    return bCan;
}

// Troubles of the folder or the system, which a hidden temporary would meet just the same; any
// other refusal of an unnamed file is a filesystem without them (EOPNOTSUPP, EISDIR, EINVAL...).
bool IsFolderTrouble(int error) {
    switch (error) {
        case ENOENT:
        case ENOTDIR:
        case EACCES:
        case EROFS:
        case ENOSPC:
        case EDQUOT:
        case EMFILE:
        case ENFILE:
        case ENOMEM:
        case ELOOP:
        case ENAMETOOLONG:
        case EIO:
            return true;
        default:
            return false;
    }
}

// The ways a filesystem says it cannot give a file a second name (or this kind of name).
bool IsLinkRefusal(int error) {
    return error == EPERM || error == EOPNOTSUPP || error == ENOSYS || error == EINVAL ||
           error == EMLINK || error == ENOENT || error == EXDEV;
}

// The ways a filesystem says it has no exclusive rename.
bool IsRenameFlagRefusal(int error) {
    return error == EINVAL || error == ENOSYS || error == EOPNOTSUPP;
}

bool SameFile(const struct stat& a, const struct stat& b) {
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

}  // namespace

CLinkableFile::~CLinkableFile() {
    Reset();
}

CLinkableFile::CLinkableFile(CLinkableFile&& other) noexcept {
    *this = std::move(other);
}

CLinkableFile& CLinkableFile::operator=(CLinkableFile&& other) noexcept {
    if (this == &other) {
        return *this;
    }
    Reset();
    m_fd = std::move(other.m_fd);
    m_state = std::exchange(other.m_state, EState::kClosed);
    m_error = std::exchange(other.m_error, 0);
    m_dir = std::exchange(other.m_dir, AT_FDCWD);
    m_name = std::move(other.m_name);
    m_folder = std::move(other.m_folder);
    m_prefix = std::move(other.m_prefix);
    m_hidden = std::move(other.m_hidden);
    other.m_hidden.clear();
    m_hiddenName = other.m_hiddenName;
    m_mode = other.m_mode;
    m_bIdKnown = std::exchange(other.m_bIdKnown, false);
    m_id = other.m_id;
    m_bKindKnown = std::exchange(other.m_bKindKnown, false);
    m_kind = other.m_kind;
    m_bSettled = std::exchange(other.m_bSettled, false);
    return *this;
}

// Whatever the file is: discarded when never linked, else released.
void CLinkableFile::Reset() {
    if (IsPending()) {
        Discard();
    }
    m_fd.Reset();
    m_state = EState::kClosed;
    m_dir = AT_FDCWD;
    m_hidden.clear();
    m_bIdKnown = false;
    m_bKindKnown = false;
    m_bSettled = false;
}

bool CLinkableFile::Fail(int error) {
    m_error = error;
    return false;
}

bool CLinkableFile::Open(int folder, const std::string& name, mode_t mode,
                         const SHiddenName& hidden) {
    if (IsOpen()) {
        return Fail(EBUSY);
    }
    if (NameOf(name).empty()) {
        return Fail(name.empty() ? ENOENT : EISDIR);
    }
    const std::string::size_type slash = name.rfind('/');
    m_prefix = slash == std::string::npos ? std::string() : name.substr(0, slash + 1);
    m_folder = slash == std::string::npos ? std::string(".")
                                          : (slash == 0 ? std::string("/") : name.substr(0, slash));
    m_dir = folder;
    m_name = name;
    m_hiddenName = hidden;
    m_mode = mode & 0777;  // never set-user-ID, set-group-ID or sticky
    m_bIdKnown = false;
    m_bKindKnown = false;
    m_bSettled = false;
    m_hidden.clear();
    // Read and write: a file that turns out not to be linkable can still be copied.
    CUniqueFd fd;
    if (UnnamedFilesLinkable()) {
        fd.Reset(RetryOnInterrupt([&] {
            return ::openat(m_dir, m_folder.c_str(), O_TMPFILE | O_RDWR | O_CLOEXEC, m_mode);
        }));
    }
    EState state = EState::kUnnamed;
    if (!fd.IsOpen()) {
        if (UnnamedFilesLinkable() && IsFolderTrouble(errno)) {
            const int error = errno;
            m_dir = AT_FDCWD;
            return Fail(error);
        }
        if (!CreateHidden(m_mode, &fd, &m_hidden)) {
            const int error = errno;
            m_dir = AT_FDCWD;
            return Fail(error);
        }
        state = EState::kHidden;
    }
    m_fd = std::move(fd);
    m_state = state;
    m_error = 0;
    return true;
}

// A new file under a hidden name no other file has, locked before anything can take it for a
// leftover; false with errno set.
bool CLinkableFile::CreateHidden(mode_t mode, CUniqueFd* out, std::string* name) {
    for (int attempt = 0; attempt < 32; ++attempt) {
        const std::string candidate =
            m_prefix + m_hiddenName.prefix + RandomLetters(m_hiddenName.letters);
        CUniqueFd fd(RetryOnInterrupt([&] {
            return ::openat(m_dir, candidate.c_str(),
                            O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC | O_NOCTTY, mode);
        }));
        if (!fd.IsOpen()) {
            if (errno == EEXIST) {
                continue;
            }
            return false;
        }
        // A sweep that opened the name in the instant before the lock holds it now and removes
        // it: that name is lost, take another. Without locks here a sweep cannot lock it either.
        if (::flock(fd.Get(), LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
            continue;
        }
        // A sweep may also have removed it in that instant and let go already.
        struct stat mine {};
        struct stat named {};
        if (::fstat(fd.Get(), &mine) != 0) {
            return false;
        }
        if (::fstatat(m_dir, candidate.c_str(), &named, AT_SYMLINK_NOFOLLOW) != 0 ||
            !SameFile(mine, named)) {
            continue;
        }
        m_bIdKnown = true;
        m_id = FileIdOf(mine);
        *out = std::move(fd);
        *name = candidate;
        return true;
    }
    errno = EEXIST;
    return false;
}

// The unnamed file takes a hidden name, locked first so that a kill before the final rename
// leaves a leftover the next run removes (under a kept name: one it keeps).
bool CLinkableFile::NameHidden(const char* prefix) {
    (void)::flock(m_fd.Get(), LOCK_EX | LOCK_NB);  // nobody else can hold it: it has no name
    for (int attempt = 0; attempt < 32; ++attempt) {
        const std::string candidate = m_prefix + prefix + RandomLetters(m_hiddenName.letters);
        if (LinkDescriptor(m_fd.Get(), m_dir, candidate) == 0) {
            m_hidden = candidate;
            m_state = EState::kHidden;
            return true;
        }
        if (errno == EEXIST) {
            continue;
        }
        if (IsLinkRefusal(errno)) {
            return RescueIntoHidden();
        }
        return Fail(errno);
    }
    return Fail(EEXIST);
}

// A filesystem that made an unnamed file but cannot name it: its bytes go into a hidden
// temporary, which takes over.
bool CLinkableFile::RescueIntoHidden() {
    CUniqueFd fd;
    std::string name;
    if (!CreateHidden(m_mode, &fd, &name)) {
        return Fail(errno);
    }
    std::vector<unsigned char> block(std::size_t{128} << 10);
    for (off_t offset = 0;;) {
        const ssize_t got = RetryOnInterrupt(
            [&] { return ::pread(m_fd.Get(), block.data(), block.size(), offset); });
        if (got < 0 || (got > 0 && !WriteAll(fd.Get(), block.data(), static_cast<size_t>(got)))) {
            const int error = errno;
            (void)::unlinkat(m_dir, name.c_str(), 0);
            m_bIdKnown = false;  // still the unnamed file
            return Fail(error);
        }
        if (got == 0) {
            break;
        }
        offset += got;
    }
    // What was set on the unnamed file (times, owner) goes over with its bytes.
    struct stat info {};
    if (::fstat(m_fd.Get(), &info) == 0) {
        KeepTimesAndOwner(fd.Get(), info, ::geteuid() == 0);
    }
    m_fd = std::move(fd);
    m_hidden = name;
    m_state = EState::kHidden;
    return true;
}

// The hidden temporary takes the name only while nothing is there.
ELinkResult CLinkableFile::HiddenToFreeName() {
    const char* from = m_hidden.c_str();
    const char* to = m_name.c_str();
    bool bMoved = ::renameat2(m_dir, from, m_dir, to, RENAME_NOREPLACE) == 0;
    if (!bMoved && IsRenameFlagRefusal(errno)) {
        // A hard link never replaces either; the hidden name then goes.
        bMoved = ::linkat(m_dir, from, m_dir, to, 0) == 0;
        if (bMoved) {
            (void)::unlinkat(m_dir, from, 0);  // if it stays, it is a leftover of a whole file
        } else if (errno != EEXIST && IsLinkRefusal(errno)) {
            return OverPlaceholder();  // neither (FAT, many FUSE filesystems)
        }
    }
    if (!bMoved) {
        if (errno == EEXIST) {
            return ELinkResult::kExists;
        }
        Fail(errno);
        return ELinkResult::kFailed;
    }
    m_hidden.clear();
    m_state = EState::kLinked;
    return ELinkResult::kLinked;
}

// Without an exclusive rename or a hard link: the name is taken first by an empty placeholder
// created exclusively (O_EXCL never follows a link, a dangling one included), then the file is
// renamed over it, once the placeholder is seen to be still the one made. Only a file renamed
// onto the placeholder in that instant could be replaced.
ELinkResult CLinkableFile::OverPlaceholder() {
    const char* to = m_name.c_str();
    CUniqueFd placeholder(RetryOnInterrupt([&] {
        return ::openat(m_dir, to, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC | O_NOCTTY,
                        m_mode & 0600);
    }));
    if (!placeholder.IsOpen()) {
        if (errno == EEXIST) {
            return ELinkResult::kExists;
        }
        Fail(errno);
        return ELinkResult::kFailed;
    }
    struct stat made {};
    struct stat named {};
    if (::fstat(placeholder.Get(), &made) != 0) {
        Fail(errno);
        (void)::unlinkat(m_dir, to, 0);
        return ELinkResult::kFailed;
    }
    // Looked at while the placeholder is held open: its number stays (fusefat numbers files
    // anew only on a fresh lookup).
    if (::fstatat(m_dir, to, &named, AT_SYMLINK_NOFOLLOW) != 0 || !SameFile(made, named) ||
        named.st_size != 0) {
        return ELinkResult::kExists;  // not ours any more: left as it is
    }
    if (::renameat(m_dir, m_hidden.c_str(), m_dir, to) != 0) {
        Fail(errno);
        (void)::unlinkat(m_dir, to, 0);
        return ELinkResult::kFailed;
    }
    m_hidden.clear();
    m_state = EState::kLinked;
    return ELinkResult::kLinked;
}

// Where write errors can show late (a network filesystem, FUSE), the bytes are known to be on
// the filesystem before the file takes a name: an fsync, then the close of a second descriptor
// (a FUSE flush, an NFS close), which reports what the writes did not. The file stays open
// and locked through its first descriptor.
bool CLinkableFile::Settle() {
    if (m_bSettled || !Kind().bLateWriteErrors) {
        return true;
    }
    if (RetryOnInterrupt([this] { return ::fsync(m_fd.Get()); }) != 0) {
        return Fail(errno);
    }
    const int second = ::fcntl(m_fd.Get(), F_DUPFD_CLOEXEC, 0);
    if (second < 0) {
        return Fail(errno);
    }
    if (::close(second) != 0) {
        return Fail(errno == EINTR ? EIO : errno);  // closed all the same, its outcome unknown
    }
    m_bSettled = true;
    return true;
}

ELinkResult CLinkableFile::LinkNew() {
    if (!IsPending()) {
        Fail(EBADF);
        return ELinkResult::kFailed;
    }
    if (!Settle()) {
        return ELinkResult::kFailed;
    }
    if (m_state == EState::kUnnamed) {
        if (LinkDescriptor(m_fd.Get(), m_dir, m_name) == 0) {
            m_state = EState::kLinked;
            return ELinkResult::kLinked;
        }
        if (errno == EEXIST) {
            return ELinkResult::kExists;
        }
        const int error = errno;
        if (!IsLinkRefusal(error)) {
            Fail(error);
            return ELinkResult::kFailed;
        }
        if (!RescueIntoHidden()) {
            return ELinkResult::kFailed;
        }
    }
    return HiddenToFreeName();
}

ELinkResult CLinkableFile::Replace(const SFileId& agreed) {
    return TakeName(false, &agreed);
}

ELinkResult CLinkableFile::ReplaceAny() {
    return TakeName(true, nullptr);
}

// What is at the name compared with what was agreed to: kLinked (the agreed file), kExists
// (something else), or, for a free name, what taking it gave.
ELinkResult CLinkableFile::LookAtName(const SFileId& agreed, bool* pbFree) {
    struct stat named {};
    *pbFree = false;
    if (::fstatat(m_dir, m_name.c_str(), &named, AT_SYMLINK_NOFOLLOW) == 0) {
        if (FileIdOf(named) != agreed) {
            return ELinkResult::kExists;
        }
        // The bits of the file as it is now, not as it was when it was agreed to.
        if (S_ISREG(named.st_mode) && !NarrowMode(named.st_mode)) {
            return ELinkResult::kFailed;
        }
        return ELinkResult::kLinked;
    }
    if (errno != ENOENT) {
        Fail(errno);
        return ELinkResult::kFailed;
    }
    *pbFree = true;  // what was agreed to is gone: the name is free
    return m_state == EState::kUnnamed ? LinkNew() : HiddenToFreeName();
}

ELinkResult CLinkableFile::TakeName(bool bAny, const SFileId* agreed) {
    if (!IsPending()) {
        Fail(EBADF);
        return ELinkResult::kFailed;
    }
    // After a crash the name must hold the old file or the whole new one, never neither.
    if (Kind().bLateWriteErrors ? !Settle()
                                : RetryOnInterrupt([this] { return ::fsync(m_fd.Get()); }) != 0) {
        Fail(Kind().bLateWriteErrors ? m_error : errno);
        return ELinkResult::kFailed;
    }
    bool bFree = false;
    if (!bAny && m_state == EState::kUnnamed) {
        // A look first: a free name or another file needs no hidden name.
        const ELinkResult look = LookAtName(*agreed, &bFree);
        if (bFree || look != ELinkResult::kLinked) {
            return look;
        }
    }
    if (m_state == EState::kUnnamed && !NameHidden(m_hiddenName.prefix)) {
        return ELinkResult::kFailed;
    }
    // Swapped from a kept name, taken right before the swap: a kill right after it leaves the
    // file that was at the name under a name no sweep removes. (Killed before, the output is a
    // temporary the next run removes.)
    if (!bAny && !ToKeptName()) {
        return ELinkResult::kFailed;
    }
    const char* hidden = m_hidden.c_str();
    const char* name = m_name.c_str();
    if (!bAny) {
        // The bits of the file agreed to as they are just before the swap.
        struct stat before {};
        if (::fstatat(m_dir, name, &before, AT_SYMLINK_NOFOLLOW) == 0 &&
            FileIdOf(before) == *agreed && S_ISREG(before.st_mode) && !NarrowMode(before.st_mode)) {
            return ELinkResult::kFailed;
        }
        // Swapped in one step, then the file that was at the name is looked at: only the one
        // agreed to goes, anything else is swapped back. Nothing that arrives meanwhile is lost.
        if (::renameat2(m_dir, hidden, m_dir, name, RENAME_EXCHANGE) == 0) {
            struct stat was {};
            if (::fstatat(m_dir, hidden, &was, AT_SYMLINK_NOFOLLOW) == 0 &&
                FileIdOf(was) == *agreed) {
                // And as the swap found them: a chmod in the instant before still counts.
                if (S_ISREG(was.st_mode)) {
                    (void)NarrowMode(was.st_mode);
                }
                (void)::unlinkat(m_dir, hidden, 0);  // if it stays, it is kept
                m_hidden.clear();
                m_state = EState::kLinked;
                return ELinkResult::kLinked;
            }
            if (::renameat2(m_dir, hidden, m_dir, name, RENAME_EXCHANGE) != 0) {
                // The other file stays under the kept name, never removed; the output has the
                // name now and is released as a linked file would be.
                Fail(errno);
                m_hidden.clear();
                m_state = EState::kLinked;
                return ELinkResult::kFailed;
            }
            return ELinkResult::kExists;
        }
        if (errno == ENOENT) {
            return HiddenToFreeName();
        }
        if (!IsRenameFlagRefusal(errno)) {
            Fail(errno);
            return ELinkResult::kFailed;
        }
        // Without the swap (FAT, many FUSE filesystems): a look, then the rename; something
        // renamed onto the name in between would be replaced: the one narrow window.
        const ELinkResult look = LookAtName(*agreed, &bFree);
        if (bFree || look != ELinkResult::kLinked) {
            return look;
        }
    }
    if (::renameat(m_dir, hidden, m_dir, name) != 0) {
        Fail(errno);  // the hidden name goes with Discard
        return ELinkResult::kFailed;
    }
    m_hidden.clear();
    m_state = EState::kLinked;
    return ELinkResult::kLinked;
}

// A hidden temporary about to be swapped takes a kept name first (one more rename, only for a
// replacement). Where the filesystem has no rename flags it has no swap either: it stays.
bool CLinkableFile::ToKeptName() {
    if (m_hidden.empty() || m_hidden.compare(m_prefix.size(), std::string::npos, kKeptPrefix, 0,
                                             std::char_traits<char>::length(kKeptPrefix)) == 0) {
        return true;
    }
    for (int attempt = 0; attempt < 32; ++attempt) {
        const std::string candidate = m_prefix + kKeptPrefix + RandomLetters(m_hiddenName.letters);
        if (::renameat2(m_dir, m_hidden.c_str(), m_dir, candidate.c_str(), RENAME_NOREPLACE) == 0) {
            m_hidden = candidate;
            return true;
        }
        if (errno == EEXIST) {
            continue;
        }
        return IsRenameFlagRefusal(errno) || Fail(errno);
    }
    return Fail(EEXIST);
}

bool CLinkableFile::NarrowMode(mode_t bits) {
    struct stat info {};
    if (!IsOpen() || ::fstat(m_fd.Get(), &info) != 0) {
        return Fail(IsOpen() ? errno : EBADF);
    }
    const mode_t now = info.st_mode & 07777;
    const mode_t narrowed = now & bits & 0777;
    if (narrowed == now) {
        return true;
    }
    return RetryOnInterrupt([&] { return ::fchmod(m_fd.Get(), narrowed); }) == 0 || Fail(errno);
}

const SFileSystemKind& CLinkableFile::Kind() const {
    if (!m_bKindKnown && IsOpen()) {
        m_kind = FileSystemKindOf(m_fd.Get());
        m_bKindKnown = true;
    }
    return m_kind;
}

SFileId CLinkableFile::Id() const {
    struct stat info {};
    if (!m_bIdKnown && IsOpen() && ::fstat(m_fd.Get(), &info) == 0) {
        m_bIdKnown = true;
        m_id = FileIdOf(info);
    }
    return IsOpen() ? m_id : SFileId{};
}

bool CLinkableFile::Sync() {
    if (!IsOpen()) {
        return Fail(EBADF);
    }
    return RetryOnInterrupt([this] { return ::fsync(m_fd.Get()); }) == 0 || Fail(errno);
}

bool CLinkableFile::SyncFileSystem() {
    if (!IsOpen()) {
        return Fail(EBADF);
    }
    return RetryOnInterrupt([this] { return ::syncfs(m_fd.Get()); }) == 0 || Fail(errno);
}

bool CLinkableFile::SyncFolder() {
    if (!IsOpen()) {
        return Fail(EBADF);
    }
    CUniqueFd folder(RetryOnInterrupt(
        [&] { return ::openat(m_dir, m_folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); }));
    if (!folder.IsOpen()) {
        return Fail(errno);
    }
    return RetryOnInterrupt([&] { return ::fsync(folder.Get()); }) == 0 || Fail(errno);
}

bool CLinkableFile::Close() {
    if (!IsOpen()) {
        return Fail(EBADF);
    }
    if (!IsLinked()) {
        Discard();
        return false;
    }
    const bool bReleased = m_fd.Close();
    if (!bReleased) {
        m_error = errno;
    }
    Reset();
    return bReleased;
}

void CLinkableFile::Discard() {
    if (!IsOpen()) {
        return;
    }
    // Removed while still locked, so that no sweep can take it for another's meanwhile.
    if (m_state != EState::kLinked && !m_hidden.empty()) {
        (void)::unlinkat(m_dir, m_hidden.c_str(), 0);
    }
    m_hidden.clear();
    m_state = EState::kClosed;
    m_fd.Reset();
    m_dir = AT_FDCWD;
    m_bIdKnown = false;
}

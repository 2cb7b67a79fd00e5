#include "settings/SettingsFile.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <vector>

#include "posix/LeftoverSweep.h"
#include "posix/LinkableFile.h"
#include "posix/PosixCalls.h"
#include "posix/UniqueFd.h"
#include "settings/RegDocument.h"

namespace {

// Another instance holds the lock only while it rewrites a small file; one that holds it for
// longer than this is stuck, and the window must not hang on it.
constexpr long kLockWaitMs = 2000;

// Letters and digits after a temporary file's prefix.
constexpr std::size_t kTempRandom = 6;

bool LockWithin(int fd, long waitMs) {
    long waited = 0;
    long step = 1;
    for (;;) {
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0) {
            return true;
        }
        if (errno != EWOULDBLOCK && errno != EINTR) {
            return false;
        }
        if (waited >= waitMs) {
            return false;
        }
        timespec pause{0, step * 1000000L};
        ::nanosleep(&pause, nullptr);
        waited += step;
        step = step < 2 ? step * 2 : 2;
    }
}

std::string HomeFolder() {
    const char* home = std::getenv("HOME");
    if (home != nullptr && home[0] == '/') {
        return home;
    }
    std::vector<char> buffer(16384);
    passwd entry{};
    passwd* found = nullptr;
    if (::getpwuid_r(::getuid(), &entry, buffer.data(), buffer.size(), &found) == 0 &&
        found != nullptr && found->pw_dir != nullptr && found->pw_dir[0] == '/') {
        return found->pw_dir;
    }
    return {};
}

}  // namespace

std::string SettingsFilePath() {
    std::string base;
    const char* config = std::getenv("XDG_CONFIG_HOME");
    if (config != nullptr && config[0] == '/') {
        base = config;
    } else {
        base = HomeFolder();
        if (base.empty()) {
            return {};
        }
        base += "/.config";
    }
    while (base.size() > 1 && base.back() == '/') {
        base.pop_back();
    }
    return base + "/zeltrane/settings.reg";
}

CSettingsFile::CSettingsFile(std::string path) : m_path(std::move(path)) {
    m_folder = FolderOf(m_path);
    // Hidden, and named after the file, so that nothing of the user's can look like one.
    // Appended in place: GCC 12 warns (-Wrestrict, falsely) on "." + a temporary string.
    m_tempPrefix = NameOf(m_path);
    m_tempPrefix.insert(0, 1, '.');
    m_tempPrefix.append(".tmp-");
}

bool CSettingsFile::CreateFolder() const {
    for (std::size_t end = m_folder.find('/', 1);; end = m_folder.find('/', end + 1)) {
        std::string part = m_folder.substr(0, end);
        if (::mkdir(part.c_str(), 0700) != 0 && errno != EEXIST) {
            return false;
        }
        if (end == std::string::npos) {
            break;
        }
    }
    struct stat st {};
    return ::stat(m_folder.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

bool CSettingsFile::FolderWritable() const {
    return ::faccessat(AT_FDCWD, m_folder.c_str(), W_OK | X_OK, AT_EACCESS) == 0;
}

ESettingsLoad CSettingsFile::Load(CRegDocument& document) const {
    document.Parse({});
    // Non-blocking, so that a FIFO in the file's place cannot hang the window.
    CUniqueFd fd(::open(m_path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
    if (fd.Get() < 0) {
        return errno == ENOENT ? ESettingsLoad::kMissing : ESettingsLoad::kRefused;
    }
    struct stat st {};
    if (::fstat(fd.Get(), &st) != 0 || !S_ISREG(st.st_mode)) {
        return ESettingsLoad::kRefused;
    }
    if (static_cast<unsigned long long>(st.st_size) > kMaxSize) {
        return ESettingsLoad::kTooLarge;
    }
    // Read one byte past what fstat said (and at most past the limit) to notice a file that
    // grew meanwhile.
    std::string text(static_cast<std::size_t>(st.st_size) + 1, '\0');
    std::size_t got = 0;
    for (;;) {
        if (got == text.size()) {
            if (text.size() > kMaxSize) {
                return ESettingsLoad::kTooLarge;
            }
            text.resize(std::min(text.size() * 2, kMaxSize + 1));
        }
        const ssize_t n = RetryOnInterrupt(
            [&] { return ::read(fd.Get(), text.data() + got, text.size() - got); });
        if (n < 0) {
            return ESettingsLoad::kRefused;
        }
        if (n == 0) {
            break;
        }
        got += static_cast<std::size_t>(n);
    }
    text.resize(got);
    document.Parse(text);
    return ESettingsLoad::kLoaded;
}

bool CSettingsFile::Update(const std::function<bool(CRegDocument&)>& change) const {
    m_failure.clear();
    const std::string lockPath = m_path + ".lock";
    // Never through a link: one planted there could make the program create or lock a file
    // anywhere the user may write.
    CUniqueFd lock(::open(lockPath.c_str(),
                          O_RDWR | O_CREAT | O_NONBLOCK | O_CLOEXEC | O_NOCTTY | O_NOFOLLOW, 0600));
    if (!lock.IsOpen()) {
        return Refused(errno == ELOOP ? NameOf(lockPath) + " is a symbolic link; it is not followed"
                                      : NameOf(lockPath) + ": " + ReasonText(errno));
    }
    struct stat lockInfo {};
    if (::fstat(lock.Get(), &lockInfo) != 0 || !S_ISREG(lockInfo.st_mode)) {
        return Refused(NameOf(lockPath) + " is not a regular file");
    }
    if (!LockWithin(lock.Get(), kLockWaitMs)) {
        return Refused(NameOf(lockPath) + " is held by another instance");
    }
    CRegDocument document;
    const ESettingsLoad load = Load(document);
    // A file that cannot be read, or not now, may still be the user's good settings: it stays.
    if (load == ESettingsLoad::kRefused || !change(document)) {
        return false;
    }
    bool bSetAside = load == ESettingsLoad::kTooLarge;
    std::string text = document.Serialize();
    // A file the next start would refuse must not be written: start afresh instead.
    if (text.size() > kMaxSize && load == ESettingsLoad::kLoaded) {
        bSetAside = true;
        document.Parse({});
        if (!change(document)) {
            return false;
        }
        text = document.Serialize();
    }
    if (text.size() > kMaxSize) {
        return false;
    }
    return Replace(text, bSetAside);
    // The lock goes with its descriptor.
}

bool CSettingsFile::Refused(const std::string& why) const {
    m_failure = why;
    return false;
}

bool CSettingsFile::Replace(const std::string& text, bool bSetAside) const {
    CUniqueFd folder(::open(m_folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!folder.IsOpen()) {
        return Refused(m_folder + ": " + ReasonText(errno));
    }
    // Every save holds the lock while its temporary exists: one that is there now is a dead
    // save's.
    const SHiddenName temporary{m_tempPrefix.c_str(), kTempRandom};
    CLeftoverSweep::RemoveLeftovers(folder.Get(), temporary);
    const std::string name = NameOf(m_path);
    const std::string bad = NameOf(BadPath());
    CLinkableFile file;
    if (!file.Open(folder.Get(), name, 0600, temporary)) {
        return Refused("making the new file: " + ReasonText(file.LastError()));
    }
    if (!WriteAll(file.Fd(), text.data(), text.size())) {
        return Refused("writing the new file: " + ReasonText(errno));
    }
    if (bSetAside) {
        if (::renameat(folder.Get(), name.c_str(), folder.Get(), bad.c_str()) != 0) {
            return Refused("setting the old file aside: " + ReasonText(errno));
        }
        KeepPrivate(folder.Get(), bad);
    }
    if (file.ReplaceAny() != ELinkResult::kLinked || !file.Close()) {
        const int error = file.LastError();
        file.Discard();
        if (bSetAside) {
            (void)::renameat(folder.Get(), bad.c_str(), folder.Get(), name.c_str());
        }
        return Refused("replacing the file: " + ReasonText(error));
    }
    // The rename itself must reach the disk before the write counts as done.
    if (::fsync(folder.Get()) != 0) {
        return Refused("syncing the folder: " + ReasonText(errno));
    }
    return true;
}

// A file kept aside is a settings file still: this user's alone, whatever mode it had.
void CSettingsFile::KeepPrivate(int folder, const std::string& name) const {
    CUniqueFd fd(::openat(folder, name.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
    struct stat info {};
    if (fd.IsOpen() && ::fstat(fd.Get(), &info) == 0 && S_ISREG(info.st_mode) &&
        (info.st_mode & 07777) != 0600) {
        (void)::fchmod(fd.Get(), 0600);
    }
}

#include "settings/SettingsFile.h"

#include <dirent.h>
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

#include "posix/PosixCalls.h"
#include "settings/RegDocument.h"

namespace {

// Another instance holds the lock only while it rewrites a small file; one that holds it for
// longer than this is stuck, and the window must not hang on it.
constexpr long kLockWaitMs = 2000;

// A temporary file's name: the prefix, then this many letters and digits.
constexpr std::size_t kTempRandom = 6;

bool IsTempLetter(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
}

class CFd {
public:
    explicit CFd(int fd) : m_fd(fd) {}
    ~CFd() {
        if (m_fd >= 0) {
            ::close(m_fd);
        }
    }
    CFd(const CFd&) = delete;
    CFd& operator=(const CFd&) = delete;
    int Get() const { return m_fd; }
    // Closes now, reporting the result (a deferred write error shows up here).
    bool Close() {
        int fd = m_fd;
        m_fd = -1;
        return ::close(fd) == 0;
    }

private:
    int m_fd;
};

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
    // Built in place: GCC 12 warns (-Wrestrict) about "." + a temporary at -O3.
    m_tempPrefix = NameOf(m_path);
    m_tempPrefix.insert(0, 1, '.');
    m_tempPrefix += ".tmp-";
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
    CFd fd(::open(m_path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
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
    std::string lockPath = m_path + ".lock";
    CFd lock(::open(lockPath.c_str(), O_RDWR | O_CREAT | O_NONBLOCK | O_CLOEXEC | O_NOCTTY, 0600));
    if (lock.Get() < 0 || !LockWithin(lock.Get(), kLockWaitMs)) {
        return false;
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

bool CSettingsFile::Replace(const std::string& text, bool bSetAside) const {
    CFd folder(::open(m_folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (folder.Get() < 0) {
        return false;
    }
    RemoveStaleTemporaries(folder.Get());
    std::string temp;
    if (!WriteTemporary(folder.Get(), text, temp)) {
        return false;
    }
    if (bSetAside && ::rename(m_path.c_str(), BadPath().c_str()) != 0) {
        ::unlink(temp.c_str());
        return false;
    }
    if (::rename(temp.c_str(), m_path.c_str()) != 0) {
        ::unlink(temp.c_str());
        if (bSetAside) {
            (void)::rename(BadPath().c_str(), m_path.c_str());
        }
        return false;
    }
    // The rename itself must reach the disk before the write counts as done.
    return ::fsync(folder.Get()) == 0;
}

bool CSettingsFile::WriteTemporary(int folder, const std::string& text, std::string& temp) const {
    // An unnamed file leaves nothing behind if the save is killed before it is complete.
    CFd unnamed(::openat(folder, ".", O_TMPFILE | O_WRONLY | O_CLOEXEC, 0600));
    if (unnamed.Get() >= 0) {
        if (!WriteAll(unnamed.Get(), text.data(), text.size()) || ::fsync(unnamed.Get()) != 0) {
            return false;
        }
        if (NameTemporary(folder, unnamed.Get(), temp)) {
            if (unnamed.Close()) {
                return true;
            }
            ::unlink(temp.c_str());
            return false;
        }
        // Not linkable here: write a named one instead.
    }
    temp = m_folder + "/" + m_tempPrefix + std::string(kTempRandom, 'X');
    CFd named(::mkostemp(temp.data(), O_CLOEXEC));
    if (named.Get() < 0) {
        return false;
    }
    if (!WriteAll(named.Get(), text.data(), text.size()) || ::fsync(named.Get()) != 0 ||
        !named.Close()) {
        ::unlink(temp.c_str());
        return false;
    }
    return true;
}

bool CSettingsFile::NameTemporary(int folder, int fd, std::string& temp) const {
    for (int attempt = 0; attempt < 100; ++attempt) {
        const std::string name = m_tempPrefix + RandomLetters(kTempRandom);
        if (LinkDescriptor(fd, folder, name) == 0) {
            temp = m_folder + "/" + name;
            return true;
        }
        if (errno != EEXIST) {
            return false;
        }
    }
    return false;
}

void CSettingsFile::RemoveStaleTemporaries(int folder) const {
    const int listing = ::dup(folder);
    if (listing < 0) {
        return;
    }
    DIR* dir = ::fdopendir(listing);
    if (dir == nullptr) {
        ::close(listing);
        return;
    }
    while (const dirent* entry = ::readdir(dir)) {
        const std::string name = entry->d_name;
        if (name.size() != m_tempPrefix.size() + kTempRandom ||
            name.compare(0, m_tempPrefix.size(), m_tempPrefix) != 0 ||
            !std::all_of(name.begin() + static_cast<std::ptrdiff_t>(m_tempPrefix.size()),
                         name.end(), IsTempLetter)) {
            continue;
        }
        // Every save holds the lock while its temporary exists: this one's save is dead.
        struct stat st {};
        if (::fstatat(folder, name.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(st.st_mode)) {
            (void)::unlinkat(folder, name.c_str(), 0);
        }
    }
    ::closedir(dir);
}

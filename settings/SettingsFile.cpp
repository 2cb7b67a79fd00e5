#include "settings/SettingsFile.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <ctime>
#include <vector>

#include "posix/PosixCalls.h"
#include "settings/RegDocument.h"

namespace {

// Another instance holds the lock only while it rewrites a small file; one that holds it for
// longer than this is stuck, and the window must not hang on it.
constexpr long kLockWaitMs = 2000;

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
    if (::fstat(fd.Get(), &st) != 0 || !S_ISREG(st.st_mode) ||
        static_cast<unsigned long long>(st.st_size) > kMaxSize) {
        return ESettingsLoad::kRefused;
    }
    // Read one byte past what fstat said (and at most past the limit) to notice a file that
    // grew meanwhile.
    std::string text(static_cast<std::size_t>(st.st_size) + 1, '\0');
    std::size_t got = 0;
    for (;;) {
        if (got == text.size()) {
            if (text.size() > kMaxSize) {
                return ESettingsLoad::kRefused;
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
    if (Load(document) == ESettingsLoad::kRefused || !change(document)) {
        return false;
    }
    return Replace(document.Serialize());
    // The lock goes with its descriptor.
}

bool CSettingsFile::Replace(const std::string& text) const {
    std::string temp = m_path + ".XXXXXX";
    CFd fd(::mkostemp(temp.data(), O_CLOEXEC));
    if (fd.Get() < 0) {
        return false;
    }
    if (!WriteAll(fd.Get(), text.data(), text.size()) || ::fsync(fd.Get()) != 0 || !fd.Close() ||
        ::rename(temp.c_str(), m_path.c_str()) != 0) {
        ::unlink(temp.c_str());
        return false;
    }
    // The rename itself must reach the disk before the write counts as done.
    CFd folder(::open(m_folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    return folder.Get() >= 0 && ::fsync(folder.Get()) == 0;
}

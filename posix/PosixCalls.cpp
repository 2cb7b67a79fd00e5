#include "posix/PosixCalls.h"

#include <fcntl.h>
#include <string.h>  // explicit_bzero
#include <sys/random.h>
#include <time.h>
#include <unistd.h>

#include <atomic>
#include <cstdint>
#include <cstring>

std::string FolderOf(const std::string& path) {
    const std::string::size_type slash = path.rfind('/');
    if (slash == std::string::npos) {
        return ".";
    }
    return slash == 0 ? std::string("/") : path.substr(0, slash);
}

std::string NameOf(std::string_view path) {
    const std::string_view::size_type slash = path.rfind('/');
    return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

void KeepTimesAndOwner(int fd, const struct stat& source, bool bOwner) {
    // The owner first: a change of owner by root leaves the times alone.
    if (bOwner) {
        // Where it fails the output stays the run's own; glibc's fortified fchown must be read.
        [[maybe_unused]] const int owned = ::fchown(fd, source.st_uid, source.st_gid);
    }
    const struct timespec times[2] = {source.st_atim, source.st_mtim};
    static_cast<void>(::futimens(fd, times));
}

std::string ReasonText(int error) {
    if (error == 0) {
        return std::string();
    }
    char buffer[256];
    // The GNU form: returns the text, which need not be in buffer.
    return std::string(::strerror_r(error, buffer, sizeof buffer));
}

std::string RandomLetters(std::size_t count) {
    static const char kLetters[] = "abcdefghijklmnopqrstuvwxyz0123456789";
    std::string random(count, '\0');
    if (::getrandom(random.data(), count, GRND_NONBLOCK) != static_cast<ssize_t>(count)) {
        // Without the kernel's randomness the clock and the process make a name unlikely to
        // clash; a clash is caught by the exclusive create and tried again.
        struct timespec now {};
        ::clock_gettime(CLOCK_REALTIME, &now);
        std::uint64_t mixed = static_cast<std::uint64_t>(now.tv_nsec) ^
                              (static_cast<std::uint64_t>(now.tv_sec) << 20) ^
                              (static_cast<std::uint64_t>(::getpid()) << 40);
        for (char& byte : random) {
            mixed = mixed * 6364136223846793005ull + 1442695040888963407ull;
            byte = static_cast<char>(mixed >> 56);
        }
    }
    for (char& letter : random) {
        letter = kLetters[static_cast<unsigned char>(letter) % (sizeof kLetters - 1)];
    }
    return random;
}

std::string HiddenTemporaryName() {
    return ".zeltrane-" + RandomLetters(12);
}

// Linking the descriptor itself needs a newer kernel (or the right to read any file); its /proc
// name serves everywhere else.
int LinkDescriptor(int fd, int dir, const std::string& name) {
    static std::atomic<bool> bDirect{true};
    if (bDirect.load(std::memory_order_relaxed)) {
        if (::linkat(fd, "", dir, name.c_str(), AT_EMPTY_PATH) == 0) {
            return 0;
        }
        if (errno != ENOENT && errno != EPERM && errno != EINVAL) {
            return -1;
        }
        bDirect.store(false, std::memory_order_relaxed);
    }
    const std::string self = "/proc/self/fd/" + std::to_string(fd);
    return ::linkat(AT_FDCWD, self.c_str(), dir, name.c_str(), AT_SYMLINK_FOLLOW);
}

void WipeString(std::string& text) {
    // Growing to the capacity never reallocates, and makes every byte of the buffer ours to clear.
    text.resize(text.capacity());
    explicit_bzero(text.data(), text.size());
    text.clear();
}

#include "posix/PosixCalls.h"

#include <string.h>  // explicit_bzero
#include <sys/random.h>
#include <time.h>
#include <unistd.h>

#include <cstdint>
#include <cstring>

std::string FolderOf(const std::string& path) {
    const std::string::size_type slash = path.rfind('/');
    if (slash == std::string::npos) {
        return ".";
    }
    return slash == 0 ? std::string("/") : path.substr(0, slash);
}

std::string NameOf(const std::string& path) {
    const std::string::size_type slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

bool WriteAll(int fd, const void* data, std::size_t size) {
    const char* next = static_cast<const char*>(data);
    while (size > 0) {
        const ssize_t put = RetryOnInterrupt([&] { return ::write(fd, next, size); });
        if (put < 0) {
            return false;
        }
        if (put == 0) {
            errno = ENOSPC;  // a regular file that takes nothing is full
            return false;
        }
        next += put;
        size -= static_cast<std::size_t>(put);
    }
    return true;
}

std::string ReasonText(int error) {
    if (error == 0) {
        return std::string();
    }
    char buffer[256];
    // The GNU form: returns the text, which need not be in buffer.
    return std::string(::strerror_r(error, buffer, sizeof buffer));
}

std::string HiddenTemporaryName() {
    static const char kLetters[] = "abcdefghijklmnopqrstuvwxyz0123456789";
    unsigned char random[12];
    if (::getrandom(random, sizeof random, GRND_NONBLOCK) != static_cast<ssize_t>(sizeof random)) {
        // Without the kernel's randomness the clock and the process make a name unlikely to
        // clash; a clash is caught by the exclusive create and tried again.
        struct timespec now {};
        ::clock_gettime(CLOCK_REALTIME, &now);
        std::uint64_t mixed = static_cast<std::uint64_t>(now.tv_nsec) ^
                              (static_cast<std::uint64_t>(now.tv_sec) << 20) ^
                              (static_cast<std::uint64_t>(::getpid()) << 40);
        for (unsigned char& byte : random) {
            mixed = mixed * 6364136223846793005ull + 1442695040888963407ull;
            byte = static_cast<unsigned char>(mixed >> 56);
        }
    }
    std::string name = ".zeltrane-";
    for (const unsigned char byte : random) {
        name += kLetters[byte % (sizeof kLetters - 1)];
    }
    return name;
}

void WipeString(std::string& text) {
    // Growing to the capacity never reallocates, and makes every byte of the buffer ours to clear.
    text.resize(text.capacity());
    explicit_bzero(text.data(), text.size());
    text.clear();
}

#include "posix/PosixCalls.h"

#include <unistd.h>

std::string FolderOf(const std::string& path) {
    const std::string::size_type slash = path.rfind('/');
    if (slash == std::string::npos) {
        return ".";
    }
    return slash == 0 ? std::string("/") : path.substr(0, slash);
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

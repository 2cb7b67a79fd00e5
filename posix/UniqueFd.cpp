#include "posix/UniqueFd.h"

#include <unistd.h>

#include <cerrno>

CUniqueFd& CUniqueFd::operator=(CUniqueFd&& other) noexcept {
    if (this != &other) {
        Reset(other.Release());
    }
    return *this;
}

void CUniqueFd::Reset(int fd) {
    if (m_fd >= 0) {
        const int saved = errno;  // a release on a path that is failing already must not hide why
        ::close(m_fd);
        errno = saved;
    }
    m_fd = fd;
}

bool CUniqueFd::Close() {
    if (m_fd < 0) {
        errno = EBADF;
        return false;
    }
    const int fd = Release();
    return ::close(fd) == 0;
}

/*
 * Carries reads and writes through until the request is complete, the input ends, an error comes
 * or the stop check says yes. CFdSource and CFdSink remember their first error, and later calls
 * then leave the descriptor alone.
 */
#include "posix/ByteStream.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace {

bool Stopping(const TStopCheck& stop) {
    return stop && stop();
}

}  // namespace

bool WriteAll(int fd, const void* data, std::size_t size, const TStopCheck& stop) {
    const char* next = static_cast<const char*>(data);
    while (size > 0) {
        const ssize_t put = ::write(fd, next, size);
        if (put < 0) {
            if (errno == EINTR && !Stopping(stop)) {
                continue;
            }
            return false;
        }
        if (put == 0) {
            errno = ENOSPC;  // a regular file that takes nothing is full
            return false;
        }
        next += put;
        size -= static_cast<std::size_t>(put);
        // A pipe's write comes back short when a signal cut it: perhaps the stop.
        if (size > 0 && Stopping(stop)) {
            // The write itself succeeded, so errno has to be set here for the caller to see an
            // interruption.
            errno = EINTR;
            return false;
        }
    }
    return true;
}

std::size_t CHeadSource::Read(unsigned char* buffer, std::size_t size) {
    const std::size_t take = std::min(size, m_size - m_position);
    if (take > 0) {
        std::memcpy(buffer, m_head + m_position, take);
        m_position += take;
    }
    // With 8 head bytes left and 20 asked for, the other 12 come from the rest in the same call. A
    // short count therefore still means that the rest ended or failed.
    return take == size ? take : take + m_rest.Read(buffer + take, size - take);
}

std::size_t CFdSource::Read(unsigned char* buffer, std::size_t size) {
    std::size_t done = 0;
    while (done < size && !m_bEnd && m_error == 0) {
        const ssize_t got = ::read(m_fd, buffer + done, size - done);
        if (got > 0) {
            done += static_cast<std::size_t>(got);
        } else if (got == 0) {
            // Remembered, because a terminal can deliver more bytes after reporting an end.
            m_bEnd = true;
        } else if (errno != EINTR || Stopping(m_stop)) {
            m_error = errno;
        }
    }
    return done;
}

bool CFdSink::Write(const unsigned char* data, std::size_t size) {
    if (m_error == 0 && !WriteAll(m_fd, data, size, m_stop)) {
        m_error = errno;
    }
    return m_error == 0;
}

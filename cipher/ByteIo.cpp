#include "cipher/ByteIo.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "cipher/FileStreams.h"
#include "posix/PosixCalls.h"

std::size_t CHeadSource::Read(unsigned char* buffer, std::size_t size) {
    const std::size_t take = std::min(size, m_size - m_position);
    if (take > 0) {
        std::memcpy(buffer, m_head + m_position, take);
        m_position += take;
    }
    return take == size ? take : take + m_rest.Read(buffer + take, size - take);
}

std::size_t CStreamSource::Read(unsigned char* buffer, std::size_t size) {
    return m_stream.Read(buffer, size);
}

bool CStreamSource::ReadFailed() const {
    return (m_stream.State() & kStreamBad) != 0;
}

bool CStreamSink::Write(const unsigned char* data, std::size_t size) {
    return m_stream.Write(data, size) && m_stream.State() == kStreamGood;
}

bool CStreamSink::Flush() {
    return m_stream.Flush() && m_stream.State() == kStreamGood;
}

std::size_t CFdSource::Read(unsigned char* buffer, std::size_t size) {
    std::size_t done = 0;
    while (done < size && !m_bEnd && m_error == 0) {
        const ssize_t got =
            RetryOnInterrupt([&] { return ::read(m_fd, buffer + done, size - done); });
        if (got > 0) {
            done += static_cast<std::size_t>(got);
        } else if (got == 0) {
            m_bEnd = true;
        } else {
            m_error = errno;
        }
    }
    return done;
}

bool CFdSink::Write(const unsigned char* data, std::size_t size) {
    std::size_t done = 0;
    while (done < size && m_error == 0) {
        const ssize_t put =
            RetryOnInterrupt([&] { return ::write(m_fd, data + done, size - done); });
        if (put > 0) {
            done += static_cast<std::size_t>(put);
        } else {
            m_error = put < 0 ? errno : ENOSPC;
        }
    }
    return m_error == 0;
}

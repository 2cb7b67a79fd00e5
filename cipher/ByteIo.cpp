/*
 * Forwards calls to the file streams, reducing their state flags to booleans.
 */
#include "cipher/ByteIo.h"

#include "cipher/FileStreams.h"

std::size_t CStreamSource::Read(unsigned char* buffer, std::size_t size) {
    return m_stream.Read(buffer, size);
}

bool CStreamSource::ReadFailed() const {
    // A plain end of file sets eof and fail, never bad.
    return (m_stream.State() & kStreamBad) != 0;
}

bool CStreamSink::Write(const unsigned char* data, std::size_t size) {
    return m_stream.Write(data, size) && m_stream.State() == kStreamGood;
}

bool CStreamSink::Flush() {
    return m_stream.Flush() && m_stream.State() == kStreamGood;
}

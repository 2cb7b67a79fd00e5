/*
 * Lets code that knows only byte sources and sinks work on file streams, with no buffer or state
 * added.
 */
#pragma once

#include <cstddef>

#include "posix/ByteStream.h"

class CInputStream;
class COutputStream;

// The run's file streams as the strong engine's source and sink (borrowed).
class CStreamSource : public CByteSource {
public:
    explicit CStreamSource(CInputStream& stream) : m_stream(stream) {}
    std::size_t Read(unsigned char* buffer, std::size_t size) override;
    bool ReadFailed() const override;

private:
    // The stream must outlive this object.
    CInputStream& m_stream;
};

class CStreamSink : public CByteSink {
public:
    explicit CStreamSink(COutputStream& stream) : m_stream(stream) {}
    bool Write(const unsigned char* data, std::size_t size) override;
    bool Flush() override;

private:
    // Not closed here: the stream's owner closes it and checks the result.
    COutputStream& m_stream;
};

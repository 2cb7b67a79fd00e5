#pragma once

#include <cstddef>

class CInputStream;
class COutputStream;

// Where the strong engine's bytes come from and go to: the run's file streams, or plain
// descriptors (a pipe, a terminal's redirection).

class CByteSource {
public:
    virtual ~CByteSource() = default;
    // Up to size bytes; fewer only at the end of the input or on a read error.
    virtual std::size_t Read(unsigned char* buffer, std::size_t size) = 0;
    // True once a read has failed with an error (not the end of the input).
    virtual bool ReadFailed() const = 0;
};

class CByteSink {
public:
    virtual ~CByteSink() = default;
    // All size bytes, or false when they were refused.
    [[nodiscard]] virtual bool Write(const unsigned char* data, std::size_t size) = 0;
    // Hands on whatever is buffered; false when that was refused.
    [[nodiscard]] virtual bool Flush() = 0;
};

// The bytes a caller has already read (to look for the strong format's magic, say), then the
// rest of a source; both borrowed.
class CHeadSource : public CByteSource {
public:
    CHeadSource(const unsigned char* head, std::size_t size, CByteSource& rest)
        : m_head(head), m_size(size), m_rest(rest) {}
    std::size_t Read(unsigned char* buffer, std::size_t size) override;
    bool ReadFailed() const override { return m_rest.ReadFailed(); }

private:
    const unsigned char* m_head;
    std::size_t m_size;
    std::size_t m_position = 0;
    CByteSource& m_rest;
};

// Over the run's file streams (borrowed).
class CStreamSource : public CByteSource {
public:
    explicit CStreamSource(CInputStream& stream) : m_stream(stream) {}
    std::size_t Read(unsigned char* buffer, std::size_t size) override;
    bool ReadFailed() const override;

private:
    CInputStream& m_stream;
};

class CStreamSink : public CByteSink {
public:
    explicit CStreamSink(COutputStream& stream) : m_stream(stream) {}
    bool Write(const unsigned char* data, std::size_t size) override;
    bool Flush() override;

private:
    COutputStream& m_stream;
};

// Over a descriptor (borrowed, never closed); reads and writes retried on EINTR, unbuffered.
// Error() gives the errno of the failure.
class CFdSource : public CByteSource {
public:
    explicit CFdSource(int fd) : m_fd(fd) {}
    std::size_t Read(unsigned char* buffer, std::size_t size) override;
    bool ReadFailed() const override { return m_error != 0; }
    int Error() const { return m_error; }

private:
    int m_fd;
    int m_error = 0;
    bool m_bEnd = false;
};

class CFdSink : public CByteSink {
public:
    explicit CFdSink(int fd) : m_fd(fd) {}
    bool Write(const unsigned char* data, std::size_t size) override;
    bool Flush() override { return m_error == 0; }
    int Error() const { return m_error; }

private:
    int m_fd;
    int m_error = 0;
};

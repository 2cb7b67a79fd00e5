#pragma once

#include <cstddef>
#include <functional>
#include <utility>

// Where an engine's bytes come from and go to, and the one descriptor-based source and sink
// behind every run: a named file the run opened, or standard input and output for the filter.
// Both carry a stop: a call that a signal interrupts asks it, and returns when it says yes.

// True once the program is to stop (a stop signal came); empty: never.
using TStopCheck = std::function<bool()>;

// Hands all size bytes to fd, looping over short writes and over calls a signal interrupted;
// false with errno set when the file refuses any of them (ENOSPC for one that takes nothing).
// Once stop says yes after an interruption the write is not continued: false with EINTR, even
// for a write that a signal cut short.
[[nodiscard]] bool WriteAll(int fd, const void* data, std::size_t size,
                            const TStopCheck& stop = {});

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

// Over a descriptor (borrowed, never closed), unbuffered. A read interrupted by a signal is
// retried until stop says yes; then it fails with EINTR. Error() gives the errno of a failure.
class CFdSource : public CByteSource {
public:
    explicit CFdSource(int fd, TStopCheck stop = {}) : m_fd(fd), m_stop(std::move(stop)) {}
    std::size_t Read(unsigned char* buffer, std::size_t size) override;
    bool ReadFailed() const override { return m_error != 0; }
    int Error() const { return m_error; }

private:
    int m_fd;
    TStopCheck m_stop;
    int m_error = 0;
    bool m_bEnd = false;
};

// Over a descriptor (borrowed, never closed), unbuffered: each write is WriteAll with the stop.
class CFdSink : public CByteSink {
public:
    explicit CFdSink(int fd, TStopCheck stop = {}) : m_fd(fd), m_stop(std::move(stop)) {}
    bool Write(const unsigned char* data, std::size_t size) override;
    bool Flush() override { return m_error == 0; }
    int Error() const { return m_error; }

private:
    int m_fd;
    TStopCheck m_stop;
    int m_error = 0;
};

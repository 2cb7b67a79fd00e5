#pragma once

#include <cstddef>
#include <string>

// Byte-exact buffered file streams over POSIX descriptors. Only regular files open: a FIFO,
// socket, device or folder is refused at open without blocking. Each stream carries the
// flags below; a read error sets bad and is never mistaken for the end of the file.

enum EStreamState : unsigned {
    kStreamGood = 0,
    kStreamEof = 1,   // a read found no further byte
    kStreamFail = 2,  // an operation did not do what was asked
    kStreamBad = 4,   // the file refused written bytes, or a read failed with an error
};

// Reads one existing regular file from its start. Opening never creates a file.
class CInputStream {
public:
    CInputStream();
    ~CInputStream();  // closes the file if still open
    CInputStream(const CInputStream&) = delete;
    CInputStream& operator=(const CInputStream&) = delete;

    // Opens path for reading. On success the stream is open and good whatever flags an earlier
    // failure left; on failure (or when already open) it is left as it was and fail is set.
    [[nodiscard]] bool Open(const std::string& path);
    bool IsOpen() const;
    // Releases the file. True and all flags cleared when it was open; else fail is set.
    bool Close();
    unsigned State() const;

    // The next byte (0..255), or -1 at the end of the file or on an error (see State()).
    int Get();
    // Up to size bytes into buffer; returns how many. Returns fewer than size only at the end
    // of the file (eof and fail set) or on a read error (fail and bad set).
    std::size_t Read(unsigned char* buffer, std::size_t size);

    // True when path names the very file this stream has open (same device and inode).
    bool SameFileAs(const std::string& path) const;

private:
    // filled in by the implementation
};

// Creates or empties one regular file and writes it. A created file gets mode 0644 less the
// umask. An existing path that is not a regular file is refused before anything is truncated.
class COutputStream {
public:
    COutputStream();
    ~COutputStream();  // closes the file if still open
    COutputStream(const COutputStream&) = delete;
    COutputStream& operator=(const COutputStream&) = delete;

    // Opens path for writing, created or emptied. Same flag rules as CInputStream::Open.
    [[nodiscard]] bool Open(const std::string& path);
    bool IsOpen() const;
    // Flushes and releases the file; the stream is closed in every case. True and all flags
    // cleared on success; false and fail set when the flush or the release failed, or when
    // the stream was not open. After a false result the file may be incomplete.
    bool Close();
    unsigned State() const;

    // Appends one byte; false (fail and bad set) when the file refuses it, false (fail set)
    // while any flag is already set.
    bool Put(unsigned char byte);
    // Appends size bytes; same failure rules as Put.
    bool Write(const unsigned char* data, std::size_t size);
    // Hands every buffered byte to the file; on failure fail (and bad) is set.
    bool Flush();
    // Flush, then make the file and its folder entry durable on disk (fsync of both).
    // On failure fail and bad are set.
    bool Sync();

private:
    // filled in by the implementation
};

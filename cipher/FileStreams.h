#pragma once

#include <sys/types.h>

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

// Size of each stream's buffer and of the engine's blocks. Page-aligned buffers of this size
// keep a transform close to a plain copy; memory does not grow with the file.
inline constexpr std::size_t kStreamBufferSize = std::size_t{1} << 20;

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
    // True when the stream has open the file with this device and inode.
    bool HasOpen(dev_t device, ino_t inode) const;

private:
    bool Fill();
    std::size_t ReadSome(unsigned char* buffer, std::size_t size);
    std::size_t ReadDirect(unsigned char* buffer, std::size_t size);

    int m_fd = -1;
    unsigned m_state = kStreamGood;
    dev_t m_device = 0;
    ino_t m_inode = 0;
    unsigned char* m_buffer = nullptr;  // allocated on first use, kept until destruction
    bool m_bBufferTried = false;
    std::size_t m_begin = 0;  // next unread byte in m_buffer
    std::size_t m_end = 0;    // end of the bytes in m_buffer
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
    // A path that turns out to name the file source has open is refused before anything is
    // truncated, so that writing a file under another of its names can never empty it.
    [[nodiscard]] bool Open(const std::string& path, const CInputStream* source = nullptr);
    bool IsOpen() const;
    // Flushes and releases the file; the stream is closed in every case. True and all flags
    // cleared on success; false and fail set when the flush or the release failed, when the
    // file refused bytes earlier (bad), or when the stream was not open. After a false result
    // the file may be incomplete.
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
    bool WriteDirect(const unsigned char* data, std::size_t size);
    bool FlushBuffer();

    int m_fd = -1;
    unsigned m_state = kStreamGood;
    std::string m_path;                 // kept for the folder's fsync in Sync
    unsigned char* m_buffer = nullptr;  // allocated on first use, kept until destruction
    bool m_bBufferTried = false;
    std::size_t m_used = 0;  // buffered bytes not yet handed to the file
};

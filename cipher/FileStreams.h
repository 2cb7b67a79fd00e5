#pragma once

#include <fcntl.h>
#include <sys/types.h>
#include <time.h>

#include <cstddef>
#include <cstdint>
#include <string>

#include "posix/ByteStream.h"
#include "posix/FileId.h"
#include "posix/LinkableFile.h"
#include "posix/UniqueFd.h"

// Byte-exact file streams: each is the descriptor-based byte source or sink of posix/ and the
// flags below, unbuffered (the engines read and write whole blocks). Only regular files open
// by name: a FIFO, socket, device or folder is refused at open without blocking. A stream may
// also be open on a descriptor it is given (standard input or output), with a stop. A read
// error sets bad and is never mistaken for the end of the file.

enum EStreamState : unsigned {
    kStreamGood = 0,
    kStreamEof = 1,   // a read found no further byte
    kStreamFail = 2,  // an operation did not do what was asked
    kStreamBad = 4,   // the file refused written bytes, or a read failed with an error
};

// Size of the engines' blocks, each read and written in one call. Page-aligned blocks of this
// size keep a transform close to a plain copy; memory does not grow with the file. cp's size: on
// ext4 with sync, 1 MiB writes were now and then several times slower (the page cache's large
// allocations behind them), 128 KiB writes never.
inline constexpr std::size_t kStreamBufferSize = std::size_t{128} << 10;

// Reads one existing regular file from its start. Opening never creates a file. The stream
// remembers the file as it was at open, so that a caller can tell whether it changed while it
// was read, and the errno of its last failure, so that a caller can say why.
class CInputStream : public CByteSource {
public:
    CInputStream();
    ~CInputStream();  // closes the file if still open
    CInputStream(const CInputStream&) = delete;
    CInputStream& operator=(const CInputStream&) = delete;

    // Opens path for reading. On success the stream is open and good whatever flags an earlier
    // failure left; on failure (or when already open) it is left as it was and fail is set.
    [[nodiscard]] bool Open(const std::string& path);
    // The same, with name looked up from the folder descriptor folder (or AT_FDCWD); with
    // bFollowLink false a symbolic link at name is refused (ELOOP) rather than followed.
    [[nodiscard]] bool OpenAt(int folder, const std::string& name, bool bFollowLink = true);
    // Reads the descriptor fd (borrowed, never closed; any kind of file: standard input), from
    // where it stands; a read a signal interrupts fails once stop says yes (EINTR). Same flag
    // rules as Open. Such a stream knows no file of its own: no size, no identity, no Peek.
    [[nodiscard]] bool OpenOn(int fd, TStopCheck stop = {});
    bool IsOpen() const;
    // Releases the file. True and all flags cleared when it was open; else fail is set.
    bool Close();
    unsigned State() const;

    // The next byte (0..255), or -1 at the end of the file or on an error (see State()).
    int Get();
    // Up to size bytes into buffer; returns how many. Returns fewer than size only at the end
    // of the file (eof and fail set) or on a read error (fail and bad set).
    std::size_t Read(unsigned char* buffer, std::size_t size) override;
    // True once a read failed with an error (bad set).
    bool ReadFailed() const override;
    // Up to size bytes from the current position of a file the stream opened, left to be read
    // again: how the run tells a strong file by its first bytes. Fewer only at the end of the
    // file, which sets no flag (the next Read finds it), or on a read error (fail and bad set).
    std::size_t Peek(unsigned char* buffer, std::size_t size);

    // True when path names the very file this stream has open (same device and inode).
    bool SameFileAs(const std::string& path) const;
    bool SameFileAt(int folder, const std::string& name) const;
    // True when the stream has open the file with this device and inode.
    bool HasOpen(dev_t device, ino_t inode) const;
    bool HasOpen(const SFileId& id) const { return HasOpen(id.device, id.inode); }

    // The file as it was at open (kept after the close until the next open).
    dev_t Device() const { return m_device; }
    ino_t Inode() const { return m_inode; }
    SFileId Id() const { return {m_device, m_inode}; }
    mode_t Mode() const { return m_mode; }  // type and permission bits
    std::uint64_t SizeAtOpen() const { return m_sizeAtOpen; }
    // Bytes the file gave since the open.
    std::uint64_t BytesRead() const { return m_bytesRead; }
    // True when the open file was read to its end exactly as it was at open: the bytes read
    // equal its size at open, and its size and modification time are still those of the open.
    bool UnchangedSinceOpen() const;
    // The file as the open found it, before any read (its access time among the rest).
    const struct stat& StatAtOpen() const { return m_atOpen; }
    // What the last UnchangedSinceOpen saw (size, times, links): the file as it was when its
    // reading ended, for a look just before the source is deleted.
    const struct stat& StatAtEnd() const { return m_atEnd; }

    // The errno of the last failed open, read or close; 0 after a successful open and for a
    // refusal of the stream's own (EISDIR for a folder, 0 for another file that is not regular).
    int LastError() const { return m_error; }

private:
    CUniqueFd m_fd;       // a file opened by Open or OpenAt
    int m_borrowed = -1;  // a descriptor given to OpenOn
    CFdSource m_source{-1};
    unsigned m_state = kStreamGood;
    int m_error = 0;
    dev_t m_device = 0;
    ino_t m_inode = 0;
    mode_t m_mode = 0;
    std::uint64_t m_sizeAtOpen = 0;
    struct timespec m_mtimeAtOpen {};
    struct stat m_atOpen {};
    mutable struct stat m_atEnd {};
    std::uint64_t m_bytesRead = 0;
};

// Writes one regular file. Open creates or empties the file in place (a created file gets mode
// 0644 less the umask; an existing path that is not a regular file is refused before anything
// is truncated). OpenUnnamed writes a new file (a CLinkableFile) that takes its name only when
// linked, in one step, so that a failure never leaves a fragment under the name and an existing
// file stays as it was until it is replaced whole.
class COutputStream : public CByteSink {
public:
    COutputStream();
    ~COutputStream();  // closes the file if still open; one never linked is discarded
    COutputStream(const COutputStream&) = delete;
    COutputStream& operator=(const COutputStream&) = delete;

    // Opens path for writing, created or emptied. Same flag rules as CInputStream::Open.
    // A path that turns out to name the file source has open is refused before anything is
    // truncated, so that writing a file under another of its names can never empty it.
    [[nodiscard]] bool Open(const std::string& path, const CInputStream* source = nullptr);
    // Writes to the descriptor fd (borrowed, never closed; any kind of file: standard output);
    // a write a signal interrupts fails once stop says yes (EINTR), a short one included.
    [[nodiscard]] bool OpenOn(int fd, TStopCheck stop = {});
    bool IsOpen() const;
    // Opens a new, empty file in the folder of path that is not visible under path: an unnamed
    // file (O_TMPFILE) where the filesystem has them, else a hidden temporary name in that
    // folder, locked. It gets the permission bits mode & 0777 (less the umask) from the moment
    // it exists (ReplacementMode for one that is to replace a file). Same flag rules as Open.
    [[nodiscard]] bool OpenUnnamed(const std::string& path, mode_t mode);
    // The same, with folder a descriptor of the folder of path (O_PATH will do): the file is
    // made and named there. The descriptor is borrowed: it must stay open until the file is
    // closed or discarded.
    [[nodiscard]] bool OpenUnnamedAt(int folder, const std::string& path, mode_t mode);
    // CLinkableFile::LinkNew: the name only while nothing is there (kExists else).
    [[nodiscard]] ELinkResult LinkNew();
    // CLinkableFile::Replace: fsynced, replaces only the file agreed to; kExists
    // when something else is at the name; takes a free name as LinkNew.
    [[nodiscard]] ELinkResult Replace(const SFileId& agreed);
    // LinkNew (replace false) or CLinkableFile::ReplaceAny (true: whatever is at the
    // name, fsynced first; a symbolic link there is replaced, its target never touched).
    [[nodiscard]] ELinkResult LinkIn(bool replace);
    // True while a file opened by OpenUnnamed has not been given its name.
    bool IsUnnamed() const { return m_file.IsPending(); }
    // Hands the file opened by OpenUnnamed (linked or not) to the caller, who links, syncs and
    // closes it; the stream is closed. An empty file (not open) when bytes were refused
    // earlier: fail and bad are set and the file is discarded.
    [[nodiscard]] CLinkableFile TakeFile();
    // Releases the file; one that was never linked in is removed with its temporary name. The
    // stream is closed and good afterwards.
    void Discard();

    // Releases the file; the stream is closed in every case. True and all flags cleared on
    // success; false and fail set when the release failed (LastError says why), when the file
    // refused bytes earlier (bad), when the stream was not open, or when a file opened by
    // OpenUnnamed was never linked in (it is removed). After a false result the file may be
    // incomplete.
    bool Close();
    unsigned State() const;

    // Appends one byte; false (fail and bad set) when the file refuses it, false (fail set)
    // while any flag is already set.
    bool Put(unsigned char byte);
    // Appends size bytes, in one write-all; same failure rules as Put.
    bool Write(const unsigned char* data, std::size_t size) override;
    // Nothing is held back: true while the stream is open and no byte was refused.
    bool Flush() override;
    // Makes the file and its folder entry durable on disk (fsync of both, the
    // folder through the descriptor given at open). On failure fail and bad are set.
    bool Sync();
    // syncfs through the file's own descriptor: its filesystem reaches the disk and
    // a writeback error since the open is reported. On failure fail and bad are set.
    bool SyncFileSystem();
    // The open file's descriptor (-1 when closed), for syncs the caller makes itself.
    int Fd() const;
    // The open file (device and inode; 0 when not open), and the name it has or will take.
    SFileId Id() const;
    dev_t Device() const { return Id().device; }
    ino_t Inode() const { return Id().inode; }
    const std::string& Path() const { return m_path; }
    // The errno of the last failure (open, write, flush, sync, link, close); 0 after an open.
    int LastError() const { return m_error; }

private:
    bool Failed(int error);
    bool WholeForLink();
    bool WholeForSync();
    ELinkResult Linked(ELinkResult result);

    CUniqueFd m_named;     // a file opened by Open
    CLinkableFile m_file;  // a file opened by OpenUnnamed
    int m_borrowed = -1;   // a descriptor given to OpenOn
    TStopCheck m_stop;
    unsigned m_state = kStreamGood;
    int m_error = 0;
    // Learnt when first asked: a run of many small files need not pay an fstat for each.
    mutable bool m_bIdentityKnown = false;
    mutable SFileId m_id;
    std::string m_path;  // the file's name, or the name it takes when linked
};

#pragma once

#include <fcntl.h>
#include <sys/types.h>

#include <cstddef>
#include <string>

#include "posix/FileId.h"
#include "posix/FileSystemKind.h"
#include "posix/UniqueFd.h"

// What giving a linkable file its name did.
enum class ELinkResult {
    kLinked,  // the file has its name now
    kExists,  // something (else) is at the name: nothing changed, the file can still be linked
    kFailed,  // the name could not be given (see LastError); the file is still not named
};

// How hidden temporaries are named: the prefix, then this many random letters and digits.
struct SHiddenName {
    const char* prefix = ".zeltrane-";
    std::size_t letters = 12;
};

// What goes before the hidden name of a file that may be another's: an output while it is
// swapped with the file it replaces, a source while it is checked before its deletion. The
// sweep never removes such a name (it is not a temporary's: the dash after "kept" is no
// letter), so a kill at that instant leaves the file kept, never deleted by the next run.
inline constexpr const char* kKeptPrefix = ".zeltrane-kept-";

// The permission bits of an output that replaces a file: only those both the source and the
// replaced file had (set-id and sticky bits never); the umask still applies at creation.
inline mode_t ReplacementMode(mode_t source, mode_t replaced) {
    return source & replaced & 0777;
}

// A new file that takes its name only when it is complete, in one step, so that a failure never
// leaves a fragment under the name and a file it replaces stays as it was until then. It is an
// unnamed file (O_TMPFILE) where the filesystem has them, else, on any refusal, a hidden
// temporary in the same folder, created exclusively with its final permission bits and locked
// (flock) before it can be seen, so that a run's leftovers are told from a live run's
// temporaries (see CLeftoverSweep). Names are looked up from the folder's descriptor given at
// open: the file goes into the folder that was opened, however the path changes meanwhile.
// Every failure leaves the state as it was and records its errno in LastError().
class CLinkableFile {
public:
    CLinkableFile() = default;
    ~CLinkableFile();  // a file never linked is discarded, a linked one closed
    CLinkableFile(CLinkableFile&& other) noexcept;
    CLinkableFile& operator=(CLinkableFile&& other) noexcept;
    CLinkableFile(const CLinkableFile&) = delete;
    CLinkableFile& operator=(const CLinkableFile&) = delete;

    // Opens a new, empty file for reading and writing that will take the name name in the
    // folder open on folder (any descriptor of it, O_PATH will do; borrowed: it must stay open
    // until the file is closed or discarded), or, with AT_FDCWD, at the path name. Its
    // permission bits are mode & 0777 less the umask from the moment it exists.
    [[nodiscard]] bool Open(int folder, const std::string& name, mode_t mode,
                            const SHiddenName& hidden = {});
    bool IsOpen() const { return m_fd.IsOpen(); }
    // True once the file has its name (until it is closed).
    bool IsLinked() const { return m_state == EState::kLinked; }
    // True while the file is open and not yet linked.
    bool IsPending() const { return IsOpen() && !IsLinked(); }
    // The file's descriptor (-1 when closed): for writing, and for syncs the run makes itself.
    int Fd() const { return m_fd.Get(); }
    // The file's device and inode (learnt once, with one fstat).
    SFileId Id() const;
    // What the filesystem the file is on may be trusted with (learnt once, when first asked,
    // unless the caller, who knows its folder's, tells it first).
    const SFileSystemKind& Kind() const;
    void SetKind(const SFileSystemKind& kind) {
        m_kind = kind;
        m_bKindKnown = true;
    }
    // The name it takes (as given to Open).
    const std::string& Name() const { return m_name; }
    // Whether it currently has a hidden name (a fallback temporary, or a step of a replacement).
    bool HasHiddenName() const { return !m_hidden.empty(); }

    // Takes the name only while nothing is there: kExists when anything is (a dangling link
    // too). Never replaces, on any filesystem: where neither an exclusive rename nor a hard link
    // is possible, a placeholder created exclusively at the name first, then the rename over
    // it. Where write errors can show late (Kind), fsynced and its close checked first: a
    // failure there leaves nothing under the name.
    [[nodiscard]] ELinkResult LinkNew();
    // Replaces the file agreed to (device and inode of what is at the name, not following a
    // link): fsyncs the file first, then swaps it with what is at the name in one step
    // (RENAME_EXCHANGE, from a kept name) and removes that only if it is the file agreed to;
    // anything else is swapped back: kExists, nothing changed. With nothing there, as LinkNew.
    // Where the filesystem cannot swap (FAT), a look then a rename: the one narrow window. The
    // file loses every permission bit the replaced file lacks, as seen just before the swap and
    // through it.
    [[nodiscard]] ELinkResult Replace(const SFileId& agreed);
    // Replaces whatever is at the name (a link there, never its target), fsynced first: for a
    // file only this program writes, under its own lock.
    [[nodiscard]] ELinkResult ReplaceAny();

    // Takes away every permission bit not in bits (never adds one, so the umask still holds).
    [[nodiscard]] bool NarrowMode(mode_t bits);

    // fsync of the file's data.
    [[nodiscard]] bool Sync();
    // syncfs through the file's own descriptor: its whole filesystem reaches the disk, and a
    // writeback error on it since the file was opened is reported.
    [[nodiscard]] bool SyncFileSystem();
    // fsync of the folder (the one opened, through its descriptor): makes the names durable.
    [[nodiscard]] bool SyncFolder();

    // Releases a linked file: false with LastError when the release reports an error (the file
    // may be incomplete on disk). A file never linked is discarded and the result is false.
    [[nodiscard]] bool Close();
    // Removes the file if it was never linked (its hidden name too), and releases it.
    void Discard();

    // The errno of the last failure; 0 after a successful open.
    int LastError() const { return m_error; }

private:
    enum class EState { kClosed, kUnnamed, kHidden, kLinked };

    bool Fail(int error);
    bool Settle();
    bool CreateHidden(mode_t mode, CUniqueFd* fd, std::string* name);
    bool NameHidden(const char* prefix);
    bool ToKeptName();
    ELinkResult OverPlaceholder();
    bool RescueIntoHidden();
    ELinkResult HiddenToFreeName();
    ELinkResult TakeName(bool bAny, const SFileId* agreed);
    ELinkResult LookAtName(const SFileId& agreed, bool* pbFree);
    void Reset();

    CUniqueFd m_fd;
    EState m_state = EState::kClosed;
    int m_error = 0;
    int m_dir = AT_FDCWD;  // borrowed, or AT_FDCWD
    std::string m_name;    // the name it takes, as seen from m_dir
    std::string m_folder;  // its folder as seen from m_dir ("." for a descriptor)
    std::string m_prefix;  // what goes before a hidden name, as seen from m_dir
    std::string m_hidden;  // its hidden name, if it has one
    SHiddenName m_hiddenName;
    mode_t m_mode = 0;
    mutable bool m_bIdKnown = false;
    mutable SFileId m_id;
    mutable bool m_bKindKnown = false;
    mutable SFileSystemKind m_kind;
    bool m_bSettled = false;  // fsynced and its close checked where errors come late
};

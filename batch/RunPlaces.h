#pragma once

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/types.h>

#include <cstddef>
#include <memory>
#include <optional>
#include <string>

#include "posix/FileId.h"
#include "posix/FileSystemKind.h"
#include "posix/UniqueFd.h"

// Where the run finds its files: each path as a name in an open folder, so that the names an
// entry reads, writes and deletes are looked up in the same folder however its path's folders
// are renamed meanwhile.

// A name as the filesystem resolves it: the folder that holds it and the last part, compared
// without case so that filesystems that ignore case are never taken for two names.
struct SNameKey {
    SFileId folder;
    std::string name;
    bool operator==(const SNameKey&) const = default;
};

// An open folder (O_PATH) that the run looks names up from, makes its outputs in and deletes
// sources from: one step per name, not the whole path, for all the entries of that folder.
class CFolderHandle {
public:
    explicit CFolderHandle(const std::string& folder);
    CFolderHandle(const CFolderHandle&) = delete;
    CFolderHandle& operator=(const CFolderHandle&) = delete;

    bool IsOpen() const { return m_fd.IsOpen(); }
    int Fd() const { return m_fd.Get(); }
    const SFileId& Identity() const { return m_identity; }
    // True when the folder has the set-group-id bit: a file made in it gets its group.
    bool SetsGroup() const { return m_bSetsGroup; }
    // The kind of filesystem it is on, the one its new files are made on: learnt once.
    const SFileSystemKind& Kind() const { return m_kind; }

private:
    CUniqueFd m_fd;
    bool m_bSetsGroup = false;
    SFileSystemKind m_kind;
    SFileId m_identity;
};

// A path as the run looks it up: a name in an open folder, or the whole path from the working
// folder when its folder could not be opened (the calls then fail as the path would).
struct SPlace {
    std::shared_ptr<const CFolderHandle> folder;
    std::string name;

    int Dir() const { return folder ? folder->Fd() : AT_FDCWD; }
    const char* Name() const { return name.c_str(); }
    // The name as the filesystem resolves it, for telling whether two entries meet.
    std::optional<SNameKey> Key() const;
};

// Hashes, so that a large group tells in one step whether an entry meets it.
struct SNameKeyHash {
    std::size_t operator()(const SNameKey& key) const;
};
struct SFileIdHash {
    std::size_t operator()(const SFileId& id) const;
};

// The folder of the last place made stays open for the next: the entries of a run mostly
// share one folder.
class CFolders {
public:
    SPlace PlaceOf(const std::string& path);

private:
    std::shared_ptr<const CFolderHandle> m_last;
    std::string m_lastFolder;
};

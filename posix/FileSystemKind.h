#pragma once

#include <sys/types.h>

#include <string>

// What a run may trust a filesystem with, as its type says.
struct SFileSystemKind {
    // Write errors may show only at fsync or at close (network filesystems, FUSE): an output is
    // fsynced and its close checked before it takes its name.
    bool bLateWriteErrors = false;
    // syncfs through a descriptor puts the filesystem's data and names on its device. Not so on
    // a FUSE filesystem that is not on a block device (the kernel sends the daemon nothing, and
    // the daemon's own storage is not synced), nor on a network filesystem, whose syncfs the run
    // does not take for the server's word: there each file and folder is fsynced, then sync().
    bool bSyncfsReachesDevice = true;
};

// The kind of the filesystem the descriptor is on: its statfs type and, for FUSE, the mount's
// type in /proc/self/mountinfo ("fuseblk" is on a block device). Anything unknown is taken for a
// local kernel filesystem; a FUSE mount not found in mountinfo is not trusted.
SFileSystemKind FileSystemKindOf(int fd);

// The same from a statfs type and a mount's type as mountinfo gives it: for tests.
SFileSystemKind FileSystemKindFrom(long type, const std::string& mountType);

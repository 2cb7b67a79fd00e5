/*
 * Decides how far write results and syncfs can be relied on for the filesystem behind a
 * descriptor. FileSystemKindOf gets the statfs type and, for FUSE, looks up the mount's type by
 * device number; FileSystemKindFrom turns the two into flags without any system call. The
 * looked-up types are shared by all callers under a mutex.
 */
#include "posix/FileSystemKind.h"

#include <sys/stat.h>
#include <sys/statfs.h>
#include <sys/sysmacros.h>

#include <fstream>
#include <mutex>
#include <sstream>
#include <unordered_map>

namespace {

constexpr long kFuse = 0x65735546;
// Network filesystems: NFS, SMB (cifs, smb2, smbfs), Ceph, 9P, AFS, Coda, NCP.
constexpr long kNetwork[] = {0x6969,
                             static_cast<long>(0xFF534D42),
                             static_cast<long>(0xFE534D42),
                             0x517B,
                             0x00C36400,
                             0x01021997,
                             0x5346414F,
                             0x73757245,
                             0x564C};

// The type mountinfo gives the mount of device ("fuse.fusefat", "fuseblk"), empty when none.
std::string MountTypeOf(dev_t device) {
    std::ifstream mountinfo("/proc/self/mountinfo");
    const std::string wanted = std::to_string(major(device)) + ":" + std::to_string(minor(device));
    for (std::string line; std::getline(mountinfo, line);) {
        std::istringstream fields(line);
        std::string id;
        std::string parent;
        std::string numbers;
        // The third field is the device as major:minor, such as "0:52".
        fields >> id >> parent >> numbers;
        if (numbers != wanted) {
            continue;
        }
        // The number of optional fields before the separator varies, so the type is found by the
        // dash and not by counting. From "... shared:1 - fuse.fusefat ..." the text after " - "
        // starts with "fuse.fusefat".
        const std::string::size_type dash = line.find(" - ");
        if (dash == std::string::npos) {
            continue;
        }
        std::istringstream rest(line.substr(dash + 3));
        std::string type;
        rest >> type;
        return type;
    }
    return {};
}

}  // namespace

SFileSystemKind FileSystemKindFrom(long type, const std::string& mountType) {
    SFileSystemKind kind;
    if (type == kFuse) {
        kind.bLateWriteErrors = true;
        // An empty mount type also ends up here as false.
        kind.bSyncfsReachesDevice = mountType == "fuseblk";
        return kind;
    }
    for (const long network : kNetwork) {
        if (type == network) {
            kind.bLateWriteErrors = true;
            kind.bSyncfsReachesDevice = false;
        }
    }
    // A type that matched nothing keeps the defaults of a local kernel filesystem.
    return kind;
}

SFileSystemKind FileSystemKindOf(int fd) {
    struct statfs fs {};
    if (::fstatfs(fd, &fs) != 0) {
        return {};
    }
    const long type = static_cast<long>(fs.f_type);
    if (type != kFuse) {
        return FileSystemKindFrom(type, std::string());
    }
    struct stat info {};
    if (::fstat(fd, &info) != 0) {
        return FileSystemKindFrom(type, std::string());
    }
    // A FUSE mount keeps its type while it is mounted: mountinfo is read once per device.
    static std::mutex mutex;
    static std::unordered_map<dev_t, std::string> types;
    // Held during the lookup as well, so threads asking about the same new device read mountinfo
    // once.
    const std::lock_guard lock(mutex);
    auto found = types.find(info.st_dev);
    if (found == types.end()) {
        found = types.emplace(info.st_dev, MountTypeOf(info.st_dev)).first;
    }
    return FileSystemKindFrom(type, found->second);
}

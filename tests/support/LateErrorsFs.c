// A FUSE filesystem for tests that behaves as a network share over quota does: a passthrough of
// a backing folder with no unnamed files, no hard links and no rename flags, whose writes past
// a file's first LIMIT bytes are taken but dropped, the error (EDQUOT) shown only at fsync and
// at close. Runs in the foreground until unmounted:
//   late_errors_fs BACKING MOUNTPOINT LIMIT
#define FUSE_USE_VERSION 31
#define _GNU_SOURCE

#include <dirent.h>
#include <errno.h>
#include <fcntl.h>
#include <fuse.h>
#include <limits.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/stat.h>
#include <unistd.h>

// Both are set in main before the filesystem starts and only read afterwards.
static const char* g_backing;
static off_t g_limit;
// Per open file: whether a write was dropped (indexed by the backing descriptor).
static char g_dropped[65536];

// FUSE paths begin with a slash, so plain joining is enough: backing /tmp/b and path /a give
// /tmp/b/a.
static void Backing(char* out, const char* path) {
    snprintf(out, PATH_MAX, "%s%s", g_backing, path);
}

static int LateGetattr(const char* path, struct stat* st, struct fuse_file_info* fi) {
    (void)fi;
    char real[PATH_MAX];
    Backing(real, path);
    // lstat describes a link itself, not its target; the kernel follows links on its own.
    return lstat(real, st) == 0 ? 0 : -errno;
}

static int LateReaddir(const char* path, void* buf, fuse_fill_dir_t fill, off_t offset,
                       struct fuse_file_info* fi, enum fuse_readdir_flags flags) {
    (void)offset;
    (void)fi;
    (void)flags;
    char real[PATH_MAX];
    Backing(real, path);
    DIR* dir = opendir(real);
    if (dir == NULL) {
        return -errno;
    }
    // Passing 0 as the entry offset tells libfuse that the whole listing comes in one call, which
    // is why the offset argument can be ignored.
    for (struct dirent* entry; (entry = readdir(dir)) != NULL;) {
        fill(buf, entry->d_name, NULL, 0, 0);
    }
    closedir(dir);
    return 0;
}

// Shared end of create and open. It must run straight after open, since it reads errno when fd is
// negative.
static int Opened(int fd, struct fuse_file_info* fi) {
    if (fd < 0) {
        return -errno;
    }
    // g_dropped has one flag per descriptor number: 65535 is the last that fits, and 65536 is
    // closed again and refused.
    if (fd >= (int)sizeof g_dropped) {
        close(fd);
        return -EMFILE;
    }
    // Descriptor numbers are reused, so a flag left by an earlier file must not fail this one.
    g_dropped[fd] = 0;
    fi->fh = (uint64_t)fd;
    return 0;
}

static int LateCreate(const char* path, mode_t mode, struct fuse_file_info* fi) {
    char real[PATH_MAX];
    Backing(real, path);
    return Opened(open(real, fi->flags, mode), fi);
}

static int LateOpen(const char* path, struct fuse_file_info* fi) {
    char real[PATH_MAX];
    Backing(real, path);
    // Creation arrives through LateCreate; no mode is at hand here, and open needs one with
    // O_CREAT.
    return Opened(open(real, fi->flags & ~O_CREAT), fi);
}

static int LateRead(const char* path, char* buf, size_t size, off_t offset,
                    struct fuse_file_info* fi) {
    (void)path;
    const ssize_t got = pread((int)fi->fh, buf, size, offset);
    return got < 0 ? -errno : (int)got;
}

static int LateWrite(const char* path, const char* buf, size_t size, off_t offset,
                     struct fuse_file_info* fi) {
    (void)path;
    const int fd = (int)fi->fh;
    size_t kept = size;
    // With a limit of 10, 8 bytes at offset 6 would end at 14, so 4 are kept and the flag is set.
    // At offset 12 none are kept. A write ending exactly at 10 drops nothing.
    if (offset + (off_t)size > g_limit) {
        kept = offset >= g_limit ? 0 : (size_t)(g_limit - offset);
        g_dropped[fd] = 1;  // taken, told later
    }
    if (kept > 0 && pwrite(fd, buf, kept, offset) < 0) {
        return -errno;
    }
    // The full size is reported even when bytes were dropped, so the writer sees success for now.
    return (int)size;
}

// FUSE calls this at each close of a descriptor and hands the result to close(). The result of
// release is ignored, so the error has to be given here.
static int LateFlush(const char* path, struct fuse_file_info* fi) {
    (void)path;
    return g_dropped[(int)fi->fh] ? -EDQUOT : 0;
}

static int LateFsync(const char* path, int datasync, struct fuse_file_info* fi) {
    (void)path;
    (void)datasync;
    // The flag is not cleared by reporting it: a second fsync, or the close after it, fails again.
    return g_dropped[(int)fi->fh] ? -EDQUOT : 0;
}

// Runs once, when the last reference to the open file is gone; only then may the backing
// descriptor be closed.
static int LateRelease(const char* path, struct fuse_file_info* fi) {
    (void)path;
    close((int)fi->fh);
    return 0;
}

static int LateUnlink(const char* path) {
    char real[PATH_MAX];
    Backing(real, path);
    return unlink(real) == 0 ? 0 : -errno;
}

static int LateRename(const char* from, const char* to, unsigned int flags) {
    // Refusing every flag, RENAME_NOREPLACE among them, leaves callers only the plain rename,
    // which replaces an existing target.
    if (flags != 0) {
        return -EINVAL;
    }
    char realFrom[PATH_MAX];
    char realTo[PATH_MAX];
    Backing(realFrom, from);
    Backing(realTo, to);
    return rename(realFrom, realTo) == 0 ? 0 : -errno;
}

static int LateLink(const char* from, const char* to) {
    (void)from;
    (void)to;
    return -EPERM;
}

static int LateChmod(const char* path, mode_t mode, struct fuse_file_info* fi) {
    (void)fi;
    char real[PATH_MAX];
    Backing(real, path);
    return chmod(real, mode) == 0 ? 0 : -errno;
}

static int LateUtimens(const char* path, const struct timespec times[2],
                       struct fuse_file_info* fi) {
    (void)fi;
    char real[PATH_MAX];
    Backing(real, path);
    return utimensat(AT_FDCWD, real, times, AT_SYMLINK_NOFOLLOW) == 0 ? 0 : -errno;
}

static int LateTruncate(const char* path, off_t size, struct fuse_file_info* fi) {
    // An open file is cut through its descriptor, which works even after its name was removed. The
    // limit plays no part in truncation, only in writes.
    if (fi != NULL) {
        return ftruncate((int)fi->fh, size) == 0 ? 0 : -errno;
    }
    char real[PATH_MAX];
    Backing(real, path);
    return truncate(real, size) == 0 ? 0 : -errno;
}

static int LateMkdir(const char* path, mode_t mode) {
    char real[PATH_MAX];
    Backing(real, path);
    return mkdir(real, mode) == 0 ? 0 : -errno;
}

static int LateAccess(const char* path, int mask) {
    char real[PATH_MAX];
    Backing(real, path);
    return access(real, mask) == 0 ? 0 : -errno;
}

// Operations without an entry, such as symlink and rmdir, are answered by libfuse with ENOSYS.
static const struct fuse_operations kOperations = {
    .getattr = LateGetattr,
    .mkdir = LateMkdir,
    .unlink = LateUnlink,
    .rename = LateRename,
    .link = LateLink,
    .chmod = LateChmod,
    .truncate = LateTruncate,
    .open = LateOpen,
    .read = LateRead,
    .write = LateWrite,
    .flush = LateFlush,
    .release = LateRelease,
    .fsync = LateFsync,
    .readdir = LateReaddir,
    .access = LateAccess,
    .create = LateCreate,
    .utimens = LateUtimens,
};

int main(int argc, char** argv) {
    if (argc != 4) {
        fprintf(stderr, "usage: late_errors_fs BACKING MOUNTPOINT LIMIT\n");
        return 2;
    }
    g_backing = argv[1];
    // Text that is not a number gives 0, and then every byte written is dropped.
    g_limit = (off_t)strtoll(argv[3], NULL, 10);
    // -s keeps to one thread, so g_dropped needs no lock. default_permissions has the kernel check
    // file modes before it calls the handlers.
    char* args[] = {argv[0], "-f", "-s", "-o", "default_permissions", argv[2], NULL};
    return fuse_main(6, args, &kOperations, NULL);
}

// A small program that the fault tests run under unshare, strace or setpriv, so that a full
// disk, an injected error or another user's rights hit the real streams and engine. It prints
// what happened as key=value lines.
//
//   cipher_probe transform INPUT OUTPUT PASSWORD [COPY]
//   cipher_probe sync INPUT OUTPUT PASSWORD
//   cipher_probe fulldisk MOUNTDIR INPUT PASSWORD COPY   (mounts a 64 KiB tmpfs first)
//   cipher_probe fill MOUNTDIR SIZE                      (likewise, then writes SIZE bytes)
//   cipher_probe openwrite PATH
//   cipher_probe link INPUT FOLDER NAME MODE HOW MEANWHILE
//       writes INPUT into a linkable output NAME in FOLDER (opened first, as the run does) with
//       the permission bits MODE (octal; with HOW replace, ReplacementMode of MODE and what is at
//       the name), does MEANWHILE, then links it: HOW new (LinkNew), replace (Replace with what
//       was at the name at the start: the consent) or any (ReplaceAny); then closes it. MEANWHILE:
//       none, create (a file appears at the name), renameover (another file is renamed onto
//       the name), swapfolder (the folder is renamed to FOLDER.away and FOLDER becomes a link
//       to FOLDER.elsewhere)
//   cipher_probe hold FOLDER SECONDS    a live run: a pending output in FOLDER for SECONDS
//   cipher_probe sweep FOLDER           removes the leftovers of runs that have ended

#include <dirent.h>
#include <fcntl.h>
#include <limits.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>

#include "cipher/FileStreams.h"
#include "cipher/StreamCipher.h"
#include "posix/LeftoverSweep.h"
#include "posix/PosixCalls.h"

namespace {

// The read position of the descriptor this process holds on path, or -1.
long long PositionOf(const std::string& path) {
    char real[PATH_MAX];
    if (::realpath(path.c_str(), real) == nullptr) {
        return -1;
    }
    DIR* fds = ::opendir("/proc/self/fd");
    if (fds == nullptr) {
        return -1;
    }
    long long position = -1;
    while (const dirent* entry = ::readdir(fds)) {
        const std::string link = std::string("/proc/self/fd/") + entry->d_name;
        char target[PATH_MAX];
        const ssize_t length = ::readlink(link.c_str(), target, sizeof target - 1);
        if (length <= 0) {
            continue;
        }
        target[length] = '\0';
        if (std::string(target) == real) {
            std::ifstream info(std::string("/proc/self/fdinfo/") + entry->d_name);
            std::string key;
            while (info >> key) {
                if (key == "pos:") {
                    info >> position;
                    break;
                }
            }
        }
    }
    ::closedir(fds);
    return position;
}

long long SizeOf(const std::string& path) {
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 ? static_cast<long long>(info.st_size) : -1;
}

void Copy(const std::string& from, const std::string& to) {
    std::ifstream in(from, std::ios::binary);
    std::ofstream out(to, std::ios::binary | std::ios::trunc);
    out << in.rdbuf();
}

bool MountSmallDisk(const std::string& folder) {
    if (::mount("zeltrane-full", folder.c_str(), "tmpfs", 0, "size=64k") != 0) {
        std::perror("mount");
        return false;
    }
    return true;
}

int Transform(const std::string& inputPath, const std::string& outputPath, const char* password,
              const char* copyPath, bool bSync) {
    CInputStream input;
    COutputStream output;
    CStreamCipher cipher;
    const bool bOpen = input.Open(inputPath) && output.Open(outputPath);
    std::printf("open=%d\n", bOpen ? 1 : 0);
    if (!bOpen || !cipher.SetPassword(std::string_view(password)) ||
        !cipher.SetStreams(&input, &output)) {
        return 1;
    }
    std::printf("transform=%d\n", cipher.Transform() ? 1 : 0);
    if (bSync) {
        std::printf("sync=%d\n", output.Sync() ? 1 : 0);
    }
    std::printf("in_state=%u\nout_state=%u\n", input.State(), output.State());
    std::printf("in_pos=%lld\n", PositionOf(inputPath));
    const bool bClosed = output.Close();
    std::printf("close=%d\nclosed_state=%u\n", bClosed ? 1 : 0, output.State());
    std::printf("out_size=%lld\n", SizeOf(outputPath));
    if (copyPath != nullptr) {
        Copy(outputPath, copyPath);
    }
    return 0;
}

int Fill(const std::string& folder, unsigned long size) {
    if (!MountSmallDisk(folder)) {
        return 1;
    }
    COutputStream output;
    if (!output.Open(folder + "/out")) {
        return 1;
    }
    bool bAll = true;
    for (unsigned long n = 0; n < size; ++n) {
        bAll = output.Put(static_cast<unsigned char>(n)) && bAll;
    }
    std::printf("put=%d\nout_state=%u\n", bAll ? 1 : 0, output.State());
    const bool bClosed = output.Close();
    std::printf("close=%d\nclosed_state=%u\nopen_after=%d\n", bClosed ? 1 : 0, output.State(),
                output.IsOpen() ? 1 : 0);
    return 0;
}

int OpenWrite(const std::string& path) {
    COutputStream output;
    const bool bOpen = output.Open(path);
    std::printf("open=%d\nstate=%u\n", bOpen ? 1 : 0, output.State());
    return 0;
}

const char* LinkWord(ELinkResult result) {
    switch (result) {
        case ELinkResult::kLinked:
            return "linked";
        case ELinkResult::kExists:
            return "exists";
        case ELinkResult::kFailed:
            break;
    }
    return "failed";
}

bool Meanwhile(const std::string& what, const std::string& folder, const std::string& name) {
    const std::string path = folder + "/" + name;
    if (what == "create") {
        std::ofstream(path, std::ios::binary) << "appeared";
    } else if (what == "renameover") {
        std::ofstream(folder + "/other", std::ios::binary) << "renamed over";
        return ::rename((folder + "/other").c_str(), path.c_str()) == 0;
    } else if (what == "swapfolder") {
        return ::rename(folder.c_str(), (folder + ".away").c_str()) == 0 &&
               ::mkdir((folder + ".elsewhere").c_str(), 0755) == 0 &&
               ::symlink((folder + ".elsewhere").c_str(), folder.c_str()) == 0;
    } else if (what != "none") {
        return false;
    }
    return true;
}

int Link(const std::string& inputPath, const std::string& folder, const std::string& name,
         mode_t mode, const std::string& how, const std::string& meanwhile) {
    const int dir = ::open(folder.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
    struct stat consent {};
    const bool bThere = ::fstatat(dir, name.c_str(), &consent, AT_SYMLINK_NOFOLLOW) == 0;
    if (how == "replace" && bThere) {
        mode = ReplacementMode(mode, consent.st_mode);
    }
    CInputStream input;
    COutputStream output;
    const bool bOpen = dir >= 0 && input.Open(inputPath) && output.OpenUnnamedAt(dir, name, mode);
    std::printf("open=%d\nopen_error=%d\n", bOpen ? 1 : 0, output.LastError());
    if (!bOpen) {
        return 0;
    }
    unsigned char block[4096];
    for (std::size_t got; (got = input.Read(block, sizeof block)) > 0;) {
        if (!output.Write(block, got)) {
            break;
        }
    }
    std::printf("meanwhile=%d\n", Meanwhile(meanwhile, folder, name) ? 1 : 0);
    ELinkResult result = ELinkResult::kFailed;
    if (how == "new" || how == "newsync") {
        result = output.LinkNew();
    } else if (how == "replace") {
        result = output.Replace(FileIdOf(consent));
    } else if (how == "any") {
        result = output.LinkIn(true);
    }
    std::printf("link=%s\nlink_error=%d\n", LinkWord(result), output.LastError());
    if (how == "newsync") {
        const bool bSynced = output.SyncFileSystem();
        std::printf("syncfs=%d\nsyncfs_error=%d\n", bSynced ? 1 : 0, output.LastError());
    }
    const bool bClosed = output.Close();
    std::printf("close=%d\nclose_error=%d\n", bClosed ? 1 : 0, output.LastError());
    ::close(dir);
    return 0;
}

int Hold(const std::string& folder, unsigned seconds) {
    const int dir = ::open(folder.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
    CLinkableFile file;
    if (dir < 0 || !file.Open(dir, "held", 0600) || !WriteAll(file.Fd(), "live", 4)) {
        return 1;
    }
    std::printf("hidden=%d\n", file.HasHiddenName() ? 1 : 0);
    std::fflush(stdout);
    ::sleep(seconds);
    return 0;
}

// A linkable file whose hidden name can only be the prefix itself (no letters): a file already
// there must never be opened as the temporary.
int HiddenClash(const std::string& folder) {
    const int dir = ::open(folder.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
    CLinkableFile file;
    const bool bOpen = dir >= 0 && file.Open(dir, "out", 0600, SHiddenName{".zeltrane-", 0});
    std::printf("open=%d\nhidden=%d\n", bOpen ? 1 : 0, bOpen && file.HasHiddenName() ? 1 : 0);
    if (bOpen) {
        std::printf("write=%d\n", WriteAll(file.Fd(), "mine", 4) ? 1 : 0);
    }
    return 0;
}

int Sweep(const std::string& folder) {
    const int dir = ::open(folder.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
    std::printf("removed=%zu\n", dir < 0 ? 0 : CLeftoverSweep::RemoveLeftovers(dir));
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    const std::string command = argc > 1 ? argv[1] : "";
    if (command == "transform" && (argc == 5 || argc == 6)) {
        return Transform(argv[2], argv[3], argv[4], argc == 6 ? argv[5] : nullptr, false);
    }
    if (command == "sync" && argc == 5) {
        return Transform(argv[2], argv[3], argv[4], nullptr, true);
    }
    if (command == "fulldisk" && argc == 6) {
        return MountSmallDisk(argv[2])
                   ? Transform(argv[3], std::string(argv[2]) + "/out", argv[4], argv[5], false)
                   : 1;
    }
    if (command == "fill" && argc == 4) {
        return Fill(argv[2], std::strtoul(argv[3], nullptr, 10));
    }
    if (command == "openwrite" && argc == 3) {
        return OpenWrite(argv[2]);
    }
    if (command == "link" && argc == 8) {
        return Link(argv[2], argv[3], argv[4],
                    static_cast<mode_t>(std::strtoul(argv[5], nullptr, 8)), argv[6], argv[7]);
    }
    if (command == "hold" && argc == 4) {
        return Hold(argv[2], static_cast<unsigned>(std::strtoul(argv[3], nullptr, 10)));
    }
    if (command == "hiddenclash" && argc == 3) {
        return HiddenClash(argv[2]);
    }
    if (command == "sweep" && argc == 3) {
        return Sweep(argv[2]);
    }
    std::fprintf(stderr, "cipher_probe: unknown command\n");
    return 2;
}

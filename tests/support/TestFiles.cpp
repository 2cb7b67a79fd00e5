/*
 * Reads, writes and lists files for the tests and makes repeatable test bytes. Failures come back
 * as false, an empty result or nothing at all, so a caller that must tell an empty file from an
 * unreadable one asks FileExists as well.
 */
#include "tests/support/TestFiles.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>

bool WriteFile(const std::string& path, const std::string& bytes) {
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // Closing flushes the buffer, so a write error may show only now; the state is read after it.
    // A failed open also leaves the stream failed.
    file.close();
    return !file.fail();
}

// Plain reads: a stream would throw when a read fails (a /proc file of a process that has
// just ended), and a test must see an empty text instead.
std::string ReadFile(const std::string& path) {
    std::string bytes;
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        return bytes;
    }
    char chunk[65536];
    for (;;) {
        const ssize_t got = ::read(fd, chunk, sizeof chunk);
        // A signal interrupted the read before any byte came: try again.
        if (got < 0 && errno == EINTR) {
            continue;
        }
        if (got < 0) {
            bytes.clear();  // cannot be read
            break;
        }
        if (got == 0) {
            break;
        }
        bytes.append(chunk, static_cast<std::size_t>(got));
    }
    ::close(fd);
    return bytes;
}

bool FileExists(const std::string& path) {
    struct stat info {};
    // lstat looks at the link itself, so its target need not exist.
    return ::lstat(path.c_str(), &info) == 0;
}

std::vector<std::string> ListFolder(const std::string& folder) {
    std::vector<std::string> names;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        // is_directory follows links; the second test keeps a link to a folder from getting the
        // slash.
        const bool isFolder = entry.is_directory(error) && !entry.is_symlink(error);
        names.push_back(entry.path().filename().string() + (isFolder ? "/" : ""));
    }
    std::sort(names.begin(), names.end());
    return names;
}

// Makes one level only, so the parent must exist already.
void MakeFolder(const std::string& path) {
    ::mkdir(path.c_str(), 0755);
}

std::string PatternBytes(std::size_t size, unsigned seed) {
    std::string bytes(size, '\0');
    std::uint32_t state = 2166136261u ^ seed;
    unsigned mask = 0;
    for (std::size_t n = 0; n < size; ++n) {
        // Each run of 256 gets a new offset, so runs can differ. With mask 10 a run starts 10,
        // 177, 88 (344 - 256).
        if (n % 256 == 0) {
            state = state * 1664525u + 1013904223u;
            mask = state >> 24;
        }
        // An odd factor permutes 0..255: every value occurs in each run of 256 bytes.
        bytes[n] = static_cast<char>(static_cast<unsigned char>(((n % 256) * 167u + mask) & 0xFFu));
    }
    return bytes;
}

// The entries "." and ".." are counted too, so only the difference between two calls is
// meaningful.
int CountOpenDescriptors() {
    int count = 0;
    if (DIR* fds = ::opendir("/proc/self/fd")) {
        while (::readdir(fds) != nullptr) {
            ++count;
        }
        ::closedir(fds);
    }
    return count;
}

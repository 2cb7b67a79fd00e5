/*
 * Supplies what cipher tests need around the code they check: a scratch directory removed with its
 * owner, repeatable input bytes, whole-file reads and writes, a separate calculation of the
 * expected cipher output, and a way to run a program and collect its standard output and exit
 * code. ParseReport turns key=value text into a map, and HaveProgram uses RunProgram to ask the
 * shell whether a command can be found.
 */
#include "TestFiles.h"

#include <fcntl.h>
#include <ftw.h>
#include <poll.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sstream>

namespace {

// A non-zero result from remove ends the nftw walk, so entries not yet visited stay on disk.
int RemoveEntry(const char* path, const struct stat*, int, struct FTW*) {
    return ::remove(path);
}

// Restores the permissions that removal needs, since deleting an entry requires write and search
// rights on its directory. Symbolic links match neither branch; chmod would follow them and change
// a target that may lie outside the tree. Returning 0 keeps the walk going even if a chmod fails.
int AllowEntry(const char* path, const struct stat* info, int type, struct FTW*) {
    if (type == FTW_D || type == FTW_DNR) {
        ::chmod(path, 0755);
    } else if (type == FTW_F) {
        ::chmod(path, info->st_mode | S_IWUSR);
    }
    return 0;
}

}  // namespace

CTempDir::CTempDir() {
    const char* base = std::getenv("TMPDIR");
    std::string pattern =
        std::string(base != nullptr && *base != '\0' ? base : "/tmp") + "/zeltrane-cipher-XXXXXX";
    // mkdtemp replaces the six X characters in place, so pattern holds the real name only after
    // success. On failure m_path is left alone, and an empty m_path tells the destructor there is
    // nothing to remove.
    if (::mkdtemp(pattern.data()) != nullptr) {
        m_path = pattern;
    }
}

CTempDir::~CTempDir() {
    // Permissions are opened in a first walk, parents before children. The second uses FTW_DEPTH
    // because a directory must be empty before remove can take it. FTW_PHYS keeps both from
    // following links out of the tree.
    if (!m_path.empty()) {
        ::nftw(m_path.c_str(), AllowEntry, 16, FTW_PHYS);
        ::nftw(m_path.c_str(), RemoveEntry, 16, FTW_DEPTH | FTW_PHYS);
    }
}

// The same seed gives the same bytes, and a shorter size gives a prefix of a longer one. With a
// mask of 100, a block starts 100, 11, 178: each step adds 167 modulo 256.
CBytes PatternBytes(std::size_t size, unsigned seed) {
    CBytes bytes(size);
    std::uint32_t state = 2166136261u ^ seed;
    unsigned mask = 0;
    for (std::size_t n = 0; n < size; ++n) {
        if (n % 256 == 0) {
            // The mask comes from the top byte because the low bits of such a generator repeat
            // after short periods.
            state = state * 1664525u + 1013904223u;
            mask = state >> 24;
        }
        // An odd factor permutes 0..255: every value occurs in each run of 256 bytes.
        bytes[n] = static_cast<unsigned char>(((n % 256) * 167u + mask) & 0xFFu);
    }
    return bytes;
}

CBytes TextBytes(const std::string& text) {
    return CBytes(text.begin(), text.end());
}

void WriteFileBytes(const std::string& path, const CBytes& bytes) {
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(bytes.data()),
               static_cast<std::streamsize>(bytes.size()));
}

// A file that cannot be opened gives an empty result, just as an empty file does; FileExists tells
// the two apart.
CBytes ReadFileBytes(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    return CBytes(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

bool FileExists(const std::string& path) {
    struct stat info {};
    // lstat looks at the link itself, so a dangling symbolic link counts as existing, as does a
    // directory.
    return ::lstat(path.c_str(), &info) == 0;
}

// The password must not be empty when there is input, because its length is the divisor. Each byte
// is XORed with the password character at k and its mirror from the end. For "abc" the combined
// values are 02, 00, 02: the middle character meets itself and cancels out. Applying the function
// twice restores the input.
CBytes ExpectedCipher(const CBytes& input, const std::string& password) {
    const std::size_t length = password.size();
    CBytes output(input.size());
    for (std::size_t n = 0; n < input.size(); ++n) {
        const std::size_t k = n % length;
        const auto front = static_cast<unsigned char>(password[k]);
        const auto back = static_cast<unsigned char>(password[length - 1 - k]);
        output[n] = static_cast<unsigned char>(input[n] ^ front ^ back);
    }
    return output;
}

// argv needs at least the program name, which execvp looks up in PATH. Only standard output is
// captured; standard error stays that of the caller.
SRunResult RunProgram(const std::vector<std::string>& argv, int timeoutSeconds) {
    SRunResult result;
    int pipeFds[2];
    // Close-on-exec drops both original descriptors when the new program starts, while the copy
    // made by dup2 stays open. The parent must close its own write end too, or read would never
    // report end of file.
    if (::pipe2(pipeFds, O_CLOEXEC) != 0) {
        return result;
    }
    const pid_t child = ::fork();
    if (child == 0) {
        ::dup2(pipeFds[1], STDOUT_FILENO);
        std::vector<char*> args;
        for (const std::string& arg : argv) {
            args.push_back(const_cast<char*>(arg.c_str()));
        }
        // execvp needs a null pointer after the last argument. If it fails, _exit leaves without
        // flushing stdio buffers copied from the parent, and 127 is the shell's code for a command
        // not found.
        args.push_back(nullptr);
        ::execvp(args[0], args.data());
        ::_exit(127);
    }
    ::close(pipeFds[1]);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(timeoutSeconds);
    bool bTimedOut = false;
    for (;;) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
                              deadline - std::chrono::steady_clock::now())
                              .count();
        if (left <= 0) {
            bTimedOut = true;
            break;
        }
        struct pollfd poller {
            pipeFds[0], POLLIN, 0
        };
        if (::poll(&poller, 1, static_cast<int>(left)) < 0 && errno != EINTR) {
            break;
        }
        char chunk[4096];
        const ssize_t got = ::read(pipeFds[0], chunk, sizeof chunk);
        if (got == 0) {
            break;
        }
        if (got > 0) {
            result.output.append(chunk, static_cast<std::size_t>(got));
        }
    }
    ::close(pipeFds[0]);
    if (bTimedOut) {
        ::kill(child, SIGKILL);
    }
    int status = 0;
    // Waiting collects the child so that no zombie remains, and a wait interrupted by a signal is
    // repeated.
    while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    // A child ended by a signal has no exit code, so exitCode keeps its initial value.
    if (!bTimedOut && WIFEXITED(status)) {
        result.exitCode = WEXITSTATUS(status);
    }
    return result;
}

std::map<std::string, std::string> ParseReport(const std::string& text) {
    std::map<std::string, std::string> report;
    std::istringstream lines(text);
    std::string line;
    while (std::getline(lines, line)) {
        // Splitting at the first equals sign lets a value contain others: "a=b=c" gives key "a"
        // and value "b=c". Lines without one are skipped, and a repeated key keeps its last value.
        const std::string::size_type equals = line.find('=');
        if (equals != std::string::npos) {
            report[line.substr(0, equals)] = line.substr(equals + 1);
        }
    }
    return report;
}

bool HaveProgram(const std::string& name) {
    return RunProgram({"sh", "-c", "command -v " + name + " >/dev/null"}).exitCode == 0;
}

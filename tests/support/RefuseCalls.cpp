// Runs a program with some system calls refused by the kernel, as filesystems without unnamed
// files or hard links refuse them (a FUSE FAT mount: O_TMPFILE EOPNOTSUPP, linkat EPERM,
// renameat2 with RENAME_NOREPLACE EINVAL). A seccomp filter selects the calls by their flags,
// which strace's injection cannot; everything else runs as usual.
//
//   refuse_calls [tmpfile=ERR] [linkat=ERR] [noreplace=ERR] -- PROGRAM [ARG]...

#include <fcntl.h>
#include <linux/audit.h>
#include <linux/filter.h>
#include <linux/seccomp.h>
#include <stddef.h>
#include <stdio.h>
#include <sys/prctl.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>
#include <vector>

namespace {

#if defined(__x86_64__)
constexpr unsigned kArch = AUDIT_ARCH_X86_64;
#elif defined(__aarch64__)
constexpr unsigned kArch = AUDIT_ARCH_AARCH64;
#else
#error "refuse_calls knows x86-64 and AArch64"
#endif

int ErrorNamed(const std::string& name) {
    const struct {
        const char* name;
        int value;
    } known[] = {
        {"EOPNOTSUPP", EOPNOTSUPP}, {"EPERM", EPERM}, {"EINVAL", EINVAL}, {"ENOSYS", ENOSYS},
        {"EISDIR", EISDIR},         {"EXDEV", EXDEV}, {"EIO", EIO},       {"ENOSPC", ENOSPC}};
    for (const auto& k : known) {
        if (name == k.name) {
            return k.value;
        }
    }
    return -1;
}

// The low 32 bits of argument n (little-endian).
constexpr unsigned ArgOffset(unsigned n) {
    return static_cast<unsigned>(offsetof(struct seccomp_data, args)) + 8 * n;
}

// Refuses call nr with error, or only when its argument arg has every bit of mask set.
void AddRule(std::vector<sock_filter>& program, long nr, int error, unsigned arg, unsigned mask) {
    const unsigned refuse = SECCOMP_RET_ERRNO | (static_cast<unsigned>(error) & SECCOMP_RET_DATA);
    program.push_back(BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(struct seccomp_data, nr)));
    if (mask == 0) {
        program.push_back(BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, static_cast<unsigned>(nr), 0, 1));
        program.push_back(BPF_STMT(BPF_RET | BPF_K, refuse));
        return;
    }
    program.push_back(BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, static_cast<unsigned>(nr), 0, 4));
    program.push_back(BPF_STMT(BPF_LD | BPF_W | BPF_ABS, ArgOffset(arg)));
    program.push_back(BPF_STMT(BPF_ALU | BPF_AND | BPF_K, mask));
    program.push_back(BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, mask, 0, 1));
    program.push_back(BPF_STMT(BPF_RET | BPF_K, refuse));
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<sock_filter> program;
    program.push_back(BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(struct seccomp_data, arch)));
    program.push_back(BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, kArch, 1, 0));
    program.push_back(BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW));
    int next = 1;
    for (; next < argc && std::strcmp(argv[next], "--") != 0; ++next) {
        const std::string rule = argv[next];
        const std::string::size_type equals = rule.find('=');
        const std::string call = rule.substr(0, equals);
        const int error = equals == std::string::npos ? -1 : ErrorNamed(rule.substr(equals + 1));
        if (error < 0) {
            std::fprintf(stderr, "refuse_calls: bad rule %s\n", rule.c_str());
            return 2;
        }
        if (call == "tmpfile") {
            AddRule(program, SYS_openat, error, 2, static_cast<unsigned>(O_TMPFILE));
        } else if (call == "linkat") {
            AddRule(program, SYS_linkat, error, 0, 0);
        } else if (call == "noreplace") {
            AddRule(program, SYS_renameat2, error, 4, RENAME_NOREPLACE);
        } else {
            std::fprintf(stderr, "refuse_calls: unknown call %s\n", call.c_str());
            return 2;
        }
    }
    if (next + 1 >= argc) {
        std::fprintf(stderr, "usage: refuse_calls RULE... -- PROGRAM [ARG]...\n");
        return 2;
    }
    program.push_back(BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW));
    sock_fprog filter{static_cast<unsigned short>(program.size()), program.data()};
    if (::prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) != 0 ||
        ::prctl(PR_SET_SECCOMP, SECCOMP_MODE_FILTER, &filter) != 0) {
        std::perror("refuse_calls: seccomp");
        return 3;
    }
    ::execvp(argv[next + 1], argv + next + 1);
    std::perror("refuse_calls: exec");
    return 127;
}

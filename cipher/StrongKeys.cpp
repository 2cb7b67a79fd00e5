#include "cipher/StrongKeys.h"

#include <fcntl.h>
#include <poll.h>
#include <pthread.h>
#include <signal.h>
#include <sodium.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <system_error>
#include <thread>

#include "posix/ByteStream.h"
#include "posix/PosixCalls.h"

namespace {

// Keys of this many salts read stay known; a run that reads more files of other runs derives the
// oldest again when it meets them a second time.
constexpr std::size_t kCachedKeys = 64;

// How often a waiting derivation asks whether to stop, in milliseconds: well within the tenth
// of a second that a stop may take.
constexpr int kStopPollMs = 10;

int DeriveArgon2id(unsigned char* out, std::size_t size, const unsigned char* password,
                   std::size_t passwordSize, const unsigned char* salt, std::uint32_t ops,
                   std::uint32_t memoryKiB) {
    return crypto_pwhash(out, size, reinterpret_cast<const char*>(password), passwordSize, salt,
                         ops, static_cast<std::size_t>(memoryKiB) * 1024,
                         crypto_pwhash_ALG_ARGON2ID13);
}

// Reaps a child that was killed without waiting for its memory to be released.
void ReapLater(pid_t pid) {
    try {
        std::thread([pid] {
            static_cast<void>(RetryOnInterrupt([&] { return ::waitpid(pid, nullptr, 0); }));
        }).detach();
    } catch (const std::system_error&) {
        static_cast<void>(::waitpid(pid, nullptr, WNOHANG));
    }
}

// Reads size bytes from fd into out; false when fewer came (the child failed or was killed).
bool ReadKey(int fd, unsigned char* out, std::size_t size) {
    std::size_t got = 0;
    while (got < size) {
        const ssize_t n = RetryOnInterrupt([&] { return ::read(fd, out + got, size - got); });
        if (n <= 0) {
            return false;
        }
        got += static_cast<std::size_t>(n);
    }
    return true;
}

}  // namespace

struct CStrongKeys::SEntry {
    std::uint32_t ops;
    std::uint32_t memoryKiB;
    std::size_t size;  // bytes of key: 0 for a free entry
    unsigned char salt[kStrongSaltSize];
    unsigned char key[kStrongKeys3Size];
};

// How a derivation in a child process ended.
enum class CStrongKeys::EChild { kDone, kFailed, kStopped, kNoChild };

struct CStrongKeys::SPrefixSource {
    unsigned char key[crypto_stream_chacha20_ietf_KEYBYTES];
    std::uint64_t next;  // the nonce of the next prefix
};

bool StrongCryptoReady() {
    static const bool bReady = sodium_init() >= 0;
    return bReady;
}

CStrongKeys::CStrongKeys(TDerive derive) : m_derive(derive != nullptr ? derive : DeriveArgon2id) {
    if (StrongCryptoReady()) {
        // sodium_malloc locks the pages and wipes them in sodium_free; it gives zeroed memory
        // only for the first allocation of a page, so the entries are cleared here.
        m_entries = static_cast<SEntry*>(sodium_allocarray(kCachedKeys + 1, sizeof(SEntry)));
        if (m_entries != nullptr) {
            sodium_memzero(m_entries, (kCachedKeys + 1) * sizeof(SEntry));
            m_encryption = &m_entries[kCachedKeys];
        }
    }
}

CStrongKeys::~CStrongKeys() {
    if (m_password != nullptr) {
        sodium_free(m_password);
    }
    if (m_entries != nullptr) {
        sodium_free(m_entries);
    }
    if (m_prefixes != nullptr) {
        sodium_free(m_prefixes);
    }
}

bool CStrongKeys::NoncePrefix(unsigned char prefix[kStrongPrefixSize]) {
    if (m_prefixes == nullptr) {
        if (!StrongCryptoReady()) {
            return false;
        }
        m_prefixes = static_cast<SPrefixSource*>(sodium_malloc(sizeof(SPrefixSource)));
        if (m_prefixes == nullptr) {
            return false;
        }
        randombytes_buf(m_prefixes->key, sizeof m_prefixes->key);
        m_prefixes->next = 0;
    }
    unsigned char nonce[crypto_stream_chacha20_ietf_NONCEBYTES] = {};
    const std::uint64_t counter = m_prefixes->next++;
    for (std::size_t i = 0; i < 8; ++i) {
        nonce[i] = static_cast<unsigned char>(counter >> (8 * i));
    }
    return crypto_stream_chacha20_ietf(prefix, kStrongPrefixSize, nonce, m_prefixes->key) == 0;
}

bool CStrongKeys::SetPassword(const char* password, std::size_t size) {
    if (m_entries == nullptr || (password == nullptr && size > 0)) {
        return false;
    }
    auto* copy = static_cast<unsigned char*>(sodium_malloc(size > 0 ? size : 1));
    if (copy == nullptr) {
        return false;
    }
    if (size > 0) {
        std::memcpy(copy, password, size);
    }
    if (m_password != nullptr) {
        sodium_free(m_password);
    }
    m_password = copy;
    m_passwordSize = size;
    m_bPassword = true;
    // Keys of another password are no longer keys of this one.
    sodium_memzero(m_entries, (kCachedKeys + 1) * sizeof(SEntry));
    m_nUsed = 0;
    m_nextVictim = 0;
    return true;
}

bool CStrongKeys::SetLimits(std::uint32_t ops, std::uint32_t memoryKiB) {
    if (ops < kStrongMinOps || ops > kStrongMaxOps || memoryKiB < kStrongMinMemoryKiB ||
        memoryKiB > kStrongMaxMemoryKiB) {
        return false;
    }
    if (m_encryption != nullptr && (ops != m_ops || memoryKiB != m_memoryKiB)) {
        sodium_memzero(m_encryption, sizeof(SEntry));  // the next encryption derives anew
    }
    m_ops = ops;
    m_memoryKiB = memoryKiB;
    return true;
}

CStrongKeys::SEntry* CStrongKeys::Find(const SStrongHeader& header, std::size_t size) {
    const auto matches = [&](const SEntry& entry) {
        return entry.size == size && entry.ops == header.ops &&
               entry.memoryKiB == header.memoryKiB &&
               sodium_memcmp(entry.salt, header.salt, kStrongSaltSize) == 0;
    };
    // A run that reads the files it wrote has their key already.
    if (matches(*m_encryption)) {
        return m_encryption;
    }
    for (std::size_t i = 0; i < m_nUsed; ++i) {
        if (matches(m_entries[i])) {
            return &m_entries[i];
        }
    }
    return nullptr;
}

// Derives size bytes for header's salt and limits; into gets them only when the derivation
// succeeded (a failed one leaves it as it was, never a key of zeros). With a stop check it runs
// in a child process that a stop kills at once: a thread could only be left to finish, and its
// memory (up to 1 GiB, being filled) held up the end of the process and its every munmap.
bool CStrongKeys::Derive(const SStrongHeader& header, std::size_t size, SEntry& into) {
    m_bStopped = false;
    auto* const out = static_cast<unsigned char*>(sodium_malloc(kStrongKeys3Size));
    if (out == nullptr) {
        return false;
    }
    EChild child = m_stop ? DeriveInChild(header, size, out) : EChild::kNoChild;
    if (child == EChild::kNoChild) {
        child = m_derive(out, size, m_password, m_passwordSize, header.salt, header.ops,
                         header.memoryKiB) == 0
                    ? EChild::kDone
                    : EChild::kFailed;
    }
    if (child == EChild::kDone) {
        ++m_nDerivations;
        into.ops = header.ops;
        into.memoryKiB = header.memoryKiB;
        into.size = size;
        std::memcpy(into.salt, header.salt, kStrongSaltSize);
        std::memcpy(into.key, out, size);
    }
    m_bStopped = child == EChild::kStopped;
    sodium_free(out);
    return child == EChild::kDone;
}

// The derivation in a child process, its key sent back through a pipe; the stop check is asked
// every 10 ms while it runs. kNoChild when no child could be started (the caller derives).
CStrongKeys::EChild CStrongKeys::DeriveInChild(const SStrongHeader& header, std::size_t size,
                                               unsigned char* out) {
    int fds[2];
    if (::pipe2(fds, O_CLOEXEC) != 0) {
        return EChild::kNoChild;
    }
    // The child starts with every signal blocked, until it has reset the run's handlers.
    sigset_t all;
    sigset_t before;
    sigfillset(&all);
    pthread_sigmask(SIG_BLOCK, &all, &before);
    const pid_t parent = ::getpid();
    const pid_t pid = ::fork();
    if (pid == 0) {
        // A stop is the parent's to tell (Ctrl+C reaches the whole process group): it kills the
        // child, as does the end of the thread that started it.
        struct sigaction ignored {};
        ignored.sa_handler = SIG_IGN;
        for (const int signal : {SIGINT, SIGTERM, SIGHUP, SIGQUIT}) {
            ::sigaction(signal, &ignored, nullptr);
        }
        struct sigaction plain {};
        plain.sa_handler = SIG_DFL;
        ::sigaction(SIGPIPE, &plain, nullptr);
        ::prctl(PR_SET_PDEATHSIG, SIGKILL);
        if (::getppid() != parent) {
            ::_exit(1);
        }
        ::prctl(PR_SET_NAME, kDeriveProcessName);
        pthread_sigmask(SIG_SETMASK, &before, nullptr);
        ::close(fds[0]);
        const bool bDone = m_derive(out, size, m_password, m_passwordSize, header.salt, header.ops,
                                    header.memoryKiB) == 0 &&
                           WriteAll(fds[1], out, size);
        ::_exit(bDone ? 0 : 1);
    }
    pthread_sigmask(SIG_SETMASK, &before, nullptr);
    ::close(fds[1]);
    if (pid < 0) {
        ::close(fds[0]);
        return EChild::kNoChild;
    }
    for (;;) {
        struct pollfd readable = {fds[0], POLLIN, 0};
        const int ready = ::poll(&readable, 1, kStopPollMs);
        if (ready > 0 || (ready < 0 && errno != EINTR)) {
            break;
        }
        if (m_stop()) {
            ::kill(pid, SIGKILL);
            ::close(fds[0]);
            ReapLater(pid);
            return EChild::kStopped;
        }
    }
    const bool bRead = ReadKey(fds[0], out, size);
    ::close(fds[0]);
    if (!bRead && m_stop()) {
        ::kill(pid, SIGKILL);
        ReapLater(pid);
        return EChild::kStopped;
    }
    int status = 0;
    const bool bExited = RetryOnInterrupt([&] { return ::waitpid(pid, &status, 0); }) == pid &&
                         WIFEXITED(status) && WEXITSTATUS(status) == 0;
    return bRead && bExited ? EChild::kDone : EChild::kFailed;
}

const unsigned char* CStrongKeys::KeyFor(const SStrongHeader& header) {
    m_bStopped = false;
    if (!m_bPassword || m_entries == nullptr) {
        return nullptr;
    }
    const std::size_t size = StrongDerivedSize(header.version);
    if (const SEntry* known = Find(header, size)) {
        return known->key;
    }
    // A free place, else the oldest key read; the encryption key is not among them.
    std::size_t slot = m_nUsed;
    if (slot == kCachedKeys) {
        slot = m_nextVictim;
        m_nextVictim = (slot + 1) % kCachedKeys;
    }
    if (!Derive(header, size, m_entries[slot])) {
        return nullptr;
    }
    if (slot == m_nUsed) {
        ++m_nUsed;
    }
    return m_entries[slot].key;
}

const unsigned char* CStrongKeys::EncryptionKey(SStrongHeader& header) {
    m_bStopped = false;
    if (!m_bPassword || m_entries == nullptr) {
        return nullptr;
    }
    if (m_encryption->size == 0) {
        SStrongHeader fresh;
        fresh.version = kStrongVersion;
        fresh.ops = m_ops;
        fresh.memoryKiB = m_memoryKiB;
        randombytes_buf(fresh.salt, kStrongSaltSize);
        if (!Derive(fresh, StrongDerivedSize(kStrongVersion), *m_encryption)) {
            return nullptr;
        }
    }
    header.version = kStrongVersion;
    header.ops = m_encryption->ops;
    header.memoryKiB = m_encryption->memoryKiB;
    std::memcpy(header.salt, m_encryption->salt, kStrongSaltSize);
    return m_encryption->key;
}

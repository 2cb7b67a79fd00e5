#include "cipher/StrongKeys.h"

#include <sodium.h>

#include <chrono>
#include <condition_variable>
#include <cstring>
#include <memory>
#include <mutex>
#include <system_error>
#include <thread>

namespace {

// Keys of this many salts read stay known; a run that reads more files of other runs derives the
// oldest again when it meets them a second time.
constexpr std::size_t kCachedKeys = 64;

// How often a waiting derivation asks whether to stop: well within the tenth of a second that a
// stop may take.
constexpr std::chrono::milliseconds kStopPoll{10};

int DeriveArgon2id(unsigned char* out, std::size_t size, const unsigned char* password,
                   std::size_t passwordSize, const unsigned char* salt, std::uint32_t ops,
                   std::uint32_t memoryKiB) {
    return crypto_pwhash(out, size, reinterpret_cast<const char*>(password), passwordSize, salt,
                         ops, static_cast<std::size_t>(memoryKiB) * 1024,
                         crypto_pwhash_ALG_ARGON2ID13);
}

// One derivation, shared by the caller and the thread that makes it: whichever lets go last
// wipes and releases the copies of the password and the key.
struct SDerivation {
    std::mutex mutex;
    std::condition_variable done;
    bool bDone = false;
    int status = -1;
    unsigned char* password = nullptr;  // locked
    std::size_t passwordSize = 0;
    unsigned char* out = nullptr;  // locked
    std::size_t size = 0;
    unsigned char salt[kStrongSaltSize] = {};
    std::uint32_t ops = 0;
    std::uint32_t memoryKiB = 0;

    ~SDerivation() {
        if (password != nullptr) {
            sodium_free(password);
        }
        if (out != nullptr) {
            sodium_free(out);
        }
    }
};

}  // namespace

struct CStrongKeys::SEntry {
    std::uint32_t ops;
    std::uint32_t memoryKiB;
    std::size_t size;  // bytes of key: 0 for a free entry
    unsigned char salt[kStrongSaltSize];
    unsigned char key[kStrongKeys3Size];
};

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

// Derives size bytes for header's salt and limits on a thread of its own, asking the stop check
// while it runs; into gets them only when the derivation succeeded (a failed one leaves it as it
// was, never a key of zeros).
bool CStrongKeys::Derive(const SStrongHeader& header, std::size_t size, SEntry& into) {
    m_bStopped = false;
    auto job = std::make_shared<SDerivation>();
    job->password =
        static_cast<unsigned char*>(sodium_malloc(m_passwordSize > 0 ? m_passwordSize : 1));
    job->out = static_cast<unsigned char*>(sodium_malloc(kStrongKeys3Size));
    if (job->password == nullptr || job->out == nullptr) {
        return false;
    }
    if (m_passwordSize > 0) {
        std::memcpy(job->password, m_password, m_passwordSize);
    }
    job->passwordSize = m_passwordSize;
    job->size = size;
    std::memcpy(job->salt, header.salt, kStrongSaltSize);
    job->ops = header.ops;
    job->memoryKiB = header.memoryKiB;
    const TDerive derive = m_derive;
    const auto run = [derive](SDerivation& d) {
        const int status =
            derive(d.out, d.size, d.password, d.passwordSize, d.salt, d.ops, d.memoryKiB);
        const std::lock_guard<std::mutex> lock(d.mutex);
        d.status = status;
        d.bDone = true;
        d.done.notify_all();
    };
    bool bThread = false;
    if (m_stop) {
        try {
            std::thread([job, run] { run(*job); }).detach();
            bThread = true;
        } catch (const std::system_error&) {
            // No thread to be had: derived here, and the stop waits for it.
        }
    }
    if (!bThread) {
        run(*job);
    }
    std::unique_lock<std::mutex> lock(job->mutex);
    while (!job->done.wait_for(lock, kStopPoll, [&] { return job->bDone; })) {
        lock.unlock();
        const bool bStop = m_stop();
        lock.lock();
        if (bStop && !job->bDone) {
            m_bStopped = true;
            return false;  // the thread holds the job until its derivation ends
        }
    }
    if (job->status != 0) {
        return false;  // no memory for the derivation
    }
    ++m_nDerivations;
    into.ops = header.ops;
    into.memoryKiB = header.memoryKiB;
    into.size = size;
    std::memcpy(into.salt, header.salt, kStrongSaltSize);
    std::memcpy(into.key, job->out, size);
    return true;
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

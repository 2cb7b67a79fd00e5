#include "cipher/StrongKeys.h"

#include <sodium.h>

#include <cstring>

namespace {

// Keys of this many salts stay known; a run that reads more files of other runs derives the
// oldest again when it meets them a second time.
constexpr std::size_t kCachedKeys = 64;

}  // namespace

struct CStrongKeys::SEntry {
    std::uint32_t ops;
    std::uint32_t memoryKiB;
    unsigned char salt[kStrongSaltSize];
    unsigned char key[kStrongKeySize];
};

struct CStrongKeys::SPrefixSource {
    unsigned char key[crypto_stream_chacha20_ietf_KEYBYTES];
    std::uint64_t next;  // the nonce of the next prefix
};

bool StrongCryptoReady() {
    static const bool bReady = sodium_init() >= 0;
    return bReady;
}

CStrongKeys::CStrongKeys() {
    if (StrongCryptoReady()) {
        // sodium_malloc locks the pages and wipes them in sodium_free.
        m_entries = static_cast<SEntry*>(sodium_allocarray(kCachedKeys, sizeof(SEntry)));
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
    sodium_memzero(m_entries, kCachedKeys * sizeof(SEntry));
    m_nUsed = 0;
    m_nextVictim = 0;
    m_encryption = nullptr;
    return true;
}

bool CStrongKeys::SetLimits(std::uint32_t ops, std::uint32_t memoryKiB) {
    if (ops < kStrongMinOps || ops > kStrongMaxOps || memoryKiB < kStrongMinMemoryKiB ||
        memoryKiB > kStrongMaxMemoryKiB) {
        return false;
    }
    if (ops != m_ops || memoryKiB != m_memoryKiB) {
        m_encryption = nullptr;  // the next encryption derives with the new limits
    }
    m_ops = ops;
    m_memoryKiB = memoryKiB;
    return true;
}

CStrongKeys::SEntry* CStrongKeys::Find(const SStrongHeader& header) {
    for (std::size_t i = 0; i < m_nUsed; ++i) {
        SEntry& entry = m_entries[i];
        if (entry.ops == header.ops && entry.memoryKiB == header.memoryKiB &&
            sodium_memcmp(entry.salt, header.salt, kStrongSaltSize) == 0) {
            return &entry;
        }
    }
    return nullptr;
}

const unsigned char* CStrongKeys::KeyFor(const SStrongHeader& header) {
    if (!m_bPassword || m_entries == nullptr) {
        return nullptr;
    }
    if (const SEntry* known = Find(header)) {
        return known->key;
    }
    // A free place, else the oldest, but never the run's encryption key.
    std::size_t slot = m_nUsed;
    if (slot == kCachedKeys) {
        slot = m_nextVictim;
        if (&m_entries[slot] == m_encryption) {
            slot = (slot + 1) % kCachedKeys;
        }
        m_nextVictim = (slot + 1) % kCachedKeys;
    }
    SEntry& entry = m_entries[slot];
    if (crypto_pwhash(entry.key, kStrongKeySize, reinterpret_cast<const char*>(m_password),
                      m_passwordSize, header.salt, header.ops,
                      static_cast<std::size_t>(header.memoryKiB) * 1024,
                      crypto_pwhash_ALG_ARGON2ID13) != 0) {
        sodium_memzero(&entry, sizeof entry);  // no memory for the derivation
        return nullptr;
    }
    ++m_nDerivations;
    entry.ops = header.ops;
    entry.memoryKiB = header.memoryKiB;
    std::memcpy(entry.salt, header.salt, kStrongSaltSize);
    if (slot == m_nUsed) {
        ++m_nUsed;
    }
    return entry.key;
}

const unsigned char* CStrongKeys::EncryptionKey(SStrongHeader& header) {
    if (m_encryption == nullptr) {
        if (!m_bPassword || m_entries == nullptr) {
            return nullptr;
        }
        SStrongHeader fresh;
        fresh.ops = m_ops;
        fresh.memoryKiB = m_memoryKiB;
        randombytes_buf(fresh.salt, kStrongSaltSize);
        const unsigned char* key = KeyFor(fresh);
        if (key == nullptr) {
            return nullptr;
        }
        m_encryption = Find(fresh);
    }
    header.ops = m_encryption->ops;
    header.memoryKiB = m_encryption->memoryKiB;
    std::memcpy(header.salt, m_encryption->salt, kStrongSaltSize);
    return m_encryption->key;
}

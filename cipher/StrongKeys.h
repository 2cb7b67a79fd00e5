#pragma once

#include <cstddef>
#include <cstdint>

#include "cipher/StrongFormat.h"

// The keys of one run of the strong format. It holds a copy of the password and every key it
// derives in locked memory (kept out of swap where the system allows), wiped when released.
// Encrypting, the run derives once: every file gets the run's salt (and its own nonce
// prefix). Reading, the key of each salt and limits is derived once and kept for the run.
// A failed call (no password, no memory) changes nothing and gives null.
class CStrongKeys {
public:
    CStrongKeys();
    ~CStrongKeys();
    CStrongKeys(const CStrongKeys&) = delete;
    CStrongKeys& operator=(const CStrongKeys&) = delete;

    // Keeps a copy of size bytes of password (may be empty for the format, never for a run).
    [[nodiscard]] bool SetPassword(const char* password, std::size_t size);
    // The limits encryption writes; outside what a reader accepts: false, nothing changes.
    [[nodiscard]] bool SetLimits(std::uint32_t ops, std::uint32_t memoryKiB);

    // The run's encryption key, derived at the first call with a fresh random salt; header
    // gets that salt and the limits (its nonce prefix is left as it was).
    const unsigned char* EncryptionKey(SStrongHeader& header);
    // The key for the salt and limits of header: derived at the first call, then remembered.
    const unsigned char* KeyFor(const SStrongHeader& header);

    // A nonce prefix for a file the run encrypts, never given before: the ChaCha20 keystream of
    // a random key of the run's, at a nonce of its own for every file (a random source without
    // a system call per file). False without memory or randomness.
    [[nodiscard]] bool NoncePrefix(unsigned char prefix[kStrongPrefixSize]);

    // How many derivations the run has made.
    unsigned Derivations() const { return m_nDerivations; }

private:
    struct SEntry;
    SEntry* Find(const SStrongHeader& header);

    unsigned char* m_password = nullptr;  // locked, wiped when released
    std::size_t m_passwordSize = 0;
    bool m_bPassword = false;
    std::uint32_t m_ops = kStrongDefaultOps;
    std::uint32_t m_memoryKiB = kStrongDefaultMemoryKiB;
    SEntry* m_entries = nullptr;  // locked, wiped when released
    struct SPrefixSource;
    SPrefixSource* m_prefixes = nullptr;  // locked, wiped when released
    std::size_t m_nUsed = 0;
    std::size_t m_nextVictim = 0;
    const SEntry* m_encryption = nullptr;
    unsigned m_nDerivations = 0;
};

// Initialises libsodium once; false when the library cannot run here (no random source).
[[nodiscard]] bool StrongCryptoReady();

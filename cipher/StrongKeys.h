#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <utility>

#include "cipher/StrongFormat.h"

// The keys of one run of the strong format. It holds a copy of the password and every key it
// derives in locked memory (kept out of swap where the system allows), wiped when released.
// Encrypting, the run derives once: every file gets the run's salt (and its own nonce prefix),
// and that key is kept apart from the keys read, so that no number of files read evicts it.
// Reading, the key of each salt and limits is derived once and kept for the run. A failed call
// (no password, no memory, a stop) changes nothing and gives null.
class CStrongKeys {
public:
    // How a derivation is made: out gets size bytes of Argon2id; 0 on success. A test may put a
    // failing one in place, to see what a derivation without memory leaves.
    using TDerive = int (*)(unsigned char* out, std::size_t size, const unsigned char* password,
                            std::size_t passwordSize, const unsigned char* salt, std::uint32_t ops,
                            std::uint32_t memoryKiB);
    explicit CStrongKeys(TDerive derive = nullptr);
    ~CStrongKeys();
    CStrongKeys(const CStrongKeys&) = delete;
    CStrongKeys& operator=(const CStrongKeys&) = delete;

    // Keeps a copy of size bytes of password (may be empty for the format, never for a run).
    [[nodiscard]] bool SetPassword(const char* password, std::size_t size);
    // The limits encryption writes; outside what a reader accepts: false, nothing changes.
    [[nodiscard]] bool SetLimits(std::uint32_t ops, std::uint32_t memoryKiB);
    // Asked about every 10 ms while a derivation runs (in a child process of its own): true ends
    // it there, the call gives null and WasStopped() is true. Empty: a derivation is made on the
    // caller's thread.
    using TStopCheck = std::function<bool()>;
    void SetStopCheck(TStopCheck stop) { m_stop = std::move(stop); }

    // The run's encryption key (the chunk key and the header key, 64 bytes), derived at the
    // first call with a fresh random salt; header gets version 3, that salt and the limits (its
    // nonce prefix is left as it was).
    const unsigned char* EncryptionKey(SStrongHeader& header);
    // The key for the version, salt and limits of header (StrongDerivedSize bytes): derived at
    // the first call, then remembered.
    const unsigned char* KeyFor(const SStrongHeader& header);
    // True when the last call that gave null was abandoned by the stop check.
    bool WasStopped() const { return m_bStopped; }

    // A nonce prefix for a file the run encrypts, never given before: the ChaCha20 keystream of
    // a random key of the run's, at a nonce of its own for every file (a random source without
    // a system call per file). False without memory or randomness.
    [[nodiscard]] bool NoncePrefix(unsigned char prefix[kStrongPrefixSize]);

    // How many derivations the run has made.
    unsigned Derivations() const { return m_nDerivations; }

private:
    struct SEntry;
    enum class EChild;
    SEntry* Find(const SStrongHeader& header, std::size_t size);
    bool Derive(const SStrongHeader& header, std::size_t size, SEntry& into);
    EChild DeriveInChild(const SStrongHeader& header, std::size_t size, unsigned char* out);

    TDerive m_derive;
    TStopCheck m_stop;
    unsigned char* m_password = nullptr;  // locked, wiped when released
    std::size_t m_passwordSize = 0;
    bool m_bPassword = false;
    std::uint32_t m_ops = kStrongDefaultOps;
    std::uint32_t m_memoryKiB = kStrongDefaultMemoryKiB;
    SEntry* m_entries = nullptr;     // the keys read, then the encryption key; locked, wiped
    SEntry* m_encryption = nullptr;  // the last of m_entries
    struct SPrefixSource;
    SPrefixSource* m_prefixes = nullptr;  // locked, wiped when released
    std::size_t m_nUsed = 0;
    std::size_t m_nextVictim = 0;
    unsigned m_nDerivations = 0;
    bool m_bStopped = false;
};

// The name of a process that derives a key (as /proc shows it), for the tests that see one end.
inline constexpr char kDeriveProcessName[] = "zeltrane-derive";

// Initialises libsodium once; false when the library cannot run here (no random source).
[[nodiscard]] bool StrongCryptoReady();

#pragma once

#include <cstddef>
#include <cstdint>

// The strong .zlt format: a 52-byte header, then the file in chunks of 64 KiB, each sealed
// with XChaCha20-Poly1305 under a key that Argon2id derives from the password. All integers
// are little-endian; the README gives the layout byte for byte.

inline constexpr std::size_t kStrongMagicSize = 8;
inline constexpr unsigned char kStrongMagic[kStrongMagicSize] = {0x89, 'Z',  'L',  'T',
                                                                 0x0D, 0x0A, 0x1A, 0x0A};
inline constexpr std::size_t kStrongHeaderSize = 52;
inline constexpr unsigned char kStrongVersion = 2;
inline constexpr unsigned char kStrongKdfArgon2id13 = 1;
inline constexpr std::size_t kStrongSaltSize = 16;
inline constexpr std::size_t kStrongPrefixSize = 16;
inline constexpr std::size_t kStrongKeySize = 32;
inline constexpr std::size_t kStrongChunkSize = 65536;
inline constexpr std::size_t kStrongTagSize = 16;
inline constexpr std::size_t kStrongRecordSize = kStrongChunkSize + kStrongTagSize;

// What this program writes, and so all it accepts on reading.
inline constexpr std::uint32_t kStrongMinOps = 1;
inline constexpr std::uint32_t kStrongMaxOps = 10;
inline constexpr std::uint32_t kStrongMinMemoryKiB = 8 * 1024;
inline constexpr std::uint32_t kStrongMaxMemoryKiB = 1024 * 1024;
// The limits a run writes: one derivation takes about 0.3 s on the machines this was made on.
inline constexpr std::uint32_t kStrongDefaultOps = 3;
inline constexpr std::uint32_t kStrongDefaultMemoryKiB = 128 * 1024;

// The header's variable fields.
struct SStrongHeader {
    std::uint32_t ops = kStrongDefaultOps;
    std::uint32_t memoryKiB = kStrongDefaultMemoryKiB;
    unsigned char salt[kStrongSaltSize] = {};
    unsigned char noncePrefix[kStrongPrefixSize] = {};
};

// True when the first bytes (at least the magic's 8) are the strong format's magic: such a
// .zlt file is read as a strong file, any other as a classic one.
bool HasStrongMagic(const unsigned char* bytes, std::size_t size);

// The 52 header bytes for header.
void BuildStrongHeader(const SStrongHeader& header, unsigned char out[kStrongHeaderSize]);

enum class EHeaderCheck {
    kValid,
    kNotStrong,  // no magic: a classic file
    kDamaged,    // the magic, but too short, another version, key derivation or reserved
                 // value, or limits outside what this program writes
};

// Reads a header from the first size bytes of a file; header is filled only when kValid.
EHeaderCheck ParseStrongHeader(const unsigned char* bytes, std::size_t size, SStrongHeader& header);

// The 24-byte nonce of chunk index: the prefix, then the index, bit 63 set for the last chunk.
void StrongChunkNonce(const unsigned char prefix[kStrongPrefixSize], std::uint64_t index,
                      bool bLast, unsigned char nonce[24]);

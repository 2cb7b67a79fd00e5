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
inline constexpr unsigned char kStrongVersion2 = 2;
inline constexpr unsigned char kStrongVersion3 = 3;
inline constexpr unsigned char kStrongVersion = kStrongVersion2;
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

// True when the first bytes (at least the magic's 8) are the strong format's magic.
bool HasStrongMagic(const unsigned char* bytes, std::size_t size);

// What a .zlt file is by its first bytes.
enum class EZltKind {
    kClassic,
    kStrong,         // the whole magic: the strong engine reads it
    kDamagedStrong,  // close enough to a strong header that it must not be read as classic
};

// How many first bytes ClassifyZlt needs to decide (the magic and the header's fixed fields).
inline constexpr std::size_t kZltProbeSize = 20;

// Tells a .zlt file by its first size bytes: the file's first kZltProbeSize bytes, or all of it
// when it is shorter. A damaged strong file is one shorter than the magic and a prefix of it, or
// one with at least 6 of the magic's 8 bytes that is shorter than kZltProbeSize or whose bytes 8
// to 19 are a header this program accepts. Its refusal must never become a classic decryption
// (that turns a damaged download into garbage and, with delete sources on, deletes it).
EZltKind ClassifyZlt(const unsigned char* bytes, std::size_t size);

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

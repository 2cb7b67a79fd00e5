#pragma once

#include <cstddef>
#include <cstdint>

// The strong .zlt format: a header, then the file in chunks of 64 KiB, each sealed with
// XChaCha20-Poly1305 under a key that Argon2id derives from the password. Version 3 (written)
// has 52 bytes of fields and a 32-byte keyed check of them, which commits the file to its key
// and tells a wrong password from damage; version 2 (read only) has the 52 bytes alone. All
// integers are little-endian; the README gives both layouts byte for byte.

inline constexpr std::size_t kStrongMagicSize = 8;
inline constexpr unsigned char kStrongMagic[kStrongMagicSize] = {0x89, 'Z',  'L',  'T',
                                                                 0x0D, 0x0A, 0x1A, 0x0A};
// The fields: magic, version, key derivation, reserved, limits, salt, nonce prefix.
inline constexpr std::size_t kStrongHeaderSize = 52;
// Version 3: the fields, then BLAKE2b-256 of them keyed with the header key.
inline constexpr std::size_t kStrongCheckSize = 32;
inline constexpr std::size_t kStrongHeader3Size = kStrongHeaderSize + kStrongCheckSize;
inline constexpr std::size_t kStrongMaxHeaderSize = kStrongHeader3Size;
inline constexpr unsigned char kStrongVersion2 = 2;
inline constexpr unsigned char kStrongVersion3 = 3;
inline constexpr unsigned char kStrongVersion = kStrongVersion3;  // what encryption writes
inline constexpr unsigned char kStrongKdfArgon2id13 = 1;
inline constexpr std::size_t kStrongSaltSize = 16;
inline constexpr std::size_t kStrongPrefixSize = 16;
// A chunk key; version 3 derives a header key after it, in one derivation of both.
inline constexpr std::size_t kStrongKeySize = 32;
inline constexpr std::size_t kStrongKeys3Size = 2 * kStrongKeySize;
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
    unsigned char version = kStrongVersion;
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

// The header's size in the file: 52 bytes for version 2, 84 for version 3.
std::size_t StrongHeaderSize(unsigned char version);
// How many bytes Argon2id derives for version: the chunk key, and for version 3 the header key.
std::size_t StrongDerivedSize(unsigned char version);

// The 52 bytes of header's fields (its version included).
void BuildStrongHeader(const SStrongHeader& header, unsigned char out[kStrongHeaderSize]);
// The version 3 check of the 52 field bytes under the 32-byte header key.
void StrongHeaderCheck(const unsigned char fields[kStrongHeaderSize],
                       const unsigned char headerKey[kStrongKeySize],
                       unsigned char check[kStrongCheckSize]);

enum class EHeaderCheck {
    kValid,
    kNotStrong,  // no magic: a classic file
    kDamaged,    // the magic, but too short for its version's header, another version, key
                 // derivation or reserved value, or limits outside what this program writes
};

// Reads a header's fields from the first size bytes of a file (fewer than its version's header
// only when the file is that short); header is filled only when kValid. The check of a version 3
// header needs the key, and is the caller's.
EHeaderCheck ParseStrongHeader(const unsigned char* bytes, std::size_t size, SStrongHeader& header);

// The 24-byte nonce of chunk index: the prefix, then the index, bit 63 set for the last chunk.
void StrongChunkNonce(const unsigned char prefix[kStrongPrefixSize], std::uint64_t index,
                      bool bLast, unsigned char nonce[24]);

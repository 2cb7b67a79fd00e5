/*
 * Converts the strong header's fields to bytes and back, sorts files into strong, damaged and
 * classic by their first bytes, and forms chunk nonces. Building and parsing rely on one fixed
 * layout: version at byte 8, key derivation at 9, two zero bytes, limits at 12 and 16, salt at 20,
 * nonce prefix at 36. No state is kept between calls, and the callers supply the bytes.
 */
#include "cipher/StrongFormat.h"

#include <sodium.h>

#include <cstring>

namespace {

// Lowest byte first whatever the machine's own order: 131072 (0x20000) becomes 00 00 02 00.
void StoreLe32(unsigned char* p, std::uint32_t n) {
    for (int i = 0; i < 4; ++i) {
        p[i] = static_cast<unsigned char>(n >> (8 * i));
    }
}

std::uint32_t LoadLe32(const unsigned char* p) {
    // Each byte is widened before its shift; as a plain int, a top byte of 0x80 or more would not
    // fit when shifted by 24.
    return static_cast<std::uint32_t>(p[0]) | static_cast<std::uint32_t>(p[1]) << 8 |
           static_cast<std::uint32_t>(p[2]) << 16 | static_cast<std::uint32_t>(p[3]) << 24;
}

// Bytes 8 to 19 of a header: a version this program reads, key derivation 1, reserved 0 and
// limits it accepts.
bool FieldsAccepted(const unsigned char* bytes) {
    // Reads up to byte 19, so the caller must have at least kZltProbeSize bytes.
    const std::uint32_t ops = LoadLe32(bytes + 12);
    const std::uint32_t memoryKiB = LoadLe32(bytes + 16);
    return (bytes[8] == kStrongVersion2 || bytes[8] == kStrongVersion3) &&
           bytes[9] == kStrongKdfArgon2id13 && bytes[10] == 0 && bytes[11] == 0 &&
           ops >= kStrongMinOps && ops <= kStrongMaxOps && memoryKiB >= kStrongMinMemoryKiB &&
           memoryKiB <= kStrongMaxMemoryKiB;
}

}  // namespace

bool HasStrongMagic(const unsigned char* bytes, std::size_t size) {
    return size >= kStrongMagicSize && std::memcmp(bytes, kStrongMagic, kStrongMagicSize) == 0;
}

EZltKind ClassifyZlt(const unsigned char* bytes, std::size_t size) {
    if (HasStrongMagic(bytes, size)) {
        return EZltKind::kStrong;
    }
    if (size < kStrongMagicSize) {
        // An empty file lands here too: comparing zero bytes gives equal, so it counts as damaged,
        // not classic.
        return std::memcmp(bytes, kStrongMagic, size) == 0 ? EZltKind::kDamagedStrong
                                                           : EZltKind::kClassic;
    }
    std::size_t same = 0;
    for (std::size_t i = 0; i < kStrongMagicSize; ++i) {
        same += bytes[i] == kStrongMagic[i] ? 1 : 0;
    }
    // Six or seven matching bytes go on to the next tests; five or fewer make the file classic.
    if (same < kStrongMagicSize - 2) {
        return EZltKind::kClassic;
    }
    if (size < kZltProbeSize) {
        return EZltKind::kDamagedStrong;
    }
    // A classic file could resemble the magic by chance, so the fixed fields must fit as well.
    return FieldsAccepted(bytes) ? EZltKind::kDamagedStrong : EZltKind::kClassic;
}

std::size_t StrongHeaderSize(unsigned char version) {
    // Any version but 2 gets the version 3 size, so the version must be checked beforehand.
    return version == kStrongVersion2 ? kStrongHeaderSize : kStrongHeader3Size;
}

std::size_t StrongDerivedSize(unsigned char version) {
    return version == kStrongVersion2 ? kStrongKeySize : kStrongKeys3Size;
}

void BuildStrongHeader(const SStrongHeader& header, unsigned char out[kStrongHeaderSize]) {
    std::memcpy(out, kStrongMagic, kStrongMagicSize);
    out[8] = header.version;
    out[9] = kStrongKdfArgon2id13;
    out[10] = 0;
    out[11] = 0;
    StoreLe32(out + 12, header.ops);
    StoreLe32(out + 16, header.memoryKiB);
    std::memcpy(out + 20, header.salt, kStrongSaltSize);
    std::memcpy(out + 36, header.noncePrefix, kStrongPrefixSize);
}

void StrongHeaderCheck(const unsigned char fields[kStrongHeaderSize],
                       const unsigned char headerKey[kStrongKeySize],
                       unsigned char check[kStrongCheckSize]) {
    crypto_generichash(check, kStrongCheckSize, fields, kStrongHeaderSize, headerKey,
                       kStrongKeySize);
}

EHeaderCheck ParseStrongHeader(const unsigned char* bytes, std::size_t size,
                               SStrongHeader& header) {
    if (!HasStrongMagic(bytes, size)) {
        return EHeaderCheck::kNotStrong;
    }
    // The order matters: the first size test makes bytes 8 to 11 readable, and the version is
    // known before its size is looked up. A version 3 file of 60 bytes passes the 52-byte test but
    // fails the one for 84.
    if (size < kStrongHeaderSize || (bytes[8] != kStrongVersion2 && bytes[8] != kStrongVersion3) ||
        size < StrongHeaderSize(bytes[8]) || bytes[9] != kStrongKdfArgon2id13 || bytes[10] != 0 ||
        bytes[11] != 0) {
        return EHeaderCheck::kDamaged;
    }
    const std::uint32_t ops = LoadLe32(bytes + 12);
    const std::uint32_t memoryKiB = LoadLe32(bytes + 16);
    // Limits this program would never write could make a derivation take minutes or more
    // memory than there is: such a file is not one of ours.
    if (ops < kStrongMinOps || ops > kStrongMaxOps || memoryKiB < kStrongMinMemoryKiB ||
        memoryKiB > kStrongMaxMemoryKiB) {
        return EHeaderCheck::kDamaged;
    }
    header.version = bytes[8];
    header.ops = ops;
    header.memoryKiB = memoryKiB;
    std::memcpy(header.salt, bytes + 20, kStrongSaltSize);
    std::memcpy(header.noncePrefix, bytes + 36, kStrongPrefixSize);
    return EHeaderCheck::kValid;
}

void StrongChunkNonce(const unsigned char prefix[kStrongPrefixSize], std::uint64_t index,
                      bool bLast, unsigned char nonce[24]) {
    std::memcpy(nonce, prefix, kStrongPrefixSize);
    // The flag gives a last chunk another nonce than a middle chunk of the same index: for index 1
    // the counter bytes start with 01 either way, but end with 80 instead of 00. Indexes must stay
    // below 2^63.
    const std::uint64_t counter = bLast ? (index | (std::uint64_t{1} << 63)) : index;
    for (int i = 0; i < 8; ++i) {
        nonce[kStrongPrefixSize + static_cast<std::size_t>(i)] =
            static_cast<unsigned char>(counter >> (8 * i));
    }
}

#include "tests/support/StrongFixtures.h"

#include "tests/support/TestFiles.h"

namespace {

constexpr std::size_t kHeader = 52;
constexpr std::size_t kChunk = 65536;
constexpr std::size_t kRecord = kChunk + 16;

std::string Flipped(std::string file, std::size_t offset, unsigned char mask = 0x01) {
    file[offset] = static_cast<char>(file[offset] ^ mask);
    return file;
}

std::string WithLe32(std::string file, std::size_t offset, std::uint32_t value) {
    for (std::size_t i = 0; i < 4; ++i) {
        file[offset + i] = static_cast<char>(value >> (8 * i));
    }
    return file;
}

// Record i (chunk and tag) of a file.
std::string Record(const std::string& file, std::size_t i) {
    return file.substr(kHeader + i * kRecord, kRecord);
}

}  // namespace

std::string StrongFixtureFolder() {
    return ZELTRANE_STRONG_FIXTURES;
}

std::string StrongFixture(const std::string& name) {
    return ReadFile(StrongFixtureFolder() + "/" + name);
}

std::string StrongPattern(std::size_t size) {
    std::string bytes(size, '\0');
    for (std::size_t i = 0; i < size; ++i) {
        bytes[i] = static_cast<char>((i * 131 + (i >> 16) * 17 + 7) & 0xFF);
    }
    return bytes;
}

std::vector<SStrongDamage> StrongDamages() {
    const std::string good = StrongFixture("size-150000.zlt");
    if (good.size() != kHeader + 2 * kRecord + 18928 + 16) {
        return {};
    }
    const std::string head = good.substr(0, kHeader);
    const std::string r0 = Record(good, 0);
    const std::string r1 = Record(good, 1);
    const std::string r2 = Record(good, 2);
    const bool kDamaged = false;
    const bool kPassword = true;
    return {
        {"shorter than the header", good.substr(0, 51), kDamaged},
        {"the magic and nothing else", good.substr(0, 8), kDamaged},
        {"the header and no chunk", head, kDamaged},
        {"format version 1", Flipped(good, 8, 0x03), kDamaged},
        {"format version 3", Flipped(good, 8, 0x01), kDamaged},
        {"key derivation 0", Flipped(good, 9, 0x01), kDamaged},
        {"key derivation 2", Flipped(good, 9, 0x03), kDamaged},
        {"reserved byte 10", Flipped(good, 10), kDamaged},
        {"reserved byte 11", Flipped(good, 11, 0x80), kDamaged},
        {"operations 0", WithLe32(good, 12, 0), kDamaged},
        {"operations 11", WithLe32(good, 12, 11), kDamaged},
        {"operations 2^32 - 1", WithLe32(good, 12, 0xFFFFFFFF), kDamaged},
        {"memory 8 MiB less 1 KiB", WithLe32(good, 16, 8 * 1024 - 1), kDamaged},
        {"memory 1 GiB and 1 KiB", WithLe32(good, 16, 1024 * 1024 + 1), kDamaged},
        // Fields within the limits change the key or the nonces: nothing opens.
        {"operations 2", WithLe32(good, 12, 2), kPassword},
        {"memory 9 MiB", WithLe32(good, 16, 9 * 1024), kPassword},
        {"a salt byte", Flipped(good, 20), kPassword},
        {"the last salt byte", Flipped(good, 35, 0x80), kPassword},
        {"a nonce prefix byte", Flipped(good, 36), kPassword},
        {"the last nonce prefix byte", Flipped(good, 51, 0x80), kPassword},
        {"a byte of the first chunk", Flipped(good, kHeader + 100), kPassword},
        {"the first chunk's tag", Flipped(good, kHeader + kChunk + 3), kPassword},
        {"a byte of the middle chunk", Flipped(good, kHeader + kRecord + 7), kDamaged},
        {"the middle chunk's tag", Flipped(good, kHeader + 2 * kRecord - 1), kDamaged},
        {"a byte of the last chunk", Flipped(good, kHeader + 2 * kRecord + 5), kDamaged},
        {"the last byte of the file", Flipped(good, good.size() - 1, 0x80), kDamaged},
        {"the middle chunk dropped", head + r0 + r2, kDamaged},
        {"the last chunk dropped", head + r0 + r1, kDamaged},
        {"the first two swapped", head + r1 + r0 + r2, kPassword},
        {"the last two swapped", head + r0 + r2 + r1, kDamaged},
        {"the first chunk twice", head + r0 + r0 + r1 + r2, kDamaged},
        {"the middle chunk twice", head + r0 + r1 + r1 + r2, kDamaged},
        {"the last chunk twice", good + r2, kDamaged},
        {"the last chunk cut by one byte", good.substr(0, good.size() - 1), kDamaged},
        {"the last chunk cut into its tag", good.substr(0, good.size() - r2.size() + 10), kDamaged},
        {"the last chunk's final mark cleared", StrongFixture("last-unmarked.zlt"), kDamaged},
        {"a single chunk without the final mark", StrongFixture("single-unmarked.zlt"), kDamaged},
        {"the first chunk marked last", StrongFixture("first-marked-last.zlt"), kDamaged},
        {"the middle chunk marked last", StrongFixture("middle-marked-last.zlt"), kDamaged},
        {"one byte appended", good + "x", kDamaged},
        {"a tag's worth appended", good + std::string(16, '\0'), kDamaged},
        {"a whole chunk appended", good + r1, kDamaged},
    };
}

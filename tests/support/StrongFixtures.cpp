/*
 * Builds the list of spoilt encrypted files that a reader has to refuse, each with the verdict
 * expected for it. AddDamages reads one intact fixture per format version, checks its length, then
 * edits copies of it or reorders its header and chunk records; a few cases come ready made from
 * fixture files of their own. StrongDamages runs it for version 2 and then version 3 into the same
 * list, and an empty list tells the caller that an intact fixture did not have the expected
 * length.
 */
#include "tests/support/StrongFixtures.h"

#include "tests/support/TestFiles.h"

namespace {

constexpr std::size_t kChunk = 65536;
// A full chunk as stored: 65536 bytes and a 16-byte tag, 65552 in all. Record i starts at header +
// i * kRecord.
constexpr std::size_t kRecord = kChunk + 16;

// Works on its own copy, so the intact fixture can serve every case. The offset is not checked and
// must lie inside the file; a mask of 0 would change nothing.
std::string Flipped(std::string file, std::size_t offset, unsigned char mask = 0x01) {
    file[offset] = static_cast<char>(file[offset] ^ mask);
    return file;
}

// Lowest byte first: 8 * 1024 - 1 = 0x1FFF is stored as FF 1F 00 00.
std::string WithLe32(std::string file, std::size_t offset, std::uint32_t value) {
    for (std::size_t i = 0; i < 4; ++i) {
        file[offset + i] = static_cast<char>(value >> (8 * i));
    }
    return file;
}

std::string WithByte(std::string file, std::size_t offset, unsigned char value) {
    file[offset] = static_cast<char>(value);
    return file;
}

// The damages of one version's three-chunk fixture; header is that version's header size.
void AddDamages(std::vector<SStrongDamage>& out, int version) {
    const bool v3 = version == 3;
    const std::string good = StrongFixture(v3 ? "v3-size-150000.zlt" : "size-150000.zlt");
    const std::size_t header = v3 ? 84 : 52;
    // Version 2 must be 52 + 131104 + 18944 = 150100 bytes, version 3 32 more. A fixture that
    // cannot be read arrives empty and stops here, before the offsets below are used on it.
    // Clearing out also drops what an earlier version added, so a partial list is never returned.
    if (good.size() != header + 2 * kRecord + 18928 + 16) {
        out.clear();
        return;
    }
    const std::string head = good.substr(0, header);
    // substr stops at the end of the file, so record(2) is the short last one: 18928 + 16 = 18944
    // bytes.
    const auto record = [&](std::size_t i) { return good.substr(header + i * kRecord, kRecord); };
    const std::string r0 = record(0);
    const std::string r1 = record(1);
    const std::string r2 = record(2);
    const bool kDamaged = false;
    const bool kPassword = true;
    // Version 2 tells a wrong password by the first chunk, so damage there looks like one.
    const bool kFirstChunk = v3 ? kDamaged : kPassword;
    const std::string v = v3 ? "v3: " : "v2: ";
    const auto add = [&](const std::string& why, std::string file, bool bPassword) {
        out.push_back({v + why, std::move(file), bPassword});
    };
    for (std::size_t i = 0; i < 8; ++i) {
        add("magic byte " + std::to_string(i) + " flipped", Flipped(good, i, 0x10), kDamaged);
    }
    // From an empty file up to the whole magic with no version byte after it, which sits at offset
    // 8.
    for (std::size_t cut = 0; cut <= 8; ++cut) {
        add("cut at " + std::to_string(cut) + " bytes", good.substr(0, cut), kDamaged);
    }
    add("cut inside the fields", good.substr(0, 30), kDamaged);
    add("shorter than the header", good.substr(0, header - 1), kDamaged);
    add("the header and no chunk", head, kDamaged);
    add("format version 1", WithByte(good, 8, 1), kDamaged);
    add("format version 4", WithByte(good, 8, 4), kDamaged);
    // The other version reads other bytes as its header and chunks: nothing opens.
    add("the other format version", WithByte(good, 8, v3 ? 2 : 3), kPassword);
    // The masks count on a stored 1: 1 ^ 1 = 0 and 1 ^ 3 = 2, the values on either side of it.
    add("key derivation 0", Flipped(good, 9, 0x01), kDamaged);
    add("key derivation 2", Flipped(good, 9, 0x03), kDamaged);
    add("reserved byte 10", Flipped(good, 10), kDamaged);
    add("reserved byte 11", Flipped(good, 11, 0x80), kDamaged);
    add("operations 0", WithLe32(good, 12, 0), kDamaged);
    add("operations 11", WithLe32(good, 12, 11), kDamaged);
    add("operations 2^32 - 1", WithLe32(good, 12, 0xFFFFFFFF), kDamaged);
    // The field counts KiB, so these two values, 8191 and 1048577, lie one step outside the limits
    // at each end.
    add("memory 8 MiB less 1 KiB", WithLe32(good, 16, 8 * 1024 - 1), kDamaged);
    add("memory 1 GiB and 1 KiB", WithLe32(good, 16, 1024 * 1024 + 1), kDamaged);
    // Fields within the limits change the key or the nonces (and the check): nothing opens.
    add("operations 2", WithLe32(good, 12, 2), kPassword);
    add("memory 9 MiB", WithLe32(good, 16, 9 * 1024), kPassword);
    add("a salt byte", Flipped(good, 20), kPassword);
    add("the last salt byte", Flipped(good, 35, 0x80), kPassword);
    add("a nonce prefix byte", Flipped(good, 36), kPassword);
    add("the last nonce prefix byte", Flipped(good, 51, 0x80), kPassword);
    if (v3) {
        add("the check's first byte", Flipped(good, 52), kPassword);
        add("the check's last byte", Flipped(good, 83, 0x80), kPassword);
        add("cut inside the check", good.substr(0, 70), kDamaged);
    }
    add("a byte of the first chunk", Flipped(good, header + 100), kFirstChunk);
    // Past the chunk's 65536 bytes, so this hits the fourth byte of its tag.
    add("the first chunk's tag", Flipped(good, header + kChunk + 3), kFirstChunk);
    add("the first chunk cut", good.substr(0, header + 1000), kFirstChunk);
    add("a byte of the middle chunk", Flipped(good, header + kRecord + 7), kDamaged);
    add("the middle chunk's tag", Flipped(good, header + 2 * kRecord - 1), kDamaged);
    add("a byte of the last chunk", Flipped(good, header + 2 * kRecord + 5), kDamaged);
    add("the last byte of the file", Flipped(good, good.size() - 1, 0x80), kDamaged);
    add("the middle chunk dropped", head + r0 + r2, kDamaged);
    add("the last chunk dropped", head + r0 + r1, kDamaged);
    // The middle record now stands first, so the verdict is that of a bad first chunk. In the
    // cases after this one the first record is intact and the verdict is plain damage.
    add("the first two swapped", head + r1 + r0 + r2, kFirstChunk);
    add("the last two swapped", head + r0 + r2 + r1, kDamaged);
    add("the first chunk twice", head + r0 + r0 + r1 + r2, kDamaged);
    add("the middle chunk twice", head + r0 + r1 + r1 + r2, kDamaged);
    add("the last chunk twice", good + r2, kDamaged);
    add("the last chunk cut by one byte", good.substr(0, good.size() - 1), kDamaged);
    // Keeps 10 bytes of the last record, fewer than the 16 a tag takes.
    add("the last chunk cut into its tag", good.substr(0, good.size() - r2.size() + 10), kDamaged);
    add("an empty last chunk after a full one",
        StrongFixture(v3 ? "v3-empty-last.zlt" : "empty-last.zlt"), kDamaged);
    add("one byte appended", good + "x", kDamaged);
    add("a tag's worth appended", good + std::string(16, '\0'), kDamaged);
    add("a whole chunk appended", good + r1, kDamaged);
    if (!v3) {
        add("the last chunk's final mark cleared", StrongFixture("last-unmarked.zlt"), kDamaged);
        add("a single chunk without the final mark", StrongFixture("single-unmarked.zlt"),
            kDamaged);
        add("the first chunk marked last", StrongFixture("first-marked-last.zlt"), kDamaged);
        add("the middle chunk marked last", StrongFixture("middle-marked-last.zlt"), kDamaged);
    }
}

}  // namespace

std::string StrongFixtureFolder() {
    return ZELTRANE_STRONG_FIXTURES;
}

std::string StrongFixture(const std::string& name) {
    // ReadFile gives an empty string for a file it cannot read, so a missing fixture shows up as
    // empty bytes and not as an error.
    return ReadFile(StrongFixtureFolder() + "/" + name);
}

std::string StrongPattern(std::size_t size) {
    std::string bytes(size, '\0');
    for (std::size_t i = 0; i < size; ++i) {
        // i * 131 alone repeats every 256 bytes and would make all 65536-byte chunks equal; the i
        // >> 16 term shifts each one. Byte 0 is 7, byte 65536 is 17 + 7 = 24, so chunks put in the
        // wrong order change the plaintext.
        bytes[i] = static_cast<char>((i * 131 + (i >> 16) * 17 + 7) & 0xFF);
    }
    return bytes;
}

std::vector<SStrongDamage> StrongDamages() {
    std::vector<SStrongDamage> damages;
    AddDamages(damages, 2);
    // Version 3 is skipped after a failure: its cases would fill the emptied list again and hide
    // that version 2 gave none.
    if (!damages.empty()) {
        AddDamages(damages, 3);
    }
    return damages;
}

// The strong format's engine: known answers from an independent script (tests/cipher/strong),
// the engine's own output read back by that script, batch boundaries on one and on several
// threads, the run's keys, and every refusal.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sodium.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <set>
#include <string>
#include <vector>

#include "cipher/ChunkPool.h"
#include "cipher/FileStreams.h"
#include "cipher/StrongCipher.h"
#include "cipher/StrongFormat.h"
#include "cipher/StrongKeys.h"
#include "tests/support/CTempFolder.h"
#include "tests/support/RunProgram.h"
#include "tests/support/StrongFixtures.h"
#include "tests/support/TestFiles.h"

namespace {

// The independent script that reads the engine's files back; it lies in the same folder as the
// fixtures.
const std::string kScript = StrongFixtureFolder() + "/strong_zlt.py";

std::string Pattern(std::size_t size) {
    return StrongPattern(size);
}

std::string Fixture(const std::string& name) {
    return StrongFixture(name);
}

// A header with a fixed salt, 00 to 0f, and a fixed nonce prefix, 40 to 4f. With these, encryption
// has no random part left and its output can be compared with the fixtures byte for byte.
SStrongHeader FixtureHeader(unsigned char version) {
    SStrongHeader header;
    header.version = version;
    header.ops = kFixtureOps;
    header.memoryKiB = kFixtureMemoryKiB;
    // One loop fills both arrays because both are 16 bytes long; a change of either length needs a
    // second loop.
    for (std::size_t i = 0; i < kStrongSaltSize; ++i) {
        header.salt[i] = static_cast<unsigned char>(i);
        header.noncePrefix[i] = static_cast<unsigned char>(0x40 + i);
    }
    return header;
}

// Serves a string as the engine's input. It hands out as much as is asked for until the string
// runs out, then returns 0.
class CStringSource : public CByteSource {
public:
    explicit CStringSource(std::string bytes) : m_bytes(std::move(bytes)) {}
    std::size_t Read(unsigned char* buffer, std::size_t size) override {
        // m_position does not pass the string's size, so the subtraction cannot wrap; at the end
        // it gives 0.
        const std::size_t take = std::min(size, m_bytes.size() - m_position);
        std::memcpy(buffer, m_bytes.data() + m_position, take);
        m_position += take;
        ++m_nReads;
        return take;
    }
    // A return of 0 from Read therefore means the end of the input and not an error.
    bool ReadFailed() const override { return false; }
    // How far the engine has read, which can be ahead of what it has written.
    std::size_t Position() const { return m_position; }
    int m_nReads = 0;

private:
    std::string m_bytes;
    std::size_t m_position = 0;
};

// Collects the output in a string and accepts every write, so a failed transform in a test that
// uses it has another cause.
class CStringSink : public CByteSink {
public:
    bool Write(const unsigned char* data, std::size_t size) override {
        m_bytes.append(reinterpret_cast<const char*>(data), size);
        return true;
    }
    bool Flush() override { return true; }
    std::string m_bytes;
};

// Keys for password with the fixtures' cheap limits, so that a derivation takes milliseconds.
struct SKeys {
    // Uses EXPECT because gtest's ASSERT macros return from the function, which a constructor does
    // not allow.
    explicit SKeys(const std::string& password = kFixturePassword) {
        EXPECT_TRUE(keys.SetPassword(password.data(), password.size()));
        EXPECT_TRUE(keys.SetLimits(kFixtureOps, kFixtureMemoryKiB));
    }
    CStrongKeys keys;
};

// What one Decrypt call gave. The output is kept for refused files too, so that tests can check
// that nothing came out.
struct SOutcome {
    bool bDone = false;
    EStrongResult result = EStrongResult::kNotRun;
    std::string output;
};

// Takes the keys by reference: derived keys stay in them from one call to the next, and tests
// count derivations across calls. The cipher is new each time. A thread count of 0 is the
// one-thread case.
SOutcome Decrypt(CStrongKeys& keys, const std::string& file, unsigned threads = 4) {
    CStrongCipher cipher(keys);
    cipher.SetThreads(threads);
    CStringSource source(file);
    CStringSink sink;
    SOutcome outcome;
    outcome.bDone = cipher.Decrypt(source, sink);
    outcome.result = cipher.Result();
    outcome.output = sink.m_bytes;
    return outcome;
}

// Lets the engine pick salt and nonce prefix, so two calls with the same text give different
// files. Use EncryptWith where the bytes must be known in advance.
std::string Encrypt(CStrongKeys& keys, const std::string& plain, unsigned threads = 4) {
    CStrongCipher cipher(keys);
    cipher.SetThreads(threads);
    CStringSource source(plain);
    CStringSink sink;
    EXPECT_TRUE(cipher.Encrypt(source, sink));
    EXPECT_EQ(cipher.Result(), EStrongResult::kDone);
    return sink.m_bytes;
}

// Around the chunk size of 65536 bytes: no data, one byte, one short of a chunk, a full chunk, one
// byte over, and 150000, which is two full chunks and 18928 bytes.
const std::size_t kFixtureSizes[] = {0, 1, 65535, 65536, 65537, 150000};
const std::size_t kV3FixtureSizes[] = {0, 1, 65536, 65537, 150000};

// The fixture of version and size.
std::string SizeFixture(int version, std::size_t size) {
    // Gives "v3-size-1.zlt" for version 3 and "size-1.zlt" for version 2, which has no prefix in
    // its name.
    return Fixture((version == 3 ? "v3-size-" : "size-") + std::to_string(size) + ".zlt");
}

// The fixture sizes of version.
std::vector<std::size_t> FixtureSizes(int version) {
    // Returned as a vector because the two arrays differ in length; version 3 has no entry for
    // 65535.
    if (version == 3) {
        return {std::begin(kV3FixtureSizes), std::end(kV3FixtureSizes)};
    }
    return {std::begin(kFixtureSizes), std::end(kFixtureSizes)};
}

TEST(StrongKnownAnswers, ReadsTheScriptsFilesAndWritesThemByteForByte) {
    // One set of keys for the whole test. The 11 fixtures make 33 transforms, and the count at the
    // end shows that these share their derivations.
    SKeys keys;
    for (const int version : {2, 3}) {
        for (const std::size_t size : FixtureSizes(version)) {
            SCOPED_TRACE("version " + std::to_string(version) + ", size " + std::to_string(size));
            const std::string fixture = SizeFixture(version, size);
            ASSERT_FALSE(fixture.empty());
            // Header, data and one 16-byte tag for each chunk; an empty file still has one chunk.
            // For 65537 bytes in version 2 that is 52 + 65537 + 2 * 16 = 65621. The version 3
            // header is longer by its 32-byte check.
            EXPECT_EQ(fixture.size(), (version == 3 ? 84U : 52U) + size +
                                          16 * (size == 0 ? 1 : (size + 65535) / 65536));
            const SOutcome read = Decrypt(keys.keys, fixture);
            EXPECT_TRUE(read.bDone);
            EXPECT_EQ(read.result, EStrongResult::kDone);
            EXPECT_TRUE(read.output == Pattern(size));

            // The same salt and prefix give the script's bytes exactly, on one thread or several.
            for (const unsigned threads : {0U, 4U}) {
                CStrongCipher cipher(keys.keys);
                cipher.SetThreads(threads);
                CStringSource source(Pattern(size));
                CStringSink sink;
                // EncryptWith takes salt, prefix and limits from the header it is given, where
                // Encrypt would choose a fresh prefix.
                ASSERT_TRUE(cipher.EncryptWith(FixtureHeader(static_cast<unsigned char>(version)),
                                               source, sink));
                EXPECT_TRUE(sink.m_bytes == fixture);
            }
        }
    }
    // One salt and limits: one derivation for each version's length of key.
    EXPECT_EQ(keys.keys.Derivations(), 2U);
}

TEST(StrongKnownAnswers, TheScriptReadsWhatTheEngineWrites) {
    // HaveProgram comes first, so that the import is tried only where the interpreter exists.
    // Without it or the nacl module the test is skipped and does not fail.
    if (!HaveProgram("/usr/bin/python3") ||
        RunProgram({"/usr/bin/python3", "-c", "import nacl"}).exitCode != 0) {
        GTEST_SKIP() << "needs /usr/bin/python3 with python3-nacl";
    }
    CTempFolder folder;
    SKeys keys;
    // Around the chunk size, and across the engine's batches (of 16 and 17 chunks).
    const std::size_t sizes[] = {0,     1,          65535,          65536,
                                 65537, 31 * 65536, 32 * 65536 + 1, 70 * 65536 + 12345};
    for (const std::size_t size : sizes) {
        SCOPED_TRACE("size " + std::to_string(size));
        const std::string plain = Pattern(size);
        const std::string plainPath = folder.Path("plain");
        const std::string sealedPath = folder.Path("sealed.zlt");
        // The two paths are used again in each round. A failed write has to stop the test, or the
        // script would check the files of the round before.
        ASSERT_TRUE(WriteFile(plainPath, plain));
        ASSERT_TRUE(WriteFile(sealedPath, Encrypt(keys.keys, plain)));
        const SRunResult checked = RunProgram(
            {"/usr/bin/python3", kScript, "check", sealedPath, kFixturePassword, plainPath},
            ECapture::kOutputAndErrors);
        // The script's own output and errors are shown if it does not exit with 0.
        EXPECT_EQ(checked.exitCode, 0) << checked.output;
    }
}

TEST(StrongCipher, RoundTripsAcrossBatchesOnOneThreadAndOnSeveral) {
    SKeys keys;
    // Sizes on both sides of 31 and 62 chunks. At 31 * 65536 the last chunk is full; one byte more
    // adds a 32nd chunk that holds a single byte.
    const std::size_t sizes[] = {2,          30 * 65536,     31 * 65536 - 1,
                                 31 * 65536, 31 * 65536 + 1, 32 * 65536,
                                 62 * 65536, 62 * 65536 + 7, 100 * 65536 + 99};
    for (const std::size_t size : sizes) {
        SCOPED_TRACE("size " + std::to_string(size));
        const std::string plain = Pattern(size);
        // The two files are compared by size and not by content, since each gets its own nonce
        // prefix.
        const std::string one = Encrypt(keys.keys, plain, 0);
        const std::string several = Encrypt(keys.keys, plain, 6);
        const std::size_t chunks = size == 0 ? 1 : (size + 65535) / 65536;
        // Encrypt writes version 3, so the overhead is the longer header plus one tag for each
        // chunk.
        EXPECT_EQ(one.size(), kStrongHeader3Size + size + chunks * kStrongTagSize);
        EXPECT_EQ(several.size(), one.size());
        // Files made on one and on several threads are read back both ways, as the thread count
        // must leave no trace in the format.
        for (const unsigned threads : {0U, 3U}) {
            const SOutcome back = Decrypt(keys.keys, several, threads);
            EXPECT_TRUE(back.bDone);
            EXPECT_TRUE(back.output == plain);
            EXPECT_TRUE(Decrypt(keys.keys, one, threads).output == plain);
        }
    }
}

TEST(StrongCipher, OneRunDerivesOnceAndGivesEveryFileItsOwnNoncePrefix) {
    SKeys keys;
    // The same text twice under the same keys, so that whatever differs comes from the nonce
    // prefix.
    const std::string a = Encrypt(keys.keys, "first");
    const std::string b = Encrypt(keys.keys, "first");
    EXPECT_EQ(keys.keys.Derivations(), 1U);
    // substr throws when its start lies past the end, so the length is checked before the header
    // is taken apart.
    ASSERT_GE(a.size(), kStrongHeaderSize);
    EXPECT_EQ(a.substr(0, 36), b.substr(0, 36));  // magic, fields, limits and salt
    EXPECT_NE(a.substr(36, 16), b.substr(36, 16));
    EXPECT_NE(a, b);
    // Version 3, the byte 01, two reserved zeros, then operations and memory as 32-bit numbers,
    // low byte first: 1 and 0x2000 = 8192 KiB. The length of 12 keeps the NUL bytes.
    EXPECT_EQ(a.substr(8, 12), std::string("\x03\x01\0\0\x01\0\0\0\0\x20\0\0", 12));
    EXPECT_NE(a.substr(52, 32), b.substr(52, 32));  // the check covers the prefix

    // Reading its own files and the script's: one more derivation for the script's salt, and
    // none when they are read again.
    EXPECT_EQ(Decrypt(keys.keys, a).output, "first");
    EXPECT_EQ(keys.keys.Derivations(), 1U);
    // The first fixture brings a new salt and costs a derivation; the second has the same salt and
    // version and finds that key.
    EXPECT_TRUE(Decrypt(keys.keys, Fixture("size-65537.zlt")).bDone);
    EXPECT_TRUE(Decrypt(keys.keys, Fixture("size-1.zlt")).bDone);
    EXPECT_EQ(keys.keys.Derivations(), 2U);
    EXPECT_EQ(Decrypt(keys.keys, b).output, "first");
    EXPECT_EQ(keys.keys.Derivations(), 2U);

    // Another run has another salt.
    SKeys other;
    EXPECT_NE(Encrypt(other.keys, "x").substr(20, 16), a.substr(20, 16));
}

// A derivation that fails for memory on the salts whose first byte is 0xEE.
int FailingOnEE(unsigned char* out, std::size_t size, const unsigned char* password,
                std::size_t passwordSize, const unsigned char* salt, std::uint32_t ops,
                std::uint32_t memoryKiB) {
    // A non-zero return is how crypto_pwhash reports failure as well.
    if (salt[0] == 0xEE) {
        return -1;
    }
    // libsodium wants the memory limit in bytes: 8192 KiB become 8388608. The product is worked
    // out in std::size_t.
    return crypto_pwhash(out, size, reinterpret_cast<const char*>(password), passwordSize, salt,
                         ops, std::size_t{memoryKiB} * 1024, crypto_pwhash_ALG_ARGON2ID13);
}

// A strong file of plain under password with the fixtures' limits and the given salt.
std::string SealedWithSalt(const std::string& password, unsigned char saltByte,
                           const std::string& plain) {
    // Has keys of its own with the normal derivation. Sealing a file does not change the caller's
    // derivation count, and it works for the salt that FailingOnEE refuses.
    SKeys keys(password);
    SStrongHeader header = FixtureHeader(3);
    std::memset(header.salt, saltByte, sizeof header.salt);
    // Makes the second byte differ from the rest, so that saltByte 0 does not give a salt of
    // zeros: it gives 00 5a 00 00 and so on. The first byte stays saltByte, which FailingOnEE
    // looks at.
    header.salt[1] = static_cast<unsigned char>(saltByte ^ 0x5A);
    CStrongCipher cipher(keys.keys);
    CStringSource source(plain);
    CStringSink sink;
    EXPECT_TRUE(cipher.EncryptWith(header, source, sink));
    return sink.m_bytes;
}

// The run's encryption key is kept apart from the keys of the files it reads: no number of other
// salts evicts it, and a derivation that fails leaves no key behind (never one of zeros).
TEST(StrongKeys, TheEncryptionKeyOutlivesEveryKeyReadAndAFailedDerivationLeavesNothing) {
    SKeys keys;
    const std::string mine = Encrypt(keys.keys, "mine");
    EXPECT_EQ(keys.keys.Derivations(), 1U);
    // i goes into the salt, so the 65 files have 65 different salts and cost one derivation each.
    for (unsigned i = 0; i < 65; ++i) {
        const std::string other = SealedWithSalt(kFixturePassword, static_cast<unsigned char>(i),
                                                 "other " + std::to_string(i));
        ASSERT_EQ(Decrypt(keys.keys, other).output, "other " + std::to_string(i));
    }
    // One for the encryption key and 65 for the files read.
    EXPECT_EQ(keys.keys.Derivations(), 66U);
    const std::string again = Encrypt(keys.keys, "again");
    // No new derivation: the encryption key was still there after all those other keys.
    EXPECT_EQ(keys.keys.Derivations(), 66U);
    EXPECT_EQ(again.substr(8, 28), mine.substr(8, 28));  // version, limits and salt
    EXPECT_EQ(Decrypt(keys.keys, mine).output, "mine");
    EXPECT_EQ(keys.keys.Derivations(), 66U);

    CStrongKeys failing(FailingOnEE);
    ASSERT_TRUE(failing.SetPassword(kFixturePassword.data(), kFixturePassword.size()));
    ASSERT_TRUE(failing.SetLimits(kFixtureOps, kFixtureMemoryKiB));
    const std::string ee = SealedWithSalt(kFixturePassword, 0xEE, "ee");
    // Two rounds, because a key kept by mistake after the first failure would show in the second
    // as another result.
    for (int round = 0; round < 2; ++round) {
        const SOutcome refused = Decrypt(failing, ee);
        EXPECT_EQ(refused.result, EStrongResult::kNoMemory);
        EXPECT_TRUE(refused.output.empty());
    }
    // No key for it, and none kept that a later call could take for one.
    SStrongHeader header = FixtureHeader(3);
    std::memset(header.salt, 0xEE, sizeof header.salt);
    // Builds the salt that SealedWithSalt makes for 0xEE, namely ee b4 ee ee and so on, so KeyFor
    // is asked for the very key that failed.
    header.salt[1] = 0xEE ^ 0x5A;
    EXPECT_EQ(failing.KeyFor(header), nullptr);
    // The count covers successful derivations only; the failed attempts above left it at 0.
    EXPECT_EQ(failing.Derivations(), 0U);
    // One that succeeds afterwards is a real key.
    EXPECT_EQ(Decrypt(failing, SealedWithSalt(kFixturePassword, 7, "seven")).output, "seven");
    EXPECT_EQ(failing.Derivations(), 1U);

    // Encrypting without memory for the derivation writes nothing, every time.
    CStrongKeys none([](unsigned char*, std::size_t, const unsigned char*, std::size_t,
                        const unsigned char*, std::uint32_t, std::uint32_t) { return -1; });
    // The limits are left at their defaults, which costs nothing here because this derivation
    // fails at once.
    ASSERT_TRUE(none.SetPassword("pw", 2));
    for (int round = 0; round < 2; ++round) {
        CStrongCipher cipher(none);
        CStringSource source("plain");
        CStringSink sink;
        EXPECT_FALSE(cipher.Encrypt(source, sink));
        EXPECT_EQ(cipher.Result(), EStrongResult::kNoMemory);
        // The key is needed before the header goes out, so not even a header reaches the sink.
        EXPECT_TRUE(sink.m_bytes.empty());
    }
}

TEST(StrongCipher, NoncePrefixesNeverRepeatWithinARunNorAcrossRuns) {
    // Shared by both runs, so that a prefix of the second run is also compared with those of the
    // first: 10000 in all.
    std::set<std::string> seen;
    for (int run = 0; run < 2; ++run) {
        // No password is set, as drawing nonce prefixes does not need one.
        CStrongKeys keys;
        for (int file = 0; file < 5000; ++file) {
            unsigned char prefix[kStrongPrefixSize];
            ASSERT_TRUE(keys.NoncePrefix(prefix));
            // insert reports false in second for a value already present. The string is built with
            // a length because a prefix may contain NUL bytes.
            EXPECT_TRUE(
                seen.insert(std::string(reinterpret_cast<char*>(prefix), sizeof prefix)).second);
        }
    }
}

TEST(StrongCipher, DefaultLimitsAreThoseTheReadmeNames) {
    CStrongKeys keys;
    // Leaves the limits alone, so the Encrypt below derives with 128 MiB and takes far longer than
    // with the fixtures' limits.
    ASSERT_TRUE(keys.SetPassword("pw", 2));
    const std::string file = Encrypt(keys, "data");
    EXPECT_EQ(file.substr(12, 8), std::string("\x03\0\0\0\0\0\x02\0", 8));  // 3, 131072 KiB
    // Four values one step outside the accepted ranges: 1 to 10 operations, and 8192 to 1048576
    // KiB of memory.
    EXPECT_FALSE(keys.SetLimits(0, kFixtureMemoryKiB));
    EXPECT_FALSE(keys.SetLimits(11, kFixtureMemoryKiB));
    EXPECT_FALSE(keys.SetLimits(1, 8 * 1024 - 1));
    EXPECT_FALSE(keys.SetLimits(1, 1024 * 1024 + 1));
}

// ---- Refusals ----

// The file with bytes at offset replaced by XOR with mask.
std::string Flipped(std::string file, std::size_t offset, unsigned char mask = 0x01) {
    // The file is a copy, so the caller's string stays as it was. offset must lie inside it, since
    // operator[] does not check, and a mask of 0 would change nothing.
    file[offset] = static_cast<char>(file[offset] ^ mask);
    return file;
}

TEST(StrongRefusals, EachDamageGivesItsResultAndNoOutputIsToBeKept) {
    SKeys keys;
    const std::vector<SStrongDamage> damages = StrongDamages();
    // With an empty list the loop would not run and the test would pass without checking a thing.
    ASSERT_FALSE(damages.empty());
    for (const SStrongDamage& damage : damages) {
        SCOPED_TRACE(damage.why);
        // Each row says which of the two refusals fits, because some damage cannot be told from a
        // wrong password.
        const EStrongResult expected =
            damage.bWrongPassword ? EStrongResult::kWrongPassword : EStrongResult::kDamaged;
        for (const unsigned threads : {0U, 4U}) {
            const SOutcome outcome = Decrypt(keys.keys, damage.file, threads);
            EXPECT_FALSE(outcome.bDone);
            // Compared as int so that a failure prints readable numbers. The output is not checked
            // here: chunks that opened before the damaged one may have reached the sink, and a
            // caller has to discard them.
            EXPECT_EQ(static_cast<int>(outcome.result), static_cast<int>(expected));
        }
    }
}

TEST(StrongRefusals, AWrongPasswordOpensNothingAndIsToldApartFromDamage) {
    SKeys wrong("correct horsf");
    for (const int version : {2, 3}) {
        for (const std::size_t size : FixtureSizes(version)) {
            SCOPED_TRACE("version " + std::to_string(version) + ", size " + std::to_string(size));
            const SOutcome outcome = Decrypt(wrong.keys, SizeFixture(version, size));
            EXPECT_FALSE(outcome.bDone);
            EXPECT_EQ(static_cast<int>(outcome.result),
                      static_cast<int>(EStrongResult::kWrongPassword));
            // Even for files of several chunks nothing is written, because the refusal comes
            // before the first chunk goes out.
            EXPECT_TRUE(outcome.output.empty());
        }
    }
    // The 11 files share one salt, and the two versions need keys of different lengths. A refused
    // file does not throw its key away.
    EXPECT_EQ(wrong.keys.Derivations(), 2U);
    // An empty password is a password like any other to the format.
    SKeys empty("");
    EXPECT_EQ(Decrypt(empty.keys, Fixture("size-1.zlt")).result, EStrongResult::kWrongPassword);
    EXPECT_EQ(Decrypt(empty.keys, Fixture("v3-size-1.zlt")).result, EStrongResult::kWrongPassword);
}

// Version 3 commits the file to its key: chunks sealed under another key than the one its check
// was made with (a file that might open to other texts under other passwords) do not open, and
// damage to its first chunk is damage, not a wrong password.
TEST(StrongRefusals, VersionThreeOpensOnlyUnderTheKeyItsCheckWasMadeWith) {
    SKeys keys;
    const std::string file = Fixture("v3-size-65537.zlt");
    ASSERT_FALSE(file.empty());
    SKeys other("another password");
    CStrongCipher cipher(other.keys);
    // Same text and same header as the fixture, sealed under another password, so the two files
    // can be cut and joined at the same offsets.
    CStringSource source(Pattern(65537));
    CStringSink sink;
    ASSERT_TRUE(cipher.EncryptWith(FixtureHeader(3), source, sink));
    ASSERT_EQ(sink.m_bytes.size(), file.size());
    // The first 52 bytes hold nothing that depends on the password; the 32 bytes after them are
    // the check, which does.
    EXPECT_EQ(sink.m_bytes.substr(0, 52), file.substr(0, 52));
    EXPECT_NE(sink.m_bytes.substr(52, 32), file.substr(52, 32));
    // Header and check made with the other password, followed by the chunks of the fixture.
    const std::string mixed = sink.m_bytes.substr(0, 84) + file.substr(84);
    // The fixture's password could open these chunks but does not match the check, so it is
    // refused first.
    EXPECT_EQ(Decrypt(keys.keys, mixed).result, EStrongResult::kWrongPassword);
    // Here the check matches and the chunks do not open. With the password confirmed, that can
    // only be called damage.
    EXPECT_EQ(Decrypt(other.keys, mixed).result, EStrongResult::kDamaged);
    // Offset 94 lies in the first chunk, after the 84 bytes of header and check. The next case
    // cuts the file inside that same chunk.
    EXPECT_EQ(Decrypt(keys.keys, Flipped(file, 84 + 10)).result, EStrongResult::kDamaged);
    EXPECT_EQ(Decrypt(keys.keys, file.substr(0, 84 + 500)).result, EStrongResult::kDamaged);
}

TEST(StrongRefusals, AFileWithoutTheMagicIsLeftToTheClassicFormat) {
    SKeys keys;
    // Three wrong bytes in the magic are one more than still counts as a damaged strong file.
    std::string threeOff = Fixture("size-1.zlt");
    for (const std::size_t i : {std::size_t{0}, std::size_t{3}, std::size_t{7}}) {
        threeOff = Flipped(threeOff, i);
    }
    for (const std::string& file :
         {threeOff, std::string("x"), std::string("plain text, 30 bytes long.....")}) {
        const SOutcome outcome = Decrypt(keys.keys, file);
        EXPECT_FALSE(outcome.bDone);
        EXPECT_EQ(outcome.result, EStrongResult::kNotStrong);
        EXPECT_TRUE(outcome.output.empty());
    }
    // The decision rests on the first bytes alone, so no time is spent on a derivation.
    EXPECT_EQ(keys.keys.Derivations(), 0U);
}

// Bytes 0 to 19 of a strong header with the given version and limits.
std::string HeaderStart(unsigned char version, std::uint32_t ops, std::uint32_t memoryKiB) {
    std::string bytes("\x89ZLT\r\n\x1a\n", 8);
    bytes += static_cast<char>(version);
    bytes += std::string("\x01\0\0", 3);
    for (const std::uint32_t n : {ops, memoryKiB}) {
        for (int i = 0; i < 4; ++i) {
            // Low byte first; the cast keeps the lowest 8 bits of the shifted number. 131072 is
            // 0x00020000 and is written as 00 00 02 00.
            bytes += static_cast<char>(n >> (8 * i));
        }
    }
    return bytes;
}

TEST(StrongFormat, AFileThatBeginsLikeADamagedStrongHeaderIsNeverTakenForClassic) {
    const std::string v2 = HeaderStart(2, 3, 131072) + std::string(40, 'x');
    // Uses the highest operations and memory that are still valid, so the limits themselves are
    // shown to be inside the rule.
    const std::string v3 = HeaderStart(3, 10, 1024 * 1024) + std::string(70, 'x');
    const std::string magic = v2.substr(0, 8);
    // Flips one bit in the byte at each given index and returns the changed copy; the strings the
    // cases start from stay whole.
    const auto off = [](std::string bytes, std::initializer_list<std::size_t> at) {
        for (const std::size_t i : at) {
            bytes[i] = static_cast<char>(bytes[i] ^ 0x20);
        }
        return bytes;
    };
    // The rows mark out the rule. A true prefix of the magic is a cut strong file. One or two
    // wrong magic bytes mean damage, provided that version, key derivation, reserved bytes and
    // limits are valid once the file is long enough to hold them. Three wrong bytes, or one
    // invalid field beside a wrong magic, mean classic.
    const struct {
        const char* why;
        std::string bytes;
        EZltKind kind;
    } cases[] = {
        {"empty: a cut at 0 bytes", "", EZltKind::kDamagedStrong},
        {"a cut at 1 byte", magic.substr(0, 1), EZltKind::kDamagedStrong},
        {"a cut at 7 bytes", magic.substr(0, 7), EZltKind::kDamagedStrong},
        {"the whole magic", magic, EZltKind::kStrong},
        {"the whole magic and a header", v2, EZltKind::kStrong},
        {"short, not a prefix of the magic", "\x89ZLX", EZltKind::kClassic},
        {"one byte, not the magic's first", "a", EZltKind::kClassic},
        {"one magic byte off, short", off(magic, {0}) + "abc", EZltKind::kDamagedStrong},
        {"two off, 19 bytes", off(v2.substr(0, 19), {1, 7}), EZltKind::kDamagedStrong},
        {"one off, version 2 header", off(v2, {3}), EZltKind::kDamagedStrong},
        {"two off, version 3 header", off(v3, {0, 5}), EZltKind::kDamagedStrong},
        {"two off, the last magic byte too", off(v3, {6, 7}), EZltKind::kDamagedStrong},
        // Just outside the rule: read as classic as they always were.
        {"three off, short", off(magic, {0, 1, 2}), EZltKind::kClassic},
        {"three off, header valid", off(v2, {0, 4, 7}), EZltKind::kClassic},
        {"one off, version 4", off(HeaderStart(4, 3, 131072), {2}), EZltKind::kClassic},
        {"one off, version 1", off(HeaderStart(1, 3, 131072), {2}), EZltKind::kClassic},
        {"one off, operations 0", off(HeaderStart(2, 0, 131072), {2}), EZltKind::kClassic},
        {"one off, operations 11", off(HeaderStart(3, 11, 131072), {2}), EZltKind::kClassic},
        {"one off, memory too small", off(HeaderStart(2, 1, 8191), {2}), EZltKind::kClassic},
        {"one off, memory too large", off(HeaderStart(2, 1, 1048577), {2}), EZltKind::kClassic},
        {"one off, key derivation 2", off(off(v2, {2}), {9}), EZltKind::kClassic},
        {"one off, reserved not 0", off(off(v2, {2}), {11}), EZltKind::kClassic},
        {"plain text", "plain text, 30 bytes long.....", EZltKind::kClassic},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        // Cut to the probe size, as ClassifyZlt decides from the start of a file; shorter cases
        // stay as they are.
        const std::string probe = c.bytes.substr(0, kZltProbeSize);
        EXPECT_EQ(static_cast<int>(ClassifyZlt(reinterpret_cast<const unsigned char*>(probe.data()),
                                               probe.size())),
                  static_cast<int>(c.kind));
    }
    // Every single-byte flip of the magic, in every bit, of a real file.
    const std::string file = Fixture("size-1.zlt");
    // 8 bytes of 8 bits give 64 files. The fixture is 69 bytes long, and it must not be shorter
    // than kZltProbeSize, since that length is passed below without a look at the string.
    for (std::size_t i = 0; i < kStrongMagicSize; ++i) {
        for (int bit = 0; bit < 8; ++bit) {
            const std::string flipped = Flipped(file, i, static_cast<unsigned char>(1 << bit));
            EXPECT_EQ(
                ClassifyZlt(reinterpret_cast<const unsigned char*>(flipped.data()), kZltProbeSize),
                EZltKind::kDamagedStrong)
                << "byte " << i << " bit " << bit;
        }
    }
}

TEST(StrongRefusals, TheBytesACallerReadForTheMagicCountAsTheFilesStart) {
    SKeys keys;
    for (const std::string& file : {Fixture("size-150000.zlt"), Fixture("v3-size-150000.zlt")}) {
        // Less than the magic, either header, more, a filter's whole first block, the whole file.
        for (const std::size_t head :
             {std::size_t{0}, std::size_t{5}, std::size_t{52}, std::size_t{53}, std::size_t{84},
              std::size_t{85}, std::size_t{131072}, file.size()}) {
            SCOPED_TRACE("head " + std::to_string(head) + " of " + std::to_string(file.size()));
            CStrongCipher cipher(keys.keys);
            // The source holds what follows the head; the head itself goes to Decrypt as a pointer
            // and a length. In the last round the source is empty and the whole file comes from
            // the head.
            CStringSource source(file.substr(head));
            CStringSink sink;
            EXPECT_TRUE(cipher.Decrypt(source, sink,
                                       reinterpret_cast<const unsigned char*>(file.data()), head));
            EXPECT_TRUE(sink.m_bytes == Pattern(150000));
        }
    }
}

// ---- Faults, the block hook ----

TEST(StrongCipher, AReadErrorAndARefusedWriteAreToldAsSuch) {
    SKeys keys;
    CInputStream memory;
    ASSERT_TRUE(memory.Open("/proc/self/mem"));  // reading from address 0 fails with EIO
    // One engine for three transforms that fail in different ways, so each must leave its own
    // result in place of the one before.
    CStrongCipher cipher(keys.keys);
    CStringSink sink;
    EXPECT_FALSE(cipher.Encrypt(memory, sink));
    EXPECT_EQ(cipher.Result(), EStrongResult::kReadFailed);
    EXPECT_EQ(memory.LastError(), EIO);

    // Every write to this Linux device fails with ENOSPC, as on a full disk.
    const int full = ::open("/dev/full", O_WRONLY | O_CLOEXEC);
    ASSERT_GE(full, 0);
    CFdSink refusing(full);
    CStringSource plain(Pattern(3 * 65536));
    EXPECT_FALSE(cipher.Encrypt(plain, refusing));
    EXPECT_EQ(cipher.Result(), EStrongResult::kWriteFailed);
    // The sink keeps the system's error code, while the engine says just that a write failed.
    EXPECT_EQ(refusing.Error(), ENOSPC);
    CStringSource sealed(Fixture("size-150000.zlt"));
    EXPECT_FALSE(cipher.Decrypt(sealed, refusing));
    EXPECT_EQ(cipher.Result(), EStrongResult::kWriteFailed);
    ::close(full);
}

TEST(StrongCipher, TheBlockHookSeesTheInputsBytesAndStopsTheTransform) {
    SKeys keys;
    // 401 chunks, about 25 MiB. It has to be well above the 16 MiB checked at the end, or a stop
    // could not be told from a run to the end.
    const std::string plain = Pattern(400 * 65536 + 5);
    CStrongCipher cipher(keys.keys);
    std::uint64_t seen = 0;
    cipher.SetBlockHook([&](std::size_t bytes) {
        seen += bytes;
        return true;
    });
    CStringSource source(plain);
    CStringSink sink;
    ASSERT_TRUE(cipher.Encrypt(source, sink));
    // When encrypting, the hook's numbers add up to the plain text, without header and tags.
    EXPECT_EQ(seen, plain.size());

    seen = 0;
    CStringSource sealedSource(sink.m_bytes);
    CStringSink back;
    ASSERT_TRUE(cipher.Decrypt(sealedSource, back));
    // When decrypting they cover the whole sealed file, which is 84 + 401 * 16 = 6500 bytes longer
    // than the text.
    EXPECT_EQ(seen, sink.m_bytes.size());

    int calls = 0;
    // Goes on after the first call and stops at the second; a third call would show in the count
    // below.
    cipher.SetBlockHook([&](std::size_t) { return ++calls < 2; });
    CStringSource again(plain);
    CStringSink stopped;
    EXPECT_FALSE(cipher.Encrypt(again, stopped));
    EXPECT_TRUE(cipher.WasStopped());
    EXPECT_EQ(calls, 2);
    // The engine reads a few batches (at most 16 MiB) ahead of what it writes; nothing
    // after the stop.
    EXPECT_LE(again.Position(), std::size_t{16} << 20);
    EXPECT_LE(stopped.m_bytes.size(), std::size_t{16} << 20);
}

// The run tells a strong file by its first bytes without taking them from the classic engine.
TEST(StrongCipher, PeekLeavesTheBytesToBeReadAgain) {
    CTempFolder folder;
    // An empty file, one shorter than the 8 bytes asked for, one of just that length, and one of 3
    // MiB.
    for (const std::size_t size :
         {std::size_t{0}, std::size_t{5}, std::size_t{8}, std::size_t{3} << 20}) {
        SCOPED_TRACE("size " + std::to_string(size));
        const std::string bytes = Pattern(size);
        ASSERT_TRUE(WriteFile(folder.Path("f"), bytes));
        CInputStream input;
        ASSERT_TRUE(input.Open(folder.Path("f")));
        unsigned char head[8] = {};
        // A short file gives what it has, so a caller must look at the count before it compares
        // the bytes.
        EXPECT_EQ(input.Peek(head, sizeof head), std::min<std::size_t>(size, 8));
        EXPECT_EQ(input.State(), static_cast<unsigned>(kStreamGood));  // even at the end
        EXPECT_EQ(std::string(reinterpret_cast<const char*>(head), std::min<std::size_t>(size, 8)),
                  bytes.substr(0, 8));
        // Asks for one byte more than the file has, so that a byte delivered twice after Peek
        // would show in the count.
        std::string back(size + 1, '\0');
        EXPECT_EQ(input.Read(reinterpret_cast<unsigned char*>(back.data()), back.size()), size);
        back.resize(size);
        EXPECT_TRUE(back == bytes);
        EXPECT_TRUE(input.UnchangedSinceOpen());
    }
    CInputStream memory;
    ASSERT_TRUE(memory.Open("/proc/self/mem"));
    unsigned char head[8];
    // An empty file gives 0 as well; the state below is what tells the error apart.
    EXPECT_EQ(memory.Peek(head, sizeof head), 0U);
    EXPECT_EQ(memory.State(), static_cast<unsigned>(kStreamFail | kStreamBad));
    EXPECT_EQ(memory.LastError(), EIO);
}

TEST(ChunkPool, RunsEveryItemOfEveryBatchExactlyOnce) {
    CChunkPool pool(5);
    // Both batches live outside the loop and are started again in each round, which is allowed
    // once Wait has returned for them.
    CChunkPool::CBatch first;
    CChunkPool::CBatch second;
    for (std::size_t round = 0; round < 300; ++round) {
        // The lengths run through 1 to 37 and 1 to 5. As 37 and 5 share no factor, 300 rounds
        // cover all 185 pairs, among them batches with fewer items than the pool's 5.
        std::vector<std::atomic<int>> a(round % 37 + 1);
        std::vector<std::atomic<int>> b(round % 5 + 1);
        // The work refers to a and b of this round, so both batches must be waited for before the
        // vectors go out of scope.
        pool.Start(first, a.size(), [&](std::size_t i) { ++a[i]; });
        pool.Start(second, b.size(), [&](std::size_t i) { ++b[i]; });
        // Waited for in the opposite order of starting: the two batches are open together, and
        // neither Wait may depend on the other having been called.
        pool.Wait(second);
        pool.Wait(first);
        for (const auto& n : a) {
            // A count of 0 would be a lost item and 2 one that ran twice. Both batches have ended
            // by now, so leaving the test here leaves no work behind.
            ASSERT_EQ(n.load(), 1);
        }
        for (const auto& n : b) {
            ASSERT_EQ(n.load(), 1);
        }
    }
}

}  // namespace

// The Run command with the strong format: its check box, the format a .zlt file is read in, the
// refusals (nothing written, the source kept), and the refusal of a classic key of zeros.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <sstream>
#include <string>
#include <vector>

#include "batch/BatchRun.h"
#include "cipher/StrongCipher.h"
#include "cipher/StrongKeys.h"
#include "posix/ByteStream.h"
#include "tests/batch/CScriptedHost.h"
#include "tests/batch/RunMessages.h"
#include "tests/support/CTempFolder.h"
#include "tests/support/ReferenceCipher.h"
#include "tests/support/RunProgram.h"
#include "tests/support/StrongFixtures.h"
#include "tests/support/TestFiles.h"

namespace {

const std::string kMagic("\x89ZLT\r\n\x1a\n", 8);

class CStringSource : public CByteSource {
public:
    explicit CStringSource(std::string bytes) : m_bytes(std::move(bytes)) {}
    std::size_t Read(unsigned char* buffer, std::size_t size) override {
        const std::size_t take = std::min(size, m_bytes.size() - m_position);
        std::memcpy(buffer, m_bytes.data() + m_position, take);
        m_position += take;
        return take;
    }
    bool ReadFailed() const override { return false; }

private:
    std::string m_bytes;
    std::size_t m_position = 0;
};

class CStringSink : public CByteSink {
public:
    bool Write(const unsigned char* data, std::size_t size) override {
        m_bytes.append(reinterpret_cast<const char*>(data), size);
        return true;
    }
    bool Flush() override { return true; }
    std::string m_bytes;
};

SMessage WrongPassword(const std::string& input) {
    return {"The password does not open \"" + input + "\".", "Error", {}};
}
SMessage Damaged(const std::string& input) {
    return {"\"" + input + "\" is damaged or incomplete.", "Error", {}};
}
SMessage Palindrome() {
    return {
        "This password reads the same backwards, so it would leave the files unencrypted. "
        "Choose another password.",
        "Error",
        {}};
}

class BatchStrongTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_FALSE(m_folder.Root().empty()); }

    CScriptedHost Host(const std::string& password, bool strong, bool deleteSources = false) {
        CScriptedHost host;
        host.m_password = password;
        host.m_verify = password;
        host.m_bStrong = strong;
        host.m_bDeleteSources = deleteSources;
        host.m_bAskOverwrite = false;
        return host;
    }

    CTempFolder m_folder;
};

TEST_F(BatchStrongTest, EncryptsStronglyAndEveryRunDecryptsByWhatTheFileIs) {
    const std::string big = m_folder.Path("big.bin");
    const std::string small = m_folder.Path("small.txt");
    const std::string empty = m_folder.Path("empty");
    WriteFile(big, PatternBytes((5u << 20) + 3, 1));
    WriteFile(small, "a few bytes");
    WriteFile(empty, "");
    CScriptedHost strong = Host("Tr0ub4dor&3", true, true);
    for (const std::string& path : {big, small, empty}) {
        strong.AddPath(path);
    }
    RunBatch(strong);
    EXPECT_TRUE(strong.m_messages.empty());
    EXPECT_TRUE(strong.m_paths.empty());
    const std::string sealedBig = ReadFile(big + ".zlt");
    const std::string sealedSmall = ReadFile(small + ".zlt");
    EXPECT_EQ(sealedBig.substr(0, 8), kMagic);
    EXPECT_EQ(sealedSmall.size(), 84 + 11 + 16);
    EXPECT_EQ(sealedSmall[8], '\x03');  // version 3
    EXPECT_EQ(ReadFile(empty + ".zlt").size(), 84u + 16u);
    // One run, one salt; each file its own nonce prefix.
    EXPECT_EQ(sealedBig.substr(20, 16), sealedSmall.substr(20, 16));
    EXPECT_NE(sealedBig.substr(36, 16), sealedSmall.substr(36, 16));

    // Decryption beside a classic file, with the box off: each is read as what it is.
    const std::string classic = m_folder.Path("old.txt.zlt");
    WriteFile(classic, ReferenceCipher("classic text", "Tr0ub4dor&3"));
    CScriptedHost back = Host("Tr0ub4dor&3", false, true);
    for (const std::string& path : {big + ".zlt", classic, small + ".zlt", empty + ".zlt"}) {
        back.AddPath(path);
    }
    RunBatch(back);
    EXPECT_TRUE(back.m_messages.empty());
    EXPECT_TRUE(ReadFile(big) == PatternBytes((5u << 20) + 3, 1));
    EXPECT_EQ(ReadFile(small), "a few bytes");
    EXPECT_TRUE(FileExists(empty));
    EXPECT_EQ(ReadFile(m_folder.Path("old.txt")), "classic text");
    EXPECT_EQ(ListFolder(m_folder.Root()),
              (std::vector<std::string>{"big.bin", "empty", "old.txt", "small.txt"}));
}

// Every damage of the table, all in one run, with delete sources on and off: one message per
// file, in list order; no output, not even a temporary; every source kept and listed.
TEST_F(BatchStrongTest, ARefusedStrongFileLeavesNoOutputAndKeepsItsSource) {
    const std::vector<SStrongDamage> damages = StrongDamages();
    ASSERT_FALSE(damages.empty());
    for (const bool deleteSources : {true, false}) {
        SCOPED_TRACE(deleteSources ? "delete sources on" : "delete sources off");
        const std::string folder = m_folder.Path(deleteSources ? "on" : "off");
        MakeFolder(folder);
        CScriptedHost host = Host(kFixturePassword, false, deleteSources);
        std::vector<SMessage> expected;
        std::vector<std::string> names;
        for (std::size_t i = 0; i < damages.size(); ++i) {
            const std::string name = "file" + std::to_string(100 + i) + ".zlt";
            const std::string path = folder + "/" + name;
            ASSERT_TRUE(WriteFile(path, damages[i].file));
            host.AddPath(path);
            names.push_back(name);
            expected.push_back(damages[i].bWrongPassword ? WrongPassword(path) : Damaged(path));
        }
        RunBatch(host);
        EXPECT_EQ(host.m_messages, expected);
        EXPECT_EQ(host.m_paths.size(), damages.size());
        EXPECT_EQ(ListFolder(folder), names);
        for (std::size_t i = 0; i < damages.size(); ++i) {
            EXPECT_TRUE(ReadFile(folder + "/" + names[i]) == damages[i].file) << damages[i].why;
        }
    }
}

// A strong file with its magic damaged or cut short is refused as damaged, never decrypted as
// classic (which with delete sources on would lose it); classic files just outside that rule are
// read as they always were.
TEST_F(BatchStrongTest, ADamagedMagicIsRefusedAndNeverDecryptedAsClassic) {
    const std::string good = StrongFixture("size-150000.zlt");
    ASSERT_FALSE(good.empty());
    std::vector<std::string> damaged;
    for (std::size_t i = 0; i < 8; ++i) {
        for (const int mask : {0x01, 0x80, 0xff}) {
            std::string file = good;
            file[i] = static_cast<char>(file[i] ^ mask);
            damaged.push_back(file);
        }
    }
    for (std::size_t cut = 0; cut <= 8; ++cut) {
        damaged.push_back(good.substr(0, cut));
    }
    damaged.push_back(good.substr(0, 19));
    CScriptedHost host = Host(kFixturePassword, false, true);
    std::vector<SMessage> expected;
    std::vector<std::string> names;
    for (std::size_t i = 0; i < damaged.size(); ++i) {
        names.push_back("d" + std::to_string(100 + i) + ".zlt");
        const std::string path = m_folder.Path(names.back());
        ASSERT_TRUE(WriteFile(path, damaged[i]));
        host.AddPath(path);
        expected.push_back(Damaged(path));
    }
    // Classic files: 5 of the magic's 8 bytes, and a header this program accepts behind 3 bytes
    // off. Their names sort after the damaged ones.
    std::string fiveOfEight = good.substr(0, 100);
    for (const std::size_t i : {std::size_t{0}, std::size_t{3}, std::size_t{6}}) {
        fiveOfEight[i] = static_cast<char>(fiveOfEight[i] ^ 0x40);
    }
    const std::string classicNames[] = {"e1.zlt", "e2.zlt"};
    const std::string classicBytes[] = {fiveOfEight, fiveOfEight.substr(0, 10)};
    for (std::size_t i = 0; i < 2; ++i) {
        ASSERT_TRUE(WriteFile(m_folder.Path(classicNames[i]), classicBytes[i]));
        host.AddPath(m_folder.Path(classicNames[i]));
    }
    RunBatch(host);
    EXPECT_EQ(host.m_messages, expected);
    EXPECT_EQ(host.m_paths.size(), damaged.size());
    names.push_back("e1");
    names.push_back("e2");
    EXPECT_EQ(ListFolder(m_folder.Root()), names);
    for (std::size_t i = 0; i < damaged.size(); ++i) {
        EXPECT_TRUE(ReadFile(m_folder.Path(names[i])) == damaged[i]) << names[i];
    }
    EXPECT_TRUE(ReadFile(m_folder.Path("e1")) == ReferenceCipher(fiveOfEight, kFixturePassword));
    EXPECT_TRUE(ReadFile(m_folder.Path("e2")) ==
                ReferenceCipher(fiveOfEight.substr(0, 10), kFixturePassword));
}

// A run that reads files of more salts than it keeps keys for, between and after files it
// encrypts: every file it encrypts has the run's one salt and the limits it writes, and the
// independent reader opens them.
TEST_F(BatchStrongTest, ReadingManySaltsNeverTakesTheRunsEncryptionKey) {
    CScriptedHost host = Host(kFixturePassword, true);
    const std::string first = m_folder.Path("a-first");
    const std::string last = m_folder.Path("z-last");
    WriteFile(first, "encrypted first");
    WriteFile(last, "encrypted after 65 other salts");
    host.AddPath(first);
    for (unsigned i = 0; i < 65; ++i) {
        CStrongKeys keys;
        ASSERT_TRUE(keys.SetPassword(kFixturePassword.data(), kFixturePassword.size()));
        SStrongHeader header;
        header.ops = kFixtureOps;
        header.memoryKiB = kFixtureMemoryKiB;
        header.salt[0] = static_cast<unsigned char>(i);
        header.salt[15] = 0x77;
        ASSERT_TRUE(keys.NoncePrefix(header.noncePrefix));
        CStrongCipher cipher(keys);
        const std::string plain = "salt " + std::to_string(i);
        CStringSource source(plain);
        CStringSink sink;
        ASSERT_TRUE(cipher.EncryptWith(header, source, sink));
        const std::string path = m_folder.Path("m" + std::to_string(100 + i) + ".zlt");
        WriteFile(path, sink.m_bytes);
        host.AddPath(path);
    }
    host.AddPath(last);
    RunBatch(host);
    EXPECT_TRUE(host.m_messages.empty());
    EXPECT_TRUE(host.m_paths.empty());
    EXPECT_EQ(ReadFile(m_folder.Path("m164")), "salt 64");
    const std::string a = ReadFile(first + ".zlt");
    const std::string z = ReadFile(last + ".zlt");
    ASSERT_GE(a.size(), 84u);
    ASSERT_GE(z.size(), 84u);
    EXPECT_EQ(a.substr(8, 28), z.substr(8, 28));  // version, limits and salt
    EXPECT_EQ(z.substr(8, 12), std::string("\x03\x01\0\0\x03\0\0\0\0\0\x02\0", 12));
    if (!HaveProgram("/usr/bin/python3") ||
        RunProgram({"/usr/bin/python3", "-c", "import nacl"}).exitCode != 0) {
        GTEST_SKIP() << "needs /usr/bin/python3 with python3-nacl for the reference reader";
    }
    for (const std::string& plainPath : {first, last}) {
        const SRunResult checked =
            RunProgram({"/usr/bin/python3", StrongFixtureFolder() + "/strong_zlt.py", "check",
                        plainPath + ".zlt", kFixturePassword, plainPath},
                       ECapture::kOutputAndErrors);
        EXPECT_EQ(checked.exitCode, 0) << checked.output;
    }
}

TEST_F(BatchStrongTest, AWrongPasswordOnAHundredFilesWritesAndDeletesNothing) {
    std::vector<std::string> sources;
    CScriptedHost make = Host("the right password", true);
    for (unsigned i = 0; i < 100; ++i) {
        sources.push_back(m_folder.Path("f" + std::to_string(100 + i)));
        WriteFile(sources.back(), PatternBytes(std::size_t{i} * 700, i));
        make.AddPath(sources.back());
    }
    RunBatch(make);
    ASSERT_TRUE(make.m_messages.empty());
    std::vector<std::string> listing;
    CScriptedHost wrong = Host("the wrong password", false, true);
    std::vector<SMessage> expected;
    for (std::string& source : sources) {
        ASSERT_EQ(::unlink(source.c_str()), 0);
        source += ".zlt";
        wrong.AddPath(source);
        expected.push_back(WrongPassword(source));
        listing.push_back(source.substr(source.rfind('/') + 1));
    }
    // An output that is there already stays as it was.
    const std::string earlier = m_folder.Path("f142");
    WriteFile(earlier, "an earlier output");
    listing.push_back("f142");
    std::sort(listing.begin(), listing.end());
    const std::string before = ReadFile(sources[42]);
    RunBatch(wrong);
    EXPECT_EQ(wrong.m_messages, expected);
    EXPECT_EQ(wrong.m_paths, sources);
    EXPECT_EQ(ListFolder(m_folder.Root()), listing);
    EXPECT_TRUE(ReadFile(sources[42]) == before);
    EXPECT_EQ(ReadFile(earlier), "an earlier output");
}

TEST_F(BatchStrongTest, ClassicEncryptionWithAPasswordThatReadsTheSameBackwardsIsRefused) {
    const std::string plain = m_folder.Path("plain.txt");
    const std::string sealed = m_folder.Path("sealed.txt.zlt");
    WriteFile(plain, "secret");
    WriteFile(sealed, "classic bytes");
    const struct {
        const char* why;
        std::string password;
        bool strong;
        std::vector<std::string> paths;
        bool refused;
    } cases[] = {
        {"a palindrome, one file to encrypt", "abccba", false, {plain}, true},
        {"odd length", "racecar", false, {plain}, true},
        {"one byte", "x", false, {plain}, true},
        {"bytes of every kind", "\xff\x01 \x01\xff", false, {plain}, true},
        {"encrypting and decrypting: the run is refused", "abccba", false, {sealed, plain}, true},
        {"only decrypting", "abccba", false, {sealed}, false},
        {"strong encryption takes it", "abccba", true, {plain}, false},
        {"not quite a palindrome", "abccbA", false, {plain}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        CTempFolder folder;
        const std::string p = folder.Path("plain.txt");
        const std::string s = folder.Path("sealed.txt.zlt");
        WriteFile(p, "secret");
        WriteFile(s, "classic bytes");
        CScriptedHost host = Host(c.password, c.strong, true);
        for (const std::string& path : c.paths) {
            host.AddPath(path == plain ? p : s);
        }
        const std::vector<std::string> listed = host.m_paths;
        RunBatch(host);
        if (c.refused) {
            EXPECT_EQ(host.m_messages, std::vector<SMessage>{Palindrome()});
            EXPECT_EQ(host.m_events, (std::vector<std::string>{"ShowMessage", "RemoveEntries"}));
            EXPECT_EQ(host.m_paths, listed);
            EXPECT_EQ(ListFolder(folder.Root()),
                      (std::vector<std::string>{"plain.txt", "sealed.txt.zlt"}));
            EXPECT_EQ(ReadFile(p), "secret");
        } else {
            EXPECT_TRUE(host.m_messages.empty());
            EXPECT_TRUE(host.m_paths.empty());
        }
    }
    // An empty password is told as before, not as one that reads the same backwards.
    CScriptedHost empty = Host("", false);
    empty.AddPath(plain);
    RunBatch(empty);
    EXPECT_EQ(empty.m_messages, std::vector<SMessage>{InvalidPassword()});
}

TEST_F(BatchStrongTest, ReadErrorsAndCancelLeaveNothingBehind) {
    // /proc/self/mem gives EIO when read from its start: as a file to encrypt and as a .zlt.
    MakeFolder(m_folder.Path("a"));
    MakeFolder(m_folder.Path("b"));
    const std::string plain = m_folder.Path("a/memory");
    const std::string sealed = m_folder.Path("b/memory.zlt");
    ASSERT_EQ(::symlink("/proc/self/mem", plain.c_str()), 0);
    ASSERT_EQ(::symlink("/proc/self/mem", sealed.c_str()), 0);
    CScriptedHost host = Host("Tr0ub4dor&3", true, true);
    host.AddPath(plain);
    host.AddPath(sealed);
    RunBatch(host);
    EXPECT_EQ(host.m_messages, (std::vector<SMessage>{NotProcessed(plain, "Input/output error"),
                                                      NotProcessed(sealed, "Input/output error")}));
    EXPECT_EQ(ListFolder(m_folder.Path("a")), std::vector<std::string>{"memory"});
    EXPECT_EQ(ListFolder(m_folder.Path("b")), std::vector<std::string>{"memory.zlt"});

    // Cancel after the first report of a large strong file: no output, the source kept.
    const std::string large = m_folder.Path("large");
    WriteFile(large, PatternBytes(20u << 20, 3));
    CScriptedHost cancel = Host("Tr0ub4dor&3", true, true);
    cancel.AddPath(large);
    cancel.m_stopAfterReports = 2;
    RunBatch(cancel);
    EXPECT_TRUE(cancel.m_messages.empty());
    EXPECT_EQ(cancel.m_paths, std::vector<std::string>{large});
    EXPECT_EQ(ListFolder(m_folder.Root()), (std::vector<std::string>{"a/", "b/", "large"}));
}

// A version 3 header asking for the most this program accepts, 10 passes over 1 GiB (seconds of
// work), with a check and a chunk that do not matter: the stop comes during the derivation.
std::string HostileFile() {
    std::string file = kMagic + std::string("\x03\x01\0\0\x0a\0\0\0\0\0\x10\0", 12);
    file +=
        std::string(16, 's') + std::string(16, 'p') + std::string(32, 'c') + std::string(100, 'x');
    return file;
}

// How many child processes of this one derive a key now.
std::size_t DerivingChildren() {
    std::size_t count = 0;
    for (const std::string& task : ListFolder("/proc/self/task")) {
        std::istringstream children(ReadFile("/proc/self/task/" + task + "children"));
        for (std::string pid; children >> pid;) {
            const std::string name = ReadFile("/proc/" + pid + "/comm");
            count += name == std::string(kDeriveProcessName) + "\n" ? 1U : 0U;
        }
    }
    return count;
}

// Cancel while a hostile header's key is derived: the run ends at once, not when the
// derivation would (seconds later), and the derivation's process is ended, not left to run.
TEST_F(BatchStrongTest, CancelDuringAKeyDerivationEndsTheRunAtOnce) {
    const std::string hostile = m_folder.Path("hostile.zlt");
    WriteFile(hostile, HostileFile());
    CScriptedHost host = Host("Tr0ub4dor&3", false, true);
    host.AddPath(hostile);
    host.m_stopAfterReports = 1;  // the entry's first report, before its key is derived
    const auto start = std::chrono::steady_clock::now();
    RunBatch(host);
    const auto took = std::chrono::steady_clock::now() - start;
    // The derivation alone takes 7 s or more (longer on a busy machine); a run that waited for
    // it would too. The limit leaves room for a loaded machine; the benchmark measures the stop.
    EXPECT_LT(took, std::chrono::seconds(5));
    EXPECT_TRUE(WaitUntil([] { return DerivingChildren() == 0; }, 60))
        << "the derivation goes on after the run";
    EXPECT_TRUE(host.m_messages.empty());
    EXPECT_EQ(host.m_paths, std::vector<std::string>{hostile});
    EXPECT_EQ(ListFolder(m_folder.Root()), std::vector<std::string>{"hostile.zlt"});
}

// A full disk: the strong output does not fit, and nothing of it is left.
TEST_F(BatchStrongTest, AFullDiskLeavesNoFragment) {
    if (RunShell("unshare -rm true >/dev/null 2>&1").exitCode != 0) {
        GTEST_SKIP() << "unshare -rm is not permitted here, so no tmpfs can be mounted";
    }
    WriteFile(m_folder.Path("big"), PatternBytes(150 << 10, 5));
    const std::string disk = m_folder.Path("disk");
    MakeFolder(disk);
    // Arguments: the test's folder, the mount point, the driver.
    WriteFile(m_folder.Path("run.sh"), R"(set -e
mount -t tmpfs -o size=256k zeltrane-full "$2"
cp "$1/big" "$2/"
"$3" --strong --delete "$2/big"
cmp -s "$1/big" "$2/big" && echo big-intact
ls -A "$2" | sed 's/^/LISTED /'
)");
    const SRunResult run = RunShell("unshare -rm sh '" + m_folder.Path("run.sh") + "' '" +
                                        m_folder.Root() + "' '" + disk + "' '" BATCH_DRIVER "'",
                                    ECapture::kOutputAndErrors);
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(run.output, "MESSAGE Error Unable to process \"" + disk +
                              "/big\".\nREASON No space left on device\nLEFT " + disk +
                              "/big\nUNSCRIPTED 0\nbig-intact\nLISTED big\n");
}

}  // namespace

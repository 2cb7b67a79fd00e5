#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "SettingsTestSupport.h"
#include "settings/RegDocument.h"
#include "settings/SettingsFile.h"
#include "settings/SettingsKey.h"
#include "settings/WindowSettings.h"

extern char** environ;

namespace {

constexpr const char* kKey = "HKEY_CURRENT_USER\\Software\\Zeltrane";
const std::string kStored =
    "REGEDIT4\n\n[HKEY_CURRENT_USER\\Software\\Zeltrane]\n"
    "\"Position\"=hex(0):78,00,00,00,50,00,00,00\n"
    "\"OverwriteFiles\"=hex(0):00,00,00,00\n"
    "\"DeleteSources\"=hex(0):01,00,00,00\n\n";

std::string Driver() {
    return SETTINGS_DRIVER;
}

// A store that cannot be used: the key stays closed, every value has its default, every write
// is refused and whatever is in the file's place stays as it was.
void ExpectUnusable() {
    CSettingsKey key(kSettingsSubKey);
    EXPECT_FALSE(key.IsOpen());
    SWindowSettings s = RestoreSettings(key);
    EXPECT_EQ(s.m_nLeft, 0);
    EXPECT_EQ(s.m_nTop, 0);
    EXPECT_EQ(s.m_nAskOverwrite, 1u);
    EXPECT_EQ(s.m_nDeleteSources, 0u);
    unsigned char one[4] = {1, 0, 0, 0};
    EXPECT_FALSE(key.WriteValue("DeleteSources", one, 4, REG_NONE));
    SaveSettings(key, SWindowSettings{1, 2, 3, 4}, false);
}

using SettingsStoreFailure = CSettingsFixture;

// A link in the lock's place, dangling or to another file, is never followed: nothing is created
// or locked through it, the save is refused with the reason, the settings stay as they were.
TEST_F(SettingsStoreFailure, LockThatIsALinkIsNeverFollowed) {
    const struct {
        const char* m_szWhat;
        bool m_bTargetExists;
    } cases[] = {{"dangling link", false}, {"link to another file", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.m_szWhat);
        WriteSettings(kStored);
        const std::string target = m_root + "/target";
        std::filesystem::remove(target);
        std::filesystem::remove(File() + ".lock");
        if (c.m_bTargetExists) {
            ASSERT_TRUE(WriteFile(target, "someone else's"));
        }
        ASSERT_EQ(::symlink(target.c_str(), (File() + ".lock").c_str()), 0);
        CSettingsFile file(File());
        EXPECT_FALSE(file.Update([](CRegDocument& doc) {
            SRegValue value;
            value.m_data = {0, 0, 0, 0};
            return doc.SetValue(kKey, "DeleteSources", value);
        }));
        EXPECT_EQ(file.LastFailure(), "settings.reg.lock is a symbolic link; it is not followed");
        EXPECT_EQ(ReadFile(File()), kStored);
        EXPECT_EQ(FileExists(target), c.m_bTargetExists);
        if (c.m_bTargetExists) {
            EXPECT_EQ(ReadFile(target), "someone else's");
        }
        // Through the key, as the window saves: silently refused.
        CSettingsKey key(kSettingsSubKey);
        unsigned char zero[4] = {0, 0, 0, 0};
        EXPECT_FALSE(key.WriteValue("DeleteSources", zero, 4, REG_NONE));
        EXPECT_EQ(ReadFile(File()), kStored);
    }
}

TEST_F(SettingsStoreFailure, ConfigHomeUnderARegularFile) {
    ASSERT_TRUE(WriteFile(m_root + "/plain", "not a folder"));
    ::setenv("XDG_CONFIG_HOME", (m_root + "/plain/config").c_str(), 1);
    ExpectUnusable();
    EXPECT_EQ(ReadFile(m_root + "/plain"), "not a folder");
}

TEST_F(SettingsStoreFailure, FolderInTheFilesPlace) {
    std::filesystem::create_directories(File() + "/inside");
    ExpectUnusable();
    EXPECT_TRUE(std::filesystem::is_directory(File() + "/inside"));
    EXPECT_TRUE(StrayFiles().empty());
}

// A FIFO would block a reader that waits for a writer: the store must neither block nor write.
TEST_F(SettingsStoreFailure, FifoInTheFilesPlace) {
    std::filesystem::create_directories(Folder());
    ASSERT_EQ(::mkfifo(File().c_str(), 0600), 0);
    ExpectUnusable();
    EXPECT_TRUE(std::filesystem::is_fifo(File()));
    EXPECT_TRUE(StrayFiles().empty());
}

// /proc/self/mem gives EIO when read from offset 0, and passes for a regular file.
TEST_F(SettingsStoreFailure, ReadErrorGivesDefaultsAndNoWrite) {
    std::filesystem::create_directories(Folder());
    std::filesystem::create_symlink("/proc/self/mem", File());
    ExpectUnusable();
    EXPECT_TRUE(std::filesystem::is_symlink(File()));
    EXPECT_TRUE(StrayFiles().empty()) << "a read error sets nothing aside";
}

TEST_F(SettingsStoreFailure, UnreadableFile) {
    WriteSettings(kStored);
    ::chmod(File().c_str(), 0);
    if (::geteuid() == 0) {
        ::chmod(Folder().c_str(), 0777);
        const std::string asNobody = "setpriv --reuid=65534 --regid=65534 --clear-groups ";
        const SRunResult run = RunShell(asNobody + Driver() + " restore");
        ASSERT_EQ(run.exitCode, 0);
        EXPECT_EQ(run.output, "0 0 0 1 0\n");
        // Another user's file, or one without read permission, is not this program's to move.
        EXPECT_EQ(RunShell(asNobody + Driver() + " save 1 2 0 1 0 1").exitCode, 2);
    } else {
        ExpectUnusable();
    }
    ::chmod(File().c_str(), 0600);
    EXPECT_EQ(ReadFile(File()), kStored);
    EXPECT_TRUE(StrayFiles().empty());
}

// Exactly 1 MiB is read; one byte more is not settings at all: the start reads defaults and
// leaves it, and the next save keeps it aside as settings.reg.bad.
TEST_F(SettingsStoreFailure, SizeLimit) {
    std::string text = kStored;
    std::string comment = "; " + std::string(1021, 'x') + "\n";  // 1024 bytes a line
    while (text.size() + comment.size() <= (std::size_t{1} << 20)) {
        text += comment;
    }
    text += std::string((std::size_t{1} << 20) - text.size() - 1, ';') + "\n";
    ASSERT_EQ(text.size(), std::size_t{1} << 20);
    WriteSettings(text);
    {
        CSettingsKey key(kSettingsSubKey);
        ASSERT_TRUE(key.IsOpen()) << "exactly 1 MiB is read";
        EXPECT_EQ(RestoreSettings(key).m_nLeft, 120);
    }
    text += "\n";
    WriteSettings(text);
    {
        CSettingsKey key(kSettingsSubKey);
        EXPECT_TRUE(key.IsOpen());
        EXPECT_EQ(RestoreSettings(key).m_nLeft, 0);
        EXPECT_EQ(ReadFile(File()), text);
        unsigned char one[4] = {1, 0, 0, 0};
        EXPECT_TRUE(key.WriteValue("DeleteSources", one, 4, REG_NONE));
    }
    EXPECT_EQ(ReadFile(File() + ".bad"), text);
    EXPECT_EQ(ReadFile(File()),
              "REGEDIT4\n\n[HKEY_CURRENT_USER\\Software\\Zeltrane]\n"
              "\"DeleteSources\"=hex(0):01,00,00,00\n\n");
}

// A file of the largest size read, made of one value repeated: a save must rewrite it with one
// line of that value and not hang the window (dropping the repeats one by one took minutes).
TEST_F(SettingsStoreFailure, LargestFileOfRepeatsIsRewrittenAtOnce) {
    std::string text = "REGEDIT4\n\n[HKEY_CURRENT_USER\\Software\\Zeltrane]\n";
    const std::string repeat = "\"Position\"=-\n";
    while (text.size() + repeat.size() <= (std::size_t{1} << 20)) {
        text += repeat;
    }
    WriteSettings(text);
    // A hang is a failure, not a slow pass: the driver gets a minute for what takes a moment.
    EXPECT_EQ(RunShell("timeout 60 " + Driver() + " write Position 7800000050000000 0").exitCode,
              0);
    EXPECT_EQ(ReadFile(File()),
              "REGEDIT4\n\n[HKEY_CURRENT_USER\\Software\\Zeltrane]\n"
              "\"Position\"=hex(0):78,00,00,00,50,00,00,00\n");
}

TEST_F(SettingsStoreFailure, EmptyAndBinaryFilesGiveDefaultsAndAreRewritten) {
    std::string binary;
    for (int i = 0; i < 4096; ++i) {
        binary.push_back(static_cast<char>((i * 131) & 0xff));
    }
    for (const std::string& text : {std::string(), binary}) {
        WriteSettings(text);
        CSettingsKey key(kSettingsSubKey);
        ASSERT_TRUE(key.IsOpen());
        SWindowSettings s = RestoreSettings(key);
        EXPECT_EQ(s.m_nLeft, 0);
        EXPECT_EQ(s.m_nAskOverwrite, 1u);
        EXPECT_EQ(s.m_nDeleteSources, 0u);
        SaveSettings(key, SWindowSettings{120, 80, 0, 1}, false);
        s = RestoreSettings(key);
        EXPECT_EQ(s.m_nLeft, 120);
        EXPECT_EQ(s.m_nAskOverwrite, 0u);
        EXPECT_EQ(s.m_nDeleteSources, 1u);
    }
}

// A folder this user cannot write: the key cannot be created, nor opened for writing, so all
// defaults apply and the file stays as it was. Root ignores the mode: as root, the steps run
// as nobody.
TEST_F(SettingsStoreFailure, FolderWithoutWritePermission) {
    std::string asNobody;
    if (::geteuid() == 0) {
        if (!HaveProgram("setpriv")) {
            GTEST_SKIP() << "needs setpriv to run a step as another user";
        }
        asNobody = "setpriv --reuid=65534 --regid=65534 --clear-groups ";
    }
    std::filesystem::create_directories(Folder());
    ::chmod(ConfigHome().c_str(), 0755);
    ::chmod(Folder().c_str(), 0555);
    SRunResult run = RunShell(asNobody + Driver() + " restore");
    ASSERT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.output, "0 0 0 1 0\n");
    EXPECT_FALSE(std::filesystem::exists(File()));

    ::chmod(Folder().c_str(), 0755);
    WriteSettings(kStored);
    ::chmod(File().c_str(), 0644);
    ::chmod(Folder().c_str(), 0555);
    run = RunShell(asNobody + Driver() + " restore");
    ASSERT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.output, "0 0 0 1 0\n");
    EXPECT_EQ(RunShell(asNobody + Driver() + " write DeleteSources 00000000 0").exitCode, 2);
    EXPECT_EQ(ReadFile(File()), kStored);

    // The same folder writable by nobody: everything works.
    ::chmod(Folder().c_str(), 0777);
    run = RunShell(asNobody + Driver() + " restore");
    ASSERT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.output, "1 120 80 0 1\n");
    EXPECT_EQ(RunShell(asNobody + Driver() + " write DeleteSources 00000000 0").exitCode, 0);
    ::chmod(Folder().c_str(), 0555);
    EXPECT_EQ(RunShell(asNobody + Driver() + " write DeleteSources 01000000 0").exitCode, 2);
    CRegDocument doc;
    doc.Parse(ReadFile(File()));
    SRegValue value;
    ASSERT_TRUE(doc.FindValue(kKey, "DeleteSources", value));
    EXPECT_EQ(value.m_data, (std::vector<unsigned char>{0, 0, 0, 0}));
}

// Each step of the replacement failing in turn, for real, under strace: the write reports
// false, the old file stays byte for byte and no temporary file is left behind.
TEST_F(SettingsStoreFailure, FailedStepLeavesOldFile) {
    if (!HaveProgram("strace")) {
        GTEST_SKIP() << "strace is not installed";
    }
    struct SStep {
        const char* m_szInject;
        bool m_bOldKept;
    };
    const SStep steps[] = {
        {"write:error=ENOSPC", true},
        {"write:error=EIO", true},
        {"fsync:error=EIO:when=1", true},
        {"renameat:error=EXDEV", true},
        // The folder's fsync fails after the rename: the new text is in place, but the write
        // is not known to be on the disk, so it still reports failure.
        {"fsync:error=EIO:when=2", false},
    };
    // The key exists, so the constructor writes nothing and every write, fsync and rename is
    // the replacement's. LeakSanitizer cannot run under ptrace.
    const std::string prefix = "ASAN_OPTIONS=detect_leaks=0 strace -f -o /dev/null -e inject=";
    for (const SStep& step : steps) {
        WriteSettings(kStored);
        EXPECT_EQ(
            RunShell(prefix + step.m_szInject + " " + Driver() + " write DeleteSources 00000000 0")
                .exitCode,
            1)
            << step.m_szInject;
        if (step.m_bOldKept) {
            EXPECT_EQ(ReadFile(File()), kStored) << step.m_szInject;
        } else {
            EXPECT_NE(ReadFile(File()).find("\"DeleteSources\"=hex(0):00,00,00,00"),
                      std::string::npos);
        }
        EXPECT_TRUE(StrayFiles().empty()) << step.m_szInject;
    }
    // Without a fault the same command does write.
    EXPECT_EQ(RunShell("ASAN_OPTIONS=detect_leaks=0 strace -f -o /dev/null " + Driver() +
                       " write DeleteSources 00000000 0")
                  .exitCode,
              0);
    EXPECT_NE(ReadFile(File()), kStored);
}

// A full filesystem for real: a tiny tmpfs in a mount namespace of its own.
TEST_F(SettingsStoreFailure, FullDiskLeavesOldFile) {
    if (!HaveProgram("unshare") || RunShell("unshare -rm true 2>/dev/null").exitCode != 0) {
        GTEST_SKIP() << "cannot make a mount namespace here (unshare -rm)";
    }
    const std::string mount = m_root + "/small";
    std::filesystem::create_directories(mount);
    const std::string script = "set -e; mount -t tmpfs -o size=64k tmpfs " + mount +
                               "; export XDG_CONFIG_HOME=" + mount + "; " + Driver() +
                               " write Position 7800000050000000 0"
                               "; cp " +
                               mount + "/zeltrane/settings.reg " + m_root +
                               "/before"
                               "; dd if=/dev/zero of=" +
                               mount +
                               "/filler bs=4k 2>/dev/null || true"
                               "; rc=0; " +
                               Driver() +
                               " write Position 0100000002000000 0 || rc=$?"
                               "; cp " +
                               mount + "/zeltrane/settings.reg " + m_root +
                               "/after"
                               "; ls -A " +
                               mount + "/zeltrane > " + m_root +
                               "/names"
                               "; exit $rc";
    EXPECT_EQ(RunShell("unshare -rm sh -c '" + script + "'").exitCode, 1)
        << "the write must be refused";
    const std::string before = ReadFile(m_root + "/before");
    EXPECT_NE(before.find("\"Position\"=hex(0):78,00,00,00,50,00,00,00"), std::string::npos);
    EXPECT_EQ(ReadFile(m_root + "/after"), before);
    EXPECT_EQ(ReadFile(m_root + "/names"), "settings.reg\nsettings.reg.lock\n");
}

pid_t Spawn(const std::vector<std::string>& args) {
    std::vector<char*> argv;
    for (const std::string& a : args) {
        argv.push_back(const_cast<char*>(a.c_str()));
    }
    argv.push_back(nullptr);
    pid_t pid = -1;
    return ::posix_spawn(&pid, argv[0], nullptr, nullptr, argv.data(), environ) == 0 ? pid : -1;
}

// Two instances writing at the same moment: no write loses the other's values and the file
// is whole at every instant; a reader checks it all along.
TEST_F(SettingsStoreFailure, TwoWritersNeverTearOrLoseValues) {
    {
        CSettingsKey key(kSettingsSubKey);
        ASSERT_TRUE(key.IsOpen());
    }
    constexpr uint32_t kCount = 150;
    pid_t a = Spawn({Driver(), "hammer", "CountA", std::to_string(kCount)});
    pid_t b = Spawn({Driver(), "hammer", "CountB", std::to_string(kCount)});
    ASSERT_GT(a, 0);
    ASSERT_GT(b, 0);
    int statusA = -1;
    int statusB = -1;
    int reads = 0;
    int torn = 0;
    while (statusA == -1 || statusB == -1) {
        if (statusA == -1 && ::waitpid(a, &statusA, WNOHANG) == 0) {
            statusA = -1;
        }
        if (statusB == -1 && ::waitpid(b, &statusB, WNOHANG) == 0) {
            statusB = -1;
        }
        CRegDocument doc;
        doc.Parse(ReadFile(File()));
        SRegValue position;
        if (!doc.HasKey(kKey) ||
            (doc.FindValue(kKey, "Position", position) && position.m_data.size() != 8)) {
            ++torn;
        }
        ++reads;
    }
    ASSERT_TRUE(WIFEXITED(statusA) && WEXITSTATUS(statusA) == 0) << "a write of A failed";
    ASSERT_TRUE(WIFEXITED(statusB) && WEXITSTATUS(statusB) == 0) << "a write of B failed";
    EXPECT_EQ(torn, 0) << "of " << reads << " reads";

    // Each write adds a value of its own: a lost update would lose one for good.
    CSettingsKey key(kSettingsSubKey);
    int lost = 0;
    for (const char* name : {"CountA", "CountB"}) {
        for (uint32_t i = 1; i <= kCount; ++i) {
            const unsigned char expected[4] = {static_cast<unsigned char>(i), 0, 0, 0};
            uint32_t size = 0;
            uint32_t type = 0;
            auto block = key.ReadValue((name + std::to_string(i)).c_str(), size, type);
            if (!block || size != 4 || std::memcmp(block.get(), expected, 4) != 0) {
                ++lost;
            }
        }
    }
    EXPECT_EQ(lost, 0) << "writes lost";
    EXPECT_TRUE(StrayFiles().empty());
}

// A writer killed at any instant leaves a whole file: the old one or the new one.
TEST_F(SettingsStoreFailure, KilledWriterLeavesWholeFile) {
    {
        CSettingsKey key(kSettingsSubKey);
        SaveSettings(key, SWindowSettings{120, 80, 1, 0}, false);
    }
    for (int round = 0; round < 20; ++round) {
        pid_t writer = Spawn({Driver(), "hammer", "Round" + std::to_string(round) + "_", "1000"});
        ASSERT_GT(writer, 0);
        std::this_thread::sleep_for(std::chrono::milliseconds(20 + 7 * round));
        ::kill(writer, SIGKILL);
        ::waitpid(writer, nullptr, 0);

        CRegDocument doc;
        doc.Parse(ReadFile(File()));
        SRegValue value;
        ASSERT_TRUE(doc.HasKey(kKey)) << "round " << round;
        ASSERT_TRUE(doc.FindValue(kKey, "OverwriteFiles", value)) << "round " << round;
        EXPECT_EQ(value.m_data, (std::vector<unsigned char>{1, 0, 0, 0}));
        ASSERT_TRUE(doc.FindValue(kKey, "Position", value)) << "round " << round;
        EXPECT_EQ(value.m_data.size(), 8u);
    }
}

// A lock held by a stuck process must not hang the window: the write gives up and reports it.
TEST_F(SettingsStoreFailure, StuckLockHolderDoesNotHang) {
    WriteSettings(kStored);
    // A lock on a descriptor of its own conflicts with the store's, even in this process.
    int holder = ::open((File() + ".lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    ASSERT_GE(holder, 0);
    ASSERT_EQ(::flock(holder, LOCK_EX), 0);
    auto start = std::chrono::steady_clock::now();
    {
        CSettingsKey key(kSettingsSubKey);
        EXPECT_TRUE(key.IsOpen()) << "opening an existing key needs no lock";
        EXPECT_EQ(RestoreSettings(key).m_nLeft, 120);
        unsigned char zero[4] = {};
        EXPECT_FALSE(key.WriteValue("DeleteSources", zero, 4, REG_NONE));
    }
    auto waited = std::chrono::steady_clock::now() - start;
    ::close(holder);
    EXPECT_LT(waited, std::chrono::seconds(10));
    EXPECT_EQ(ReadFile(File()), kStored);
    CSettingsKey key(kSettingsSubKey);
    unsigned char zero[4] = {};
    EXPECT_TRUE(key.WriteValue("DeleteSources", zero, 4, REG_NONE)) << "once the lock is free";
}

}  // namespace

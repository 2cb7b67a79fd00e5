// What a save leaves on disk when it is killed, when the file is too large to be settings, and
// what one close writes: checked on the bytes and the folder's listing.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "SettingsTestSupport.h"
#include "settings/SettingsFile.h"
#include "settings/SettingsKey.h"
#include "settings/WindowSettings.h"

extern char** environ;

namespace {

constexpr std::size_t kMax = CSettingsFile::kMaxSize;
constexpr const char* kSection = "REGEDIT4\n\n[HKEY_CURRENT_USER\\Software\\Zeltrane]\n";
const std::string kStored = std::string(kSection) +
                            "\"Position\"=hex(0):78,00,00,00,50,00,00,00\n"
                            "\"OverwriteFiles\"=hex(0):00,00,00,00\n"
                            "\"DeleteSources\"=hex(0):01,00,00,00\n"
                            "\"StrongEncryption\"=hex(0):00,00,00,00\n\n";
// What a close at 30,40 with ask off and delete on writes, into a fresh file as over kStored:
// the layout of a first close.
const std::string kFresh = std::string(kSection) +
                           "\"Position\"=hex(0):1e,00,00,00,28,00,00,00\n"
                           "\"OverwriteFiles\"=hex(0):00,00,00,00\n"
                           "\"DeleteSources\"=hex(0):01,00,00,00\n"
                           "\"StrongEncryption\"=hex(0):00,00,00,00\n\n";

std::string Driver() {
    return SETTINGS_DRIVER;
}

// text, then comment lines up to exactly size bytes.
std::string PaddedTo(std::string text, std::size_t size) {
    while (text.size() + 1024 <= size) {
        text += ";" + std::string(1022, 'x') + "\n";
    }
    if (text.size() < size) {
        text += std::string(size - text.size() - 1, ';') + "\n";
    }
    return text;
}

std::vector<std::string> Names(std::initializer_list<const char*> names) {
    return std::vector<std::string>(names.begin(), names.end());
}

mode_t ModeOf(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 ? (st.st_mode & 07777) : 0;
}

class SettingsRecovery : public CSettingsFixture {
protected:
    std::string Bad() const { return File() + ".bad"; }
    std::string Restored() const { return RunShell(Driver() + " restore").output; }
    bool KillSaveIn(const char* call, long number, int when, std::vector<std::string>& stray) const;
};

// A file past the size limit reads as defaults and is left alone by the start; the close's
// save keeps it, byte for byte, as settings.reg.bad and writes a fresh file the next start
// reads. A later one replaces the earlier settings.reg.bad.
TEST_F(SettingsRecovery, FileOverTheLimitIsSetAsideByTheNextSave) {
    for (char filler : {'x', 'y'}) {
        std::string big = PaddedTo(kStored, kMax) + std::string(1, filler) + "\n";
        WriteSettings(big);
        {
            CSettingsKey key(kSettingsSubKey);
            ASSERT_TRUE(key.IsOpen()) << "saving must stay possible";
            SWindowSettings s = RestoreSettings(key);
            EXPECT_EQ(s.m_nLeft, 0);
            EXPECT_EQ(s.m_nAskOverwrite, 1u);
            EXPECT_EQ(s.m_nDeleteSources, 0u);
            EXPECT_EQ(ReadFile(File()), big) << "a start does not touch it";
            SaveSettings(key, SWindowSettings{30, 40, 0, 1}, false);
        }
        EXPECT_EQ(ReadFile(Bad()), big);
        EXPECT_EQ(ReadFile(File()), kFresh);
        EXPECT_EQ(ListFolder(Folder()),
                  Names({"settings.reg", "settings.reg.bad", "settings.reg.lock"}));
        EXPECT_EQ(Restored(), "1 30 40 0 1\n");
    }
}

// A file set aside is a settings file still: this user's alone, whatever mode it had by hand.
TEST_F(SettingsRecovery, FileSetAsideIsThisUsersAlone) {
    for (const mode_t mode : {0644u, 0640u, 0600u, 0400u}) {
        SCOPED_TRACE(mode);
        std::filesystem::remove_all(Folder());
        const std::string big = PaddedTo(kStored, kMax + 10);
        WriteSettings(big);
        ASSERT_EQ(::chmod(File().c_str(), mode), 0);
        {
            CSettingsKey key(kSettingsSubKey);
            SaveSettings(key, SWindowSettings{30, 40, 0, 1}, false);
        }
        EXPECT_EQ(ReadFile(Bad()), big);
        EXPECT_EQ(ModeOf(Bad()), 0600u);
        EXPECT_EQ(ModeOf(File()), 0600u);
        EXPECT_EQ(ReadFile(File()), kFresh);
    }
}

// A file that a save would take past the limit (the next start would refuse it) is set aside
// in the same way; a value too large for any file is refused and changes nothing.
TEST_F(SettingsRecovery, SaveThatWouldCrossTheLimitStartsAfresh) {
    const std::string nearly = PaddedTo(std::string(kSection) + "\n", kMax - 40);
    WriteSettings(nearly);
    {
        CSettingsKey key(kSettingsSubKey);
        ASSERT_TRUE(key.IsOpen());
        EXPECT_EQ(ReadFile(File()), nearly);
        SaveSettings(key, SWindowSettings{30, 40, 0, 1}, false);
    }
    EXPECT_EQ(ReadFile(Bad()), nearly);
    EXPECT_EQ(ReadFile(File()), kFresh);
    EXPECT_EQ(Restored(), "1 30 40 0 1\n");

    std::filesystem::remove(Bad());
    std::vector<unsigned char> huge(kMax, 0x5a);
    CSettingsKey key(kSettingsSubKey);
    EXPECT_FALSE(key.WriteValue("Huge", huge.data(), static_cast<uint32_t>(huge.size()), 0));
    EXPECT_EQ(ReadFile(File()), kFresh);
    EXPECT_EQ(ListFolder(Folder()), Names({"settings.reg", "settings.reg.lock"}));
}

pid_t SpawnOnPath(const std::vector<std::string>& args) {
    std::vector<char*> argv;
    for (const std::string& a : args) {
        argv.push_back(const_cast<char*>(a.c_str()));
    }
    argv.push_back(nullptr);
    pid_t pid = -1;
    return ::posix_spawnp(&pid, argv[0], nullptr, nullptr, argv.data(), environ) == 0 ? pid : -1;
}

// The one process that tracer runs, or -1.
pid_t ChildOf(pid_t tracer) {
    std::istringstream in(ReadFile("/proc/" + std::to_string(tracer) + "/task/" +
                                   std::to_string(tracer) + "/children"));
    pid_t child = -1;
    return (in >> child) ? child : -1;
}

// Whether pid is stopped on entry to system call number call.
bool InCall(pid_t pid, long call) {
    std::istringstream in(ReadFile("/proc/" + std::to_string(pid) + "/syscall"));
    long number = -1;
    return (in >> number) && number == call;
}

// Whether pid has ended: gone, or a zombie whose files are closed.
bool HasDied(pid_t pid) {
    const std::string stat = ReadFile("/proc/" + std::to_string(pid) + "/stat");
    const std::size_t end = stat.rfind(')');
    return end == std::string::npos || end + 2 >= stat.size() || stat[end + 2] == 'Z' ||
           stat[end + 2] == 'X';
}

bool SupportsUnnamedFiles(const std::string& folder) {
    const int fd = ::open(folder.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0600);
    if (fd < 0) {
        return false;
    }
    ::close(fd);
    return true;
}

// Runs the driver's close under strace, which holds it on entry to the when-th call of the
// given system call; there it is killed with SIGKILL. Gives the folder's stray files as they
// were at that moment; false when the save never got there.
bool SettingsRecovery::KillSaveIn(const char* call, long number, int when,
                                  std::vector<std::string>& stray) const {
    const pid_t tracer = SpawnOnPath(
        {"env", "ASAN_OPTIONS=detect_leaks=0", "strace", "-f", "-o", "/dev/null", "-e",
         std::string("inject=") + call + ":delay_enter=30000000:when=" + std::to_string(when),
         SETTINGS_DRIVER, "save", "30", "40", "0", "1", "0", "1"});
    if (tracer <= 0) {
        return false;
    }
    pid_t saver = -1;
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    // An earlier call of the same kind, passing through, is seen for an instant; the held one
    // stays: it counts only once seen in the call for a quarter of a second without a break.
    auto heldSince = std::chrono::steady_clock::time_point::max();
    bool bStopped = false;
    while (!bStopped && std::chrono::steady_clock::now() < until) {
        const auto now = std::chrono::steady_clock::now();
        if ((saver = ChildOf(tracer)) > 0 && InCall(saver, number)) {
            heldSince = std::min(heldSince, now);
            bStopped = now - heldSince >= std::chrono::milliseconds(250);
        } else {
            heldSince = std::chrono::steady_clock::time_point::max();
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    stray = StrayFiles();
    if (saver > 0) {
        ::kill(saver, SIGKILL);
    }
    // strace would sit out the rest of its delay.
    ::kill(tracer, SIGKILL);
    ::waitpid(tracer, nullptr, 0);
    // The saver is no child of ours: wait until it has died (and let go of the lock and its
    // files) before the next save looks.
    while (saver > 0 && std::chrono::steady_clock::now() < until && !HasDied(saver)) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return bStopped;
}

// A save held for real in a system call and killed there: the old file stays whole; a
// temporary is visible only once it is complete and named (just before its rename), never
// while it is written where the filesystem has unnamed files; and the next save removes what
// the dead one left.
TEST_F(SettingsRecovery, SaveKilledMidwayLeavesNoTemporaryBehind) {
    if (!HaveProgram("strace") || !HaveProgram("env")) {
        GTEST_SKIP() << "strace is not installed";
    }
    struct SStop {
        const char* m_szCall;
        long m_nCall;
        bool m_bNamed;  // the temporary has its name at that point
    };
    const SStop stops[] = {
        {"write", SYS_write, false},
        {"fsync", SYS_fsync, false},
        {"renameat", SYS_renameat, true},
    };
    for (const SStop& stop : stops) {
        SCOPED_TRACE(stop.m_szCall);
        WriteSettings(kStored);
        // The key exists: the first write, fsync and rename of the driver are the save's.
        std::vector<std::string> stray;
        ASSERT_TRUE(KillSaveIn(stop.m_szCall, stop.m_nCall, 1, stray))
            << "the save never reached the call";
        EXPECT_EQ(ReadFile(File()), kStored);
        if (stop.m_bNamed) {
            ASSERT_EQ(stray.size(), 1u);
            EXPECT_EQ(stray[0].rfind(".settings.reg.tmp-", 0), 0u) << stray[0];
        } else if (SupportsUnnamedFiles(Folder())) {
            EXPECT_TRUE(stray.empty()) << stray[0];
        }
        EXPECT_EQ(StrayFiles(), stray) << "the kill left what was there";

        // The next save takes the old file, writes and leaves nothing else.
        ASSERT_EQ(RunShell(Driver() + " save 30 40 0 1 0 1").exitCode, 0);
        EXPECT_EQ(ReadFile(File()), kFresh);
        EXPECT_EQ(ListFolder(Folder()), Names({"settings.reg", "settings.reg.lock"}));
    }
}

// A save that sets a file aside, killed before (first rename) or between (second rename) its
// two renames: the old file is never lost, and the next start and save carry on from there.
TEST_F(SettingsRecovery, SetAsideKilledMidwayLosesNothing) {
    if (!HaveProgram("strace") || !HaveProgram("env")) {
        GTEST_SKIP() << "strace is not installed";
    }
    const std::string big = PaddedTo(kStored, kMax + 100);
    for (int when : {1, 2}) {
        SCOPED_TRACE(when);
        std::filesystem::remove_all(Folder());
        WriteSettings(big);
        std::vector<std::string> stray;
        ASSERT_TRUE(KillSaveIn("renameat", SYS_renameat, when, stray));
        // Before the first rename the new file has no name yet where unnamed files exist; then
        // it has its hidden one beside the file set aside.
        const std::size_t named = when == 1 && SupportsUnnamedFiles(Folder()) ? 0u : 1u;
        ASSERT_EQ(stray.size(), when == 1 ? named : 2u);
        if (when == 1) {
            EXPECT_EQ(ReadFile(File()), big);
        } else {
            EXPECT_FALSE(FileExists(File())) << "moved aside, the fresh one not yet in place";
            EXPECT_EQ(ReadFile(Bad()), big);
        }
        // The next start reads defaults; its save keeps the big file and nothing else.
        EXPECT_EQ(Restored(), "1 0 0 1 0\n");
        ASSERT_EQ(RunShell(Driver() + " save 30 40 0 1 0 1").exitCode, 0);
        EXPECT_EQ(ReadFile(Bad()), big);
        EXPECT_EQ(ReadFile(File()), kFresh);
        EXPECT_EQ(ListFolder(Folder()),
                  Names({"settings.reg", "settings.reg.bad", "settings.reg.lock"}));
    }
}

// Only a temporary of this program's own pattern is removed, and only a regular file.
TEST_F(SettingsRecovery, NextSaveRemovesOnlyItsOwnTemporaries) {
    WriteSettings(kStored);
    for (const char* name :
         {".settings.reg.tmp-Ab3xY9", ".settings.reg.tmp-zzzzzz", ".settings.reg.tmp-Ab3xY",
          ".settings.reg.tmp-Ab3xY9.keep", ".settings.reg.tmp-Ab-xY9", "settings.reg.backup",
          "settings.reg.Ab3xY9"}) {
        ASSERT_TRUE(WriteFile(Folder() + "/" + name, "mine"));
    }
    std::filesystem::create_directory(Folder() + "/.settings.reg.tmp-Folder");
    CSettingsKey key(kSettingsSubKey);
    SaveSettings(key, SWindowSettings{30, 40, 0, 1}, false);
    EXPECT_EQ(ListFolder(Folder()),
              Names({".settings.reg.tmp-Ab-xY9", ".settings.reg.tmp-Ab3xY",
                     ".settings.reg.tmp-Ab3xY9.keep", ".settings.reg.tmp-Folder/", "settings.reg",
                     "settings.reg.Ab3xY9", "settings.reg.backup", "settings.reg.lock"}));
    EXPECT_EQ(ReadFile(Folder() + "/settings.reg.backup"), "mine");
}

// One close is one rewrite: a single rename, and a failed one leaves all three values as
// they were (not the first lost and the others saved).
TEST_F(SettingsRecovery, CloseSavesAllThreeInOneRewrite) {
    if (!HaveProgram("strace")) {
        GTEST_SKIP() << "strace is not installed";
    }
    const std::string traced = "ASAN_OPTIONS=detect_leaks=0 strace -f -qq ";
    for (const char* minimized : {"0", "1"}) {
        SCOPED_TRACE(minimized);
        WriteSettings(kStored);
        const std::string log = m_root + "/trace";
        ASSERT_EQ(RunShell(traced + "-o " + log + " -e trace=rename,renameat,renameat2 " +
                           Driver() + " save 30 40 1 0 " + minimized + " 1")
                      .exitCode,
                  0);
        int renames = 0;
        std::istringstream lines(ReadFile(log));
        for (std::string line; std::getline(lines, line);) {
            renames += line.find("rename") != std::string::npos ? 1 : 0;
        }
        EXPECT_EQ(renames, 1);
        EXPECT_EQ(Restored(), minimized[0] == '1' ? "1 120 80 1 0\n" : "1 30 40 1 0\n");

        WriteSettings(kStored);
        EXPECT_EQ(RunShell(traced + "-o /dev/null -e inject=renameat:error=EXDEV:when=1 " +
                           Driver() + " save 30 40 1 0 " + minimized + " 1")
                      .exitCode,
                  0);
        EXPECT_EQ(ReadFile(File()), kStored);
        EXPECT_TRUE(StrayFiles().empty());
    }
}

// The one rewrite lays the file out byte for byte as the four writes one after the other
// did, whatever the file held before.
TEST_F(SettingsRecovery, OneRewriteKeepsTheLayoutOfFourWrites) {
    const char* const before[] = {
        "",
        "REGEDIT4\n\n[HKEY_CURRENT_USER\\Software\\Zeltrane]\n\n",
        "REGEDIT4\r\n\r\n[HKEY_CURRENT_USER\\Software\\Zeltrane]\r\n"
        "\"DeleteSources\"=dword:00000001\r\n\"Position\"=hex(0):01,\\\r\n  02\r\n",
        "REGEDIT4\n\n[HKEY_CURRENT_USER\\Software\\Other]\n\"A\"=hex:01\n\n"
        "[hkey_current_user\\software\\zeltrane]\n\"OverwriteFiles\"=-\n\"Unknown\"=hex(7):41\n"
        "\"OverwriteFiles\"=hex(0):01,00,00,00\n[HKEY_CURRENT_USER\\Software\\Zeltrane]\n"
        "\"Position\"=hex(0):00\n",
    };
    const SWindowSettings settings{-4, 70000, 0, 7, 1};
    for (const char* text : before) {
        for (bool minimized : {false, true}) {
            SCOPED_TRACE(std::string(text) + (minimized ? " minimized" : ""));
            WriteSettings(text);
            {
                CSettingsKey key(kSettingsSubKey);
                SaveSettings(key, settings, minimized);
            }
            const std::string once = ReadFile(File());

            WriteSettings(text);
            {
                CSettingsKey key(kSettingsSubKey);
                const unsigned char position[8] = {0xfc, 0xff, 0xff, 0xff, 0x70, 0x11, 0x01, 0};
                const unsigned char ask[4] = {0, 0, 0, 0};
                const unsigned char remove[4] = {7, 0, 0, 0};
                const unsigned char strong[4] = {1, 0, 0, 0};
                if (!minimized) {
                    ASSERT_TRUE(key.WriteValue("Position", position, 8, REG_NONE));
                }
                ASSERT_TRUE(key.WriteValue("OverwriteFiles", ask, 4, REG_NONE));
                ASSERT_TRUE(key.WriteValue("DeleteSources", remove, 4, REG_NONE));
                ASSERT_TRUE(key.WriteValue("StrongEncryption", strong, 4, REG_NONE));
            }
            EXPECT_EQ(once, ReadFile(File()));
        }
    }
}

// With a permissive umask the modes given at creation decide: the lock file, the settings file
// and a fresh one after a set-aside are this user's alone.
TEST_F(SettingsRecovery, FilesAreCreatedForThisUserAlone) {
    const mode_t saved = ::umask(0);
    {
        CSettingsKey key(kSettingsSubKey);
        ASSERT_TRUE(key.IsOpen());
        SaveSettings(key, SWindowSettings{30, 40, 0, 1}, false);
    }
    EXPECT_EQ(ModeOf(File() + ".lock"), 0600u);
    EXPECT_EQ(ModeOf(File()), 0600u);
    WriteSettings(PaddedTo(kStored, kMax + 1));
    {
        CSettingsKey key(kSettingsSubKey);
        SaveSettings(key, SWindowSettings{30, 40, 0, 1}, false);
    }
    EXPECT_EQ(ReadFile(File()), kFresh);
    EXPECT_EQ(ModeOf(File()), 0600u);
    ::umask(saved);
}

}  // namespace

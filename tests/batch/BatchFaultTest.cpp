// Faults provoked for real around the driver program: a full filesystem, failing system calls,
// files the user may not delete or read. However a run fails, no source is deleted.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <algorithm>
#include <cstddef>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/CTempFolder.h"
#include "tests/support/ReferenceCipher.h"
#include "tests/support/RunProgram.h"
#include "tests/support/TestFiles.h"

namespace {

// The driver's password (its default).
const std::string kPassword = "Tr0ub4dor&3";

using Lines = std::vector<std::string>;

// What the driver printed: its message boxes as "<caption> <text>", the entries still
// listed, and every other line (the shell's own checks).
struct SDriverRun {
    Lines messages;
    Lines reasons;  // one per message, empty when none was given
    Lines left;
    Lines other;
    int unscripted = -1;
    int status = -1;
    std::string raw;
};

SDriverRun Parse(const SRunResult& result) {
    SDriverRun run;
    run.status = result.exitCode;
    run.raw = result.output;
    std::istringstream lines(result.output);
    std::string line;
    while (std::getline(lines, line)) {
        if (line.starts_with("MESSAGE ")) {
            run.messages.push_back(line.substr(8));
        } else if (line.starts_with("REASON")) {
            run.reasons.push_back(line.size() > 7 ? line.substr(7) : std::string());
        } else if (line.starts_with("LEFT ")) {
            run.left.push_back(line.substr(5));
        } else if (line.starts_with("UNSCRIPTED ")) {
            run.unscripted = std::stoi(line.substr(11));
        } else {
            run.other.push_back(line);
        }
    }
    return run;
}

std::string NotProcessed(const std::string& input) {
    return "Error Unable to process \"" + input + "\".";
}

// Appends text to the file at path, as another program would.
bool AppendTo(const std::string& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary | std::ios::app);
    return static_cast<bool>(out << text) && static_cast<bool>(out.flush());
}

// The driver that strace (started by shell) runs, once one of its threads (the run's own or
// a worker that writes the next files) is seen held where held() says: that thread's id, which
// /proc answers for as for a process; -1 when it never got there.
int HeldDriver(const CBackgroundShell& shell, const std::function<bool(int driver)>& held) {
    int thread = -1;
    const bool bSeen = WaitUntil([&] {
        const int driver = ChildOf(shell.Pid());
        if (driver <= 0) {
            return false;
        }
        for (const std::string& task : ListFolder("/proc/" + std::to_string(driver) + "/task")) {
            thread = std::atoi(task.c_str());
            if (thread > 0 && held(thread)) {
                return true;
            }
        }
        return false;
    });
    return bSeen ? thread : -1;
}

// True when process pid holds path open by an O_PATH descriptor (as a source waiting for its
// deletion is held).
bool HoldsPathOnly(int pid, const std::string& path) {
    const std::string proc = "/proc/" + std::to_string(pid);
    for (const std::string& fd : ListFolder(proc + "/fd")) {
        if (DescriptorPath(pid, std::atol(fd.c_str())) != path) {
            continue;
        }
        std::ifstream info(proc + "/fdinfo/" + fd);
        for (std::string line; std::getline(info, line);) {
            if (line.starts_with("flags:") &&
                (std::strtol(line.c_str() + 6, nullptr, 8) & O_PATH) != 0) {
                return true;
            }
        }
    }
    return false;
}

// "ASAN_OPTIONS=... exec strace ...": strace in the shell's own process, its child the driver.
const std::string kTrace = "ASAN_OPTIONS=detect_leaks=0 exec strace -f -qq ";

bool Available(const std::string& probe) {
    return RunShell(probe + " >/dev/null", ECapture::kOutputAndErrors).exitCode == 0;
}

class BatchFaultTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_FALSE(m_folder.Root().empty()); }

    CTempFolder m_folder;
};

// A full disk leaves no fragment: the old output stays as it was, and the next entry still finds
// room for its own.
TEST_F(BatchFaultTest, FullDiskLeavesNoFragmentAndTheOldOutputWhole) {
    if (!Available("unshare -rm true")) {
        GTEST_SKIP() << "unshare -rm is not permitted here, so no tmpfs can be mounted";
    }
    const std::string big = PatternBytes(150 << 10, 61);  // fits, but its output does not
    const std::string old = PatternBytes(20 << 10, 63);
    const std::string small = PatternBytes(3000, 62);
    WriteFile(m_folder.Path("big"), big);
    WriteFile(m_folder.Path("big.zlt"), old);
    WriteFile(m_folder.Path("small"), small);
    WriteFile(m_folder.Path("small.expected"), ReferenceCipher(small, kPassword));
    const std::string disk = m_folder.Path("disk");
    MakeFolder(disk);
    // The tmpfs exists only in the child's mount namespace: the checks run in there too.
    // Arguments: the test's folder, the mount point, the driver.
    WriteFile(m_folder.Path("run.sh"), R"(set -e
mount -t tmpfs -o size=256k zeltrane-full "$2"
cp "$1/big" "$1/big.zlt" "$1/small" "$2/"
"$3" --delete --ask --answers=Y "$2/big" "$2/small"
cmp -s "$1/big" "$2/big" && echo big-intact
cmp -s "$1/big.zlt" "$2/big.zlt" && echo old-output-intact
test ! -e "$2/small" && echo small-deleted
cmp -s "$1/small.expected" "$2/small.zlt" && echo small-written
ls -A "$2" | sed 's/^/LISTED /'
)");

    const SDriverRun run = Parse(RunShell("unshare -rm sh " + ShellQuoted(m_folder.Path("run.sh")) +
                                              " " + ShellQuoted(m_folder.Root()) + " " +
                                              ShellQuoted(disk) + " " + ShellQuoted(BATCH_DRIVER),
                                          ECapture::kOutputAndErrors));

    ASSERT_EQ(run.status, 0) << run.raw;
    EXPECT_EQ(run.messages, (Lines{"Warning Overwrite file \"" + disk + "/big.zlt\"?",
                                   NotProcessed(disk + "/big")}));
    EXPECT_EQ(run.reasons, (Lines{"", "No space left on device"}));
    EXPECT_EQ(run.left, Lines{disk + "/big"});
    EXPECT_EQ(run.other, (Lines{"big-intact", "old-output-intact", "small-deleted", "small-written",
                                "LISTED big", "LISTED big.zlt", "LISTED small.zlt"}));
}

// A failing system call on one of the entry's files, injected by strace. Whatever fails, the
// source stays whole and nothing new is left in the folder; an old output stays as it was.
// (Refused writes are the full disk's; the unnamed output has no path strace could pick.)
TEST_F(BatchFaultTest, InjectedSystemCallFailuresLeaveNothingBehind) {
    if (!Available("strace -V")) {
        GTEST_SKIP() << "strace is not installed";
    }
    enum ETarget { kAny, kSource, kFolder, kSourceAndFolder, kOutput };
    enum EOutcome { kWritten, kFails, kFailsOutputWhole, kNoOutput };
    const struct {
        const char* injection;
        ETarget target;
        bool deleteSources;
        bool oldOutput;  // an output exists before and is replaced without a question
        EOutcome outcome;
        const char* reason;
    } cases[] = {
        {"read:error=EIO:when=1", kSource, true, false, kFails, "Input/output error"},
        {"read:error=EIO:when=2", kSource, false, true, kFails, "Input/output error"},
        // The group's bytes, then its names, are made durable before its sources go (through
        // the output's own descriptor: no path of the folder's).
        {"syncfs:error=EIO:when=1", kAny, true, true, kFails, "Input/output error"},
        {"syncfs:error=EIO:when=2", kAny, true, false, kFailsOutputWhole, "Input/output error"},
        // A replacement is on the disk before it takes the name, delete sources off too.
        {"fsync:error=EIO:when=1", kAny, false, true, kFails, "Input/output error"},
        // The named output's release fails (as on a network filesystem): the source stays.
        // (An unnamed file's descriptor keeps its unnamed path; a hidden temporary's takes the
        // output's name, so strace can pick its close: the second on the folder or output.)
        {"openat:error=EOPNOTSUPP:when=4;close:error=EIO:when=2", kOutput, true, false,
         kFailsOutputWhole, "Input/output error"},
        {"openat:error=EOPNOTSUPP:when=4;close:error=EIO:when=2", kOutput, false, false,
         kFailsOutputWhole, "Input/output error"},
        // Taking the name, free or replacing the old output.
        {"linkat:error=EIO", kAny, false, false, kFails, "Input/output error"},
        {"linkat:error=ENOSPC", kAny, true, false, kFails, "No space left on device"},
        {"rename,renameat,renameat2:error=EIO", kAny, false, true, kFails, "Input/output error"},
        // The new file itself cannot be made in the folder. (The run's openat calls on the
        // folder: its handle, the source's open from it, the look for a killed run's
        // temporaries, then the new file.)
        {"openat:error=ENOSPC:when=4", kFolder, false, true, kNoOutput, "No space left on device"},
        // A filesystem without unnamed files: a hidden temporary name serves instead, and goes
        // when the entry fails.
        {"openat:error=EOPNOTSUPP:when=4", kFolder, true, true, kWritten, ""},
        {"openat:error=EOPNOTSUPP:when=4", kFolder, false, false, kWritten, ""},
        {"openat:error=EOPNOTSUPP:when=4;read:error=EIO:when=2", kSourceAndFolder, true, true,
         kFails, "Input/output error"},
        {"openat:error=EOPNOTSUPP:when=4;read:error=EIO:when=2", kSourceAndFolder, false, false,
         kFails, "Input/output error"},
    };
    const std::string plain = PatternBytes((3u << 20) + 5, 71);  // several reads and writes
    const std::string old = PatternBytes(5000, 72);
    for (std::size_t row = 0; row < std::size(cases); ++row) {
        const auto& c = cases[row];
        SCOPED_TRACE(std::string(c.injection) + " on " +
                     (c.target == kAny      ? "any file"
                      : c.target == kSource ? "the source"
                      : c.target == kFolder ? "the folder"
                      : c.target == kOutput ? "the folder and the output"
                                            : "the source and the folder") +
                     ", delete sources " + (c.deleteSources ? "on" : "off") +
                     (c.oldOutput ? ", old output" : ""));
        const std::string folder = m_folder.Path("row" + std::to_string(row));
        MakeFolder(folder);
        const std::string source = folder + "/data";
        const std::string output = source + ".zlt";
        WriteFile(source, plain);
        if (c.oldOutput) {
            WriteFile(output, old);
        }
        std::string filter;
        if (c.target == kSource || c.target == kSourceAndFolder) {
            filter += " -P " + ShellQuoted(source);
        }
        if (c.target == kFolder || c.target == kSourceAndFolder) {
            filter += " -P " + ShellQuoted(folder);
        }
        if (c.target == kOutput) {
            filter += " -P " + ShellQuoted(folder) + " -P " + ShellQuoted(output);
        }
        std::string injections;
        std::istringstream rules(c.injection);
        for (std::string rule; std::getline(rules, rule, ';');) {
            injections += " -e inject=" + rule;
        }
        // The leak checker does not run under ptrace.
        const std::string command = "ASAN_OPTIONS=detect_leaks=0 strace -f -qq -o /dev/null" +
                                    filter + injections + " " + ShellQuoted(BATCH_DRIVER) +
                                    (c.deleteSources ? " --delete " : " ") + ShellQuoted(source);

        const SDriverRun run = Parse(RunShell(command, ECapture::kOutputAndErrors));

        ASSERT_EQ(run.status, 0) << run.raw;
        EXPECT_TRUE(run.other.empty()) << run.raw;
        const bool fails = c.outcome != kWritten;
        if (c.outcome == kNoOutput) {
            EXPECT_EQ(run.messages, Lines{"Error Could not open \"" + output + "\" for output."});
        } else {
            EXPECT_EQ(run.messages, fails ? Lines{NotProcessed(source)} : Lines{});
        }
        EXPECT_EQ(run.reasons, fails ? Lines{c.reason} : Lines{});
        EXPECT_EQ(run.left, fails ? Lines{source} : Lines{});
        if (fails || !c.deleteSources) {
            EXPECT_TRUE(ReadFile(source) == plain) << "the source must stay whole";
        } else {
            EXPECT_FALSE(FileExists(source));
        }
        const std::string written = ReadFile(output);
        if (c.outcome == kWritten || c.outcome == kFailsOutputWhole) {
            EXPECT_TRUE(written == ReferenceCipher(plain, kPassword)) << written.size();
        } else if (c.oldOutput) {
            EXPECT_TRUE(written == old) << "the old output must stay as it was";
        } else {
            EXPECT_FALSE(FileExists(output)) << "no fragment";
        }
        const bool outputListed =
            c.oldOutput || c.outcome == kWritten || c.outcome == kFailsOutputWhole;
        const bool sourceListed = fails || !c.deleteSources;
        Lines listing;
        if (sourceListed) {
            listing.push_back("data");
        }
        if (outputListed) {
            listing.push_back("data.zlt");
        }
        EXPECT_EQ(ListFolder(folder), listing) << "no temporary file may be left";
    }
}

// The position of the first line of log holding all of the given pieces, or npos.
std::size_t LineWith(const Lines& log, const std::vector<std::string>& pieces,
                     std::size_t from = 0) {
    for (std::size_t i = from; i < log.size(); ++i) {
        bool all = true;
        for (const std::string& piece : pieces) {
            all = all && log[i].find(piece) != std::string::npos;
        }
        if (all) {
            return i;
        }
    }
    return std::string::npos;
}

Lines ReadLines(const std::string& path) {
    Lines log;
    std::istringstream lines(ReadFile(path));
    for (std::string line; std::getline(lines, line);) {
        log.push_back(line);
    }
    return log;
}

// With delete sources on, the outputs' bytes reach the disk before they take their names, the
// names reach the disk before any source goes, and the whole group shares one sync of each. A
// source gives up its name to a kept one first, and only that one is then deleted.
TEST_F(BatchFaultTest, OutputsAndTheirNamesReachTheDiskBeforeTheSourcesAreDeleted) {
    if (!Available("strace -V")) {
        GTEST_SKIP() << "strace is not installed";
    }
    const std::string first = m_folder.Path("first");
    const std::string second = m_folder.Path("second");
    const std::string plain = PatternBytes(10000, 81);
    WriteFile(first, plain);
    WriteFile(second, plain);
    const std::string logPath = m_folder.Path("trace.log");

    const SDriverRun run = Parse(
        RunShell("ASAN_OPTIONS=detect_leaks=0 strace -f -qq -y -o " + ShellQuoted(logPath) +
                     " -e trace=fsync,fdatasync,syncfs,linkat,rename,renameat2,unlink,unlinkat " +
                     ShellQuoted(BATCH_DRIVER) + " --delete " + ShellQuoted(first) + " " +
                     ShellQuoted(second),
                 ECapture::kOutputAndErrors));

    ASSERT_EQ(run.status, 0) << run.raw;
    EXPECT_TRUE(run.messages.empty());
    EXPECT_TRUE(run.left.empty());
    EXPECT_EQ(ListFolder(m_folder.Root()), (Lines{"first.zlt", "second.zlt", "trace.log"}));
    EXPECT_TRUE(ReadFile(first + ".zlt") == ReferenceCipher(plain, kPassword));
    EXPECT_TRUE(ReadFile(second + ".zlt") == ReferenceCipher(plain, kPassword));
    const Lines log = ReadLines(logPath);
    const std::size_t dataSynced = LineWith(log, {"syncfs(", "= 0"});
    // Names are given and removed from the folder's descriptor ("<folder>, \"name\"").
    const auto inFolder = [&](const std::string& name) {
        return "<" + m_folder.Root() + ">, \"" + name + "\"";
    };
    const std::size_t firstNamed = LineWith(log, {"linkat(", inFolder("first.zlt"), "= 0"});
    const std::size_t secondNamed = LineWith(log, {"linkat(", inFolder("second.zlt"), "= 0"});
    const std::size_t namesSynced = LineWith(log, {"syncfs(", "= 0"}, dataSynced + 1);
    const std::size_t firstDeleted =
        LineWith(log, {"renameat2(", inFolder("first"), ", \".zeltrane-kept-", "= 0"});
    const std::size_t secondDeleted =
        LineWith(log, {"renameat2(", inFolder("second"), ", \".zeltrane-kept-", "= 0"});
    const std::string trace = ReadFile(logPath);
    for (const auto& [source, taken] :
         {std::pair{"first", firstDeleted}, {"second", secondDeleted}}) {
        ASSERT_NE(taken, std::string::npos) << trace;
        const std::string::size_type kept = log[taken].find(".zeltrane-kept-");
        const std::string keptName = log[taken].substr(kept, log[taken].find('"', kept) - kept);
        EXPECT_EQ(LineWith(log, {"unlinkat(", inFolder(keptName), "= 0"}), taken + 1) << trace;
        EXPECT_EQ(LineWith(log, {"unlink", inFolder(source)}), std::string::npos) << trace;
    }
    ASSERT_NE(dataSynced, std::string::npos) << trace;
    ASSERT_NE(namesSynced, std::string::npos) << trace;
    ASSERT_NE(firstNamed, std::string::npos) << trace;
    ASSERT_NE(secondNamed, std::string::npos) << trace;
    ASSERT_NE(firstDeleted, std::string::npos) << trace;
    ASSERT_NE(secondDeleted, std::string::npos) << trace;
    EXPECT_LT(dataSynced, firstNamed) << trace;
    EXPECT_LT(secondNamed, namesSynced) << trace;
    EXPECT_LT(namesSynced, firstDeleted) << trace;
    EXPECT_LT(firstDeleted, secondDeleted) << trace;
    EXPECT_EQ(LineWith(log, {"syncfs("}, namesSynced + 1), std::string::npos) << trace;
    EXPECT_EQ(LineWith(log, {"fsync("}), std::string::npos) << trace;
}

// Something appears at the free output name while the run is about to take it (the link is
// held back by strace, a second process creates the file meanwhile): it is never replaced
// without the question.
TEST_F(BatchFaultTest, FileAppearingBeforeTheNameIsTakenIsNeverReplacedSilently) {
    if (!Available("strace -V")) {
        GTEST_SKIP() << "strace is not installed";
    }
    const struct {
        const char* answers;
        bool replaced;
    } cases[] = {{"N", false}, {"Y", true}};
    const std::string plain = PatternBytes(70000, 84);
    for (std::size_t row = 0; row < std::size(cases); ++row) {
        const auto& c = cases[row];
        SCOPED_TRACE(std::string("answer ") + c.answers);
        const std::string folder = m_folder.Path("row" + std::to_string(row));
        MakeFolder(folder);
        const std::string source = folder + "/data";
        const std::string output = source + ".zlt";
        WriteFile(source, plain);
        CBackgroundShell shell(kTrace +
                               "-o /dev/null -e inject=linkat:delay_enter=2000000:when=1 " +
                               ShellQuoted(BATCH_DRIVER) + " --ask --answers=" + c.answers + " " +
                               ShellQuoted(source));
        const int driver = HeldDriver(shell, [](int pid) { return WaitsInCall(pid, SYS_linkat); });
        ASSERT_GT(driver, 0) << "never seen taking the name";
        WriteFile(output, "written by another program\n");
        EXPECT_TRUE(WaitsInCall(driver, SYS_linkat)) << "the file came after the link";

        const SDriverRun run = Parse(shell.Finish());

        ASSERT_EQ(run.status, 0) << run.raw;
        EXPECT_EQ(run.messages, Lines{"Warning Overwrite file \"" + output + "\"?"});
        EXPECT_EQ(run.left, c.replaced ? Lines{} : Lines{source});
        EXPECT_TRUE(ReadFile(output) == (c.replaced ? ReferenceCipher(plain, kPassword)
                                                    : "written by another program\n"));
        EXPECT_EQ(ListFolder(folder), (Lines{"data", "data.zlt"}));
    }
}

// The source changes while its entry waits for the group, held there by strace: during the
// group's first sync (delayed), or while a second entry's reading is delayed. Another program
// appends to it meanwhile; it is not deleted, the edit is kept, and its output (what was read)
// stays too.
TEST_F(BatchFaultTest, SourceAppendedToWhileItsGroupWaitsStays) {
    if (!Available("strace -V")) {
        GTEST_SKIP() << "strace is not installed";
    }
    const struct {
        const char* why;
        const char* injection;
        bool onSecond;  // the injection is on the second entry's source
        long call;
    } cases[] = {
        {"during a delayed sync", "syncfs:delay_enter=2000000:when=1", false, SYS_syncfs},
        {"while a second entry is read", "read:delay_enter=2000000:when=1", true, SYS_read},
    };
    const std::string plain = PatternBytes(70000, 86);
    const std::string later = PatternBytes(9000, 87);
    for (std::size_t row = 0; row < std::size(cases); ++row) {
        const auto& c = cases[row];
        SCOPED_TRACE(c.why);
        const std::string folder = m_folder.Path("row" + std::to_string(row));
        MakeFolder(folder);
        const std::string first = folder + "/first";
        const std::string second = folder + "/second";
        WriteFile(first, plain);
        WriteFile(second, later);
        CBackgroundShell shell(kTrace + "-o /dev/null" +
                               (c.onSecond ? " -P " + ShellQuoted(second) : std::string()) +
                               " -e inject=" + c.injection + " " + ShellQuoted(BATCH_DRIVER) +
                               " --delete " + ShellQuoted(first) + " " + ShellQuoted(second));
        // The held read is the one of the second source, once the first source's reading is
        // over (it is held by its O_PATH descriptor: its entry waits for the group; the run's
        // workers may read the second one earlier); the sync is the group's first.
        const auto held = [&](int pid) {
            return WaitsInCall(pid, c.call) &&
                   (!c.onSecond || (DescriptorPath(pid, CallArgument(pid, 0)) == second &&
                                    HoldsPathOnly(pid, first)));
        };
        const int driver = HeldDriver(shell, held);
        ASSERT_GT(driver, 0) << "never seen held";
        ASSERT_TRUE(AppendTo(first, " edited"));
        EXPECT_TRUE(held(driver)) << "the edit came after the wait";

        const SDriverRun run = Parse(shell.Finish());

        ASSERT_EQ(run.status, 0) << run.raw;
        EXPECT_EQ(run.messages, Lines{NotProcessed(first)});
        EXPECT_EQ(run.reasons, Lines{"The file changed while it was read"});
        EXPECT_EQ(run.left, Lines{first});
        EXPECT_TRUE(ReadFile(first) == plain + " edited");
        EXPECT_TRUE(ReadFile(first + ".zlt") == ReferenceCipher(plain, kPassword));
        EXPECT_TRUE(ReadFile(second + ".zlt") == ReferenceCipher(later, kPassword));
        EXPECT_EQ(ListFolder(folder), (Lines{"first", "first.zlt", "second.zlt"}));
    }
}

// The outputs' folder is moved away and a link to another folder put in its place while the
// output's link is delayed: the output goes into the folder that was opened, and every sync
// before the source's deletion is made on that folder's filesystem, through the output's own
// descriptor, never through the new link.
TEST_F(BatchFaultTest, FolderSwappedForALinkDuringTheLinkIsSyncedWhereTheOutputIs) {
    if (!Available("strace -V")) {
        GTEST_SKIP() << "strace is not installed";
    }
    const std::string folder = m_folder.Path("folder");
    const std::string moved = m_folder.Path("moved");
    const std::string elsewhere = m_folder.Path("elsewhere");
    MakeFolder(folder);
    MakeFolder(elsewhere);
    const std::string plain = PatternBytes(50000, 88);
    WriteFile(folder + "/data", plain);
    const std::string logPath = m_folder.Path("trace.log");
    CBackgroundShell shell(kTrace + "-y -o " + ShellQuoted(logPath) +
                           " -e trace=syncfs,fsync,linkat,unlinkat,renameat2,openat -e "
                           "inject=linkat:delay_enter=2000000:when=1 " +
                           ShellQuoted(BATCH_DRIVER) + " --delete " +
                           ShellQuoted(folder + "/data"));
    const int driver = HeldDriver(shell, [](int pid) { return WaitsInCall(pid, SYS_linkat); });
    ASSERT_GT(driver, 0) << "never seen taking the name";
    ASSERT_EQ(::rename(folder.c_str(), moved.c_str()), 0);
    ASSERT_EQ(::symlink(elsewhere.c_str(), folder.c_str()), 0);
    EXPECT_TRUE(WaitsInCall(driver, SYS_linkat)) << "the folder was swapped after the link";

    const SDriverRun run = Parse(shell.Finish());

    ASSERT_EQ(run.status, 0) << run.raw;
    EXPECT_TRUE(run.messages.empty()) << run.raw;
    EXPECT_TRUE(run.left.empty());
    EXPECT_EQ(ListFolder(moved), Lines{"data.zlt"});
    EXPECT_TRUE(ReadFile(moved + "/data.zlt") == ReferenceCipher(plain, kPassword));
    EXPECT_EQ(ListFolder(elsewhere), Lines{});
    const Lines log = ReadLines(logPath);
    const std::string trace = ReadFile(logPath);
    const std::size_t deleted = LineWith(log, {"renameat2(", "\"data\", ", "= 0"});
    ASSERT_NE(deleted, std::string::npos) << trace;
    int syncs = 0;
    for (std::size_t i = 0; i < deleted; ++i) {
        if (log[i].find("syncfs(") == std::string::npos) {
            continue;
        }
        ++syncs;
        const bool onTheOutput = log[i].find("<" + folder + "/") != std::string::npos ||
                                 log[i].find("<" + moved + "/") != std::string::npos;
        EXPECT_TRUE(onTheOutput) << log[i];
        EXPECT_EQ(log[i].find(elsewhere), std::string::npos) << log[i];
    }
    EXPECT_EQ(syncs, 2) << trace;
    EXPECT_EQ(LineWith(log, {"openat(", elsewhere}), std::string::npos) << trace;
}

// Where the filesystem has no unnamed files, no hard links and no exclusive rename (a FUSE FAT
// mount refuses them so; here a seccomp filter does), the run keeps the same promises through
// its hidden temporaries: the new output has the source's bits from the start, a replacement
// no bit the old file lacked, the question holds for a file that appears at the name while
// the entry is written, and no hidden name is left in the folder.
TEST_F(BatchFaultTest, WithoutUnnamedFilesOrLinksTheSamePromisesHold) {
    if (!Available("strace -V")) {
        GTEST_SKIP() << "strace is not installed";
    }
    enum EAtName { kNothing, kOldOutput, kAppears };
    const struct {
        const char* why;
        EAtName atName;
        bool deleteSources;
        const char* answers;
        bool replaced;
    } cases[] = {
        {"new output, delete sources on", kNothing, true, "", true},
        {"old 0600 output, Yes", kOldOutput, false, "Y", true},
        {"old 0600 output, No", kOldOutput, false, "N", false},
        {"a file appears at the name, No", kAppears, false, "N", false},
        {"a file appears at the name, Yes, delete sources on", kAppears, true, "Y", true},
    };
    const std::string plain = PatternBytes(300000, 89);
    for (std::size_t row = 0; row < std::size(cases); ++row) {
        const auto& c = cases[row];
        SCOPED_TRACE(c.why);
        const std::string folder = m_folder.Path("row" + std::to_string(row));
        MakeFolder(folder);
        const std::string source = folder + "/data";
        const std::string output = source + ".zlt";
        WriteFile(source, plain);
        ASSERT_EQ(::chmod(source.c_str(), 0640), 0);
        std::string before;
        if (c.atName == kOldOutput) {
            before = "old output";
            WriteFile(output, before);
            ASSERT_EQ(::chmod(output.c_str(), 0600), 0);
        }
        // The first write (the output's: a hidden temporary's descriptor has no path strace
        // could pick in advance) waits while another program puts a file at the free name.
        std::string command = "umask 022; ";
        if (c.atName == kAppears) {
            before = "appeared meanwhile\n";
            command += kTrace + "-o /dev/null -e inject=write:delay_enter=2000000:when=1 ";
        }
        command += ShellQuoted(REFUSE_CALLS) +
                   " tmpfile=EOPNOTSUPP linkat=EPERM noreplace=EINVAL -- " +
                   ShellQuoted(BATCH_DRIVER) + " --ask --answers=" + c.answers +
                   (c.deleteSources ? " --delete " : " ") + ShellQuoted(source);
        CBackgroundShell shell(command);
        if (c.atName == kAppears) {
            const int driver =
                HeldDriver(shell, [](int pid) { return WaitsInCall(pid, SYS_write); });
            ASSERT_GT(driver, 0) << "never seen writing";
            WriteFile(output, before);
            ASSERT_EQ(::chmod(output.c_str(), 0600), 0);
            EXPECT_TRUE(WaitsInCall(driver, SYS_write)) << "the file came after the write";
        }

        const SDriverRun run = Parse(shell.Finish());

        ASSERT_EQ(run.status, 0) << run.raw;
        EXPECT_EQ(run.messages, c.atName == kNothing
                                    ? Lines{}
                                    : Lines{"Warning Overwrite file \"" + output + "\"?"});
        EXPECT_EQ(run.left, c.replaced ? Lines{} : Lines{source});
        EXPECT_TRUE(ReadFile(output) == (c.replaced ? ReferenceCipher(plain, kPassword) : before));
        struct stat info {};
        ASSERT_EQ(::stat(output.c_str(), &info), 0);
        EXPECT_EQ(info.st_mode & 07777, c.atName == kNothing ? 0640u : 0600u);
        const bool sourceGone = c.replaced && c.deleteSources;
        EXPECT_EQ(ListFolder(folder), sourceGone ? Lines{"data.zlt"} : (Lines{"data", "data.zlt"}));
    }
}

// Killed in the middle of a file: nothing new is visible, the old output and the source stay.
TEST_F(BatchFaultTest, KilledMidFileLeavesNothingVisible) {
    if (!Available("strace -V")) {
        GTEST_SKIP() << "strace is not installed";
    }
    const std::string source = m_folder.Path("data");
    const std::string output = source + ".zlt";
    const std::string plain = PatternBytes((4u << 20) + 3, 85);
    WriteFile(source, plain);
    WriteFile(output, "old output");
    // The third write waits; the driver (strace's child) is seen writing the output, and
    // killed there.
    CBackgroundShell shell(kTrace + "-o /dev/null -e inject=write:delay_enter=5000000:when=3 " +
                           ShellQuoted(BATCH_DRIVER) + " --delete " + ShellQuoted(source));
    const int driver = HeldDriver(shell, [](int pid) { return WaitsInCall(pid, SYS_write); });
    ASSERT_GT(driver, 0) << "never seen writing";
    EXPECT_EQ(ListFolder(m_folder.Root()), (Lines{"data", "data.zlt"})) << "meanwhile";
    ASSERT_EQ(::kill(driver, SIGKILL), 0);
    const SRunResult result = shell.Finish();
    EXPECT_NE(result.exitCode, 0) << result.output;
    EXPECT_EQ(ListFolder(m_folder.Root()), (Lines{"data", "data.zlt"}));
    EXPECT_TRUE(ReadFile(source) == plain);
    EXPECT_EQ(ReadFile(output), "old output");
}

// A replacement waits for its rename (held there by strace): the whole new output is visible
// under a hidden name meanwhile. Killed there, the next run that writes into the folder removes
// it and the old output is as it was; still alive, the other run leaves it alone and it takes
// its name when the wait is over.
TEST_F(BatchFaultTest, HiddenNamesGoWithTheNextRunOnlyWhenTheirRunHasEnded) {
    if (!Available("strace -V")) {
        GTEST_SKIP() << "strace is not installed";
    }
    const struct {
        const char* why;
        bool killed;
    } cases[] = {{"killed before the rename", true}, {"still waiting for the rename", false}};
    const std::string plain = PatternBytes(200000, 90);
    for (std::size_t row = 0; row < std::size(cases); ++row) {
        const auto& c = cases[row];
        SCOPED_TRACE(c.why);
        const std::string folder = m_folder.Path("row" + std::to_string(row));
        MakeFolder(folder);
        const std::string source = folder + "/data";
        const std::string output = source + ".zlt";
        const std::string other = folder + "/other";
        WriteFile(source, plain);
        WriteFile(output, "old output");
        WriteFile(other, "the other run's file");
        // The other run writes into the folder while the first one waits (or after its kill).
        CBackgroundShell shell(kTrace +
                               "-o /dev/null -e "
                               "inject=rename,renameat,renameat2:delay_enter=5000000:when=1 " +
                               ShellQuoted(BATCH_DRIVER) + " " + ShellQuoted(source) +
                               " >/dev/null");
        const auto held = [](int pid) {
            return WaitsInCall(pid, SYS_rename) || WaitsInCall(pid, SYS_renameat) ||
                   WaitsInCall(pid, SYS_renameat2);
        };
        const int driver = HeldDriver(shell, held);
        ASSERT_GT(driver, 0) << "never seen renaming";
        const Lines meanwhile = ListFolder(folder);
        EXPECT_TRUE(std::any_of(meanwhile.begin(), meanwhile.end(), [](const std::string& name) {
            return name.starts_with(".zeltrane-");
        })) << "meanwhile";
        if (c.killed) {
            ASSERT_EQ(::kill(driver, SIGKILL), 0);
            shell.Finish();
        }
        const SRunResult result = RunProgram({BATCH_DRIVER, other}, ECapture::kOutputAndErrors);
        if (!c.killed) {
            EXPECT_TRUE(held(driver)) << "the other run ended after the wait";
            EXPECT_EQ(shell.Finish().exitCode, 0);
        }

        EXPECT_NE(result.output.find("UNSCRIPTED 0"), std::string::npos) << result.output;
        EXPECT_EQ(result.output.find("MESSAGE"), std::string::npos) << result.output;
        EXPECT_EQ(ListFolder(folder), (Lines{"data", "data.zlt", "other", "other.zlt"}));
        EXPECT_TRUE(ReadFile(output) ==
                    (c.killed ? "old output" : ReferenceCipher(plain, kPassword)));
        EXPECT_TRUE(ReadFile(source) == plain);
    }
}

// The gap between the last look at a source and its deletion, widened by strace (every rename
// and unlink waits at its start): a file renamed onto the source's name then is kept under
// that name and told; the output of what was read stays. Without that file, the source read
// is deleted and nothing else.
TEST_F(BatchFaultTest, AFileRenamedOntoTheSourceBeforeItsDeletionIsKeptAndTold) {
    if (!Available("strace -V") || !Available("pgrep -V")) {
        GTEST_SKIP() << "strace or pgrep is not installed";
    }
    const std::string plain = PatternBytes(30000, 93);
    for (const bool bIntruder : {true, false}) {
        SCOPED_TRACE(bIntruder ? "a file renamed onto the name" : "nothing meanwhile");
        const std::string folder = m_folder.Path(bIntruder ? "with" : "without");
        MakeFolder(folder);
        const std::string source = folder + "/data";
        const std::string intruder = m_folder.Path("intruder");
        WriteFile(source, plain);
        WriteFile(intruder, "renamed onto the name");
        // Waits until the driver is held at the start of a rename or unlink (316, 263 or 82),
        // then moves the other file onto the source's name.
        const std::string command =
            "ASAN_OPTIONS=detect_leaks=0 strace -f -qq -o /dev/null -e "
            "inject=rename,renameat2,unlink,unlinkat:delay_enter=1000000 " +
            ShellQuoted(BATCH_DRIVER) + " --delete " + ShellQuoted(source) + " & tracer=$!\n" +
            (bIntruder ? "for i in $(seq 500); do child=$(pgrep -P $tracer) && "
                         "case $(cut -d' ' -f1 /proc/$child/syscall 2>/dev/null) in "
                         "316|263|82|87) break;; esac; sleep 0.01; done\n"
                         "mv " +
                             ShellQuoted(intruder) + " " + ShellQuoted(source) + "\n"
                       : std::string()) +
            "wait $tracer\n";

        const SDriverRun run = Parse(RunShell(command, ECapture::kOutputAndErrors));

        EXPECT_TRUE(ReadFile(source + ".zlt") == ReferenceCipher(plain, kPassword));
        if (bIntruder) {
            EXPECT_EQ(run.status, 0) << run.raw;
            EXPECT_EQ(run.messages, Lines{NotProcessed(source)}) << run.raw;
            EXPECT_EQ(run.reasons, Lines{"The file changed while it was read"});
            EXPECT_EQ(ReadFile(source), "renamed onto the name");
            EXPECT_EQ(ListFolder(folder), (Lines{"data", "data.zlt"}));
        } else {
            EXPECT_EQ(run.status, 0) << run.raw;
            EXPECT_TRUE(run.messages.empty()) << run.raw;
            EXPECT_EQ(ListFolder(folder), Lines{"data.zlt"});
        }
    }
}

// On a filesystem that reports a write error only at fsync and close (here a FUSE passthrough
// of the test's own that drops what a file gets past its first 100,000 bytes, as a share over
// quota does), an output that did not reach it whole never takes its name: the error is told,
// nothing is left under the name or a hidden one, and the source stays. A smaller file beside
// it gets its output (and with delete sources loses its source).
TEST_F(BatchFaultTest, AWriteErrorToldOnlyAtCloseLeavesNothingUnderTheName) {
    const std::string filesystem = LATE_ERRORS_FS;
    if (filesystem.empty() || ::access("/dev/fuse", R_OK | W_OK) != 0 ||
        !Available("command -v fusermount3")) {
        GTEST_SKIP() << "no libfuse3 filesystem, /dev/fuse or fusermount3 here";
    }
    const std::string large = PatternBytes(300000, 94);
    const std::string small = PatternBytes(50000, 95);
    for (const bool bDelete : {false, true}) {
        SCOPED_TRACE(bDelete ? "delete sources on" : "delete sources off");
        const std::string backing = m_folder.Path(bDelete ? "backing-delete" : "backing");
        const std::string mount = m_folder.Path(bDelete ? "mount-delete" : "mount");
        MakeFolder(backing);
        MakeFolder(mount);
        WriteFile(backing + "/a", large);
        WriteFile(backing + "/b", small);
        const std::string command = ShellQuoted(filesystem) + " " + ShellQuoted(backing) + " " +
                                    ShellQuoted(mount) +
                                    " 100000 & fs=$!\n"
                                    "for i in $(seq 500); do grep -q " +
                                    ShellQuoted(" " + mount + " ") +
                                    " /proc/self/mountinfo && break; sleep 0.01; done\n"
                                    "grep -q " +
                                    ShellQuoted(" " + mount + " ") +
                                    " /proc/self/mountinfo || "
                                    "{ echo NOT MOUNTED; kill $fs; exit 0; }\n" +
                                    ShellQuoted(BATCH_DRIVER) + (bDelete ? " --delete " : " ") +
                                    ShellQuoted(mount + "/a") + " " + ShellQuoted(mount + "/b") +
                                    "\n"
                                    "echo STATUS $?\n"
                                    "fusermount3 -u " +
                                    ShellQuoted(mount) + "; wait $fs\n";

        const SRunResult result = RunShell(command, ECapture::kOutputAndErrors);
        if (result.output.find("NOT MOUNTED") != std::string::npos) {
            GTEST_SKIP() << "the filesystem cannot be mounted here: " << result.output;
        }
        const SDriverRun run = Parse(result);

        EXPECT_NE(result.output.find("STATUS 0"), std::string::npos) << result.output;
        EXPECT_EQ(run.messages, Lines{NotProcessed(mount + "/a")}) << result.output;
        EXPECT_EQ(run.reasons, Lines{"Disk quota exceeded"});
        EXPECT_EQ(run.left, Lines{mount + "/a"});
        EXPECT_EQ(ListFolder(backing),
                  bDelete ? (Lines{"a", "b.zlt"}) : (Lines{"a", "b", "b.zlt"}));
        EXPECT_TRUE(ReadFile(backing + "/a") == large);
        EXPECT_TRUE(ReadFile(backing + "/b.zlt") == ReferenceCipher(small, kPassword));
    }
}

// On a FUSE FAT mount (fusefat, not on a block device) syncfs reaches neither the daemon nor the
// disk its image is on: before any source goes, each output is fsynced, their folder too, and
// then everything with sync(), so that the image's own writes reach its disk.
TEST_F(BatchFaultTest, OnFuseFatEachOutputItsFolderAndEverythingAreSyncedBeforeASourceGoes) {
    if (!Available("strace -V") || ::access("/dev/fuse", R_OK | W_OK) != 0 ||
        !Available("command -v fusefat") || !Available("command -v mkfs.vfat") ||
        !Available("command -v fusermount")) {
        GTEST_SKIP() << "no strace, /dev/fuse, fusefat or mkfs.vfat here";
    }
    const std::string image = m_folder.Path("image");
    const std::string mount = m_folder.Path("mnt");
    MakeFolder(mount);
    ASSERT_EQ(RunShell("truncate -s 16M " + ShellQuoted(image) + " && mkfs.vfat " +
                       ShellQuoted(image) + " >/dev/null 2>&1")
                  .exitCode,
              0);
    if (RunShell("fusefat -o rw+ " + ShellQuoted(image) + " " + ShellQuoted(mount) +
                 " >/dev/null 2>&1")
            .exitCode != 0) {
        GTEST_SKIP() << "fusefat cannot mount here";
    }
    const std::string plain = PatternBytes(20000, 96);
    WriteFile(mount + "/first", plain);
    WriteFile(mount + "/second", plain);
    // Written long ago: fusefat gives a file the time of now when it is renamed.
    ASSERT_EQ(RunShell("touch -d 2020-01-01 " + ShellQuoted(mount + "/first") + " " +
                       ShellQuoted(mount + "/second"))
                  .exitCode,
              0);
    const std::string logPath = m_folder.Path("trace.log");
    const SDriverRun run = Parse(RunShell(
        "ASAN_OPTIONS=detect_leaks=0 strace -f -qq -y -o " + ShellQuoted(logPath) +
            " -e trace=fsync,fdatasync,syncfs,sync,rename,renameat,renameat2,unlink,unlinkat " +
            ShellQuoted(BATCH_DRIVER) + " --delete " + ShellQuoted(mount + "/first") + " " +
            ShellQuoted(mount + "/second"),
        ECapture::kOutputAndErrors));
    const Lines listing = ListFolder(mount);
    const bool bFirst = ReadFile(mount + "/first.zlt") == ReferenceCipher(plain, kPassword);
    RunShell("fusermount -u " + ShellQuoted(mount));

    ASSERT_EQ(run.status, 0) << run.raw;
    EXPECT_TRUE(run.messages.empty()) << run.raw;
    EXPECT_EQ(listing, (Lines{"first.zlt", "second.zlt"}));
    EXPECT_TRUE(bFirst);
    const Lines log = ReadLines(logPath);
    const std::string trace = ReadFile(logPath);
    const std::size_t firstGone = LineWith(log, {"rename", "\"first\"", "= 0"});
    ASSERT_NE(firstGone, std::string::npos) << trace;
    const std::size_t synced = LineWith(log, {"sync()", "= 0"});
    ASSERT_NE(synced, std::string::npos) << trace;
    EXPECT_LT(synced, firstGone) << trace;
    // Each output's data (an fsync of a hidden temporary), then the folder's, all before sync().
    std::size_t outputSyncs = 0;
    std::size_t folderSyncs = 0;
    for (std::size_t i = 0; i < synced; ++i) {
        if (log[i].find("fsync(") == std::string::npos || log[i].find("= 0") == std::string::npos) {
            continue;
        }
        if (log[i].find("<" + mount + "/.zeltrane-") != std::string::npos) {
            ++outputSyncs;
        } else if (log[i].find("<" + mount + ">") != std::string::npos) {
            ++folderSyncs;
        }
    }
    EXPECT_GE(outputSyncs, 2u) << trace;
    EXPECT_EQ(folderSyncs, 1u) << trace;
}

// A power cut right after a run with delete sources on a fusefat mount, modelled: the FAT image
// lives on an ext4 filesystem of its own (loop-mounted, so root only), and the disk that ext4
// is on is copied as it is when the run has ended, without a sync. On that disk every output
// is whole (its source was deleted only after it got there), and every file is there as its
// source or as its complete output.
TEST_F(BatchFaultTest, APowerCutAfterDeleteSourcesOnFuseFatLosesNoFile) {
    if (::geteuid() != 0 || ::access("/dev/fuse", R_OK | W_OK) != 0 ||
        !Available("command -v fusefat") || !Available("command -v mkfs.vfat") ||
        !Available("command -v mkfs.ext4") || !Available("command -v debugfs") ||
        !Available("command -v fusermount")) {
        GTEST_SKIP() << "needs root, /dev/fuse, fusefat, mkfs.vfat, mkfs.ext4 and debugfs";
    }
    const std::string work = ShellQuoted(m_folder.Root());
    const std::string script =
        "set -u\nw=" + work +
        "\ncd \"$w\" && mkdir host mnt check\n"
        "truncate -s 64M ext4.img && mkfs.ext4 -q -F ext4.img || exit 1\n"
        "trap 'fusermount -u check 2>/dev/null; fusermount -u mnt 2>/dev/null; "
        "umount host 2>/dev/null' EXIT\n"
        "mount -o loop ext4.img host 2>/dev/null || { echo NOT MOUNTED; exit 0; }\n"
        "truncate -s 16M host/fat.img && mkfs.vfat host/fat.img >/dev/null\n"
        "fusefat -o rw+ host/fat.img mnt >/dev/null 2>&1 || { umount host; echo NOT MOUNTED; "
        "exit 0; }\n"
        "mkdir orig; for i in $(seq 12); do head -c $((i * 7000)) /dev/urandom > orig/f$i; "
        "cp orig/f$i mnt/f$i; done\n"
        "sync\n"
        "set --; for i in $(seq 12); do set -- \"$@\" \"$w/mnt/f$i\"; done\n"
        "ASAN_OPTIONS=detect_leaks=0 " +
        ShellQuoted(BATCH_DRIVER) +
        " --delete \"$@\"\n"
        "echo STATUS $?\n"
        "ls mnt | sed 's/^/LIVE /'\n"
        "cp ext4.img cut.img\n"  // the disk as the cut leaves it
        "fusermount -u mnt; umount host\n"
        "e2fsck -fy cut.img >/dev/null 2>&1\n"
        "debugfs -R 'dump /fat.img cutfat.img' cut.img 2>/dev/null\n"
        "fsck.vfat -a cutfat.img >/dev/null 2>&1\n"
        "fusefat -o ro cutfat.img check >/dev/null 2>&1 || echo NOT READ\n"
        "for i in $(seq 12); do\n"
        "  s=source; cmp -s check/f$i orig/f$i || s=-\n"
        "  o=output; [ -f check/f$i.zlt ] && [ $(stat -c %s check/f$i.zlt) = $((i * 7000)) ] "
        "|| o=-\n"
        "  echo \"CUT f$i $s $o\"\n"
        "done\n"
        "fusermount -u check\n";

    const SRunResult result = RunShell(script, ECapture::kOutputAndErrors);
    if (result.output.find("NOT MOUNTED") != std::string::npos) {
        GTEST_SKIP() << "cannot mount here: " << result.output;
    }

    EXPECT_NE(result.output.find("STATUS 0\n"), std::string::npos) << result.output;
    EXPECT_EQ(result.output.find("NOT READ"), std::string::npos) << result.output;
    Lines live;
    Lines cut;
    std::istringstream lines(result.output);
    for (std::string line; std::getline(lines, line);) {
        if (line.starts_with("LIVE ")) {
            live.push_back(line.substr(5));
        } else if (line.starts_with("CUT ")) {
            cut.push_back(line.substr(4));
        }
    }
    std::sort(live.begin(), live.end());
    Lines outputs;
    for (int i = 1; i <= 12; ++i) {
        outputs.push_back("f" + std::to_string(i) + ".zlt");
    }
    std::sort(outputs.begin(), outputs.end());
    EXPECT_EQ(live, outputs) << "every source deleted in the run";
    ASSERT_EQ(cut.size(), 12u) << result.output;
    for (const std::string& file : cut) {
        EXPECT_NE(file.find(" output"), std::string::npos) << file << ": its output is not whole";
    }
}

// Runs the driver as an ordinary user (nobody), so that permissions hold; root ignores them.
class BatchAsUserTest : public BatchFaultTest {
protected:
    void SetUp() override {
        BatchFaultTest::SetUp();
        if (::geteuid() != 0 || !Available("setpriv --version")) {
            GTEST_SKIP() << "needs root and setpriv to run the driver as uid 65534";
        }
        ASSERT_EQ(::chmod(m_folder.Root().c_str(), 0755), 0);
        m_driver = m_folder.Path("driver");
        ASSERT_EQ(RunShell("cp " + ShellQuoted(BATCH_DRIVER) + " " + ShellQuoted(m_driver),
                           ECapture::kOutputAndErrors)
                      .exitCode,
                  0);
        // nobody works in a folder of its own
        m_work = m_folder.Path("work");
        MakeFolder(m_work);
        ASSERT_EQ(::chown(m_work.c_str(), 65534, 65534), 0);
    }

    static std::string AsNobody(const std::string& command) {
        return "setpriv --reuid=65534 --regid=65534 --clear-groups " + command;
    }

    SDriverRun RunAsNobody(const std::string& arguments) {
        return Parse(RunShell(AsNobody(ShellQuoted(m_driver) + " " + arguments),
                              ECapture::kOutputAndErrors));
    }

    // A file of nobody's in the work folder.
    std::string MakeOwnFile(const std::string& name, const std::string& bytes, mode_t mode) {
        const std::string path = m_work + "/" + name;
        WriteFile(path, bytes);
        EXPECT_EQ(::chown(path.c_str(), 65534, 65534), 0);
        EXPECT_EQ(::chmod(path.c_str(), mode), 0);
        return path;
    }

    std::string m_driver;
    std::string m_work;
};

// The source's folder refuses the deletion; the user is told why, the output stays complete
// and the entry leaves the list (it was processed).
TEST_F(BatchAsUserTest, SourceThatCannotBeDeletedIsToldAndTheEntryLeaves) {
    const std::string folder = m_work + "/locked";
    MakeFolder(folder);
    const std::string source = folder + "/data";
    const std::string output = source + ".zlt";
    const std::string plain = PatternBytes(5000, 91);
    WriteFile(source, plain);
    WriteFile(output, "old output of the user");
    ASSERT_EQ(::chown(output.c_str(), 65534, 65534), 0);
    ASSERT_EQ(::chmod(folder.c_str(), 0777), 0);
    ASSERT_EQ(::chmod(folder.c_str(), 01777), 0);  // sticky: only the owner may delete

    const SDriverRun run = RunAsNobody("--delete " + ShellQuoted(source));

    ASSERT_EQ(run.status, 0) << run.raw;
    EXPECT_EQ(run.messages, Lines{"Error Could not delete \"" + source + "\"."});
    EXPECT_EQ(run.reasons, Lines{"Operation not permitted"});
    EXPECT_EQ(run.left, Lines{});
    EXPECT_TRUE(ReadFile(source) == plain);
    EXPECT_TRUE(ReadFile(output) == ReferenceCipher(plain, kPassword));
    EXPECT_EQ(ListFolder(folder), (Lines{"data", "data.zlt"}));
}

// Existing outputs of the user's own that a plain open could not both read and write. One the
// user may write but not read still exists, so the question comes and its answer holds; the
// new output gets no permission bit the old one lacked. One the user may read but not write
// (0444) is asked about as well, and after Yes refused with message 4 and left as it is.
TEST_F(BatchAsUserTest, ExistingOutputsTheUserMayNotReadOrWriteRaiseTheQuestion) {
    const struct {
        mode_t old;
        const char* answers;
        bool deleteSources;
        bool replaced;
    } cases[] = {
        {0200, "N", false, false}, {0200, "Y", false, true}, {0444, "N", false, false},
        {0444, "Y", false, false}, {0444, "Y", true, false},
    };
    Lines listing;
    for (std::size_t row = 0; row < std::size(cases); ++row) {
        const auto& c = cases[row];
        SCOPED_TRACE("old output " + std::to_string(c.old) + ", answer " + c.answers +
                     (c.deleteSources ? ", delete sources on" : ""));
        const std::string plain = PatternBytes(5000, 92);
        const std::string name = "data" + std::to_string(row);
        const std::string source = MakeOwnFile(name, plain, 0644);
        const std::string output = source + ".zlt";
        MakeOwnFile(name + ".zlt", "old output of the user", c.old);
        listing.insert(listing.end(), {name, name + ".zlt"});
        const bool refused = c.old == 0444 && std::string(c.answers) == "Y";

        const SDriverRun run =
            RunAsNobody(std::string(c.deleteSources ? "--delete " : "") +
                        "--ask --answers=" + c.answers + " " + ShellQuoted(source));

        ASSERT_EQ(run.status, 0) << run.raw;
        Lines messages = {"Warning Overwrite file \"" + output + "\"?"};
        if (refused) {
            messages.push_back("Error Could not open \"" + output + "\" for output.");
        }
        EXPECT_EQ(run.messages, messages);
        EXPECT_EQ(run.reasons, refused ? (Lines{"", "Permission denied"}) : Lines{""});
        EXPECT_EQ(run.left, c.replaced ? Lines{} : Lines{source});
        EXPECT_TRUE(ReadFile(output) ==
                    (c.replaced ? ReferenceCipher(plain, kPassword) : "old output of the user"));
        struct stat info {};
        ASSERT_EQ(::stat(output.c_str(), &info), 0);
        EXPECT_EQ(info.st_mode & 07777, c.replaced ? (0644 & c.old) : c.old);
        EXPECT_TRUE(ReadFile(source) == plain);
    }
    std::sort(listing.begin(), listing.end());
    EXPECT_EQ(ListFolder(m_work), listing);
}

// A private file stays private both ways: the output has the source's permission bits less
// the umask, never a set-id or sticky bit, and another user cannot read it.
TEST_F(BatchAsUserTest, OutputsKeepTheSourcesPermissionsAgainstOtherUsers) {
    const struct {
        mode_t source;
        const char* umask;
        mode_t output;
    } cases[] = {
        {0600, "022", 0600}, {0640, "022", 0640},  {0644, "077", 0600},
        {0755, "022", 0755}, {04755, "022", 0755}, {02770, "002", 0770},
    };
    for (std::size_t row = 0; row < std::size(cases); ++row) {
        const auto& c = cases[row];
        SCOPED_TRACE("source " + std::to_string(c.source) + ", umask " + c.umask);
        const std::string folder = m_folder.Path("row" + std::to_string(row));
        MakeFolder(folder);
        // Encrypt, then decrypt the result into the source's name again.
        const std::string source = folder + "/private.txt";
        const std::string plain = PatternBytes(3000, 93);
        WriteFile(source, plain);
        ASSERT_EQ(::chmod(source.c_str(), c.source), 0);
        const std::string command = "umask " + std::string(c.umask) + " && " +
                                    ShellQuoted(BATCH_DRIVER) + " --delete " + ShellQuoted(source) +
                                    " && " + ShellQuoted(BATCH_DRIVER) + " --delete " +
                                    ShellQuoted(source + ".zlt");
        const std::string decrypted =
            RunShell(command + " && " + ShellQuoted(BATCH_DRIVER) + " " + ShellQuoted(source),
                     ECapture::kOutputAndErrors)
                .output;

        struct stat encrypted {};
        ASSERT_EQ(::stat((source + ".zlt").c_str(), &encrypted), 0) << decrypted;
        EXPECT_EQ(encrypted.st_mode & 07777, c.output);
        struct stat back {};
        ASSERT_EQ(::stat(source.c_str(), &back), 0);
        EXPECT_EQ(back.st_mode & 07777, c.output);
        EXPECT_TRUE(ReadFile(source) == plain);
        const bool othersMayRead = (c.output & 0004) != 0;
        const SRunResult read =
            RunShell(AsNobody("cat " + ShellQuoted(source + ".zlt")) + " >/dev/null 2>&1");
        EXPECT_EQ(read.exitCode == 0, othersMayRead);
    }
}

}  // namespace

// The whole-or-nothing output on every kind of filesystem: as this machine's temporary folder
// is, with the refusals of filesystems without unnamed files, hard links or the exclusive rename
// (made by the kernel's seccomp filter around the probe), and on real FUSE FAT and exFAT images.
// Each row gets the same checks of bytes, permission bits, consent and listings.

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <map>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/CTempFolder.h"
#include "tests/support/RunProgram.h"
#include "tests/support/TestFiles.h"

namespace {

const std::string kProbe = CIPHER_PROBE;
const std::string kRefuse = REFUSE_CALLS;

enum class EMount { kNone, kFusefat, kExfatFuse };

struct SFileSystem {
    const char* name;
    std::vector<std::string> refusals;  // refuse_calls rules
    EMount mount;
    bool bModes;      // permission bits are kept per file
    bool bHardLinks;  // a second name for a file can be made
};
void PrintTo(const SFileSystem& fs, std::ostream* os) {
    *os << fs.name;
}

mode_t ModeOf(const std::string& path) {
    struct stat info {};
    return ::lstat(path.c_str(), &info) == 0 ? info.st_mode & 07777 : 0;
}

mode_t Umask() {
    const mode_t mask = ::umask(022);
    ::umask(mask);
    return mask;
}

using Lines = std::vector<std::string>;

class LinkFallback : public ::testing::TestWithParam<SFileSystem> {
protected:
    void SetUp() override {
        const SFileSystem& fs = GetParam();
        if (!fs.refusals.empty() &&
            RunProgram({kRefuse, "tmpfile=EOPNOTSUPP", "--", "true"}).exitCode != 0) {
            GTEST_SKIP() << "the kernel refuses seccomp filters here";
        }
        m_work = m_dir.Path("d");
        if (fs.mount != EMount::kNone) {
            Mount(fs.mount);
            if (IsSkipped() || HasFatalFailure()) {
                return;
            }
            m_work = m_mount + "/d";
        }
        MakeFolder(m_work);
        m_input = m_dir.Path("in");
        m_plain = PatternBytes(300000, 21);  // several writes of the probe
        WriteFile(m_input, m_plain);
        ASSERT_EQ(::chmod(m_input.c_str(), 0644), 0);
    }
    void TearDown() override {
        if (!m_mount.empty()) {
            RunShell("fusermount -u " + ShellQuoted(m_mount) + " 2>/dev/null || umount " +
                     ShellQuoted(m_mount) + " 2>/dev/null");
        }
        if (!m_loop.empty()) {
            RunShell("losetup -d " + m_loop + " 2>/dev/null");
        }
    }

    // A fresh image of the filesystem, mounted by its FUSE program; skipped where it cannot be.
    void Mount(EMount kind) {
        const bool bFat = kind == EMount::kFusefat;
        const char* maker = bFat ? "mkfs.vfat" : "mkfs.exfat";
        const char* mounter = bFat ? "fusefat" : "mount.exfat-fuse";
        if (::access("/dev/fuse", R_OK | W_OK) != 0 || !HaveProgram(maker) ||
            !HaveProgram(mounter) || !HaveProgram("fusermount")) {
            GTEST_SKIP() << "no /dev/fuse, " << maker << " or " << mounter << " here";
        }
        const std::string image = m_dir.Path("image");
        m_mount = m_dir.Path("mnt");
        MakeFolder(m_mount);
        ASSERT_EQ(RunShell("truncate -s 16M " + ShellQuoted(image) + " && " + maker + " " +
                           ShellQuoted(image) + " >/dev/null 2>&1")
                      .exitCode,
                  0);
        std::string device = image;
        if (!bFat) {
            // exfat-fuse wants a block device.
            const SRunResult loop =
                RunShell("losetup -f --show " + ShellQuoted(image) + " 2>/dev/null");
            if (loop.exitCode != 0 || loop.output.empty()) {
                m_mount.clear();
                GTEST_SKIP() << "no loop device for the exFAT image (needs root)";
            }
            m_loop = loop.output.substr(0, loop.output.find('\n'));
            device = m_loop;
        }
        const std::string options = bFat ? " -o rw+" : "";
        if (RunShell(std::string(mounter) + options + " " + ShellQuoted(device) + " " +
                     ShellQuoted(m_mount) + " >/dev/null 2>&1")
                .exitCode != 0) {
            m_mount.clear();
            GTEST_SKIP() << mounter << " cannot mount here";
        }
    }

    // The probe, under the row's refusals.
    std::vector<std::string> Probe(const std::vector<std::string>& args) const {
        std::vector<std::string> argv;
        if (!GetParam().refusals.empty()) {
            argv.push_back(kRefuse);
            argv.insert(argv.end(), GetParam().refusals.begin(), GetParam().refusals.end());
            argv.push_back("--");
        }
        argv.push_back(kProbe);
        argv.insert(argv.end(), args.begin(), args.end());
        return argv;
    }
    std::string ProbeCommand(const std::vector<std::string>& args) const {
        std::string command;
        for (const std::string& arg : Probe(args)) {
            command += ShellQuoted(arg) + " ";
        }
        return command;
    }
    std::map<std::string, std::string> Link(const std::string& mode, const std::string& how,
                                            const std::string& meanwhile) {
        const SRunResult run =
            RunProgram(Probe({"link", m_input, m_work, "out", mode, how, meanwhile}));
        EXPECT_EQ(run.exitCode, 0) << run.output;
        return ParseReport(run.output);
    }

    CTempFolder m_dir;
    std::string m_mount;
    std::string m_loop;
    std::string m_work;
    std::string m_input;
    std::string m_plain;
};

TEST_P(LinkFallback, NewOutputTakesTheFreeNameWithTheSourcesBitsAndNothingElse) {
    const auto report = Link("640", "new", "none");
    EXPECT_EQ(report.at("open"), "1");
    EXPECT_EQ(report.at("link"), "linked") << "error " << report.at("link_error");
    EXPECT_EQ(report.at("close"), "1");
    EXPECT_TRUE(ReadFile(m_work + "/out") == m_plain);
    EXPECT_EQ(ListFolder(m_work), Lines{"out"});
    if (GetParam().bModes) {
        EXPECT_EQ(ModeOf(m_work + "/out"), 0640u & ~Umask());
    }
}

// The replaced file's bytes stay whole under any other name it has; the output never gets a bit
// that the replaced file did not have.
TEST_P(LinkFallback, ReplacementGetsOnlyTheBitsBothHadAndLeavesNoSecondName) {
    WriteFile(m_work + "/out", "old bytes");
    if (GetParam().bModes) {
        ASSERT_EQ(::chmod((m_work + "/out").c_str(), 0600), 0);
    }
    Lines expected = {"out"};
    if (GetParam().bHardLinks) {
        ASSERT_EQ(::link((m_work + "/out").c_str(), (m_work + "/other name").c_str()), 0);
        expected = {"other name", "out"};
    }
    const auto report = Link("644", "replace", "none");
    EXPECT_EQ(report.at("link"), "linked") << "error " << report.at("link_error");
    EXPECT_EQ(report.at("close"), "1");
    EXPECT_TRUE(ReadFile(m_work + "/out") == m_plain);
    EXPECT_EQ(ListFolder(m_work), expected);
    if (GetParam().bHardLinks) {
        EXPECT_EQ(ReadFile(m_work + "/other name"), "old bytes");
    }
    if (GetParam().bModes) {
        EXPECT_EQ(ModeOf(m_work + "/out"), 0600u & ~Umask());
    }
}

// Whatever appears at the name after the look (a new file, another renamed over the one agreed
// to) is never replaced: the output is not linked, the caller can ask again, and nothing of it
// is left when it is given up.
TEST_P(LinkFallback, AFileAppearingAtTheNameIsNeverReplacedWithoutTheQuestion) {
    const struct {
        const char* how;
        const char* meanwhile;
        const char* before;  // at the name at the start ("" nothing)
        const char* after;
    } cases[] = {
        {"new", "create", "", "appeared"},
        {"replace", "create", "", "appeared"},
        {"replace", "renameover", "agreed to", "renamed over"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.how) + " " + c.meanwhile);
        ::unlink((m_work + "/out").c_str());
        if (*c.before != '\0') {
            WriteFile(m_work + "/out", c.before);
        }
        const auto report = Link("644", c.how, c.meanwhile);
        EXPECT_EQ(report.at("meanwhile"), "1");
        EXPECT_EQ(report.at("link"), "exists");
        EXPECT_EQ(report.at("close"), "0");  // never linked: discarded
        EXPECT_EQ(ReadFile(m_work + "/out"), c.after);
        EXPECT_EQ(ListFolder(m_work), Lines{"out"});
    }
}

// A kill -9 while a replacement waits in its swap or rename (strace holds it 4 s) leaves a hidden
// name; the next sweep of the folder removes it, and leaves alone the temporary of a run that is
// still alive.
TEST_P(LinkFallback, KilledRunsLeftoverGoesWithTheNextSweepALiveRunsStays) {
    if (RunProgram({"strace", "-qq", "-o", "/dev/null", "true"}).exitCode != 0 ||
        !HaveProgram("pgrep")) {
        GTEST_SKIP() << "strace or pgrep cannot run here";
    }
    WriteFile(m_work + "/out", "old bytes");
    const std::string folder = ShellQuoted(m_work);
    const std::string held = ShellQuoted(m_dir.Path("held"));
    const std::string hold = ShellQuoted(kRefuse) + " tmpfile=EOPNOTSUPP -- " +
                             ShellQuoted(kProbe) + " hold " + folder + " 30";
    const std::string script =
        "ASAN_OPTIONS=detect_leaks=0 strace -f -qq -o /dev/null "
        "-e inject=renameat,renameat2:delay_enter=4000000 " +
        ProbeCommand({"link", m_input, m_work, "out", "644", "replace", "none"}) +
        " >/dev/null & tracer=$!\n"
        "for i in $(seq 200); do ls -A " +
        folder +
        " | grep -q '^[.]zeltrane-' && break; "
        "sleep 0.05; done\n"
        "ls -A " +
        folder + " | sed 's/^/KILLED /'\n" + hold + " >" + held +
        " & holder=$!\n"
        "for i in $(seq 200); do grep -q hidden " +
        held +
        " && break; sleep 0.05; done\n"
        "kill -9 $(pgrep -P $tracer); wait $tracer\n" +
        ShellQuoted(kProbe) + " sweep " + folder +
        " | sed 's/^/FIRST /'\n"
        "ls -A " +
        folder +
        " | sed 's/^/LIVE /'\n"
        "kill $holder; wait $holder\n" +
        ShellQuoted(kProbe) + " sweep " + folder + " | sed 's/^/SECOND /'\n";
    const SRunResult run = RunShell(script, ECapture::kOutputAndErrors);
    std::vector<std::string> killed;
    std::vector<std::string> live;
    std::istringstream lines(run.output);
    for (std::string line; std::getline(lines, line);) {
        if (line.rfind("KILLED ", 0) == 0) {
            killed.push_back(line.substr(7));
        } else if (line.rfind("LIVE ", 0) == 0) {
            live.push_back(line.substr(5));
        }
    }
    ASSERT_EQ(killed.size(), 2u) << run.output;
    EXPECT_EQ(killed[1], "out");
    EXPECT_EQ(killed[0].rfind(".zeltrane-", 0), 0u) << killed[0];
    EXPECT_NE(run.output.find("FIRST removed=1\n"), std::string::npos) << run.output;
    ASSERT_EQ(live.size(), 2u) << run.output;
    EXPECT_EQ(live[0].rfind(".zeltrane-", 0), 0u) << "the live run's temporary stays";
    EXPECT_NE(live[0], killed[0]);
    EXPECT_NE(run.output.find("SECOND removed=1\n"), std::string::npos) << run.output;
    EXPECT_EQ(ListFolder(m_work), Lines{"out"});
    EXPECT_EQ(ReadFile(m_work + "/out"), "old bytes");
}

// A file renamed onto the name while the replacement waits in its swap (strace holds it) is
// swapped back and kept: consent was for the file that was there.
TEST_P(LinkFallback, FileRenamedOverTheAgreedOneDuringTheSwapIsKept) {
    if (GetParam().mount != EMount::kNone) {
        GTEST_SKIP() << "FAT cannot swap two names: a look, then the rename (the narrow window)";
    }
    if (RunProgram({"strace", "-qq", "-o", "/dev/null", "true"}).exitCode != 0) {
        GTEST_SKIP() << "strace cannot run here";
    }
    WriteFile(m_work + "/out", "agreed to");
    WriteFile(m_dir.Path("intruder"), "renamed over");
    const std::string folder = ShellQuoted(m_work);
    const std::string script =
        "ASAN_OPTIONS=detect_leaks=0 strace -f -qq -o /dev/null "
        "-e inject=renameat2:delay_enter=1500000:when=1 " +
        ProbeCommand({"link", m_input, m_work, "out", "644", "replace", "none"}) +
        " & probe=$!\n"
        "for i in $(seq 200); do ls -A " +
        folder +
        " | grep -q '^[.]zeltrane-' && break; "
        "sleep 0.02; done\n"
        "mv " +
        ShellQuoted(m_dir.Path("intruder")) + " " + ShellQuoted(m_work + "/out") +
        "\n"
        "wait $probe\n";
    const SRunResult run = RunShell(script, ECapture::kOutputAndErrors);
    const auto report = ParseReport(run.output);
    ASSERT_EQ(report.count("link"), 1u) << run.output;
    EXPECT_EQ(report.at("link"), "exists");
    EXPECT_EQ(ReadFile(m_work + "/out"), "renamed over");
    EXPECT_EQ(ListFolder(m_work), Lines{"out"});
}

// A dangling link at the name is something there: never taken for a free name, whichever way
// the filesystem lets the name be taken.
TEST_P(LinkFallback, ADanglingLinkAtTheNameIsNotAFreeName) {
    if (GetParam().mount != EMount::kNone) {
        GTEST_SKIP() << "FAT has no symbolic links";
    }
    ASSERT_EQ(::symlink("nowhere", (m_work + "/out").c_str()), 0);
    const auto report = Link("644", "new", "none");
    EXPECT_EQ(report.at("link"), "exists");
    EXPECT_EQ(report.at("close"), "0");
    struct stat info {};
    ASSERT_EQ(::lstat((m_work + "/out").c_str(), &info), 0);
    EXPECT_TRUE(S_ISLNK(info.st_mode));
    EXPECT_EQ(ListFolder(m_work), Lines{"out"});
    EXPECT_FALSE(FileExists(m_work + "/nowhere"));
}

// A hidden temporary is created exclusively: a file that already has the only name it could
// take is never opened and written as the temporary.
TEST_P(LinkFallback, AHiddenTemporaryNeverOpensAFileAlreadyThere) {
    WriteFile(m_work + "/.zeltrane-", "another's file");
    const SRunResult run = RunProgram(Probe({"hiddenclash", m_work}));
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const auto report = ParseReport(run.output);
    if (report.at("open") == "1") {
        EXPECT_EQ(report.at("hidden"), "0") << "only an unnamed file can be made here";
    }
    EXPECT_EQ(ReadFile(m_work + "/.zeltrane-"), "another's file");
    EXPECT_EQ(ListFolder(m_work), Lines{".zeltrane-"});
}

// Killed while a replacement swaps a file renamed onto the name back (strace holds every rename):
// that file is under a kept name, and the next sweep removes nothing of it.
TEST_P(LinkFallback, KilledAtTheSwapTheNextSweepDeletesNothingOfAnotherFile) {
    for (const std::string& refusal : GetParam().refusals) {
        if (refusal.rfind("noreplace=", 0) == 0) {
            GTEST_SKIP() << "no rename flags: no swap either";
        }
    }
    if (GetParam().mount != EMount::kNone) {
        GTEST_SKIP() << "FAT cannot swap two names";
    }
    if (RunProgram({"strace", "-qq", "-o", "/dev/null", "true"}).exitCode != 0 ||
        !HaveProgram("pgrep")) {
        GTEST_SKIP() << "strace or pgrep cannot run here";
    }
    WriteFile(m_work + "/out", "agreed to");
    WriteFile(m_dir.Path("intruder"), "renamed over");
    const std::string folder = ShellQuoted(m_work);
    const std::string out = ShellQuoted(m_work + "/out");
    const std::string script =
        "ASAN_OPTIONS=detect_leaks=0 strace -f -qq -o /dev/null "
        "-e inject=renameat2:delay_enter=1000000 " +
        ProbeCommand({"link", m_input, m_work, "out", "644", "replace", "none"}) +
        " >/dev/null & tracer=$!\n"
        "for i in $(seq 500); do ls -A " +
        folder +
        " | grep -q '^[.]zeltrane-' && break; sleep 0.01; done\n"
        "mv " +
        ShellQuoted(m_dir.Path("intruder")) + " " + out +
        "\n"
        // Swapped in: the output is at the name, the other file under the kept one.
        "for i in $(seq 1000); do cmp -s " +
        ShellQuoted(m_input) + " " + out +
        " && break; sleep 0.01; done\n"
        "kill -9 $(pgrep -P $tracer); wait $tracer\n"
        "ls -A " +
        folder + " | sed 's/^/KILLED /'\n" + ShellQuoted(kProbe) + " sweep " + folder + "\n";
    const SRunResult run = RunShell(script, ECapture::kOutputAndErrors);
    EXPECT_NE(run.output.find("removed=0\n"), std::string::npos) << run.output;
    std::vector<std::string> kept;
    for (const std::string& name : ListFolder(m_work)) {
        if (name != "out") {
            kept.push_back(name);
        }
    }
    ASSERT_EQ(kept.size(), 1u) << run.output;
    EXPECT_EQ(kept[0].rfind(".zeltrane-kept-", 0), 0u) << kept[0];
    EXPECT_EQ(ReadFile(m_work + "/" + kept[0]), "renamed over");
    EXPECT_TRUE(ReadFile(m_work + "/out") == m_plain);
}

// Without an exclusive rename the name is held by a placeholder before the output is renamed
// over it: a program that creates a file there meanwhile without overwriting (the shell's
// noclobber, O_EXCL) is refused, and nothing it made is replaced. Held by strace at the rename.
TEST_P(LinkFallback, WithoutAnExclusiveRenameAFileCreatedMeanwhileIsNeverReplaced) {
    bool bNoFlags = GetParam().mount != EMount::kNone;
    for (const std::string& refusal : GetParam().refusals) {
        bNoFlags = bNoFlags || refusal.rfind("noreplace=", 0) == 0;
    }
    if (!bNoFlags || GetParam().bHardLinks) {
        GTEST_SKIP() << "the name is taken exclusively in one step here";
    }
    if (RunProgram({"strace", "-qq", "-o", "/dev/null", "true"}).exitCode != 0 ||
        !HaveProgram("pgrep")) {
        GTEST_SKIP() << "strace or pgrep cannot run here";
    }
    const std::string out = ShellQuoted(m_work + "/out");
    const std::string script =
        "ASAN_OPTIONS=detect_leaks=0 strace -f -qq -o /dev/null "
        "-e inject=renameat:delay_enter=1000000 " +
        ProbeCommand({"link", m_input, m_work, "out", "644", "new", "none"}) +
        " & tracer=$!\n"
        "for i in $(seq 500); do child=$(pgrep -P $tracer) && "
        "[ \"$(cut -d' ' -f1 /proc/$child/syscall 2>/dev/null)\" = 264 ] && "
        "{ echo HELD; break; }; "
        "sleep 0.01; done\n"
        "if (set -C; echo appeared > " +
        out +
        ") 2>/dev/null; then echo CREATED; "
        "else echo REFUSED; fi\n"
        "wait $tracer\n";
    const SRunResult run = RunShell(script, ECapture::kOutputAndErrors);
    const auto report = ParseReport(run.output);
    ASSERT_EQ(report.count("link"), 1u) << run.output;
    ASSERT_NE(run.output.find("HELD\n"), std::string::npos) << "never held at the rename";
    if (run.output.find("CREATED") != std::string::npos) {
        EXPECT_EQ(report.at("link"), "exists") << run.output;
        EXPECT_EQ(ReadFile(m_work + "/out"), "appeared\n");
    } else {
        EXPECT_EQ(report.at("link"), "linked") << run.output;
        EXPECT_TRUE(ReadFile(m_work + "/out") == m_plain);
    }
    EXPECT_EQ(ListFolder(m_work), Lines{"out"});
}

// The folder is looked up once, when the output is opened: a folder swapped for a link before
// the name is taken still gets the output, and the link's target nothing.
TEST_P(LinkFallback, FolderSwappedForALinkKeepsTheOutputInTheFolderOpened) {
    if (GetParam().mount != EMount::kNone) {
        GTEST_SKIP() << "FAT has no symbolic links";
    }
    const auto report = Link("644", "new", "swapfolder");
    ASSERT_EQ(report.at("meanwhile"), "1");
    EXPECT_EQ(report.at("link"), "linked") << "error " << report.at("link_error");
    EXPECT_TRUE(ReadFile(m_work + ".away/out") == m_plain);
    EXPECT_EQ(ListFolder(m_work + ".away"), Lines{"out"});
    EXPECT_TRUE(ListFolder(m_work + ".elsewhere").empty());
}

INSTANTIATE_TEST_SUITE_P(
    FileSystems, LinkFallback,
    ::testing::Values(
        SFileSystem{"AsItIs", {}, EMount::kNone, true, true},
        SFileSystem{"NoUnnamedFiles", {"tmpfile=EOPNOTSUPP"}, EMount::kNone, true, true},
        SFileSystem{"UnnamedFilesWithoutLinks", {"linkat=EPERM"}, EMount::kNone, true, false},
        SFileSystem{"NoExclusiveRename",
                    {"tmpfile=EOPNOTSUPP", "noreplace=EINVAL"},
                    EMount::kNone,
                    true,
                    true},
        SFileSystem{"RefusalsOfFuseFat",
                    {"tmpfile=EOPNOTSUPP", "linkat=EPERM", "noreplace=EINVAL"},
                    EMount::kNone,
                    true,
                    false},
        SFileSystem{"FuseFat", {}, EMount::kFusefat, false, false},
        SFileSystem{"FuseExfat", {}, EMount::kExfatFuse, false, false}),
    [](const ::testing::TestParamInfo<SFileSystem>& row) { return row.param.name; });

}  // namespace

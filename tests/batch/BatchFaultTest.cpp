// Faults provoked for real around the driver program: a full filesystem, failing system calls,
// files the user may not delete or read. However a run fails, no source is deleted.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstddef>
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

std::string Quoted(const std::string& text) {
    return "'" + text + "'";
}

std::string NotProcessed(const std::string& input) {
    return "Error Unable to process \"" + input + "\".";
}

bool Available(const std::string& probe) {
    return RunShell(probe + " >/dev/null", ECapture::kOutputAndErrors).exitCode == 0;
}

// The output is what the cipher gives for the first bytes of the input, however many.
bool IsPrefixOfCipher(const std::string& output, const std::string& plain) {
    return output.size() <= plain.size() &&
           ReferenceCipher(plain.substr(0, output.size()), kPassword) == output;
}

class BatchFaultTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_FALSE(m_folder.Root().empty()); }

    CTempFolder m_folder;
};

TEST_F(BatchFaultTest, FullDiskFailsTheEntryAndKeepsItsSource) {
    if (!Available("unshare -rm true")) {
        GTEST_SKIP() << "unshare -rm is not permitted here, so no tmpfs can be mounted";
    }
    const std::string big = PatternBytes(192 << 10, 61);  // fits, but its output does not
    const std::string small = PatternBytes(3000, 62);
    WriteFile(m_folder.Path("big"), big);
    WriteFile(m_folder.Path("small"), small);
    WriteFile(m_folder.Path("small.expected"), ReferenceCipher(small, kPassword));
    const std::string disk = m_folder.Path("disk");
    MakeFolder(disk);
    // The tmpfs exists only in the child's mount namespace: the checks run in there too.
    // Arguments: the test's folder, the mount point, the driver.
    WriteFile(m_folder.Path("run.sh"), R"(set -e
mount -t tmpfs -o size=256k zeltrane-full "$2"
cp "$1/big" "$1/small" "$2/"
"$3" --delete "$2/small" "$2/big"
cmp -s "$1/big" "$2/big" && echo big-intact
test ! -e "$2/small" && echo small-deleted
cmp -s "$1/small.expected" "$2/small.zlt" && echo small-written
cp "$2/big.zlt" "$1/big.zlt.seen"
)");

    const SDriverRun run = Parse(RunShell("unshare -rm sh " + Quoted(m_folder.Path("run.sh")) +
                                              " " + Quoted(m_folder.Root()) + " " + Quoted(disk) +
                                              " " + Quoted(BATCH_DRIVER),
                                          ECapture::kOutputAndErrors));

    ASSERT_EQ(run.status, 0) << run.raw;
    EXPECT_EQ(run.messages, Lines{NotProcessed(disk + "/big")});
    EXPECT_EQ(run.left, Lines{disk + "/big"});
    EXPECT_EQ(run.other, (Lines{"big-intact", "small-deleted", "small-written"}));
    // The failed output stays as far as it got.
    const std::string seen = ReadFile(m_folder.Path("big.zlt.seen"));
    EXPECT_LT(seen.size(), big.size());
    EXPECT_TRUE(IsPrefixOfCipher(seen, big));
}

// A failing system call on one of the entry's files, injected by strace.
TEST_F(BatchFaultTest, InjectedSystemCallFailuresNeverDeleteTheSource) {
    if (!Available("strace -V")) {
        GTEST_SKIP() << "strace is not installed";
    }
    enum ETarget { kOutput, kSource, kFolder };
    const struct {
        const char* injection;
        ETarget target;
        bool deleteSources;
        bool fails;
    } cases[] = {
        {"write:error=ENOSPC:when=1", kOutput, true, true},
        {"write:error=ENOSPC:when=2", kOutput, true, true},
        {"write:error=EIO:when=3", kOutput, true, true},
        {"read:error=EIO:when=1", kSource, true, true},
        {"read:error=EIO:when=2", kSource, true, true},
        {"fsync,fdatasync:error=EIO", kOutput, true, true},
        {"fsync,fdatasync:error=EIO", kFolder, true, true},
        {"close:error=EIO", kOutput, true, true},
        {"close:error=EIO", kOutput, false, true},
        // The output is only made durable when its source is to go.
        {"fsync,fdatasync:error=EIO", kOutput, false, false},
        {"fsync,fdatasync:error=EIO", kFolder, false, false},
    };
    const std::string plain = PatternBytes((3u << 20) + 5, 71);  // several reads and writes
    for (std::size_t row = 0; row < std::size(cases); ++row) {
        const auto& c = cases[row];
        SCOPED_TRACE(std::string(c.injection) + " on the " +
                     (c.target == kOutput   ? "output"
                      : c.target == kSource ? "source"
                                            : "folder") +
                     ", delete sources " + (c.deleteSources ? "on" : "off"));
        const std::string folder = m_folder.Path("row" + std::to_string(row));
        MakeFolder(folder);
        const std::string source = folder + "/data";
        const std::string output = source + ".zlt";
        WriteFile(source, plain);
        const std::string target = c.target == kOutput   ? output
                                   : c.target == kSource ? source
                                                         : folder;
        // The leak checker does not run under ptrace.
        const std::string command = "ASAN_OPTIONS=detect_leaks=0 strace -f -qq -o /dev/null -P " +
                                    Quoted(target) + " -e inject=" + c.injection + " " +
                                    Quoted(BATCH_DRIVER) + (c.deleteSources ? " --delete " : " ") +
                                    Quoted(source);

        const SDriverRun run = Parse(RunShell(command, ECapture::kOutputAndErrors));

        ASSERT_EQ(run.status, 0) << run.raw;
        EXPECT_TRUE(run.other.empty()) << run.raw;
        EXPECT_EQ(run.messages, c.fails ? Lines{NotProcessed(source)} : Lines{});
        EXPECT_EQ(run.left, c.fails ? Lines{source} : Lines{});
        EXPECT_TRUE(ReadFile(source) == plain) << "the source must stay whole";
        const std::string written = ReadFile(output);
        if (c.fails) {
            EXPECT_TRUE(IsPrefixOfCipher(written, plain)) << written.size() << " bytes";
        } else {
            EXPECT_TRUE(written == ReferenceCipher(plain, kPassword));
        }
    }
}

// The position of the first line of log holding all of the given pieces, or npos.
std::size_t LineWith(const Lines& log, const std::vector<std::string>& pieces) {
    for (std::size_t i = 0; i < log.size(); ++i) {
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

TEST_F(BatchFaultTest, OutputAndItsFolderReachTheDiskBeforeTheSourceIsDeleted) {
    if (!Available("strace -V")) {
        GTEST_SKIP() << "strace is not installed";
    }
    const std::string source = m_folder.Path("data");
    const std::string plain = PatternBytes(10000, 81);
    WriteFile(source, plain);
    const std::string logPath = m_folder.Path("trace.log");

    const SDriverRun run =
        Parse(RunShell("ASAN_OPTIONS=detect_leaks=0 strace -f -qq -y -o " + Quoted(logPath) +
                           " -e trace=fsync,fdatasync,unlink,unlinkat " + Quoted(BATCH_DRIVER) +
                           " --delete " + Quoted(source),
                       ECapture::kOutputAndErrors));

    ASSERT_EQ(run.status, 0) << run.raw;
    EXPECT_TRUE(run.messages.empty());
    EXPECT_TRUE(run.left.empty());
    EXPECT_FALSE(FileExists(source));
    EXPECT_TRUE(ReadFile(source + ".zlt") == ReferenceCipher(plain, kPassword));
    Lines log;
    std::istringstream lines(ReadFile(logPath));
    for (std::string line; std::getline(lines, line);) {
        log.push_back(line);
    }
    const std::size_t fileSynced = LineWith(log, {"sync(", "<" + source + ".zlt>) = 0"});
    const std::size_t folderSynced = LineWith(log, {"sync(", "<" + m_folder.Root() + ">) = 0"});
    const std::size_t deleted = LineWith(log, {"unlink", "\"" + source + "\"", "= 0"});
    ASSERT_NE(fileSynced, std::string::npos) << ReadFile(logPath);
    ASSERT_NE(folderSynced, std::string::npos) << ReadFile(logPath);
    ASSERT_NE(deleted, std::string::npos) << ReadFile(logPath);
    EXPECT_LT(fileSynced, folderSynced);
    EXPECT_LT(folderSynced, deleted);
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
        ASSERT_EQ(RunShell("cp " + Quoted(BATCH_DRIVER) + " " + Quoted(m_driver),
                           ECapture::kOutputAndErrors)
                      .exitCode,
                  0);
    }

    SDriverRun RunAsNobody(const std::string& arguments) {
        return Parse(RunShell("setpriv --reuid=65534 --regid=65534 --clear-groups " +
                                  Quoted(m_driver) + " " + arguments,
                              ECapture::kOutputAndErrors));
    }

    std::string m_driver;
};

// The source's folder is read-only to the user; the output already exists and is theirs.
TEST_F(BatchAsUserTest, SourceThatCannotBeDeletedStaysSilentlyAndTheEntryLeaves) {
    const std::string folder = m_folder.Path("locked");
    MakeFolder(folder);
    const std::string source = folder + "/data";
    const std::string output = source + ".zlt";
    const std::string plain = PatternBytes(5000, 91);
    WriteFile(source, plain);
    WriteFile(output, "old output of the user");
    ASSERT_EQ(::chown(output.c_str(), 65534, 65534), 0);
    ASSERT_EQ(::chmod(folder.c_str(), 0555), 0);

    const SDriverRun run = RunAsNobody("--delete " + Quoted(source));

    ASSERT_EQ(run.status, 0) << run.raw;
    EXPECT_EQ(run.messages, Lines{});
    EXPECT_EQ(run.left, Lines{});
    EXPECT_TRUE(ReadFile(source) == plain);
    EXPECT_TRUE(ReadFile(output) == ReferenceCipher(plain, kPassword));
}

// The user may write the existing output but not read it: the probe finds no file to ask about
// and the output opens for writing.
TEST_F(BatchAsUserTest, ExistingOutputThatCannotBeReadIsWrittenWithoutAQuestion) {
    const std::string source = m_folder.Path("data");
    const std::string output = source + ".zlt";
    const std::string plain = PatternBytes(5000, 92);
    WriteFile(source, plain);
    ASSERT_EQ(::chmod(source.c_str(), 0644), 0);
    WriteFile(output, "old output, write-only");
    ASSERT_EQ(::chown(output.c_str(), 65534, 65534), 0);
    ASSERT_EQ(::chmod(output.c_str(), 0200), 0);

    const SDriverRun run = RunAsNobody("--ask " + Quoted(source));

    ASSERT_EQ(run.status, 0) << run.raw;
    EXPECT_EQ(run.messages, Lines{});
    EXPECT_EQ(run.unscripted, 0);
    EXPECT_EQ(run.left, Lines{});
    EXPECT_TRUE(ReadFile(output) == ReferenceCipher(plain, kPassword));
}

}  // namespace

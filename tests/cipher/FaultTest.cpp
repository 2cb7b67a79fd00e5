// Faults provoked for real: a full disk (a small tmpfs in a private mount namespace), errors
// injected into the streams' system calls by strace, and another user's rights via setpriv.
// Each runs the probe program, which uses the real streams and engine.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <map>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "cipher/FileStreams.h"
#include "tests/support/CTempFolder.h"
#include "tests/support/ReferenceCipher.h"
#include "tests/support/RunProgram.h"
#include "tests/support/TestFiles.h"

namespace {

const std::string kProbe = CIPHER_PROBE;

long long Number(const std::map<std::string, std::string>& report, const std::string& key) {
    const auto found = report.find(key);
    return found == report.end() ? -1000 : std::atoll(found->second.c_str());
}

// ---- Full disk ----

class FullDisk : public ::testing::Test {
protected:
    void SetUp() override {
        if (RunProgram({"unshare", "-rm", "true"}).exitCode != 0) {
            GTEST_SKIP() << "unshare -rm cannot make a mount namespace here";
        }
        ASSERT_EQ(::mkdir(m_dir.Path("disk").c_str(), 0755), 0);
    }
    CTempFolder m_dir;
};

struct SFullDiskCase {
    const char* name;
    std::size_t inputSize;
};
void PrintTo(const SFullDiskCase& c, std::ostream* os) {
    *os << c.name;
}

class FullDiskTransform : public FullDisk, public ::testing::WithParamInterface<SFullDiskCase> {};

TEST_P(FullDiskTransform, FailsAndReadsNoFurther) {
    const std::size_t size = GetParam().inputSize;
    const std::string plain = PatternBytes(size, 11);
    WriteFile(m_dir.Path("in"), plain);
    const SRunResult run = RunProgram({"unshare", "-rm", kProbe, "fulldisk", m_dir.Path("disk"),
                                       m_dir.Path("in"), "full disk", m_dir.Path("copy")});
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const auto report = ParseReport(run.output);
    EXPECT_EQ(Number(report, "transform"), 0);
    EXPECT_EQ(Number(report, "close"), 0);
    EXPECT_EQ(Number(report, "out_state") & kStreamBad, kStreamBad);
    EXPECT_EQ(Number(report, "closed_state") & kStreamFail, kStreamFail);
    EXPECT_EQ(Number(report, "in_state") & kStreamBad, 0);
    // Nothing beyond the block in hand was read.
    const long long position = Number(report, "in_pos");
    EXPECT_GT(position, 0);
    EXPECT_LE(position, static_cast<long long>(std::min(size, kStreamBufferSize)));

    // What reached the disk is the right start of the output.
    const std::string written = ReadFile(m_dir.Path("copy"));
    EXPECT_EQ(static_cast<long long>(written.size()), Number(report, "out_size"));
    EXPECT_GT(written.size(), 0u);
    EXPECT_LE(written.size(), 64u * 1024);
    EXPECT_TRUE(written == ReferenceCipher(plain, "full disk").substr(0, written.size()));
}

INSTANTIATE_TEST_SUITE_P(Sizes, FullDiskTransform,
                         ::testing::Values(SFullDiskCase{"ManyBlocks", 8 * kStreamBufferSize + 3},
                                           SFullDiskCase{"FinalFlush", 200 * 1024}),
                         [](const ::testing::TestParamInfo<SFullDiskCase>& row) {
                             return row.param.name;
                         });

// Byte by byte onto a full disk: the first byte that does not fit is refused at once (nothing
// is held back), and the incomplete file's close fails too.
TEST_F(FullDisk, CloseFailsWhenBytesDidNotFit) {
    const SRunResult run =
        RunProgram({"unshare", "-rm", kProbe, "fill", m_dir.Path("disk"), "100000"});
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const auto report = ParseReport(run.output);
    EXPECT_EQ(Number(report, "put"), 0);
    EXPECT_EQ(Number(report, "out_state"), kStreamFail | kStreamBad);
    EXPECT_EQ(Number(report, "close"), 0);
    EXPECT_EQ(Number(report, "closed_state") & kStreamFail, kStreamFail);
    EXPECT_EQ(Number(report, "open_after"), 0);
}

// ---- Errors injected into system calls ----

class InjectedFault : public ::testing::Test {
protected:
    void SetUp() override {
        if (RunProgram({"strace", "-qq", "-o", "/dev/null", "true"}).exitCode != 0) {
            GTEST_SKIP() << "strace cannot trace here";
        }
        m_plain = PatternBytes(3 * kStreamBufferSize + 100, 12);
        WriteFile(m_dir.Path("in"), m_plain);
    }
    std::map<std::string, std::string> Probe(const std::vector<std::string>& inject,
                                             const std::string& command) {
        return Probe(inject, {command, m_dir.Path("in"), m_dir.Path("out"), "inject"});
    }
    // Runs the probe under strace, limited to calls on the input, the output and their folder.
    std::map<std::string, std::string> Probe(const std::vector<std::string>& inject,
                                             const std::vector<std::string>& args) {
        // The leak checker cannot run under ptrace; the other sanitizer checks still do.
        std::vector<std::string> argv = {
            "env", "ASAN_OPTIONS=detect_leaks=0", "strace", "-qq", "-o", "/dev/null"};
        for (const std::string& path : {m_dir.Path("in"), m_dir.Path("out"), m_dir.Root()}) {
            argv.push_back("-P");
            argv.push_back(path);
        }
        for (const std::string& rule : inject) {
            argv.push_back("-e");
            argv.push_back("inject=" + rule);
        }
        argv.push_back(kProbe);
        argv.insert(argv.end(), args.begin(), args.end());
        const SRunResult run = RunProgram(argv);
        EXPECT_EQ(run.exitCode, 0) << run.output;
        return ParseReport(run.output);
    }
    std::string Expected() const { return ReferenceCipher(m_plain, "inject"); }

    CTempFolder m_dir;
    std::string m_plain;
};

TEST_F(InjectedFault, RefusedWriteStopsReadingAfterTheBlockInHand) {
    const auto report = Probe({"write:error=EIO:when=2"}, "transform");
    EXPECT_EQ(Number(report, "transform"), 0);
    EXPECT_EQ(Number(report, "out_state"), kStreamFail | kStreamBad);
    EXPECT_EQ(Number(report, "in_state"), kStreamGood);
    EXPECT_EQ(Number(report, "in_pos"), static_cast<long long>(2 * kStreamBufferSize));
    EXPECT_EQ(Number(report, "close"), 0);  // bytes were lost: the file is incomplete
    const std::string out = ReadFile(m_dir.Path("out"));
    EXPECT_EQ(out.size(), kStreamBufferSize);
    EXPECT_TRUE(out == Expected().substr(0, kStreamBufferSize));
}

// The input's four reads give its whole size at open: a fifth, which would only find the end,
// is never made, so an error injected into it changes nothing.
TEST_F(InjectedFault, InputReadToItsSizeNeedsNoFurtherRead) {
    const auto report = Probe({"read:error=EIO:when=5"}, "transform");
    EXPECT_EQ(Number(report, "transform"), 1);
    EXPECT_EQ(Number(report, "in_state") & kStreamBad, 0);
    EXPECT_EQ(Number(report, "close"), 1);
    EXPECT_TRUE(ReadFile(m_dir.Path("out")) == Expected());
    // The fourth is still made, and its error told.
    const auto fourth = Probe({"read:error=EIO:when=4"}, "transform");
    EXPECT_EQ(Number(fourth, "transform"), 0);
    EXPECT_EQ(Number(fourth, "in_state"), kStreamFail | kStreamBad);
}

TEST_F(InjectedFault, ReadErrorKeepsWhatWasTransformedBefore) {
    const auto report = Probe({"read:error=EIO:when=2"}, "transform");
    EXPECT_EQ(Number(report, "transform"), 0);
    EXPECT_EQ(Number(report, "in_state"), kStreamFail | kStreamBad);
    EXPECT_EQ(Number(report, "out_state"), kStreamGood);
    EXPECT_EQ(Number(report, "close"), 1);
    const std::string out = ReadFile(m_dir.Path("out"));
    EXPECT_EQ(out.size(), kStreamBufferSize);
    EXPECT_TRUE(out == Expected().substr(0, kStreamBufferSize));
}

TEST_F(InjectedFault, InterruptedCallsAreRepeated) {
    const auto report = Probe({"openat:error=EINTR:when=1", "read:error=EINTR:when=1+2",
                               "write:error=EINTR:when=1+2", "ftruncate:error=EINTR:when=1"},
                              "transform");
    EXPECT_EQ(Number(report, "open"), 1);
    EXPECT_EQ(Number(report, "transform"), 1);
    EXPECT_EQ(Number(report, "close"), 1);
    EXPECT_TRUE(ReadFile(m_dir.Path("out")) == Expected());
}

TEST_F(InjectedFault, FailedReleaseFailsTheClose) {
    const auto report = Probe({"close:error=EIO:when=1"}, "transform");  // the output's close
    EXPECT_EQ(Number(report, "transform"), 1);
    EXPECT_EQ(Number(report, "close"), 0);
    EXPECT_EQ(Number(report, "closed_state") & kStreamFail, kStreamFail);
}

struct SSyncCase {
    const char* name;
    const char* rule;
};
void PrintTo(const SSyncCase& c, std::ostream* os) {
    *os << c.rule;
}

class InjectedSyncFault : public InjectedFault, public ::testing::WithParamInterface<SSyncCase> {};

TEST_P(InjectedSyncFault, FailsTheSync) {
    const auto report = Probe({GetParam().rule}, "sync");
    EXPECT_EQ(Number(report, "transform"), 1);
    EXPECT_EQ(Number(report, "sync"), 0);
    EXPECT_EQ(Number(report, "out_state"), kStreamFail | kStreamBad);
}

INSTANTIATE_TEST_SUITE_P(Table, InjectedSyncFault,
                         ::testing::Values(SSyncCase{"File", "fsync:error=EIO:when=1"},
                                           SSyncCase{"Folder", "fsync:error=EIO:when=2"}),
                         [](const ::testing::TestParamInfo<SSyncCase>& row) {
                             return row.param.name;
                         });

TEST_F(InjectedFault, SyncWithoutFaultSucceeds) {
    const auto report = Probe({}, "sync");
    EXPECT_EQ(Number(report, "sync"), 1);
    EXPECT_EQ(Number(report, "out_state"), kStreamGood);
    EXPECT_TRUE(ReadFile(m_dir.Path("out")) == Expected());
}

// A linkable output: the failures that decide whether a source may go are told, and a file it
// was to replace stays whole when the new one did not reach the disk first. The probe makes no
// other fsync or syncfs; its output's close is picked out by its name, which an unnamed file's
// descriptor never shows, so that row writes a hidden temporary (refuse_calls).
TEST_F(InjectedFault, LinkedOutputsFailuresAreToldAndReplacedFileStays) {
    const struct {
        const char* rule;
        const char* how;
        const char* key;  // the step that fails
        const char* old;  // at the output before ("" nothing)
        bool bByName;
    } cases[] = {
        {"close:error=EIO:when=1", "new", "close", "", true},
        {"syncfs:error=EIO:when=1", "newsync", "syncfs", "", false},
        {"fsync:error=EIO:when=1", "replace", "link", "old bytes", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.rule);
        ::unlink(m_dir.Path("out").c_str());
        if (*c.old != '\0') {
            WriteFile(m_dir.Path("out"), c.old);
        }
        std::vector<std::string> argv = {
            "env", "ASAN_OPTIONS=detect_leaks=0",  "strace", "-qq", "-o", "/dev/null",
            "-e",  std::string("inject=") + c.rule};
        if (c.bByName) {
            for (const std::string& arg :
                 {std::string("-P"), m_dir.Path("out"), std::string(REFUSE_CALLS),
                  std::string("tmpfile=EOPNOTSUPP"), std::string("--")}) {
                argv.push_back(arg);
            }
        }
        for (const std::string& arg :
             {kProbe, std::string("link"), m_dir.Path("in"), m_dir.Root(), std::string("out"),
              std::string("644"), std::string(c.how), std::string("none")}) {
            argv.push_back(arg);
        }
        const SRunResult run = RunProgram(argv);
        ASSERT_EQ(run.exitCode, 0) << run.output;
        auto report = ParseReport(run.output);
        const std::string key = c.key;
        EXPECT_EQ(report[key], key == "link" ? "failed" : "0");
        EXPECT_EQ(Number(report, key + "_error"), EIO);
        if (*c.old != '\0') {
            EXPECT_EQ(ReadFile(m_dir.Path("out")), c.old);
        } else {
            EXPECT_TRUE(ReadFile(m_dir.Path("out")) == m_plain);
        }
        EXPECT_EQ(ListFolder(m_dir.Root()), (std::vector<std::string>{"in", "out"}));
    }
}

// ---- Another user's rights ----

class OtherUser : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(::chmod(m_dir.Root().c_str(), 0755), 0);
        ASSERT_EQ(::mkdir(m_dir.Path("open").c_str(), 0777), 0);
        ASSERT_EQ(::chmod(m_dir.Path("open").c_str(), 0777), 0);
        // The control case: the same user may write where everyone may.
        const auto report = AsNobody(m_dir.Path("open/new"));
        if (report.empty()) {
            GTEST_SKIP() << "cannot run the probe as uid 65534 (setpriv missing, not root, or "
                            "the build folder is closed to that user)";
        }
        ASSERT_EQ(Number(report, "open"), 1);
    }
    std::map<std::string, std::string> AsNobody(const std::string& path) {
        const SRunResult run = RunProgram({"setpriv", "--reuid=65534", "--regid=65534",
                                           "--clear-groups", kProbe, "openwrite", path});
        return run.exitCode == 0 ? ParseReport(run.output) : std::map<std::string, std::string>{};
    }
    CTempFolder m_dir;
};

TEST_F(OtherUser, ReadOnlyFileIsRefusedAndKept) {
    WriteFile(m_dir.Path("open/readonly"), std::string("keep me"));
    ASSERT_EQ(::chmod(m_dir.Path("open/readonly").c_str(), 0444), 0);
    const auto report = AsNobody(m_dir.Path("open/readonly"));
    EXPECT_EQ(Number(report, "open"), 0);
    EXPECT_EQ(Number(report, "state"), kStreamFail);
    EXPECT_EQ(ReadFile(m_dir.Path("open/readonly")), std::string("keep me"));
}

TEST_F(OtherUser, ReadOnlyFolderGetsNoNewFile) {
    ASSERT_EQ(::mkdir(m_dir.Path("closed").c_str(), 0555), 0);
    const auto report = AsNobody(m_dir.Path("closed/new"));
    EXPECT_EQ(Number(report, "open"), 0);
    EXPECT_EQ(Number(report, "state"), kStreamFail);
    EXPECT_FALSE(FileExists(m_dir.Path("closed/new")));
}

}  // namespace

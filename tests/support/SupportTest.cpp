// The shared helpers the other areas' tests stand on: a wrong reference would pass a wrong
// cipher, and a runner that waits for ever would hang a fault test instead of failing it.
#include <gtest/gtest.h>

#include <cstdlib>
#include <ostream>
#include <string>
#include <vector>

#include "tests/support/CTempFolder.h"
#include "tests/support/ReferenceCipher.h"
#include "tests/support/RunProgram.h"
#include "tests/support/TestFiles.h"

namespace {

// ---- The reference cipher against answers worked out by hand ----

struct SKnownAnswer {
    const char* name;
    std::string password;
    std::string data;
    std::string expected;
};
// GoogleTest finds this by argument type and prints the name in its messages instead of the raw
// bytes of the case.
void PrintTo(const SKnownAnswer& c, std::ostream* os) {
    *os << c.name;
}

class ReferenceCipherAnswers : public ::testing::TestWithParam<SKnownAnswer> {};

// Runs each row in both directions, since XOR with the same key stream undoes itself. For "abc"
// the stream 02 00 02 repeats over "hello": h ^ 02 = j, e stays, l ^ 02 = n twice, o stays, giving
// "jenno".
TEST_P(ReferenceCipherAnswers, GivesTheHandWorkedBytes) {
    const SKnownAnswer& c = GetParam();
    EXPECT_EQ(ReferenceCipher(c.data, c.password), c.expected);
    EXPECT_EQ(ReferenceCipher(c.expected, c.password), c.data);
}

// The strings with a zero byte are built with an explicit length, as a plain literal would end at
// that byte. A palindrome XORs to a stream of zeros, so its data comes out unchanged. The row
// names become test names and must be unique.
INSTANTIATE_TEST_SUITE_P(
    Table, ReferenceCipherAnswers,
    ::testing::Values(
        // K = a^c, 0, c^a = 02 00 02
        SKnownAnswer{"ThreeBytes", "abc", "hello", "jenno"},
        // K = s^t, e^e, c^r, r^c, e^e, t^s = 07 00 11 11 00 07
        SKnownAnswer{"SixBytes", "secret", "attack at dawn", "ftepcl'ae1dfpn"},
        // K = fe fe: bytes above 127 and a zero byte
        SKnownAnswer{"HighBytes", "\x01\xff", std::string("\x00\xff\x0d\x0a\x1a", 5),
                     std::string("\xfe\x01\xf3\xf4\xe4", 5)},
        SKnownAnswer{"Palindrome", "racecar", "zero key", "zero key"},
        SKnownAnswer{"Empty", "pw", "", ""}),
    [](const ::testing::TestParamInfo<SKnownAnswer>& row) { return row.param.name; });

// ---- The process runner ----

struct SRunCase {
    const char* name;
    const char* command;
    ECapture capture;
    // The shell's own status, or -1 when a signal ended it.
    int exitCode;
    // Compared whole; what the command writes to its error stream belongs here only with
    // kOutputAndErrors.
    const char* output;
};
void PrintTo(const SRunCase& c, std::ostream* os) {
    *os << c.name;
}

class RunShellCases : public ::testing::TestWithParam<SRunCase> {};

TEST_P(RunShellCases, GivesTheStatusAndTheAskedOutput) {
    const SRunCase& c = GetParam();
    const SRunResult run = RunShell(c.command, c.capture);
    EXPECT_EQ(run.exitCode, c.exitCode);
    EXPECT_EQ(run.output, c.output);
}

// The first row writes to both streams but expects only "out", and the killed one still expects
// what it wrote before the signal. 127 is the shell's status for a command it cannot find.
INSTANTIATE_TEST_SUITE_P(
    Table, RunShellCases,
    ::testing::Values(
        SRunCase{"OutputOnly", "echo out; echo err >&2; exit 3", ECapture::kOutput, 3, "out\n"},
        SRunCase{"OutputAndErrors", "echo out; echo err >&2", ECapture::kOutputAndErrors, 0,
                 "out\nerr\n"},
        SRunCase{"KilledBySignal", "echo before; kill -9 $$", ECapture::kOutput, -1, "before\n"},
        SRunCase{"MissingProgram", "exec /nonexistent/zeltrane-none 2>/dev/null", ECapture::kOutput,
                 127, ""}),
    [](const ::testing::TestParamInfo<SRunCase>& row) { return row.param.name; });

TEST(RunProgram, PassesArgumentsUnchangedAndReportsAMissingProgram) {
    // printf repeats its format for each argument, so every bar closes one argument: the space and
    // the quotes must survive, and the empty last argument gives the second of the two final bars.
    const SRunResult run = RunProgram({"printf", "%s|", "two words", "'quoted'", ""});
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.output, "two words|'quoted'||");
    EXPECT_EQ(RunProgram({"/nonexistent/zeltrane-none"}).exitCode, 127);
    EXPECT_TRUE(HaveProgram("sh"));
    EXPECT_FALSE(HaveProgram("zeltrane-no-such-program"));
}

// True once the process is gone or only waits to be reaped.
bool Ended(const std::string& pid) {
    const std::string stat = ReadFile("/proc/" + pid + "/stat");
    // The state letter follows the program name, which stands in parentheses and may hold some
    // itself, hence the search from the end. In "42 (sleep) Z 1" the bracket is at 9 and the state
    // at 11.
    const std::string::size_type close = stat.rfind(')');
    return stat.empty() || (close != std::string::npos && close + 2 < stat.size() &&
                            (stat[close + 2] == 'Z' || stat[close + 2] == 'X'));
}

// A run past its time limit ends with -1, and what it started ends with it; so does one that
// closed its output but went on running.
TEST(RunProgram, TimeLimitEndsTheProgramAndWhatItStarted) {
    CTempFolder folder;
    ASSERT_FALSE(folder.Root().empty());
    const std::string pidFile = folder.Path("pid");
    // The background sleep is the process to look for afterwards, so its number goes into a file.
    // wait keeps the shell alive until the limit of 1 second; without it the shell would end by
    // itself.
    const SRunResult run = RunShell("sleep 120 & echo $! > '" + pidFile + "'; echo started; wait",
                                    ECapture::kOutput, 1);
    EXPECT_EQ(run.exitCode, -1);
    EXPECT_EQ(run.output, "started\n");
    std::string pid = ReadFile(pidFile);
    // echo ends the number with a newline, which would spoil the /proc path.
    while (!pid.empty() && pid.back() == '\n') {
        pid.pop_back();
    }
    ASSERT_FALSE(pid.empty());
    bool bEnded = false;
    // The process may take a moment to vanish after the run returns, so this polls up to 500 times
    // with a pause of 0.01 s, and stops as soon as it is gone.
    for (int n = 0; n < 500 && !bEnded; ++n) {
        bEnded = Ended(pid);
        if (!bEnded) {
            RunProgram({"sleep", "0.01"});
        }
    }
    EXPECT_TRUE(bEnded) << "sleep " << pid << " outlived the run";

    // Output ends at once here while the process sleeps on, so the limit must also cover the wait
    // for its exit.
    const SRunResult silent = RunShell("exec >&-; sleep 120", ECapture::kOutput, 1);
    EXPECT_EQ(silent.exitCode, -1);
}

// ---- Temporary folder and files ----

TEST(TempFolder, RemovesEverythingItHolds) {
    // Declared outside the block, because the path is still needed once the folder object has been
    // destroyed.
    std::string root;
    {
        CTempFolder folder;
        root = folder.Root();
        ASSERT_FALSE(root.empty());
        MakeFolder(folder.Path("sub"));
        MakeFolder(folder.Path("sub/deeper"));
        ASSERT_TRUE(WriteFile(folder.Path("sub/deeper/file"), PatternBytes(300, 1)));
        ASSERT_TRUE(WriteFile(folder.Path("top"), ""));
        // Only the direct entries are listed: "deeper" and its file do not appear.
        EXPECT_EQ(ListFolder(root), (std::vector<std::string>{"sub/", "top"}));
        EXPECT_EQ(ReadFile(folder.Path("sub/deeper/file")), PatternBytes(300, 1));
    }
    EXPECT_FALSE(FileExists(root));
}

TEST(TestFiles, WriteFailsWhereNoFileCanBeMade) {
    EXPECT_FALSE(WriteFile("/nonexistent/zeltrane/file", "bytes"));
    EXPECT_EQ(ReadFile("/nonexistent/zeltrane/file"), "");
}

TEST(TestFiles, PatternBytesHoldEveryValueAndDependOnTheSeed) {
    const std::string bytes = PatternBytes(512, 7);
    for (std::size_t run = 0; run < 2; ++run) {
        std::string values(256, '\0');
        for (std::size_t n = 0; n < 256; ++n) {
            // 256 bytes mark 256 slots, so all slots are set only if no value repeats. The cast
            // keeps bytes above 127 from becoming negative indexes.
            values[static_cast<unsigned char>(bytes[run * 256 + n])] = 1;
        }
        EXPECT_EQ(values, std::string(256, '\1')) << "run " << run;
    }
    EXPECT_NE(PatternBytes(512, 8), bytes);
    EXPECT_EQ(PatternBytes(512, 7), bytes);
}

}  // namespace

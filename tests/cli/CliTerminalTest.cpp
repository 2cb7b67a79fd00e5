// The real zeltrane-cli at a pseudo-terminal, typed at as a user would: the password prompts
// without echo, the overwrite question, the progress line and Ctrl+C.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "tests/cli/PtySession.h"
#include "tests/support/CTempFolder.h"
#include "tests/support/ReferenceCipher.h"
#include "tests/support/TestFiles.h"

namespace {

const std::string kPassword = "Tr0ub4dor&3";

using Lines = std::vector<std::string>;

class CliTerminalTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_FALSE(m_folder.Root().empty()); }

    std::string Path(const std::string& name) const { return m_folder.Path(name); }

    // Starts the program with arguments and types the password at both prompts.
    void StartAndLogIn(CPtySession& session, const std::vector<std::string>& arguments) {
        std::vector<std::string> argv{ZELTRANE_CLI};
        argv.insert(argv.end(), arguments.begin(), arguments.end());
        ASSERT_TRUE(session.Start(argv));
        ASSERT_TRUE(session.WaitFor("Password: ")) << session.Output();
        session.Type(kPassword + "\n");
        ASSERT_TRUE(session.WaitFor("Verify password: ")) << session.Output();
        session.Type(kPassword + "\n");
    }

    // A sparse file far larger than a run gets through before Ctrl+C.
    std::string MakeSparse(const std::string& name) {
        const std::string path = Path(name);
        EXPECT_TRUE(WriteFile(path, ""));
        EXPECT_EQ(::truncate(path.c_str(), kSparseSize), 0);
        return path;
    }

    static constexpr off_t kSparseSize = off_t{4} << 30;

    CTempFolder m_folder;
};

off_t SizeOf(const std::string& path) {
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 ? info.st_size : -1;
}

TEST_F(CliTerminalTest, AsksTwiceWithoutEchoAndRestoresTheTerminal) {
    const std::string plain = PatternBytes(4000, 21);
    WriteFile(Path("data"), plain);
    CPtySession session;
    ASSERT_TRUE(session.Start({ZELTRANE_CLI, Path("data")}));

    ASSERT_TRUE(session.WaitFor("Password: ")) << session.Output();
    EXPECT_FALSE(session.EchoOn());
    session.Type(kPassword + "\n");
    ASSERT_TRUE(session.WaitFor("\nVerify password: ")) << session.Output();
    EXPECT_FALSE(session.EchoOn());
    session.Type(kPassword + "\n");

    EXPECT_EQ(session.Finish(), 0) << session.Output();
    EXPECT_EQ(session.Output(), "Password: \r\nVerify password: \r\n");
    EXPECT_TRUE(session.EchoOn());
    EXPECT_TRUE(ReadFile(Path("data.zlt")) == ReferenceCipher(plain, kPassword));
}

// --password-fd on the terminal itself: the prompt, no verification, and no echo.
TEST_F(CliTerminalTest, PasswordFromTheTerminalsDescriptorIsNotEchoed) {
    const std::string plain = PatternBytes(3000, 23);
    WriteFile(Path("data"), plain);
    CPtySession session;
    ASSERT_TRUE(session.Start({ZELTRANE_CLI, "--password-fd", "0", Path("data")}));
    ASSERT_TRUE(session.WaitFor("Password: ")) << session.Output();
    ASSERT_FALSE(session.EchoOn());
    session.Type(kPassword + "\n");

    EXPECT_EQ(session.Finish(), 0) << session.Output();
    EXPECT_EQ(session.Output(), "Password: \r\n");
    EXPECT_TRUE(session.EchoOn());
    EXPECT_TRUE(ReadFile(Path("data.zlt")) == ReferenceCipher(plain, kPassword));
}

// Texts that differ, or fewer than 6 bytes: one line, exit 2, no file touched.
TEST_F(CliTerminalTest, PasswordRefusedBeforeAnyFileIsTouched) {
    const struct {
        const char* name;
        std::string first;
        std::string second;
        std::string line;
    } cases[] = {
        {"different", "secret12", "secret21", "zeltrane-cli: The passwords do not match."},
        {"letter case only", "Secret12", "secret12", "zeltrane-cli: The passwords do not match."},
        {"five bytes", "short", "short", "zeltrane-cli: The password must have at least 6 bytes."},
        {"empty", "", "", "zeltrane-cli: The password must have at least 6 bytes."},
    };
    WriteFile(Path("data"), "plain text");
    WriteFile(Path("data.zlt"), "old");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CPtySession session;
        ASSERT_TRUE(session.Start({ZELTRANE_CLI, "--overwrite", "--delete-sources", Path("data")}));
        ASSERT_TRUE(session.WaitFor("Password: ")) << session.Output();
        session.Type(c.first + "\n");
        ASSERT_TRUE(session.WaitFor("Verify password: ")) << session.Output();
        session.Type(c.second + "\n");

        EXPECT_EQ(session.Finish(), 2);
        EXPECT_EQ(session.Output(), "Password: \r\nVerify password: \r\n" + c.line + "\r\n");
        EXPECT_TRUE(session.EchoOn());
        EXPECT_EQ(ListFolder(m_folder.Root()), (Lines{"data", "data.zlt"}));
        EXPECT_EQ(ReadFile(Path("data")), "plain text");
        EXPECT_EQ(ReadFile(Path("data.zlt")), "old");
    }
}

// However the program is stopped at a prompt, the terminal gets its echo back, no file is
// touched, and the program dies by that signal.
TEST_F(CliTerminalTest, StoppedAtAPromptTheEchoComesBack) {
    const struct {
        const char* name;
        const char* prompt;
        const char* typed;  // a terminal's signal key, or nothing
        int signalNumber;   // sent from outside when nothing is typed
        int status;
    } cases[] = {
        {"Ctrl+C at the first prompt", "Password: ", "\x03", 0, 130},
        {"Ctrl+C at the second prompt", "Verify password: ", "\x03", 0, 130},
        {"Ctrl+\\ at the first prompt", "Password: ", "\x1c", 0, 131},
        {"SIGTERM at the second prompt", "Verify password: ", "", SIGTERM, 143},
        {"SIGHUP at the first prompt", "Password: ", "", SIGHUP, 129},
    };
    WriteFile(Path("data"), "plain text");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CPtySession session;
        ASSERT_TRUE(session.Start({ZELTRANE_CLI, Path("data")}));
        ASSERT_TRUE(session.WaitFor("Password: ")) << session.Output();
        if (std::string(c.prompt) != "Password: ") {
            session.Type(kPassword + "\n");
            ASSERT_TRUE(session.WaitFor(c.prompt)) << session.Output();
        }
        session.Type("half a passw");
        session.Drain(50);
        session.Type(c.typed);
        if (c.signalNumber != 0) {
            session.Signal(c.signalNumber);
        }

        EXPECT_EQ(session.Finish(), c.status) << session.Output();
        EXPECT_EQ(session.TermSignal(), c.status - 128);
        EXPECT_TRUE(session.EchoOn());
        EXPECT_EQ(session.Output().find("half"), std::string::npos) << session.Output();
        EXPECT_EQ(ListFolder(m_folder.Root()), Lines{"data"});
    }
}

// Only y or yes replaces the existing output; the other files go on either way. Ctrl+C at the
// question is No, and stops the run before the next file.
TEST_F(CliTerminalTest, OverwriteQuestionOnTheTerminal) {
    const struct {
        const char* typed;
        const char* echoed;  // by the terminal, and the program's line feed after Ctrl+C
        bool replaced;
        int status;
    } cases[] = {
        {"y\n", "y\r\n", true, 0},
        {"yes\n", "yes\r\n", true, 0},
        {"n\n", "n\r\n", false, 1},
        {"\n", "\r\n", false, 1},
        {"no way\n", "no way\r\n", false, 1},
        {"\x03", "^C\r\n", false, 130},
    };
    const std::string plain = PatternBytes(5000, 22);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.echoed);
        WriteFile(Path("data"), plain);
        WriteFile(Path("data.zlt"), "the output of before");
        WriteFile(Path("other"), plain);
        ::unlink(Path("other.zlt").c_str());
        CPtySession session;
        StartAndLogIn(session, {Path("data"), Path("other")});

        ASSERT_TRUE(session.WaitFor("\r\nzeltrane-cli: Overwrite file \"" + Path("data.zlt") +
                                    "\"? [y/N] "))
            << session.Output();
        session.Type(c.typed);

        EXPECT_EQ(session.Finish(), c.status) << session.Output();
        EXPECT_TRUE(ReadFile(Path("data.zlt")) ==
                    (c.replaced ? ReferenceCipher(plain, kPassword) : "the output of before"));
        EXPECT_TRUE(ReadFile(Path("data")) == plain);
        // The answer is the last thing on the terminal: No is no failure to tell.
        EXPECT_TRUE(session.Output().ends_with(std::string("[y/N] ") + c.echoed))
            << session.Output();
        if (c.status == 130) {
            EXPECT_EQ(ListFolder(m_folder.Root()), (Lines{"data", "data.zlt", "other"}));
        } else {
            EXPECT_TRUE(ReadFile(Path("other.zlt")) == ReferenceCipher(plain, kPassword));
            EXPECT_EQ(ListFolder(m_folder.Root()),
                      (Lines{"data", "data.zlt", "other", "other.zlt"}));
        }
    }
}

// Ctrl+C during a large file stops the run as Cancel does: that file's new output is discarded
// (an existing one stays as it was), its source stays, later files are not touched.
TEST_F(CliTerminalTest, CtrlCInTheMiddleOfALargeFileLeavesNothingBehind) {
    const struct {
        const char* name;
        bool existingOutput;
    } cases[] = {{"no output before", false}, {"an output before, --overwrite", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CTempFolder folder;
        const std::string big = folder.Path("big");
        ASSERT_TRUE(WriteFile(big, ""));
        ASSERT_EQ(::truncate(big.c_str(), kSparseSize), 0);
        WriteFile(folder.Path("later"), "a later file");
        if (c.existingOutput) {
            WriteFile(folder.Path("big.zlt"), "the output of before");
        }
        CPtySession session;
        StartAndLogIn(session, {"--overwrite", big, folder.Path("later")});

        // The progress line shows the run is well into the file.
        ASSERT_TRUE(session.WaitFor("\rfile 1 of 2  big  ")) << session.Output();
        ASSERT_TRUE(session.WaitFor("B/s")) << session.Output();
        session.Type("\x03");

        EXPECT_EQ(session.Finish(), 130) << session.Output();
        EXPECT_EQ(SizeOf(big), kSparseSize);
        EXPECT_EQ(ListFolder(folder.Root()),
                  c.existingOutput ? (Lines{"big", "big.zlt", "later"}) : (Lines{"big", "later"}));
        if (c.existingOutput) {
            EXPECT_EQ(ReadFile(folder.Path("big.zlt")), "the output of before");
        }
        EXPECT_TRUE(session.Output().ends_with("\r\x1b[K")) << "the progress line is taken away";
    }
}

TEST_F(CliTerminalTest, QuietDrawsNoProgressLine) {
    const std::string big = MakeSparse("big");
    CPtySession session;
    StartAndLogIn(session, {"--quiet", big});
    ASSERT_TRUE(session.WaitFor("\r\n")) << session.Output();

    session.Drain(1000);  // the line would show half a second into the run
    EXPECT_TRUE(session.Output().ends_with("Verify password: \r\n")) << session.Output();
    session.Type("\x03");

    EXPECT_EQ(session.Finish(), 130) << session.Output();
    EXPECT_EQ(ListFolder(m_folder.Root()), Lines{"big"});
}

}  // namespace

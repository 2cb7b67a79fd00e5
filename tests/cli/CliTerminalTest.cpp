// The real zeltrane-cli at a pseudo-terminal, typed at as a user would: the password prompts
// without echo, the overwrite question, the progress line and Ctrl+C.
#include <gtest/gtest.h>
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

    CTempFolder m_folder;
};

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

// Texts that differ, or fewer than 6 bytes: one line, exit 2, no file touched.
TEST_F(CliTerminalTest, PasswordRefusedBeforeAnyFileIsTouched) {
    const struct {
        const char* name;
        std::string first;
        std::string second;
        std::string line;
    } cases[] = {
        {"different", "secret12", "secret21", "The passwords do not match."},
        {"letter case only", "Secret12", "secret12", "The passwords do not match."},
        {"five bytes", "short", "short", "The password must have at least 6 bytes."},
        {"empty", "", "", "The password must have at least 6 bytes."},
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

TEST_F(CliTerminalTest, CtrlCAtAPromptEndsWith130AndEchoBack) {
    const char* const prompts[] = {"Password: ", "Verify password: "};
    WriteFile(Path("data"), "plain text");
    for (const char* prompt : prompts) {
        SCOPED_TRACE(prompt);
        CPtySession session;
        ASSERT_TRUE(session.Start({ZELTRANE_CLI, Path("data")}));
        ASSERT_TRUE(session.WaitFor("Password: ")) << session.Output();
        if (std::string(prompt) != "Password: ") {
            session.Type(kPassword + "\n");
            ASSERT_TRUE(session.WaitFor(prompt)) << session.Output();
        }
        session.Type("half a passw");
        session.Type("\x03");

        EXPECT_EQ(session.Finish(), 130) << session.Output();
        EXPECT_TRUE(session.EchoOn());
        EXPECT_EQ(session.Output().find("half"), std::string::npos) << session.Output();
        EXPECT_EQ(ListFolder(m_folder.Root()), Lines{"data"});
    }
}

// Only y or yes replaces the existing output; the other files go on either way.
TEST_F(CliTerminalTest, OverwriteQuestionOnTheTerminal) {
    const struct {
        const char* typed;
        bool replaced;
    } cases[] = {
        {"y\n", true}, {"yes\n", true}, {"n\n", false}, {"\n", false}, {"no way\n", false},
    };
    const std::string plain = PatternBytes(5000, 22);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        WriteFile(Path("data"), plain);
        WriteFile(Path("data.zlt"), "the output of before");
        WriteFile(Path("other"), plain);
        ::unlink(Path("other.zlt").c_str());
        CPtySession session;
        StartAndLogIn(session, {Path("data"), Path("other")});

        ASSERT_TRUE(session.WaitFor("\r\nOverwrite file \"" + Path("data.zlt") + "\"? [y/N] "))
            << session.Output();
        session.Type(c.typed);

        EXPECT_EQ(session.Finish(), c.replaced ? 0 : 1) << session.Output();
        EXPECT_TRUE(ReadFile(Path("data.zlt")) ==
                    (c.replaced ? ReferenceCipher(plain, kPassword) : "the output of before"));
        EXPECT_TRUE(ReadFile(Path("other.zlt")) == ReferenceCipher(plain, kPassword));
        EXPECT_TRUE(ReadFile(Path("data")) == plain);
        // The answer, echoed, is the last thing on the terminal: No is no failure to tell.
        std::string echoed = c.typed;
        echoed.replace(echoed.size() - 1, 1, "\r\n");
        EXPECT_TRUE(session.Output().ends_with("[y/N] " + echoed)) << session.Output();
        EXPECT_EQ(ListFolder(m_folder.Root()), (Lines{"data", "data.zlt", "other", "other.zlt"}));
    }
}

}  // namespace

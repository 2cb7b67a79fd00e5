// The command line's decisions: files in order as full paths, bytes kept, and the options in
// QCommandLineParser's manner.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "ZeltraneVersion.h"
#include "ui/CommandLine.h"

namespace {

using Args = std::vector<std::string>;

// One command line and the list it has to give. The current folder is passed in as text, so the
// rows don't depend on where the test runs.
struct SFilesCase {
    const char* name;
    Args args;
    std::string folder;
    Args expected;
};

// Names the case in test listings instead of dumping its bytes.
void PrintTo(const SFilesCase& c, std::ostream* os) {
    *os << c.name;
}

class CCommandLineFiles : public ::testing::TestWithParam<SFilesCase> {};

// Every row here has to start the program with no text to print. The lists are compared whole, so
// a dropped duplicate or a changed order fails just like a wrong path.
TEST_P(CCommandLineFiles, StartWithFullPathsInOrder) {
    const SFilesCase& c = GetParam();
    const SCommandLine command = ParseCommandLine(c.args, c.folder);
    EXPECT_EQ(command.m_action, ECommandAction::kStart);
    EXPECT_EQ(command.m_files, c.expected);
    EXPECT_EQ(command.m_text, "");
}

const std::string kNotUtf8 = "caf\xe9-\xff\xfe.zlt";  // Latin-1 bytes, invalid as UTF-8

// The paths are joined as plain bytes: "../up" in "/w" stays "/w/../up", and "b.txt" given twice
// is listed twice. Only the root folder is special, where "/" and "a" give "/a" and not "//a". The
// first "--" ends the options and is dropped; a second one is a file name, "/w/--". The row's name
// becomes the end of the test's name, so it must be unique and hold only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, CCommandLineFiles,
    ::testing::Values(
        SFilesCase{"None", {}, "/home/u", {}},
        SFilesCase{"OrderKeptAndRelativeMadeFull",
                   {"b.txt", "/srv/a.txt", "sub/c.zlt", "b.txt"},
                   "/home/u",
                   {"/home/u/b.txt", "/srv/a.txt", "/home/u/sub/c.zlt", "/home/u/b.txt"}},
        SFilesCase{"BytesKeptExactly",
                   {kNotUtf8, "/x/" + kNotUtf8, std::string("sp ace\ttab\\back", 15)},
                   "/d\xe9",
                   {"/d\xe9/" + kNotUtf8, "/x/" + kNotUtf8, "/d\xe9/sp ace\ttab\\back"}},
        SFilesCase{
            "NotTidied", {"../up", "./here", "a//b/"}, "/w", {"/w/../up", "/w/./here", "/w/a//b/"}},
        SFilesCase{"RootFolderNoDoubledSlash", {"a"}, "/", {"/a"}},
        SFilesCase{"DashAloneIsAFile", {"-"}, "/w", {"/w/-"}},
        SFilesCase{"DoubleDashEndsOptions",
                   {"a", "--", "-v", "--help", "--"},
                   "/w",
                   {"/w/a", "/w/-v", "/w/--help", "/w/--"}},
        SFilesCase{"FullPathsNeedNoFolder", {"/a", "/b"}, "", {"/a", "/b"}}),
    [](const auto& row) { return std::string(row.param.name); });

// One command line that must not open the window, with what is printed instead and the exit
// status.
struct SOptionCase {
    const char* name;
    Args args;
    ECommandAction action;
    int exitCode;
    std::string text;  // exactly, or for help its first line
};

// Names the case in test listings instead of dumping its bytes.
void PrintTo(const SOptionCase& c, std::ostream* os) {
    *os << c.name;
}

class CCommandLineOptions : public ::testing::TestWithParam<SOptionCase> {};

// The file list has to be empty even where the row names files, as in "a -h b": printing or
// refusing leaves nothing to open.
TEST_P(CCommandLineOptions, PrintOrRefuseWithTheirStatus) {
    const SOptionCase& c = GetParam();
    const SCommandLine command = ParseCommandLine(c.args, "/w");
    EXPECT_EQ(command.m_action, c.action);
    EXPECT_EQ(command.m_nExitCode, c.exitCode);
    EXPECT_TRUE(command.m_files.empty());
    // Help is matched by its first line and one option entry, so rewording the rest of it doesn't
    // break the test. Other texts must match in full.
    if (c.text.starts_with("Usage:")) {
        EXPECT_EQ(command.m_text.substr(0, command.m_text.find('\n')), c.text);
        EXPECT_NE(command.m_text.find("-v, --version"), std::string::npos);
    } else {
        EXPECT_EQ(command.m_text, c.text);
    }
    EXPECT_TRUE(command.m_text.ends_with('\n'));
    // The first newline has to be the last character, which holds a refusal to a single line.
    if (c.action == ECommandAction::kRefuse) {
        EXPECT_EQ(command.m_text.find('\n'), command.m_text.size() - 1) << "one line";
    }
}

const std::string kVersion = "zeltrane " ZELTRANE_VERSION "\n" ZELTRANE_COPYING_NOTICE;
const std::string kUsage = "Usage: zeltrane [options] [file...]";

// Short options are split letter by letter: "-version" is v, e and so on, and since v is known the
// first one refused is "-e". An unknown option wins over help wherever it stands, and version wins
// over help even in "-hv". A long option's name ends at "=", so "--frobnicate=3" is reported
// without its value. Each refusal here gives status 2.
INSTANTIATE_TEST_SUITE_P(
    Cases, CCommandLineOptions,
    ::testing::Values(
        SOptionCase{"LongHelp", {"--help"}, ECommandAction::kPrint, 0, kUsage},
        SOptionCase{"ShortHelpAmongFiles", {"a", "-h", "b"}, ECommandAction::kPrint, 0, kUsage},
        SOptionCase{"LongVersion", {"--version"}, ECommandAction::kPrint, 0, kVersion},
        SOptionCase{"ShortVersion", {"-v"}, ECommandAction::kPrint, 0, kVersion},
        SOptionCase{"VersionBeforeHelp", {"-hv"}, ECommandAction::kPrint, 0, kVersion},
        SOptionCase{"UnknownLong",
                    {"a", "--frobnicate=3"},
                    ECommandAction::kRefuse,
                    2,
                    "zeltrane: unknown option '--frobnicate' (zeltrane --help lists the "
                    "options)\n"},
        SOptionCase{"UnknownWinsOverHelp",
                    {"--help", "-hx"},
                    ECommandAction::kRefuse,
                    2,
                    "zeltrane: unknown option '-x' (zeltrane --help lists the options)\n"},
        SOptionCase{"SingleDashLongIsClustered",
                    {"-version"},
                    ECommandAction::kRefuse,
                    2,
                    "zeltrane: unknown option '-e' (zeltrane --help lists the options)\n"},
        SOptionCase{"FlagWithValue",
                    {"--version=2"},
                    ECommandAction::kRefuse,
                    2,
                    "zeltrane: option '--version' takes no value\n"},
        SOptionCase{"EmptyName",
                    {"a", ""},
                    ECommandAction::kRefuse,
                    2,
                    "zeltrane: an empty file name names no file\n"}),
    [](const auto& row) { return std::string(row.param.name); });

// "/a" would do without a folder, but one name that can't be completed refuses the whole line, and
// the list stays empty. The status is 1 here, not the 2 of a wrongly written command line.
TEST(CommandLine, RelativeNameWithoutACurrentFolderIsRefused) {
    const SCommandLine command = ParseCommandLine({"/a", "b"}, "");
    EXPECT_EQ(command.m_action, ECommandAction::kRefuse);
    EXPECT_EQ(command.m_nExitCode, 1);
    EXPECT_EQ(command.m_text,
              "zeltrane: cannot make 'b' a full path: the current folder is unknown\n");
    EXPECT_TRUE(command.m_files.empty());
}

}  // namespace

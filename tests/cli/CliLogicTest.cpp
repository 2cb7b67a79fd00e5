// The command line's decisions, called directly: options, answers, message lines, the password
// rule, when and how progress is drawn, and what the host tells and counts.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "ZeltraneVersion.h"
#include "batch/BatchMessages.h"
#include "cli/CliHost.h"
#include "cli/CliOptions.h"
#include "cli/CliText.h"
#include "cli/LineInput.h"
#include "cli/PasswordRule.h"
#include "cli/ProgressLine.h"
#include "cli/ProgressPacer.h"
#include "cli/Secret.h"
#include "tests/support/CTempFolder.h"
#include "tests/support/ReferenceCipher.h"
#include "tests/support/TestFiles.h"
#include "tests/support/TestName.h"

namespace {

using Args = std::vector<std::string>;

// One command line and what parsing it must give. ok decides which of the last two fields counts:
// rows that are refused leave expected as {}, rows that are accepted leave errorPart as "", and
// the test never looks at the unused one.
struct SOptionsCase {
    const char* name;
    Args args;
    bool ok;
    SCliOptions expected;   // compared when ok
    const char* errorPart;  // found in the error when not ok
};

// The options parsed from nothing but files, changed by change.
template <class TChange>
SCliOptions Expect(Args files, TChange change) {
    // Starts from the defaults, so a row states only what its options change. As the test compares
    // every field listed there, an option that also altered another of them would be caught.
    SCliOptions options;
    options.files = std::move(files);
    change(options);
    return options;
}

// For command lines that name files and leave every option at its default.
SCliOptions Files(Args files) {
    return Expect(std::move(files), [](SCliOptions&) {});
}

class CliOptionsTest : public ::testing::TestWithParam<SOptionsCase> {};

TEST_P(CliOptionsTest, Parses) {
    const SOptionsCase& c = GetParam();
    SCliOptions options;
    // A stale entry that parsing must replace, not append to: "-h" expects an empty list, which
    // would fail if this name survived.
    options.files = {"left over from before"};
    std::string error;
    const bool ok = ParseCliOptions(c.args, options, error);
    // Stops here when the outcome is wrong, as neither the error nor the options would then be
    // worth comparing; the error text is printed to show why.
    ASSERT_EQ(ok, c.ok) << error;
    if (!c.ok) {
        EXPECT_NE(error.find(c.errorPart), std::string::npos) << error;
        // The error becomes a single message line, so it must not carry a line feed of its own.
        EXPECT_EQ(error.find('\n'), std::string::npos) << "one line";
        return;
    }
    // Compared field by field, so a failure names the option at fault. A field added to
    // SCliOptions needs a line here, or no row will check it.
    EXPECT_EQ(options.bHelp, c.expected.bHelp);
    EXPECT_EQ(options.bVersion, c.expected.bVersion);
    EXPECT_EQ(options.direction, c.expected.direction);
    EXPECT_EQ(options.bRecursive, c.expected.bRecursive);
    EXPECT_EQ(options.bOverwrite, c.expected.bOverwrite);
    EXPECT_EQ(options.bDeleteSources, c.expected.bDeleteSources);
    EXPECT_EQ(options.bQuiet, c.expected.bQuiet);
    EXPECT_EQ(options.bVerbose, c.expected.bVerbose);
    EXPECT_EQ(options.bStrong, c.expected.bStrong);
    EXPECT_EQ(options.bClassic, c.expected.bClassic);
    EXPECT_EQ(options.bTest, c.expected.bTest);
    EXPECT_EQ(options.bList, c.expected.bList);
    EXPECT_EQ(options.passwordFd, c.expected.passwordFd);
    EXPECT_EQ(options.passwordFile, c.expected.passwordFile);
    EXPECT_EQ(options.files, c.expected.files);
}

// These changes are passed to Expect alone or called one after another from a lambda when a row
// sets several options.
const auto kEncrypt = [](SCliOptions& o) { o.direction = EDirection::kEncrypt; };
const auto kDecrypt = [](SCliOptions& o) { o.direction = EDirection::kDecrypt; };
// Sets a direction too, since a walk without --encrypt or --decrypt is refused; the rows using it
// therefore pass -e beside -r.
const auto kRecursive = [](SCliOptions& o) {
    o.direction = EDirection::kEncrypt;
    o.bRecursive = true;
};
const auto kOverwrite = [](SCliOptions& o) { o.bOverwrite = true; };
const auto kDelete = [](SCliOptions& o) { o.bDeleteSources = true; };
const auto kQuiet = [](SCliOptions& o) { o.bQuiet = true; };
const auto kVerbose = [](SCliOptions& o) { o.bVerbose = true; };
const auto kHelp = [](SCliOptions& o) { o.bHelp = true; };
const auto kVersion = [](SCliOptions& o) { o.bVersion = true; };
const auto kFd3 = [](SCliOptions& o) { o.passwordFd = 3; };
const auto kStrong = [](SCliOptions& o) { o.bStrong = true; };
const auto kClassic = [](SCliOptions& o) { o.bClassic = true; };
const auto kTest = [](SCliOptions& o) { o.bTest = true; };
const auto kList = [](SCliOptions& o) { o.bList = true; };
const auto kFile = [](SCliOptions& o) { o.passwordFile = "pw"; };

// Every option in its short, long and abbreviated form gives the same.
INSTANTIATE_TEST_SUITE_P(
    EveryForm, CliOptionsTest,
    ::testing::Values(
        SOptionsCase{"e", {"-e", "f"}, true, Expect({"f"}, kEncrypt), ""},
        SOptionsCase{"encrypt", {"--encrypt", "f"}, true, Expect({"f"}, kEncrypt), ""},
        SOptionsCase{"enc", {"--enc", "f"}, true, Expect({"f"}, kEncrypt), ""},
        SOptionsCase{"d", {"-d", "f"}, true, Expect({"f"}, kDecrypt), ""},
        SOptionsCase{"decrypt", {"--decrypt", "f"}, true, Expect({"f"}, kDecrypt), ""},
        SOptionsCase{"dec", {"--dec", "f"}, true, Expect({"f"}, kDecrypt), ""},
        SOptionsCase{"r", {"-r", "-e", "f"}, true, Expect({"f"}, kRecursive), ""},
        SOptionsCase{"recursive", {"--recursive", "-e", "f"}, true, Expect({"f"}, kRecursive), ""},
        SOptionsCase{"rec", {"--rec", "-e", "f"}, true, Expect({"f"}, kRecursive), ""},
        SOptionsCase{"f", {"-f", "f"}, true, Expect({"f"}, kOverwrite), ""},
        SOptionsCase{"overwrite", {"--overwrite", "f"}, true, Expect({"f"}, kOverwrite), ""},
        SOptionsCase{"over", {"--over", "f"}, true, Expect({"f"}, kOverwrite), ""},
        SOptionsCase{"delete-sources", {"--delete-sources", "f"}, true, Expect({"f"}, kDelete), ""},
        SOptionsCase{"del", {"--del", "f"}, true, Expect({"f"}, kDelete), ""},
        SOptionsCase{"q", {"-q", "f"}, true, Expect({"f"}, kQuiet), ""},
        SOptionsCase{"quiet", {"--quiet", "f"}, true, Expect({"f"}, kQuiet), ""},
        SOptionsCase{"qu", {"--qu", "f"}, true, Expect({"f"}, kQuiet), ""},
        SOptionsCase{"v", {"-v", "f"}, true, Expect({"f"}, kVerbose), ""},
        SOptionsCase{"verbose", {"--verbose", "f"}, true, Expect({"f"}, kVerbose), ""},
        SOptionsCase{"verb", {"--verb", "f"}, true, Expect({"f"}, kVerbose), ""},
        SOptionsCase{"strong", {"--strong", "f"}, true, Expect({"f"}, kStrong), ""},
        SOptionsCase{"str", {"--str", "f"}, true, Expect({"f"}, kStrong), ""},
        SOptionsCase{"classic", {"--classic", "f"}, true, Expect({"f"}, kClassic), ""},
        SOptionsCase{"cl", {"--cl", "f"}, true, Expect({"f"}, kClassic), ""},
        SOptionsCase{"t", {"-t", "f"}, true, Expect({"f"}, kTest), ""},
        SOptionsCase{"test", {"--test", "f"}, true, Expect({"f"}, kTest), ""},
        SOptionsCase{"te", {"--te", "f"}, true, Expect({"f"}, kTest), ""},
        SOptionsCase{"l", {"-l", "f"}, true, Expect({"f"}, kList), ""},
        SOptionsCase{"list", {"--list", "f"}, true, Expect({"f"}, kList), ""},
        SOptionsCase{"li", {"--li", "f"}, true, Expect({"f"}, kList), ""},
        SOptionsCase{"password-fd", {"--password-fd", "3", "f"}, true, Expect({"f"}, kFd3), ""},
        SOptionsCase{"password-fd=", {"--password-fd=3", "f"}, true, Expect({"f"}, kFd3), ""},
        SOptionsCase{"password-fd abbreviated", {"--password-f=3", "f"}, false, {}, "ambiguous"},
        SOptionsCase{"password-fi", {"--password-fi", "pw", "f"}, true, Expect({"f"}, kFile), ""},
        SOptionsCase{"password-file", {"--password-file=pw", "f"}, true, Expect({"f"}, kFile), ""},
        SOptionsCase{"h", {"-h"}, true, Expect({}, kHelp), ""},
        SOptionsCase{"help", {"--help"}, true, Expect({}, kHelp), ""},
        SOptionsCase{"he", {"--he"}, true, Expect({}, kHelp), ""},
        SOptionsCase{"V", {"-V"}, true, Expect({}, kVersion), ""},
        SOptionsCase{"version", {"--version"}, true, Expect({}, kVersion), ""},
        SOptionsCase{"vers", {"--vers"}, true, Expect({}, kVersion), ""},
        SOptionsCase{"short ones together",
                     {"-qvf", "f"},
                     true,
                     Expect({"f"},
                            [](SCliOptions& o) {
                                // A group of short options acts like the same options given
                                // singly, and quiet and verbose do not exclude each other.
                                kQuiet(o);
                                kVerbose(o);
                                kOverwrite(o);
                            }),
                     ""}),
    SByCaseName());

// Rules between options, and the error texts. A long option may be shortened while only one option
// matches: "--password-fi" can only be --password-file, but "--pass" and "--password-f" fit
// --password-fd as well and are ambiguous. So is "--password=secret1", whose error therefore
// speaks of ambiguity and not of an unknown option.
INSTANTIATE_TEST_SUITE_P(
    Cases, CliOptionsTest,
    ::testing::Values(
        SOptionsCase{"files in order", {"b", "a", "b"}, true, Files({"b", "a", "b"}), ""},
        SOptionsCase{"options anywhere",
                     {"x", "--overwrite", "--delete-sources", "y", "-q", "--password-fd", "3"},
                     true,
                     Expect({"x", "y"},
                            [](SCliOptions& o) {
                                // Options are recognised before, between and after file names, and
                                // "x" and "y" keep their order although options stand between
                                // them.
                                kOverwrite(o);
                                kDelete(o);
                                kQuiet(o);
                                kFd3(o);
                            }),
                     ""},
        SOptionsCase{"descriptor 0",
                     {"--password-fd=0", "f"},
                     true,
                     Expect({"f"}, [](SCliOptions& o) { o.passwordFd = 0; }),
                     ""},
        SOptionsCase{"double dash ends the options",
                     {"--", "--quiet", "-x", "f"},
                     true,
                     Files({"--quiet", "-x", "f"}),
                     ""},
        SOptionsCase{
            "a lone dash is standard input", {"-e", "-"}, true, Expect({"-"}, kEncrypt), ""},
        SOptionsCase{"no file is standard input", {"-d"}, true, Expect({}, kDecrypt), ""},
        SOptionsCase{"standard input needs a direction", {"-"}, false, {}, "--encrypt or"},
        SOptionsCase{"a dash among files", {"-e", "a", "-"}, false, {}, "only FILE"},
        SOptionsCase{"standard input, password from it",
                     {"-e", "--password-fd", "0"},
                     false,
                     {},
                     "standard input"},
        SOptionsCase{"standard input, deleting sources",
                     {"-e", "--delete-sources"},
                     false,
                     {},
                     "--delete-sources"},
        SOptionsCase{"standard input, walking", {"-e", "-r"}, false, {}, "--recursive"},
        SOptionsCase{"both directions", {"-e", "-d", "f"}, false, {}, "exclude each other"},
        SOptionsCase{"both password sources",
                     {"--password-fd=3", "--password-file=x", "f"},
                     false,
                     {},
                     "exclude each other"},
        SOptionsCase{"strong and classic",
                     {"--strong", "f", "--classic"},
                     false,
                     {},
                     "--strong and --classic exclude each other"},
        SOptionsCase{"test and list", {"-t", "-l", "f"}, false, {}, "--test and --list exclude"},
        SOptionsCase{"test and encrypt", {"-t", "-e", "f"}, false, {}, "--test and --encrypt"},
        SOptionsCase{"list and strong", {"-l", "--strong", "f"}, false, {}, "--list and --strong"},
        SOptionsCase{"test without files", {"-t"}, false, {}, "--test needs files"},
        SOptionsCase{"list of standard input", {"-l", "-"}, false, {}, "--list needs files"},
        SOptionsCase{"test with a walk", {"-t", "-r", "-d", "f"}, false, {}, "--test needs files"},
        SOptionsCase{"test, decrypting names",
                     {"-t", "-d", "f"},
                     true,
                     Expect({"f"},
                            [](SCliOptions& o) {
                                // --decrypt beside --test is accepted and both fields are set,
                                // whereas --encrypt beside --test is refused in a row above.
                                kTest(o);
                                kDecrypt(o);
                            }),
                     ""},
        SOptionsCase{"walk without a direction", {"-r", "f"}, false, {}, "--encrypt or --decrypt"},
        SOptionsCase{"no file", {"--overwrite"}, false, {}, "no file given"},
        SOptionsCase{"nothing at all", {}, false, {}, "no file given"},
        SOptionsCase{"empty file name", {"a", "", "b"}, false, {}, "empty file name"},
        SOptionsCase{"empty file name after double dash", {"--", ""}, false, {}, "empty file name"},
        SOptionsCase{"unknown option",
                     {"--overwrite-all", "f"},
                     false,
                     {},
                     "unrecognized option '--overwrite-all'"},
        SOptionsCase{"unknown short option", {"-x", "f"}, false, {}, "invalid option -- 'x'"},
        SOptionsCase{"unknown in a group", {"-qx", "f"}, false, {}, "invalid option -- 'x'"},
        SOptionsCase{"ambiguous",
                     {"--pass=3", "f"},
                     false,
                     {},
                     "option '--pass' is ambiguous; possibilities: '--password-fd' "
                     "'--password-file'"},
        SOptionsCase{"argument not allowed",
                     {"--quiet=yes", "f"},
                     false,
                     {},
                     "option '--quiet' doesn't allow an argument"},
        SOptionsCase{"descriptor missing",
                     {"f", "--password-fd"},
                     false,
                     {},
                     "option '--password-fd' requires an argument"},
        SOptionsCase{"file name missing",
                     {"f", "--password-file"},
                     false,
                     {},
                     "option '--password-file' requires an argument"},
        SOptionsCase{
            "descriptor not a number", {"--password-fd", "three", "f"}, false, {}, "'three'"},
        SOptionsCase{"descriptor negative", {"--password-fd=-1", "f"}, false, {}, "'-1'"},
        SOptionsCase{"descriptor with junk", {"--password-fd=3x", "f"}, false, {}, "'3x'"},
        SOptionsCase{"descriptor empty", {"--password-fd=", "f"}, false, {}, "''"},
        SOptionsCase{"password on the command line is no option",
                     {"--password=secret1", "f"},
                     false,
                     {},
                     "ambiguous"}),
    SByCaseName());

TEST(CliTextTest, VersionComesFromTheProject) {
    // The literals are joined by the compiler, so both macros must expand to string literals. The
    // whole text is compared, which leaves no room for a version number written by hand.
    EXPECT_EQ(VersionText(), "zeltrane-cli " ZELTRANE_VERSION "\n" ZELTRANE_COPYING_NOTICE);
    EXPECT_NE(HelpText().find("Usage: zeltrane-cli [OPTION]... [FILE]..."), std::string::npos);
}

TEST(CliTextTest, OnlyYOrYesIsYes) {
    const struct {
        const char* answer;
        bool yes;
    } cases[] = {
        {"y", true},     {"yes", true},  {"Y", true},    {"YES", true},
        {"Yes", true},   {" y\t", true}, {"y\r", true},  {"", false},
        {"n", false},    {"no", false},  {"ye", false},  {"yess", false},
        {"yes!", false}, {"y y", false}, {"oui", false}, {"1", false},
    };
    for (const auto& c : cases) {
        // Blanks, tabs and a carriage return around the answer are ignored and case does not
        // matter, but the rest must match in full: "ye", "yess" and "y y" are all no.
        EXPECT_EQ(IsYesAnswer(c.answer), c.yes) << '"' << c.answer << '"';
    }
}

TEST(CliTextTest, MessageIsOneLineWithItsReason) {
    // Some literals are split after a hex escape because the escape takes in every hex digit that
    // follows: "\x9b2J" in one piece would read 9b2 as a single number. The expected lines double
    // their backslashes, since there the escape is visible text.
    const struct {
        std::string text;
        std::string reason;
        std::string line;
    } cases[] = {
        {NotProcessedText("/x/a.txt"), "No space left on device",
         "Unable to process \"/x/a.txt\". (No space left on device)"},
        {InputNotOpenText("/x/b"), "", "Could not open \"/x/b\" for input."},
        {InvalidPasswordText(), "", "Invalid password."},
        {"Two line feeds.\n\n", "Input/output error", "Two line feeds. (Input/output error)"},
        {InputNotOpenText("/x/odd\nname"), "", "Could not open \"/x/odd\\nname\" for input."},
        {OutputNotOpenText("/x/\x1b[2Jtab\there\r\x7f.zlt"), "",
         "Could not open \"/x/\\x1b[2Jtab\\there\\r\\x7f.zlt\" for output."},
        {InputNotOpenText("/x/caf\xc3\xa9 \\ back"), "",
         "Could not open \"/x/caf\xc3\xa9 \\ back\" for input."},
        // C1 controls (CSI as U+009B), bytes that are not UTF-8, overlong and cut sequences,
        // a surrogate; the characters around them kept
        {InputNotOpenText("/x/\xc2\x9b"
                          "2J \xc2\xa0nbsp"),
         "", "Could not open \"/x/\\xc2\\x9b2J \xc2\xa0nbsp\" for input."},
        {InputNotOpenText("/x/\xff\xfe latin1 \xe9t\xe9"), "",
         "Could not open \"/x/\\xff\\xfe latin1 \\xe9t\\xe9\" for input."},
        {InputNotOpenText("/x/\xc0\xaf \xe2\x82 \xed\xa0\x80 \xf0\x9f\x94\x92"), "",
         "Could not open \"/x/\\xc0\\xaf \\xe2\\x82 \\xed\\xa0\\x80 \xf0\x9f\x94\x92\" for input."},
    };
    for (const auto& c : cases) {
        // Line feeds at the end of a text are dropped before the reason is added, while one inside
        // a file name is shown as \n. An empty reason adds no parentheses. Valid UTF-8 and a plain
        // backslash pass unchanged, but each byte of an invalid sequence is shown on its own, as
        // in \xe2\x82.
        EXPECT_EQ(MessageLine(c.text, c.reason), c.line);
    }
}

TEST(PasswordRuleTest, EqualTextsOfSixBytesOrMore) {
    // Where a password holds a NUL, the length 10 is given (3 + 1 + 6), because a string built
    // from the bare literal would end at "nul". The accented password is split after \xa9 so that
    // the c of "cre" is not read as another hex digit.
    const struct {
        std::string password;
        std::string verification;
        EPasswordVerdict verdict;
    } cases[] = {
        {"secret", "secret", EPasswordVerdict::kAccepted},
        {"s\xc3\xa9"
         "cre",
         "s\xc3\xa9"
         "cre",
         EPasswordVerdict::kAccepted},  // 6 bytes, 5 letters
        {"secre", "secre", EPasswordVerdict::kTooShort},
        {"", "", EPasswordVerdict::kTooShort},
        {"Secret12", "secret12", EPasswordVerdict::kMismatch},
        {"secret12", "secret12 ", EPasswordVerdict::kMismatch},
        {"abc", "abd", EPasswordVerdict::kMismatch},
        {std::string("nul\0inside", 10), std::string("nul\0inside", 10),
         EPasswordVerdict::kAccepted},
        {std::string("nul\0insidf", 10), std::string("nul\0inside", 10),
         EPasswordVerdict::kMismatch},
    };
    for (const auto& c : cases) {
        // A difference is reported before the length: "abc" and "abd" are both too short, yet the
        // verdict is kMismatch. The comparison also goes on past a NUL, as the passwords that
        // differ only in their last byte show.
        EXPECT_EQ(JudgePassword(c.password, c.verification), c.verdict) << c.password;
    }
    EXPECT_EQ(PasswordVerdictText(EPasswordVerdict::kTooShort),
              "The password must have at least 6 bytes.");
    EXPECT_EQ(PasswordVerdictText(EPasswordVerdict::kMismatch), "The passwords do not match.");
}

TEST(ProgressPacerTest, NothingInTheFirstHalfSecondThenTenTimesASecondAtMost) {
    using std::chrono::milliseconds;
    // Any fixed moment will do. The times are passed in, so the test needs no waiting and does not
    // depend on the machine's speed.
    const CProgressPacer::Clock::time_point start{std::chrono::seconds(1000)};
    // One pacer serves all the steps, so their order matters: each answer depends on when it last
    // said yes.
    CProgressPacer pacer(start);
    const struct {
        int atMs;
        bool draws;
    } steps[] = {
        {0, false},  {100, false}, {499, false}, {500, true},   {501, false}, {599, false},
        {600, true}, {650, false}, {2000, true}, {2099, false}, {2100, true},
    };
    for (const auto& step : steps) {
        // After the first drawing at 500 ms, 599 is one millisecond early and 600 is due. After
        // the gap up to 2000 a single drawing follows, with no catching up: 2099 is refused again
        // and 2100 allowed.
        EXPECT_EQ(pacer.ShouldDraw(start + milliseconds(step.atMs)), step.draws) << step.atMs;
    }
}

TEST(ProgressLineTest, ByteCounts) {
    // The unit is chosen before rounding: 1048575 bytes are still below 1 MiB, so they are shown
    // in KiB, and 1023.999 rounds to "1024.0 KiB". The large values start as 64-bit numbers
    // because 5 << 30 does not fit in 32 bits.
    const struct {
        std::uint64_t bytes;
        const char* text;
    } cases[] = {
        {0, "0 B"},
        {1023, "1023 B"},
        {1024, "1.0 KiB"},
        {1536, "1.5 KiB"},
        {(1u << 20) - 1, "1024.0 KiB"},
        {1u << 20, "1.0 MiB"},
        {std::uint64_t{5} << 30, "5.0 GiB"},
        {std::uint64_t{3} << 40, "3.0 TiB"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FormatByteCount(c.bytes), c.text);
    }
}

TEST(ProgressLineTest, FileNumberNameBytesAndRateFitTheTerminal) {
    SBatchProgress progress;
    // Counted from 0, so entry 1 is shown as "file 2 of 5".
    progress.entry = 1;
    progress.entryCount = 5;
    progress.fileDone = std::uint64_t{512} << 20;
    progress.fileSize = std::uint64_t{1} << 30;
    // Bytes per second; divided by 1024 twice it gives the 230.4 MiB/s shown.
    const double rate = 230.4 * 1024 * 1024;
    EXPECT_EQ(FormatProgressLine(progress, "big.iso", rate, 80),
              "file 2 of 5  big.iso  512.0 MiB of 1.0 GiB  230.4 MiB/s");
    // A negative rate means that none is known yet; the figure is left out together with the two
    // spaces before it.
    EXPECT_EQ(FormatProgressLine(progress, "big.iso", -1, 80),
              "file 2 of 5  big.iso  512.0 MiB of 1.0 GiB");

    // A long name keeps its end, and the line leaves the last column free.
    const std::string longName(100, 'n');
    // The name has 103 characters. Of the 79 usable columns, 13 go to the file number, 22 to the
    // byte counts and 13 to the rate, which leaves 31 for the name: "..." and its last 28
    // characters, 25 times n and "END".
    const std::string cut = FormatProgressLine(progress, longName + "END", rate, 80);
    // One less than the width given, since a character in the last column could make the terminal
    // wrap.
    EXPECT_EQ(cut.size(), 79u);
    EXPECT_NE(cut.find("  ...n"), std::string::npos) << cut;
    EXPECT_NE(cut.find("nEND  512.0 MiB"), std::string::npos) << cut;

    // Characters, not bytes, take columns; a cut never splits one.
    const std::string wide = "\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9";  // six é
    const std::string head = "file 2 of 5  ";
    const std::string tail = "  512.0 MiB of 1.0 GiB";
    // 13 + 6 + 22 columns and the one left free, 42 in all: the narrowest terminal that shows the
    // six-column name whole. Counted in bytes, the twelve-byte name would not fit.
    const std::size_t fits = head.size() + 6 + tail.size() + 1;
    EXPECT_EQ(FormatProgressLine(progress, wide, -1, fits), head + wide + tail);
    // With one column less, five remain for the name: three for the dots and two for the last two
    // letters.
    EXPECT_EQ(FormatProgressLine(progress, wide, -1, fits - 1),
              head + "...\xc3\xa9\xc3\xa9" + tail);

    // A Chinese, Japanese or Korean character takes two columns.
    const std::string cjk = "\xe6\x97\xa5\xe6\x9c\xac\xe8\xaa\x9e";  // 日本語, six columns
    EXPECT_EQ(FormatProgressLine(progress, cjk, -1, fits), head + cjk + tail);
    // The same five columns hold the dots and just one of these characters, as each takes two.
    EXPECT_EQ(FormatProgressLine(progress, cjk, -1, fits - 1), head + "...\xe8\xaa\x9e" + tail);

    // Control bytes in a name cannot move the cursor.
    EXPECT_EQ(FormatProgressLine(progress, "a\rb", -1, 80),
              "file 2 of 5  a\\rb  512.0 MiB of 1.0 GiB");
    // A terminal too narrow for the figures still gets no wrapped line.
    EXPECT_EQ(FormatProgressLine(progress, "big.iso", rate, 20), "file 2 of 5    512.");
}

TEST(SecretTest, KeepsEveryByteAsItGrows) {
    CSecret secret;
    std::string expected;
    // Enough bytes that the storage has to grow while it already holds some. As 7 and 256 have no
    // common factor, every byte value, NUL included, turns up within the first 256 steps.
    for (int i = 0; i < 5000; ++i) {
        const char byte = static_cast<char>(i * 7 + 1);
        secret.Append(byte);
        expected.push_back(byte);
    }
    EXPECT_EQ(secret.Bytes(), expected);
    secret.Wipe();
    // Wiping also empties the secret, so nothing of the old length remains.
    EXPECT_EQ(secret.Size(), 0u);
}

// A pipe holding the given bytes, its writing end closed.
class CFilledPipe {
public:
    // Everything is written before anyone reads, so the bytes must fit into the pipe's buffer, or
    // the write would block for ever. Closing the writing end lets the reader meet the end of
    // input after the last byte instead of waiting for more.
    explicit CFilledPipe(const std::string& bytes) {
        if (::pipe2(m_fds, O_CLOEXEC) == 0) {
            m_bOk =
                ::write(m_fds[1], bytes.data(), bytes.size()) == static_cast<ssize_t>(bytes.size());
            ::close(m_fds[1]);
        }
    }
    ~CFilledPipe() { ::close(m_fds[0]); }
    int Fd() const { return m_fds[0]; }
    // False when the pipe could not be made or took only part of the bytes.
    bool Ok() const { return m_bOk; }

private:
    int m_fds[2] = {-1, -1};
    bool m_bOk = false;
};

TEST(LineInputTest, OneLineAtATimeAndNothingBeyondIt) {
    // Just one carriage return before a line feed belongs to the line's ending: "in\rside\r\r\n"
    // keeps its first two of three. The last piece has no line feed, so it keeps its carriage
    // return and still counts as a line.
    CFilledPipe pipe("first line\nsecond\r\n\nin\rside\r\r\n\rlast without line feed\r");
    ASSERT_TRUE(pipe.Ok());
    const char* const lines[] = {"first line", "second", "", "in\rside\r",
                                 "\rlast without line feed\r"};
    // Reused for every read, so each call must replace what the line before left in it.
    CSecret line;
    for (const char* expected : lines) {
        // Each call has to stop right behind its line feed. Bytes read ahead and dropped would be
        // missing from the next line, and would equally be lost to whatever else reads the
        // descriptor later.
        ASSERT_EQ(ReadLine(pipe.Fd(), line, 100), ELineResult::kLine) << expected;
        EXPECT_EQ(line.Bytes(), expected);
    }
    // Differs from an empty line, which gives kLine with no bytes, as the third line above does.
    EXPECT_EQ(ReadLine(pipe.Fd(), line, 100), ELineResult::kNoInput) << "the end, before any byte";
    EXPECT_EQ(line.Bytes(), "");
}

// A NUL byte ends the read there and gives nothing of the line.
TEST(LineInputTest, NulByteIsRefused) {
    // The length 14 is given because the literal holds a NUL, at which a string made from the bare
    // literal would end after "ab".
    CFilledPipe pipe(std::string("ab\0cdefg\nnext\n", 14));
    ASSERT_TRUE(pipe.Ok());
    CSecret line;
    EXPECT_EQ(ReadLine(pipe.Fd(), line, 100), ELineResult::kNulByte);
    // Even the "ab" read before the NUL is gone, so a caller cannot take the beginning of a line
    // for the whole password.
    EXPECT_EQ(line.Bytes(), "");
}

TEST(LineInputTest, TooLongAndUnreadable) {
    CFilledPipe pipe("exactly8\n123456789\n");
    CSecret line;
    // The limit counts the line's bytes without its line feed and is itself allowed: eight bytes
    // pass with a limit of 8, the nine digits after them do not.
    EXPECT_EQ(ReadLine(pipe.Fd(), line, 8), ELineResult::kLine);
    EXPECT_EQ(line.Bytes(), "exactly8");
    EXPECT_EQ(ReadLine(pipe.Fd(), line, 8), ELineResult::kTooLong);

    // A duplicate closed at once gives a descriptor number that is valid in form but no longer
    // open. Nothing may open a file before the read below, or the number could be in use again.
    const int closed = ::dup(pipe.Fd());
    ASSERT_GE(closed, 0);
    ::close(closed);
    EXPECT_EQ(ReadLine(closed, line, 8), ELineResult::kFailed);
    // ReadLine leaves errno as the failed read set it, so a caller can tell the reason.
    EXPECT_EQ(errno, EBADF);
}

// What the host wrote to its error descriptor.
class CliHostTest : public ::testing::Test {
protected:
    // Non-blocking, because the writing end stays open during the test: a blocking read in Written
    // would wait for ever once the pipe is empty.
    void SetUp() override { ASSERT_EQ(::pipe2(m_fds, O_CLOEXEC | O_NONBLOCK), 0); }
    void TearDown() override {
        ::close(m_fds[0]);
        ::close(m_fds[1]);
    }
    std::string Written() {
        std::string text;
        char chunk[4096];
        // Ends when read gives -1 for an empty pipe. What was read is gone from the pipe, so a
        // second call returns only text written since the first.
        for (ssize_t got; (got = ::read(m_fds[0], chunk, sizeof chunk)) > 0;) {
            text.append(chunk, static_cast<std::size_t>(got));
        }
        return text;
    }

    int m_fds[2] = {-1, -1};
};

TEST_F(CliHostTest, PlaysTheWindowsPart) {
    SCliOptions options;
    options.files = {"/x/a", "", "/x/b.zlt"};
    CSecret password;
    for (const char c : std::string("secret12")) {
        password.Append(c);
    }
    // The host writes its messages into the pipe's writing end, where Written finds them.
    CCliHost host(options.files, options, password, m_fds[1], nullptr, nullptr);
    EXPECT_EQ(host.PasswordText(), "secret12");
    // The host has one password and gives it for the repetition too, so the comparison made for
    // two typed fields finds them equal.
    EXPECT_EQ(host.VerifyText(), "secret12");
    // The sense is turned round: the option says to replace, the host is asked whether to ask.
    EXPECT_TRUE(host.AskOverwrite()) << "without --overwrite the window's ask box is set";
    EXPECT_FALSE(host.DeleteSources());
    EXPECT_EQ(host.EntryCount(), 3u);
    // The empty name is kept in its place and counted, so the positions after it still match the
    // files given.
    EXPECT_EQ(host.PathAt(1), "");
    EXPECT_EQ(host.PathAt(2), "/x/b.zlt");

    options.bOverwrite = true;
    options.bDeleteSources = true;
    // A new host is built from the changed options, so the test does not rely on whether the first
    // one would notice the change.
    CCliHost replacing(options.files, options, password, m_fds[1], nullptr, nullptr);
    EXPECT_FALSE(replacing.AskOverwrite());
    EXPECT_TRUE(replacing.DeleteSources());
}

TEST_F(CliHostTest, EachMessageIsOneLineAndCountsAsAFailure) {
    SCliOptions options;
    options.files = {"/x/a", "/x/b"};
    CSecret password;
    CCliHost host(options.files, options, password, m_fds[1], nullptr, nullptr);
    // Positions in the file list, counted from 0. With both entries removed nothing is left over,
    // so the run counts as complete until an error is told.
    host.RemoveEntries({0, 1});
    EXPECT_TRUE(host.AllProcessed());

    host.ShowError(InvalidPasswordText(), "");
    host.ShowError(NotProcessedText("/x/a"), "No space left on device");
    // Both messages come out in the order told, each with the prefix and one line feed, the first
    // without parentheses because its reason is empty.
    EXPECT_EQ(Written(),
              "zeltrane-cli: Invalid password.\nzeltrane-cli: Unable to process \"/x/a\". (No "
              "space left on device)\n");
    // No entry is left, so this answer comes from the errors alone; having removed every entry
    // does not cancel them.
    EXPECT_FALSE(host.AllProcessed()) << "a told failure, such as a failed deletion, is exit 1";
}

TEST_F(CliHostTest, WithoutATerminalAnExistingOutputIsKeptAndTold) {
    SCliOptions options;
    options.files = {"/x/a"};
    CSecret password;
    CCliHost host(options.files, options, password, m_fds[1], nullptr, nullptr);
    // The host has no way to ask here, so it answers no by itself and tells the user which option
    // would replace the file.
    EXPECT_FALSE(host.ConfirmOverwrite("/x/a.zlt"));
    EXPECT_EQ(
        Written(),
        "zeltrane-cli: Not overwriting \"/x/a.zlt\" (standard input is not a terminal; --overwrite "
        "replaces it).\n");
    // An empty list means that no entry was finished; "/x/a" stays in the host's count.
    host.RemoveEntries({});
    EXPECT_FALSE(host.AllProcessed());
}

TEST_F(CliHostTest, AnEntryLeftUnprocessedFailsTheRunEvenUntold) {
    SCliOptions options;
    options.files = {"/x/a", "/x/b", "/x/c"};
    CSecret password;
    CCliHost host(options.files, options, password, m_fds[1], nullptr, nullptr);
    // Entries 0 and 2 are done and entry 1, "/x/b", remains.
    host.RemoveEntries({0, 2});
    // The reverse of the error case above: here nothing was told, and the one entry left is enough
    // to fail the run.
    EXPECT_FALSE(host.AllProcessed());
    // The host does not make up a message for the entry left over; only the result shows it.
    EXPECT_EQ(Written(), "");
}

}  // namespace

// The window's decisions as pure functions: the enabling rule and why it fails, the display
// name, the list's rules, the progress window's words and the desktop-session check.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "ui/DesktopSession.h"
#include "ui/EnablingRule.h"
#include "ui/FileListRules.h"
#include "ui/FileTitle.h"
#include "ui/ListedFiles.h"
#include "ui/PasswordStrength.h"
#include "ui/ProgressTexts.h"
#include "ui/RunEndText.h"

namespace {

// Feeds small inputs to free functions and compares the results with written-out values; no window
// is created. The tests keep no state for one another, so they can run in any order. The hint and
// the enabling rule are run on the same rows, which ties the reason shown to the state of the Run
// button. The listed-files test is the one that needs the disk: it builds real files and links in
// a temporary folder and moves the process's current directory there until it ends.
struct CRuleCase {
    const char* name;
    std::size_t entries;
    std::string password;
    std::string verification;
    bool selected;
    bool run;
    bool remove;
};

// Lengths count bytes, not letters: three two-byte letters make six and turn Run on. In the last
// row the explicit length 7 keeps the bytes after the zero; a comparison that stopped there would
// find the texts equal and, at seven bytes, enable Run. Removal follows the selection alone,
// whatever the passwords hold.
const CRuleCase kRuleCases[] = {
    {"empty list, good texts", 0, "secret", "secret", false, false, false},
    {"five bytes", 1, "abcde", "abcde", false, false, false},
    {"six bytes", 1, "abcdef", "abcdef", false, true, false},
    {"long and equal", 3, "a much longer passphrase", "a much longer passphrase", true, true, true},
    {"differ in case only", 1, "Secret", "secret", false, false, false},
    {"differ in length only", 1, "secret", "secret ", false, false, false},
    {"both empty", 2, "", "", false, false, false},
    {"selected, both empty", 1, "", "", true, false, true},
    {"three two-byte letters", 1, "\xC3\xA9\xC3\xA9\xC3\xA9", "\xC3\xA9\xC3\xA9\xC3\xA9", false,
     true, false},
    {"untrimmed spaces count", 1, "      ", "      ", false, true, false},
    {"embedded zero byte", 1, std::string("abc\0def", 7), std::string("abc\0deg", 7), false, false,
     false},
};

TEST(EnablingRule, Table) {
    for (const CRuleCase& c : kRuleCases) {
        const CButtonStates states =
            EnablingRule(c.entries, c.password, c.verification, c.selected);
        // EXPECT lets the loop go on after a failure, and the row's name tells which case it was.
        EXPECT_EQ(states.m_bRun, c.run) << c.name;
        EXPECT_EQ(states.m_bRemoveFile, c.remove) << c.name;
    }
}

// The title is whatever follows the last slash, so a path ending in a slash has an empty one. A
// backslash is an ordinary character of a name here. Bytes that are not valid UTF-8, such as the
// lone 0xFF, must come through unchanged.
TEST(FileTitleOf, SlashSeparatesBackslashDoesNot) {
    const std::pair<std::string, std::string> cases[] = {
        {"/home/ann/report.txt", "report.txt"},
        {"/home/ann/", ""},
        {"report.txt", "report.txt"},
        {"", ""},
        {"/", ""},
        {"C:\\Users\\ann\\report.txt", "C:\\Users\\ann\\report.txt"},
        {"/tmp/back\\slash.txt", "back\\slash.txt"},
        {"/tmp/caf\xC3\xA9 \xFF.bin", "caf\xC3\xA9 \xFF.bin"},
        {"//twice//x", "x"},
    };
    for (const auto& [path, title] : cases) {
        EXPECT_EQ(FileTitleOf(path), title) << path;
    }
}

// Each of the three values is enough by itself. A null pointer is what getenv gives for a variable
// that is not set, and an empty string must count the same.
TEST(DesktopSession, NeedsADisplayOrAChosenPlatform) {
    EXPECT_FALSE(HasDesktopSession(nullptr, nullptr, nullptr));
    EXPECT_FALSE(HasDesktopSession("", "", ""));
    EXPECT_TRUE(HasDesktopSession(":0", nullptr, nullptr));
    EXPECT_TRUE(HasDesktopSession(nullptr, "wayland-0", nullptr));
    EXPECT_TRUE(HasDesktopSession(nullptr, nullptr, "offscreen"));
}

// The order of the reasons is part of the rule: empty list, then differing texts, then length.
// With no entries, "a" and "b" fail all three and the hint is still to add files; "abc" and "abcd"
// are both too short, but the difference is told first.
TEST(RunHint, TheFirstFailingReasonOfTheRule) {
    struct SCase {
        std::size_t entries;
        std::string password;
        std::string verification;
        ERunHint hint;
    };
    const SCase cases[] = {
        {0, "secret", "secret", ERunHint::kAddFiles},
        {0, "a", "b", ERunHint::kAddFiles},
        {1, "secret", "Secret", ERunHint::kPasswordsDiffer},
        {1, "abc", "abcd", ERunHint::kPasswordsDiffer},
        {1, "abcde", "abcde", ERunHint::kPasswordTooShort},
        {1, "", "", ERunHint::kPasswordTooShort},
        {1, "abcdef", "abcdef", ERunHint::kNone},
    };
    for (const SCase& c : cases) {
        EXPECT_EQ(RunHintFor(c.entries, c.password, c.verification), c.hint)
            << c.entries << " '" << c.password << "' '" << c.verification << "'";
        // Run must be enabled exactly where there is no reason to show, or the button and the hint
        // would contradict each other. The selection is passed as false because it has no part in
        // the hint.
        EXPECT_EQ(EnablingRule(c.entries, c.password, c.verification, false).m_bRun,
                  c.hint == ERunHint::kNone);
    }
    // STREQ compares the characters; EXPECT_EQ on C strings would compare the pointers.
    EXPECT_STREQ(RunHintText(ERunHint::kAddFiles), "Add files to the list");
    EXPECT_STREQ(RunHintText(ERunHint::kPasswordsDiffer), "The passwords differ");
    EXPECT_STREQ(RunHintText(ERunHint::kPasswordTooShort), "The password needs at least 6 bytes");
    // With nothing to explain the text is an empty string, not null: STREQ tells the two apart.
    EXPECT_STREQ(RunHintText(ERunHint::kNone), "");
}

// The direction comes from the end of the last path component, compared with its case: ".ZLT"
// encrypts, and a folder named "d.zlt" has no say. A name that is nothing but the suffix still
// decrypts.
TEST(FileListRules, DirectionAndWorkFollowTheNameRule) {
    EXPECT_EQ(DirectionOf("/d/a.txt"), EDirection::kEncrypt);
    EXPECT_EQ(DirectionOf("/d/a.zlt"), EDirection::kDecrypt);
    EXPECT_EQ(DirectionOf("/d/a.ZLT"), EDirection::kEncrypt);
    EXPECT_EQ(DirectionOf("/d/.zlt"), EDirection::kDecrypt);
    EXPECT_EQ(DirectionOf("/d.zlt/a"), EDirection::kEncrypt);
    EXPECT_EQ(WorkOf({"/a", "/b"}), ERunWork::kEncrypting);
    EXPECT_EQ(WorkOf({"/a.zlt"}), ERunWork::kDecrypting);
    // One path of each kind is enough to make the work kBoth.
    EXPECT_EQ(WorkOf({"/a.zlt", "/b"}), ERunWork::kBoth);
}

TEST(FileListRules, FoldersOnlyWhereNamesAreAlike) {
    const std::vector<std::string> paths = {
        "/home/ann/Documents/notes.txt",
        "/home/ann/Work/notes.txt",
        "/srv/Work/notes.txt",
        "/home/ann/plan.txt",
        "/notes.txt",
        "notes.txt",
    };
    // One result for each path, in the same order. "Documents" is unique after one folder, while
    // "Work" occurs twice, so those two take another: "ann/Work" and "/srv/Work", the latter with
    // its leading slash because no folder is left out. The only plan.txt needs none. "/notes.txt"
    // shows the root, and "notes.txt" has no folder to show.
    const std::vector<std::string> want = {"Documents", "ann/Work", "/srv/Work", "", "/", ""};
    EXPECT_EQ(DistinguishingFolders(paths), want);
    // As many folders as it takes, each path for itself; a path whose folders are all shown
    // shows its whole folder.
    EXPECT_EQ(
        DistinguishingFolders({"/home/ann/Personal/2024/invoice.pdf",
                               "/home/ann/Clients/Acme Corporation International/2024/invoice.pdf",
                               "/home/ann/Clients/Beta/2024/invoice.pdf", "/srv/2023/invoice.pdf"}),
        (std::vector<std::string>{"Personal/2024", "Acme Corporation International/2024",
                                  "Beta/2024", "2023"}));
    // Each folder here is the tail of the next one, so no shorter piece tells them apart and all
    // three are shown whole, from the root.
    EXPECT_EQ(DistinguishingFolders({"/x/f", "/a/x/f", "/b/a/x/f"}),
              (std::vector<std::string>{"/x", "/a/x", "/b/a/x"}));
    // A doubled slash counts as one and does not appear in the result. "b" is shared by the first
    // two paths, so both go one folder further and reach the root.
    EXPECT_EQ(DistinguishingFolders({"/a//b/f", "/c/b/f", "f"}),
              (std::vector<std::string>{"/a/b", "/c/b", ""}));
    EXPECT_EQ(DistinguishingFolders({"/a/x", "/b/y"}), (std::vector<std::string>{"", ""}));
    EXPECT_EQ(DistinguishingFolders({}), std::vector<std::string>{});
}

// The current folder is passed in, so the relative rows do not depend on where the test runs. ".."
// at the root stays at the root: "../b.txt" from "/cwd" gives "/b.txt". A trailing slash is
// dropped except for the root itself, and an empty path becomes the current folder.
TEST(ListedFiles, PathsAreTidiedByTheirTextWhereNoFileIsThere) {
    const std::pair<std::string, std::string> cases[] = {
        {"/a/b.txt", "/a/b.txt"},
        {"/a//b.txt", "/a/b.txt"},
        {"/a/./b.txt", "/a/b.txt"},
        {"/a/c/../b.txt", "/a/b.txt"},
        {"/../../b.txt", "/b.txt"},
        {"/a/b/", "/a/b"},
        {"b.txt", "/cwd/b.txt"},
        {"./b.txt", "/cwd/b.txt"},
        {"../b.txt", "/b.txt"},
        {"", "/cwd"},
        {"/", "/"},
        {"/a/b\\c.txt", "/a/b\\c.txt"},
    };
    for (const auto& [path, want] : cases) {
        EXPECT_EQ(NormalisedPath(path, "/cwd"), want) << path;
    }
}

// One file named by several paths is listed once; two files are two entries, also when one
// path names a file that is not there.
TEST(ListedFiles, OneKeyPerFileWhateverPathNamesIt) {
    namespace fs = std::filesystem;
    // The process id keeps test processes running at the same time out of each other's folder.
    const fs::path dir =
        fs::temp_directory_path() / ("zeltrane-listed-" + std::to_string(getpid()));
    fs::create_directories(dir / "sub");
    std::ofstream(dir / "sub" / "a.txt") << "a";
    std::ofstream(dir / "sub" / "b.txt") << "b";
    fs::create_directory_symlink(dir / "sub", dir / "linked");
    // A hard link is a second name for the same file. Resolving links or tidying text never makes
    // the two paths equal, so only the identity of the file on disk can match them.
    fs::create_hard_link(dir / "sub" / "a.txt", dir / "second-name");
    const std::string sub = (dir / "sub").string();
    const fs::path before = fs::current_path();
    // The bare names "a.txt", "b.txt" and "missing.txt" below are meant relative to this folder.
    fs::current_path(sub);

    CListedFiles listed;
    EXPECT_TRUE(listed.Append(sub + "/a.txt"));
    for (const std::string& same :
         {std::string("a.txt"), std::string("./a.txt"), sub + "//a.txt", sub + "/./a.txt",
          dir.string() + "/linked/a.txt", dir.string() + "/sub/../sub/a.txt",
          dir.string() + "/second-name"}) {
        EXPECT_FALSE(listed.Append(same)) << same;
    }
    EXPECT_TRUE(listed.Append("b.txt"));
    // A file that is not there is still accepted; with no identity on disk, its tidied absolute
    // path has to serve as the key.
    EXPECT_TRUE(listed.Append("missing.txt"));
    EXPECT_FALSE(listed.Append(sub + "//missing.txt")) << "a missing file by its tidied path";
    // Folder "x" does not exist, so the system could not follow this path; ".." has to be folded
    // in the text.
    EXPECT_FALSE(listed.Append(dir.string() + "/x/../sub/missing.txt"));
    EXPECT_EQ(listed.Count(), 3u);

    // Removed, a file can be listed again; the others stay listed.
    listed.Remove({0, 2});
    // Both indexes mean positions before the removal: a.txt at 0 and missing.txt at 2. Taken one
    // after the other without adjustment, 2 would point past the end once 0 was gone.
    EXPECT_EQ(listed.Count(), 1u);
    EXPECT_TRUE(listed.Append("./a.txt"));
    EXPECT_TRUE(listed.Append("missing.txt"));
    // b.txt has moved from position 1 to 0 and must still be recognised, here through the linked
    // folder.
    EXPECT_FALSE(listed.Append(dir.string() + "/linked/b.txt"));
    listed.Clear();
    EXPECT_TRUE(listed.Append(dir.string() + "/linked/b.txt"));

    // Step out before the folder is deleted, so that the process is not left in a directory that
    // no longer exists.
    fs::current_path(before);
    fs::remove_all(dir);
}

TEST(FileListRules, TheEntryAfterTheLastRemovedIsSelected) {
    struct SCase {
        std::size_t count;
        std::vector<std::size_t> removed;
        int selected;
    };
    // The result is an index into the shortened list, or -1 when nothing is left. Removing 1, 2, 3
    // and 5 of 8 makes entry 6 the next one; four entries in front of it are gone, so it is now 2.
    // Removing 4 and 5 of 6 leaves nothing after them, so the last remaining entry, 3, is taken.
    const SCase cases[] = {
        {3, {2}, 1},          {3, {0}, 0},    {3, {1}, 1},       {1, {0}, -1},
        {6, {1, 3}, 2},       {6, {4, 5}, 3}, {6, {0, 1, 2}, 0}, {6, {0, 1, 2, 3, 4, 5}, -1},
        {8, {1, 2, 3, 5}, 2},
    };
    for (const SCase& c : cases) {
        EXPECT_EQ(SelectionAfterRemoval(c.count, c.removed), c.selected)
            << c.count << " less " << c.removed.size();
    }
}

// The word "file" appears once and takes its number from the first count given, so 1 and 2 read "1
// file encrypted, 2 decrypted". A count of zero drops its part, and two zeros give an empty text.
TEST(FileListRules, TheSummaryCountsEachWay) {
    EXPECT_EQ(RunSummaryText(3, 1), "3 files encrypted, 1 decrypted");
    EXPECT_EQ(RunSummaryText(1, 2), "1 file encrypted, 2 decrypted");
    EXPECT_EQ(RunSummaryText(1, 0), "1 file encrypted");
    EXPECT_EQ(RunSummaryText(0, 1), "1 file decrypted");
    EXPECT_EQ(RunSummaryText(0, 10000), "10000 files decrypted");
    EXPECT_EQ(RunSummaryText(0, 0), "");
}

TEST(PasswordStrength, ZxcvbnsEstimateInThreeWords) {
    // Each limit belongs to the stronger word: 40 bits are already fair and 64 already strong.
    EXPECT_EQ(StrengthOfBits(0), EPasswordStrength::kWeak);
    EXPECT_EQ(StrengthOfBits(39.9), EPasswordStrength::kWeak);
    EXPECT_EQ(StrengthOfBits(40), EPasswordStrength::kFair);
    EXPECT_EQ(StrengthOfBits(63.9), EPasswordStrength::kFair);
    EXPECT_EQ(StrengthOfBits(64), EPasswordStrength::kStrong);
    // A common word, a keyboard walk and a dictionary word with the usual substitutions are
    // weak however long; random characters are strong.
    for (const char* weak : {"password", "qwertyuiop", "P@ssw0rd1", "123456789012"}) {
        EXPECT_EQ(StrengthOf(weak), EPasswordStrength::kWeak) << weak;
    }
    EXPECT_EQ(StrengthOf("r7#Kq2!vXp9&mLw4$z"), EPasswordStrength::kStrong);
    EXPECT_LT(PasswordEntropyBits("secret"), PasswordEntropyBits("r7#Kq2!vXp9&mLw4$z"));
    EXPECT_EQ(StrengthWord(EPasswordStrength::kWeak), QStringLiteral("weak"));
    EXPECT_EQ(StrengthWord(EPasswordStrength::kFair), QStringLiteral("fair"));
    EXPECT_EQ(StrengthWord(EPasswordStrength::kStrong), QStringLiteral("strong"));
}

TEST(RunEndText, EveryRunSaysHowItEnded) {
    struct SCase {
        SRunTally tally;  // entries, encrypted, decrypted, declined, cancelled
        const char* text;
    };
    // Failures are not in the tally but follow from it: 3 entries less 1 encrypted and 1 declined
    // leave 1 failed. After a cancel that remainder would include entries never reached, so the
    // text gives only encrypted plus decrypted out of the total, and "file" follows the total.
    const SCase cases[] = {
        {{4, 3, 1, 0, false}, "3 files encrypted, 1 decrypted"},
        {{3, 1, 2, 0, false}, "1 file encrypted, 2 decrypted"},
        {{1, 1, 0, 0, false}, "1 file encrypted"},
        {{1, 0, 1, 0, false}, "1 file decrypted"},
        {{10000, 0, 10000, 0, false}, "10000 files decrypted"},
        {{5, 4, 0, 0, false}, "4 files encrypted, 1 failed"},
        {{5, 0, 0, 0, false}, "5 files failed"},
        {{1, 0, 0, 0, false}, "1 file failed"},
        {{3, 1, 0, 1, false}, "1 file encrypted, 1 failed, 1 not replaced"},
        {{2, 0, 0, 2, false}, "2 files not replaced"},
        {{5, 2, 0, 0, true}, "Cancelled: 2 of 5 files done"},
        {{5, 1, 1, 1, true}, "Cancelled: 2 of 5 files done"},
        {{1, 0, 0, 0, true}, "Cancelled: 0 of 1 file done"},
    };
    for (const SCase& c : cases) {
        EXPECT_EQ(RunEndText(c.tally).toStdString(), c.text) << c.text;
    }
}

TEST(RunEndText, TheDesktopIsToldOfALongRunEndedElsewhere) {
    // The arguments are the run's milliseconds, whether the window is active, and the limit. The
    // limit itself is not yet long enough.
    EXPECT_TRUE(TellsDesktopOfRunEnd(10001, false, 10000));
    EXPECT_FALSE(TellsDesktopOfRunEnd(10000, false, 10000)) << "more than 10 s";
    EXPECT_FALSE(TellsDesktopOfRunEnd(60000, true, 10000)) << "the user is looking";
}

TEST(ProgressTexts, PercentAndTimeLeft) {
    // A total of zero must not be divided by.
    EXPECT_EQ(PercentOf(0, 0), 0);
    EXPECT_EQ(PercentOf(37, 100), 37);
    EXPECT_EQ(PercentOf(999, 1000), 99) << "rounded down: 100 % only when done";
    EXPECT_EQ(PercentOf(5, 4), 100);
    // Multiplying this count by 100 first would not fit in 64 bits. The maximum is odd, so its
    // half is rounded down and lies just below 50 %.
    EXPECT_EQ(PercentOf(UINT64_MAX / 2, UINT64_MAX), 49) << "no overflow";
    // Seconds round up, so 0.2 is still "1 second". Minutes round to the nearest: 89 s is 1.48
    // minutes and gives 1, 91 s is 1.52 and gives 2. A rounded value that fills the next unit
    // moves into it: 59.5 s becomes a minute, and 3590 s, or 59.8 minutes, an hour.
    const std::pair<double, const char*> times[] = {
        {0.2, "1 second left"},        {1, "1 second left"},
        {1.2, "2 seconds left"},       {40, "40 seconds left"},
        {59.5, "About 1 minute left"}, {89, "About 1 minute left"},
        {91, "About 2 minutes left"},  {3500, "About 58 minutes left"},
        {3590, "About 1 hour left"},   {7200, "About 2 hours left"},
    };
    for (const auto& [seconds, text] : times) {
        EXPECT_EQ(TimeLeftText(seconds), text) << seconds;
    }
    // A negative result means that no estimate can be made, which keeps it apart from 0, nothing
    // left to do.
    EXPECT_LT(SecondsLeft(0, 100, 2), 0) << "no rate yet";
    // 25 of 100 in 2 seconds is 12.5 a second, so the other 75 take 6.
    EXPECT_DOUBLE_EQ(SecondsLeft(25, 100, 2), 6);
    EXPECT_DOUBLE_EQ(SecondsLeft(100, 100, 2), 0);
}

}  // namespace

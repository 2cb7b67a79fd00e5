// The window's decisions as pure functions: the enabling rule, the display name and the
// desktop-session check.
#include <gtest/gtest.h>

#include <string>

#include "ui/DesktopSession.h"
#include "ui/EnablingRule.h"
#include "ui/FileTitle.h"

namespace {

struct CRuleCase {
    const char* name;
    std::size_t entries;
    std::string password;
    std::string verification;
    bool selected;
    bool run;
    bool remove;
};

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
        EXPECT_EQ(states.m_bRun, c.run) << c.name;
        EXPECT_EQ(states.m_bRemoveFile, c.remove) << c.name;
    }
}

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

TEST(DesktopSession, NeedsADisplayOrAChosenPlatform) {
    EXPECT_FALSE(HasDesktopSession(nullptr, nullptr, nullptr));
    EXPECT_FALSE(HasDesktopSession("", "", ""));
    EXPECT_TRUE(HasDesktopSession(":0", nullptr, nullptr));
    EXPECT_TRUE(HasDesktopSession(nullptr, "wayland-0", nullptr));
    EXPECT_TRUE(HasDesktopSession(nullptr, nullptr, "offscreen"));
}

}  // namespace

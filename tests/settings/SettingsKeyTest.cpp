/*
 * Checks that window settings survive a trip through a registry-style text file, looking both at
 * the values handed back and at the exact bytes on disk. Data goes in through SaveSettings,
 * WriteValue or a file written by hand, and comes out through RestoreSettings, Read or ReadFile.
 * Opening a key is itself under test, because it creates the file or adds a missing section. Two
 * parameterised suites cover the byte layout and the rule that a value of the wrong type or length
 * gives its default. State lives in the file and in XDG_CONFIG_HOME, so where a round must start
 * from no file the folder is removed first.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "SettingsTestSupport.h"
#include "settings/SettingsKey.h"
#include "settings/WindowSettings.h"

namespace {

// The whole content of a newly created file: header, blank line, section line, blank line. It is
// compared byte for byte, so the closing blank line counts too.
constexpr const char* kEmptyKey = "REGEDIT4\n\n[HKEY_CURRENT_USER\\Software\\Zeltrane]\n\n";

// Copies the block from ReadValue into a vector that EXPECT_EQ can compare. A missing value and a
// stored empty one both come back as an empty vector; a test that has to tell them apart must call
// ReadValue itself, as LargeValueAndOddNames does.
std::vector<unsigned char> Read(CSettingsKey& key, const char* name, uint32_t& type) {
    uint32_t size = 0xdead;
    // Callers reuse one type variable for several reads. Overwriting it here keeps the type of an
    // earlier read from satisfying the next check.
    type = 0xdead;
    std::unique_ptr<unsigned char[]> block = key.ReadValue(name, size, type);
    if (!block) {
        return {};
    }
    return std::vector<unsigned char>(block.get(), block.get() + size);
}

// The overwrite question is the one default that is not zero, so a merely zero-filled struct does
// not pass.
void ExpectDefaults(const SWindowSettings& s) {
    EXPECT_EQ(s.m_nLeft, 0);
    EXPECT_EQ(s.m_nTop, 0);
    EXPECT_EQ(s.m_nAskOverwrite, 1u);
    EXPECT_EQ(s.m_nDeleteSources, 0u);
    EXPECT_EQ(s.m_nStrongEncryption, 0u);
}

// The mask drops the file type bits and keeps the permissions with the set-id and sticky bits. A
// path that cannot be examined gives 0, which fails a comparison with 0700 or 0600.
mode_t ModeOf(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 ? (st.st_mode & 07777) : 0;
}

using SettingsKey = CSettingsFixture;

TEST_F(SettingsKey, FirstStartCreatesEmptyKeyAndGivesDefaults) {
    // The config folder and its parents are missing too.
    ::setenv("XDG_CONFIG_HOME", (m_root + "/deep/config").c_str(), 1);
    const std::string file = m_root + "/deep/config/zeltrane/settings.reg";
    {
        // The constructor alone must create the missing folders and the file, since nothing has
        // been saved when the content is compared.
        CSettingsKey key(kSettingsSubKey);
        ASSERT_TRUE(key.IsOpen());
        EXPECT_EQ(ReadFile(file), kEmptyKey);
        ExpectDefaults(RestoreSettings(key));
    }
    // The parents made on the way must be as private as the last folder.
    EXPECT_EQ(ModeOf(m_root + "/deep"), 0700u);
    EXPECT_EQ(ModeOf(m_root + "/deep/config"), 0700u);
    EXPECT_EQ(ModeOf(m_root + "/deep/config/zeltrane"), 0700u);
    EXPECT_EQ(ModeOf(file), 0600u);
    EXPECT_EQ(ReadFile(file), kEmptyKey) << "restoring must not write";

    CSettingsKey key(kSettingsSubKey);
    // A default struct is saved in full, not skipped for being equal to the defaults: position 0,0
    // becomes eight zero bytes and the overwrite question's 1 becomes 01 00 00 00.
    SaveSettings(key, SWindowSettings{}, false);
    uint32_t type = 0;
    EXPECT_EQ(Read(key, "Position", type), std::vector<unsigned char>(8, 0));
    EXPECT_EQ(type, REG_NONE);
    EXPECT_EQ(Read(key, "OverwriteFiles", type), (std::vector<unsigned char>{1, 0, 0, 0}));
    EXPECT_EQ(Read(key, "DeleteSources", type), (std::vector<unsigned char>{0, 0, 0, 0}));
    EXPECT_EQ(Read(key, "StrongEncryption", type), (std::vector<unsigned char>{0, 0, 0, 0}));
    EXPECT_EQ(type, REG_NONE);
}

// XDG_CONFIG_HOME unset, empty or relative: ~/.config, as the XDG rules say.
TEST_F(SettingsKey, FallsBackToHomeConfig) {
    // The cast gives the braced list a single element type, which a bare nullptr beside string
    // literals would prevent.
    for (const char* value : {static_cast<const char*>(nullptr), "", "relative/config"}) {
        // Without this, the file made in one round would satisfy the checks of the next even if
        // nothing was created there.
        std::filesystem::remove_all(m_root + "/home");
        // Null stands for an unset variable, which setenv cannot express because it needs a
        // string.
        if (value == nullptr) {
            ::unsetenv("XDG_CONFIG_HOME");
        } else {
            ::setenv("XDG_CONFIG_HOME", value, 1);
        }
        CSettingsKey key(kSettingsSubKey);
        EXPECT_TRUE(key.IsOpen());
        EXPECT_EQ(ReadFile(m_root + "/home/.config/zeltrane/settings.reg"), kEmptyKey)
            << (value ? value : "unset");
        EXPECT_EQ(ModeOf(m_root + "/home/.config"), 0700u);
    }
    EXPECT_FALSE(std::filesystem::exists(m_root + "/config"));
}

// What a close writes, with the bytes spelled out by hand.
struct SLayoutCase {
    // Filled by position: left, top, ask, delete, strong encryption.
    SWindowSettings m_settings;
    // Left and then top, each as four bytes with the lowest first: 120 is 0x78 and gives 78 00 00
    // 00, 80 is 0x50 and gives 50 00 00 00.
    std::vector<unsigned char> m_position;
    std::vector<unsigned char> m_ask;
    std::vector<unsigned char> m_delete;
    std::vector<unsigned char> m_strong;
    // The complete file, so the order of the values and the blank line after the section are fixed
    // as well.
    const char* m_szFile;
};
// GoogleTest finds this by argument-dependent lookup; without it a failing case would be shown as
// a dump of the struct's bytes.
void PrintTo(const SLayoutCase& c, std::ostream* os) {
    *os << c.m_settings.m_nLeft << "," << c.m_settings.m_nTop;
}

// The fixture already brings testing::Test, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class ByteLayout : public CSettingsFixture, public testing::WithParamInterface<SLayoutCase> {};

TEST_P(ByteLayout, SaveWritesAndRestoreReadsBack) {
    const SLayoutCase& c = GetParam();
    {
        CSettingsKey key(kSettingsSubKey);
        SaveSettings(key, c.m_settings, false);
    }
    // Compared before the second key is opened, so the text can only be the work of the save.
    EXPECT_EQ(ReadFile(File()), c.m_szFile);
    CSettingsKey key(kSettingsSubKey);
    uint32_t type = 0;
    // The raw bytes are checked apart from RestoreSettings, because a mistake made alike in saving
    // and restoring would cancel out in a plain round trip.
    EXPECT_EQ(Read(key, "Position", type), c.m_position);
    EXPECT_EQ(type, REG_NONE);
    EXPECT_EQ(Read(key, "OverwriteFiles", type), c.m_ask);
    EXPECT_EQ(type, REG_NONE);
    EXPECT_EQ(Read(key, "DeleteSources", type), c.m_delete);
    EXPECT_EQ(type, REG_NONE);
    EXPECT_EQ(Read(key, "StrongEncryption", type), c.m_strong);
    EXPECT_EQ(type, REG_NONE);
    SWindowSettings back = RestoreSettings(key);
    EXPECT_EQ(back.m_nLeft, c.m_settings.m_nLeft);
    EXPECT_EQ(back.m_nTop, c.m_settings.m_nTop);
    EXPECT_EQ(back.m_nAskOverwrite, c.m_settings.m_nAskOverwrite);
    EXPECT_EQ(back.m_nDeleteSources, c.m_settings.m_nDeleteSources);
    EXPECT_EQ(back.m_nStrongEncryption, c.m_settings.m_nStrongEncryption);
}

// Negative positions are stored in two's complement, so -4 becomes fc ff ff ff and INT32_MIN
// becomes 00 00 00 80. The check state 0x01020304 has four different bytes, so its stored form 04
// 03 02 01 shows any slip in byte order.
INSTANTIATE_TEST_SUITE_P(
    Settings, ByteLayout,
    testing::Values(SLayoutCase{{120, 80, 1, 1, 1},
                                {0x78, 0x00, 0x00, 0x00, 0x50, 0x00, 0x00, 0x00},
                                {0x01, 0x00, 0x00, 0x00},
                                {0x01, 0x00, 0x00, 0x00},
                                {0x01, 0x00, 0x00, 0x00},
                                "REGEDIT4\n\n[HKEY_CURRENT_USER\\Software\\Zeltrane]\n"
                                "\"Position\"=hex(0):78,00,00,00,50,00,00,00\n"
                                "\"OverwriteFiles\"=hex(0):01,00,00,00\n"
                                "\"DeleteSources\"=hex(0):01,00,00,00\n"
                                "\"StrongEncryption\"=hex(0):01,00,00,00\n\n"},
                    SLayoutCase{{-4, -4, 0, 0, 0},
                                {0xfc, 0xff, 0xff, 0xff, 0xfc, 0xff, 0xff, 0xff},
                                {0x00, 0x00, 0x00, 0x00},
                                {0x00, 0x00, 0x00, 0x00},
                                {0x00, 0x00, 0x00, 0x00},
                                "REGEDIT4\n\n[HKEY_CURRENT_USER\\Software\\Zeltrane]\n"
                                "\"Position\"=hex(0):fc,ff,ff,ff,fc,ff,ff,ff\n"
                                "\"OverwriteFiles\"=hex(0):00,00,00,00\n"
                                "\"DeleteSources\"=hex(0):00,00,00,00\n"
                                "\"StrongEncryption\"=hex(0):00,00,00,00\n\n"},
                    // Extremes of both fields, and check states that are not range-checked.
                    SLayoutCase{{INT32_MIN, INT32_MAX, 0x01020304u, 0xffffffffu, 0x80000002u},
                                {0x00, 0x00, 0x00, 0x80, 0xff, 0xff, 0xff, 0x7f},
                                {0x04, 0x03, 0x02, 0x01},
                                {0xff, 0xff, 0xff, 0xff},
                                {0x02, 0x00, 0x00, 0x80},
                                "REGEDIT4\n\n[HKEY_CURRENT_USER\\Software\\Zeltrane]\n"
                                "\"Position\"=hex(0):00,00,00,80,ff,ff,ff,7f\n"
                                "\"OverwriteFiles\"=hex(0):04,03,02,01\n"
                                "\"DeleteSources\"=hex(0):ff,ff,ff,ff\n"
                                "\"StrongEncryption\"=hex(0):02,00,00,80\n\n"}));

// Values stored with another type or size, written through the key itself: each one gives its
// own default and leaves the others as stored.
struct SRefusedCase {
    const char* m_szWhat;
    const char* m_szName;
    uint32_t m_nType;
    // The length is part of the case: several entries are deliberately shorter or longer than the
    // value they replace.
    std::vector<unsigned char> m_data;
    // What a restore must give once this case's value has replaced one of the seeded 7, 9, 0, 1.
    // An initialiser with four numbers leaves strong encryption at its default of 0.
    SWindowSettings m_expected;
};
void PrintTo(const SRefusedCase& c, std::ostream* os) {
    *os << c.m_szWhat;
}

class RefusedValues : public CSettingsFixture, public testing::WithParamInterface<SRefusedCase> {};

// The seeded 7, 9, 0, 1 each differ from their defaults 0, 0, 1, 0, so a fallback cannot be
// mistaken for a value that was kept, and a neighbour wrongly reset shows up. Strong encryption is
// seeded with its default, so its own cases store 1 or 2 instead.
TEST_P(RefusedValues, FallBackToTheirDefault) {
    const SRefusedCase& c = GetParam();
    CSettingsKey key(kSettingsSubKey);
    // Accepted values in all four places first, then the case's value over one of them.
    SaveSettings(key, SWindowSettings{7, 9, 0, 1}, false);
    // The write has to succeed even for an odd type or length, because refusal is the reader's
    // job. If it failed, the seeded value would remain and the checks below would judge the wrong
    // thing. The empty case passes a size of 0, for which data() may be null.
    ASSERT_TRUE(key.WriteValue(c.m_szName, c.m_data.data(), static_cast<uint32_t>(c.m_data.size()),
                               c.m_nType));
    SWindowSettings s = RestoreSettings(key);
    EXPECT_EQ(s.m_nLeft, c.m_expected.m_nLeft) << c.m_szWhat;
    EXPECT_EQ(s.m_nTop, c.m_expected.m_nTop) << c.m_szWhat;
    EXPECT_EQ(s.m_nAskOverwrite, c.m_expected.m_nAskOverwrite) << c.m_szWhat;
    EXPECT_EQ(s.m_nDeleteSources, c.m_expected.m_nDeleteSources) << c.m_szWhat;
    EXPECT_EQ(s.m_nStrongEncryption, c.m_expected.m_nStrongEncryption) << c.m_szWhat;
}

// A position of 120,80, unlike both the seeded 7,9 and the default 0,0. The same bytes serve the
// refused and the accepted cases, so only the type decides.
const std::vector<unsigned char> kEight = {0x78, 0, 0, 0, 0x50, 0, 0, 0};

// The length must match exactly; a longer value is not cut to fit. OverwriteFiles with eight zero
// bytes restores as 1, where taking the first four would give 0. A refused Position resets both
// coordinates together. With the right type and length any number passes, so a stored 2 comes back
// as 2 and is not reduced to 1.
INSTANTIATE_TEST_SUITE_P(
    Settings, RefusedValues,
    testing::Values(
        SRefusedCase{"Position as REG_BINARY", "Position", REG_BINARY, kEight, {0, 0, 0, 1}},
        SRefusedCase{"Position as REG_DWORD", "Position", REG_DWORD, kEight, {0, 0, 0, 1}},
        SRefusedCase{
            "Position of 7 bytes", "Position", REG_NONE, {1, 0, 0, 0, 2, 0, 0}, {0, 0, 0, 1}},
        SRefusedCase{
            "Position of 9 bytes", "Position", REG_NONE, {1, 0, 0, 0, 2, 0, 0, 0, 0}, {0, 0, 0, 1}},
        SRefusedCase{"Position empty", "Position", REG_NONE, {}, {0, 0, 0, 1}},
        SRefusedCase{"Position accepted", "Position", REG_NONE, kEight, {120, 80, 0, 1}},
        SRefusedCase{"OverwriteFiles as REG_DWORD 0",
                     "OverwriteFiles",
                     REG_DWORD,
                     {0, 0, 0, 0},
                     {7, 9, 1, 1}},
        SRefusedCase{
            "OverwriteFiles of 3 bytes", "OverwriteFiles", REG_NONE, {0, 0, 0}, {7, 9, 1, 1}},
        SRefusedCase{"OverwriteFiles of 8 bytes",
                     "OverwriteFiles",
                     REG_NONE,
                     std::vector<unsigned char>(8, 0),
                     {7, 9, 1, 1}},
        SRefusedCase{
            "OverwriteFiles REG_NONE 0", "OverwriteFiles", REG_NONE, {0, 0, 0, 0}, {7, 9, 0, 1}},
        SRefusedCase{
            "OverwriteFiles REG_NONE 1", "OverwriteFiles", REG_NONE, {1, 0, 0, 0}, {7, 9, 1, 1}},
        SRefusedCase{"DeleteSources as REG_BINARY 1",
                     "DeleteSources",
                     REG_BINARY,
                     {1, 0, 0, 0},
                     {7, 9, 0, 0}},
        SRefusedCase{
            "DeleteSources as text", "DeleteSources", REG_SZ, {'1', 0, 0, 0}, {7, 9, 0, 0}},
        SRefusedCase{"DeleteSources REG_NONE 2 kept as is",
                     "DeleteSources",
                     REG_NONE,
                     {2, 0, 0, 0},
                     {7, 9, 0, 2}},
        SRefusedCase{"StrongEncryption REG_NONE 1",
                     "StrongEncryption",
                     REG_NONE,
                     {1, 0, 0, 0},
                     {7, 9, 0, 1, 1}},
        SRefusedCase{"StrongEncryption as REG_DWORD 1",
                     "StrongEncryption",
                     REG_DWORD,
                     {1, 0, 0, 0},
                     {7, 9, 0, 1, 0}},
        SRefusedCase{"StrongEncryption of 3 bytes",
                     "StrongEncryption",
                     REG_NONE,
                     {1, 0, 0},
                     {7, 9, 0, 1, 0}},
        SRefusedCase{"StrongEncryption of 5 bytes",
                     "StrongEncryption",
                     REG_NONE,
                     {1, 0, 0, 0, 0},
                     {7, 9, 0, 1, 0}},
        SRefusedCase{"StrongEncryption REG_NONE 2 kept as is",
                     "StrongEncryption",
                     REG_NONE,
                     {2, 0, 0, 0},
                     {7, 9, 0, 1, 2}}),
    CaseName<SRefusedCase>);

// A hand-edited file is judged value by value.
TEST_F(SettingsKey, HandEditedFileIsJudgedValueByValue) {
    // The text has CRLF line ends and a Position split by a backslash over two lines. Joined, its
    // bytes are 2c 01 00 00 and c8 00 00 00, that is 0x12c = 300 and 0xc8 = 200. The last byte of
    // DeleteSources has one digit instead of two.
    WriteSettings(
        "REGEDIT4\r\n\r\n[HKEY_CURRENT_USER\\Software\\Zeltrane]\r\n"
        "\"Position\"=hex(0):2c,01,00,\\\r\n  00,c8,00,00,00\r\n"
        "\"OverwriteFiles\"=dword:00000000\r\n"
        "\"DeleteSources\"=hex(0):01,00,00,0\r\n");
    CSettingsKey key(kSettingsSubKey);
    SWindowSettings s = RestoreSettings(key);
    EXPECT_EQ(s.m_nLeft, 300);
    EXPECT_EQ(s.m_nTop, 200);
    EXPECT_EQ(s.m_nAskOverwrite, 1u) << "a REG_DWORD is not accepted";
    EXPECT_EQ(s.m_nDeleteSources, 0u) << "a cut-off value is not accepted";
}

TEST_F(SettingsKey, MinimizedOrUnknownPositionLeavesPosition) {
    for (bool minimized : {true, false}) {
        // Each round has to start without a stored Position, which the previous round left behind.
        std::filesystem::remove_all(Folder());
        {
            // Never saved while shown: Position stays absent.
            CSettingsKey key(kSettingsSubKey);
            // Passing the flag twice tries one reason at a time: true, true is a minimized window,
            // while false, false is a window not minimized whose position is unknown. Calls that
            // omit the last argument do store the position.
            SaveSettings(key, SWindowSettings{5, 6, 0, 1}, minimized, minimized);
            uint32_t type = 0;
            EXPECT_TRUE(Read(key, "Position", type).empty());
            SWindowSettings s = RestoreSettings(key);
            // The 5 passed to the save was not stored, so the default appears, while the check
            // states of the same save were.
            EXPECT_EQ(s.m_nLeft, 0);
            EXPECT_EQ(s.m_nAskOverwrite, 0u);
            EXPECT_EQ(s.m_nDeleteSources, 1u);
        }
        CSettingsKey key(kSettingsSubKey);
        SaveSettings(key, SWindowSettings{120, 80, 1, 1}, false);
        // Now a Position exists, and this save must neither overwrite it with -32000 nor remove
        // it; the check states still change from 1 to 0.
        SaveSettings(key, SWindowSettings{-32000, -32000, 0, 0}, minimized, minimized);
        SWindowSettings s = RestoreSettings(key);
        EXPECT_EQ(s.m_nLeft, 120) << (minimized ? "minimized" : "position unknown");
        EXPECT_EQ(s.m_nTop, 80);
        EXPECT_EQ(s.m_nAskOverwrite, 0u);
        EXPECT_EQ(s.m_nDeleteSources, 0u);
    }
}

TEST_F(SettingsKey, SaveKeepsWhatOthersWrote) {
    const std::string other =
        "; written by hand\n"
        "[HKEY_CURRENT_USER\\Software\\Other]\n"
        "\"Name\"=\"x\"\n"
        "\n";
    // The section mixes a value that the save does not know, an old Position and a default value,
    // so that replaced, added and untouched lines can be told apart.
    const std::string mine =
        "[HKEY_CURRENT_USER\\Software\\Zeltrane]\n"
        "\"Unknown\"=hex(7):41,00,00,00\n"
        "\"Position\"=hex(0):00,00,00,00,00,00,00,00\n"
        "@=\"default\"\n"
        "\n";
    WriteSettings("REGEDIT4\n\n" + other + mine);
    CSettingsKey key(kSettingsSubKey);
    SaveSettings(key, SWindowSettings{120, 80, 1, 0}, false);
    // Position changes on its own line, keeping its place between Unknown and the default value.
    // The three values that were absent are added after the section's last line and before its
    // blank line. The comment and the other section stay as they were.
    EXPECT_EQ(ReadFile(File()), "REGEDIT4\n\n" + other +
                                    "[HKEY_CURRENT_USER\\Software\\Zeltrane]\n"
                                    "\"Unknown\"=hex(7):41,00,00,00\n"
                                    "\"Position\"=hex(0):78,00,00,00,50,00,00,00\n"
                                    "@=\"default\"\n"
                                    "\"OverwriteFiles\"=hex(0):01,00,00,00\n"
                                    "\"DeleteSources\"=hex(0):00,00,00,00\n"
                                    "\"StrongEncryption\"=hex(0):00,00,00,00\n"
                                    "\n");
    uint32_t type = 0;
    EXPECT_EQ(Read(key, "Unknown", type), (std::vector<unsigned char>{0x41, 0, 0, 0}));
    // The number in hex(7) is the value's type, and it comes back unchanged.
    EXPECT_EQ(type, 7u);
}

TEST_F(SettingsKey, FileWithoutTheKeyGetsItAdded) {
    // The last section ends without a blank line, so opening the key has to add one before the new
    // section as well as the one after it.
    WriteSettings("REGEDIT4\n\n[HKEY_CURRENT_USER\\Software\\Other]\n\"A\"=hex:01\n");
    CSettingsKey key(kSettingsSubKey);
    ASSERT_TRUE(key.IsOpen());
    EXPECT_EQ(ReadFile(File()),
              "REGEDIT4\n\n[HKEY_CURRENT_USER\\Software\\Other]\n\"A\"=hex:01\n\n"
              "[HKEY_CURRENT_USER\\Software\\Zeltrane]\n\n");
}

TEST_F(SettingsKey, LargeValueAndOddNames) {
    CSettingsKey key(kSettingsSubKey);
    std::vector<unsigned char> big(5000);
    for (std::size_t i = 0; i < big.size(); ++i) {
        // The product wraps at 256, so i = 37 gives 259 - 256 = 3. As 7 and 256 share no factor,
        // each run of 256 steps yields every byte value once.
        big[i] = static_cast<unsigned char>(i * 7);
    }
    ASSERT_TRUE(key.WriteValue("Big", big.data(), static_cast<uint32_t>(big.size()), 0x42));
    // The name holds the quote that would end it and the backslash that escapes, so it has to be
    // escaped on writing and unescaped on reading. Size 2 takes in the terminating zero.
    ASSERT_TRUE(key.WriteValue("Quote\"and\\slash", "x", 2, REG_SZ));
    ASSERT_TRUE(key.WriteValue("Empty", nullptr, 0, REG_NONE));
    const std::string before = ReadFile(File());
    // A line break would split the entry over two lines, and an empty name is refused too. Both
    // calls must return false and leave the file's bytes as they were.
    EXPECT_FALSE(key.WriteValue("Line\nbreak", "x", 1, REG_NONE));
    EXPECT_FALSE(key.WriteValue("", "x", 1, REG_NONE));
    EXPECT_EQ(ReadFile(File()), before);

    uint32_t type = 0;
    EXPECT_EQ(Read(key, "Big", type), big);
    EXPECT_EQ(type, 0x42u);
    EXPECT_EQ(Read(key, "Quote\"and\\slash", type), (std::vector<unsigned char>{'x', 0}));
    EXPECT_EQ(type, REG_SZ);
    // Starts at 1 so that the 0 expected below has to come from ReadValue. A non-null block of
    // size 0 means the value exists; null means it is missing.
    uint32_t size = 1;
    auto empty = key.ReadValue("Empty", size, type);
    EXPECT_NE(empty, nullptr) << "an empty value exists";
    EXPECT_EQ(size, 0u);
    EXPECT_EQ(key.ReadValue("Missing", size, type), nullptr);
}

// A key path that no section line can hold opens nothing and writes nothing.
TEST_F(SettingsKey, RefusesKeyPathsNoLineCanHold) {
    for (const char* subKey :
         {static_cast<const char*>(nullptr), "", "Software\nZeltrane", "Software\rZeltrane"}) {
        CSettingsKey key(subKey);
        EXPECT_FALSE(key.IsOpen());
        // A key that failed to open can still be called; its writes report false.
        EXPECT_FALSE(key.WriteValue("A", "x", 1, REG_NONE));
    }
    // Not even an empty key file may be left behind by the refused paths.
    EXPECT_FALSE(std::filesystem::exists(File()));
}

// The instance that writes last wins, value by value.
TEST_F(SettingsKey, LaterInstanceSeesTheOneThatClosedLast) {
    // Both keys are open before either one saves, like two running instances of the program.
    CSettingsKey first(kSettingsSubKey);
    CSettingsKey second(kSettingsSubKey);
    SaveSettings(second, SWindowSettings{10, 20, 0, 1}, false);
    // This key was opened before the other one saved. Being minimized, it writes only the check
    // states, so 10,20 must survive while 0,1 becomes 1,0. Writing back the content seen at
    // opening would lose that position.
    SaveSettings(first, SWindowSettings{30, 40, 1, 0}, true);
    CSettingsKey next(kSettingsSubKey);
    SWindowSettings s = RestoreSettings(next);
    EXPECT_EQ(s.m_nLeft, 10);
    EXPECT_EQ(s.m_nTop, 20);
    EXPECT_EQ(s.m_nAskOverwrite, 1u);
    EXPECT_EQ(s.m_nDeleteSources, 0u);
}

}  // namespace

/*
 * Tests CRegDocument from three sides: what it reads from a value line, what it writes for a
 * value, and what it leaves alone when a document is rewritten. Three parameterised suites run
 * over tables of cases: texts that must read, lines that must not, and values beside the line they
 * are written as. The plain tests cover foreign keys, refused names, an empty document, unknown
 * lines and repeats, and the last one runs a folder of stored inputs through CheckDocument. Each
 * test builds its own documents, so their order does not matter.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "DocumentChecks.h"
#include "SettingsTestSupport.h"
#include "settings/RegDocument.h"

namespace {

constexpr const char* kKey = "HKEY_CURRENT_USER\\Software\\Zeltrane";
// Ends just after the section line, so whatever a test appends becomes a value line of kKey.
constexpr const char* kHead = "REGEDIT4\n\n[HKEY_CURRENT_USER\\Software\\Zeltrane]\n";

// Takes ints so that a case can mix numbers such as 0xff with character constants without a cast
// at each one.
std::vector<unsigned char> Bytes(std::initializer_list<int> list) {
    std::vector<unsigned char> out;
    for (int b : list) {
        out.push_back(static_cast<unsigned char>(b));
    }
    return out;
}

// Text values carry their closing zero as data: "abc" is expected as 61 62 63 00, four bytes.
std::vector<unsigned char> TextBytes(const std::string& text) {
    std::vector<unsigned char> out(text.begin(), text.end());
    out.push_back(0);
    return out;
}

// Every form of value line a hand-edited or exported file may hold, and what it reads as.
struct SFormCase {
    // Labels the case in failure messages; it plays no part in the parsing.
    const char* m_szWhat;
    std::string m_text;
    const char* m_szName;
    uint32_t m_nType;
    std::vector<unsigned char> m_data;
};
// GoogleTest finds this by the type's namespace and prints the label; without it a failure would
// show the struct as raw bytes.
void PrintTo(const SFormCase& c, std::ostream* os) {
    *os << c.m_szWhat;
}

class ParserForms : public testing::TestWithParam<SFormCase> {};

// The lookup is an ASSERT because the two comparisons after it would say nothing about a value
// that was not found.
TEST_P(ParserForms, ReadsValue) {
    const SFormCase& c = GetParam();
    CRegDocument doc;
    doc.Parse(c.m_text);
    SRegValue value;
    ASSERT_TRUE(doc.FindValue(kKey, c.m_szName, value)) << c.m_szWhat;
    EXPECT_EQ(value.m_nType, c.m_nType) << c.m_szWhat;
    EXPECT_EQ(value.m_data, c.m_data) << c.m_szWhat;
}

// A dword is one number in the file but four bytes in the value, lowest first: dword:DEADBEEF
// reads as ef be ad de with type 4. Plain hex: stands for type 3, quoted text for type 1, and the
// code in hex(N) is itself hexadecimal. Where a name occurs twice the later line counts, also when
// it stands in a second section of the same key, and keys and names match in any letter case.
INSTANTIATE_TEST_SUITE_P(
    Settings, ParserForms,
    testing::Values(
        SFormCase{"hex(0) as written",
                  std::string(kHead) + "\"Position\"=hex(0):78,00,00,00,50,00,00,00\n", "Position",
                  0, Bytes({0x78, 0, 0, 0, 0x50, 0, 0, 0})},
        SFormCase{"dword", std::string(kHead) + "\"OverwriteFiles\"=dword:0000000a\n",
                  "OverwriteFiles", 4, Bytes({0x0a, 0, 0, 0})},
        SFormCase{"dword upper case, high bytes", std::string(kHead) + "\"A\"=dword:DEADBEEF\n",
                  "A", 4, Bytes({0xef, 0xbe, 0xad, 0xde})},
        SFormCase{"hex is binary", std::string(kHead) + "\"A\"=hex:01,ff\n", "A", 3,
                  Bytes({0x01, 0xff})},
        SFormCase{"empty hex", std::string(kHead) + "\"A\"=hex:\n", "A", 3, Bytes({})},
        SFormCase{"hex(N) with any code", std::string(kHead) + "\"A\"=hex(7):41,00,00,00\n", "A", 7,
                  Bytes({0x41, 0, 0, 0})},
        SFormCase{"hex(ffffffff)", std::string(kHead) + "\"A\"=hex(ffffffff):00\n", "A",
                  0xffffffffu, Bytes({0})},
        SFormCase{"text", std::string(kHead) + "\"A\"=\"abc\"\n", "A", 1, TextBytes("abc")},
        SFormCase{"text with escapes", std::string(kHead) + "\"A\"=\"C:\\\\x\\\"y\"\n", "A", 1,
                  TextBytes("C:\\x\"y")},
        SFormCase{"escaped name", std::string(kHead) + "\"a\\\"b\\\\\"=hex:01\n", "a\"b\\", 3,
                  Bytes({1})},
        SFormCase{"continued lines",
                  std::string(kHead) + "\"Position\"=hex(0):fc,ff,ff,ff,\\\n  fc,ff,ff,ff\n",
                  "Position", 0, Bytes({0xfc, 0xff, 0xff, 0xff, 0xfc, 0xff, 0xff, 0xff})},
        SFormCase{"Windows line ends",
                  "REGEDIT4\r\n\r\n[HKEY_CURRENT_USER\\Software\\Zeltrane]\r\n"
                  "\"Position\"=hex(0):01,00,\\\r\n  00,00,02,00,00,00\r\n\"B\"=dword:1\r\n",
                  "Position", 0, Bytes({1, 0, 0, 0, 2, 0, 0, 0})},
        SFormCase{"no line end at the end", std::string(kHead) + "\"A\"=hex:05", "A", 3,
                  Bytes({5})},
        SFormCase{"key and name in other letter case",
                  "REGEDIT4\n\n[hkey_current_user\\SOFTWARE\\zeltrane]\n\"position\"=hex:09\n",
                  "Position", 3, Bytes({9})},
        SFormCase{"byte order mark and version 5 header",
                  "\xEF\xBB\xBFWindows Registry Editor Version 5.00\n\n"
                  "[HKEY_CURRENT_USER\\Software\\Zeltrane]\n\"A\"=hex:07\n",
                  "A", 3, Bytes({7})},
        SFormCase{"blanks around = and commas", std::string(kHead) + "\"A\" = hex: 01 , 02 \n", "A",
                  3, Bytes({1, 2})},
        SFormCase{"the last of two lines decides",
                  std::string(kHead) + "\"A\"=hex:01\n\"A\"=hex:02\n", "A", 3, Bytes({2})},
        SFormCase{"a repeated section adds to the key",
                  std::string(kHead) + "\"A\"=hex:01\n\n[HKEY_CURRENT_USER\\Software\\Other]\n"
                                       "\"B\"=hex:02\n\n[HKEY_CURRENT_USER\\Software\\Zeltrane]\n"
                                       "\"B\"=hex:03\n",
                  "B", 3, Bytes({3})},
        SFormCase{"no header at all", "[HKEY_CURRENT_USER\\Software\\Zeltrane]\n\"A\"=hex:04\n",
                  "A", 3, Bytes({4})},
        SFormCase{"thousands of bytes",
                  [] {
                      // Built in place, as one value spread over many lines. The comma is added
                      // before each byte except the first, and every fortieth byte is put on a new
                      // line: at i = 39 the text gains a comma, a backslash, the line end, two
                      // blanks and "ab". The 3000 bytes thus take 75 continuations, the last of
                      // them for the final byte.
                      std::string longText = std::string(kHead) + "\"A\"=hex:";
                      for (int i = 0; i < 3000; ++i) {
                          longText += (i ? "," : "");
                          longText += (i % 40 == 39) ? "\\\n  ab" : "ab";
                      }
                      return longText + "\n";
                  }(),
                  "A", 3, std::vector<unsigned char>(3000, 0xab)}),
    CaseName<SFormCase>);

// Lines that cannot be read: each must leave its own value missing and the values on the
// lines around it readable.
struct SBadCase {
    const char* m_szWhat;
    // Goes in without a line end. It may hold more than one line, as the case with a good line
    // followed by a bad one does.
    std::string m_line;
};
void PrintTo(const SBadCase& c, std::ostream* os) {
    *os << c.m_szWhat;
}

class MalformedLines : public testing::TestWithParam<SBadCase> {};

// The bad text stands between two good lines, so the test sees both whether it is rejected and
// whether it harms its neighbours. "After" matters most for the cut off continuation: its trailing
// backslash would otherwise pull the next line in as more data, and that value would be lost.
TEST_P(MalformedLines, FallBackOneByOne) {
    const SBadCase& c = GetParam();
    CRegDocument doc;
    doc.Parse(std::string(kHead) + "\"Before\"=hex(0):01,00,00,00\n" + c.m_line +
              "\n\"After\"=hex(0):02,00,00,00\n");
    SRegValue value;
    // A rejected line counts as a missing value, not as one with the bytes read up to the error:
    // for 78,00,00,0 the three good bytes are not handed out.
    EXPECT_FALSE(doc.FindValue(kKey, "Position", value)) << c.m_szWhat;
    ASSERT_TRUE(doc.FindValue(kKey, "Before", value)) << c.m_szWhat;
    EXPECT_EQ(value.m_data, Bytes({1, 0, 0, 0}));
    ASSERT_TRUE(doc.FindValue(kKey, "After", value)) << c.m_szWhat;
    EXPECT_EQ(value.m_data, Bytes({2, 0, 0, 0}));
}

// Both number forms stop at eight hex digits, all that 32 bits hold, so the nine digits of
// hex(100000000) and dword:123456789 are refused, not cut. The binary case passes its length, 17,
// because the zero byte would otherwise end the string early. In the last case the later line
// decides although it cannot be read, so the good value above it must not come back.
INSTANTIATE_TEST_SUITE_P(
    Settings, MalformedLines,
    testing::Values(SBadCase{"odd hex digit", "\"Position\"=hex(0):78,00,00,0"},
                    SBadCase{"one-digit byte", "\"Position\"=hex(0):78,0,00,00,50,00,00,00"},
                    SBadCase{"cut off after a comma", "\"Position\"=hex(0):78,00,00,"},
                    SBadCase{"cut off continuation", "\"Position\"=hex(0):78,00,00,\\"},
                    SBadCase{"not a hex digit", "\"Position\"=hex(0):78,00,0g,00"},
                    SBadCase{"two commas", "\"Position\"=hex(0):78,,00"},
                    SBadCase{"no colon", "\"Position\"=hex(0)78,00"},
                    SBadCase{"type not hex", "\"Position\"=hex(z):78"},
                    SBadCase{"type too long", "\"Position\"=hex(100000000):78"},
                    SBadCase{"dword too long", "\"Position\"=dword:123456789"},
                    SBadCase{"dword empty", "\"Position\"=dword:"},
                    SBadCase{"dword not hex", "\"Position\"=dword:0000000x"},
                    SBadCase{"text not closed", "\"Position\"=\"abc"},
                    SBadCase{"text unknown escape", "\"Position\"=\"a\\qb\""},
                    SBadCase{"text then more", "\"Position\"=\"a\"b"},
                    SBadCase{"deletion", "\"Position\"=-"}, SBadCase{"no data", "\"Position\"="},
                    SBadCase{"no equals sign", "\"Position\" hex(0):00"},
                    SBadCase{"name not closed", "\"Position=hex(0):00"},
                    SBadCase{"binary junk", std::string("\"Position\"=\0\xff\x01hex", 17)},
                    SBadCase{"a later bad line overrides an earlier good one",
                             "\"Position\"=hex(0):00,00,00,00,00,00,00,00\n\"Position\"=hex(0):0"}),
    CaseName<SBadCase>);

// The same value name is placed in three wrong spots: before any section, under a key that merely
// begins with the right name, and under the parent key. A match by prefix, or a parser that
// assigned early lines to some default key, would find one of them.
TEST(SettingsDocument, ValuesOutsideTheKeyAreNotTheKeys) {
    CRegDocument doc;
    doc.Parse(
        "REGEDIT4\n\"Position\"=hex(0):00\n\n[HKEY_CURRENT_USER\\Software\\Zeltrane2]\n"
        "\"Position\"=hex(0):00\n[HKEY_CURRENT_USER\\Software]\n\"Position\"=hex(0):00\n");
    SRegValue value;
    EXPECT_FALSE(doc.HasKey(kKey));
    EXPECT_FALSE(doc.FindValue(kKey, "Position", value));
}

// What the store writes, line by line, with the bytes spelled out by hand.
struct SFormatCase {
    const char* m_szName;
    uint32_t m_nType;
    std::vector<unsigned char> m_data;
    // Expected text without a final line end. Empty means the text is not compared, leaving the
    // width and the round trip to be checked.
    std::string m_line;
};
// The type is printed too, since several cases share the names "Position" and "A".
void PrintTo(const SFormatCase& c, std::ostream* os) {
    *os << c.m_szName << " type " << c.m_nType;
}

class WrittenLines : public testing::TestWithParam<SFormatCase> {};

// Checks the same value twice: formatted alone, against the line spelled out in the table, and
// stored in a document that is written and parsed again.
TEST_P(WrittenLines, FormatAndReadBack) {
    const SFormatCase& c = GetParam();
    SRegValue value{c.m_nType, c.m_data};
    const std::string text = CRegDocument::FormatValue(c.m_szName, value, "\n");
    if (!c.m_line.empty()) {
        EXPECT_EQ(text, c.m_line);
    }
    // Wrapped like an export: no line past 80 columns.
    for (std::size_t start = 0; start < text.size();) {
        // find gives npos on the last line, and min turns that into the end of the text. start
        // then becomes size + 1, which ends the loop.
        std::size_t end = std::min(text.find('\n', start), text.size());
        EXPECT_LE(end - start, 80u) << text.substr(start, end - start);
        start = end + 1;
    }

    // Starts from an empty document without AddKey, so SetValue has to make the section itself for
    // the value to be found after the rewrite.
    CRegDocument doc;
    doc.Parse("");
    ASSERT_TRUE(doc.SetValue(kKey, c.m_szName, value));
    CRegDocument again;
    again.Parse(doc.Serialize());
    SRegValue back;
    ASSERT_TRUE(again.FindValue(kKey, c.m_szName, back));
    EXPECT_EQ(back.m_nType, c.m_nType);
    EXPECT_EQ(back.m_data, c.m_data);
}

// The short forms are used where they lose nothing. Type 4 becomes a dword with exactly four bytes
// (0a 00 00 80 gives 8000000a), while two bytes are written as hex(4). Type 1 is quoted when it
// ends in a zero and has no line break; the other two cases fall back to hex(1). "Long" shows the
// wrap: 11 columns of name and prefix, 21 bytes of three columns each and the backslash make 75,
// and the other 9 bytes follow on an indented line.
INSTANTIATE_TEST_SUITE_P(
    Settings, WrittenLines,
    testing::Values(
        SFormatCase{"Position", 0, Bytes({0x78, 0, 0, 0, 0x50, 0, 0, 0}),
                    "\"Position\"=hex(0):78,00,00,00,50,00,00,00"},
        SFormatCase{"Position", 0, Bytes({0xfc, 0xff, 0xff, 0xff, 0xfc, 0xff, 0xff, 0xff}),
                    "\"Position\"=hex(0):fc,ff,ff,ff,fc,ff,ff,ff"},
        SFormatCase{"OverwriteFiles", 0, Bytes({1, 0, 0, 0}),
                    "\"OverwriteFiles\"=hex(0):01,00,00,00"},
        SFormatCase{"A", 4, Bytes({0x0a, 0, 0, 0x80}), "\"A\"=dword:8000000a"},
        SFormatCase{"A", 4, Bytes({1, 2}), "\"A\"=hex(4):01,02"},
        SFormatCase{"A", 3, Bytes({}), "\"A\"=hex:"},
        SFormatCase{"A", 0xb, Bytes({0}), "\"A\"=hex(b):00"},
        SFormatCase{"A", 0x12345678, Bytes({0}), "\"A\"=hex(12345678):00"},
        SFormatCase{"a\"b\\", 1, TextBytes("C:\\x\"y"), "\"a\\\"b\\\\\"=\"C:\\\\x\\\"y\""},
        SFormatCase{"A", 1, Bytes({'a', '\n', 'b', 0}), "\"A\"=hex(1):61,0a,62,00"},
        SFormatCase{"A", 1, Bytes({'a'}), "\"A\"=hex(1):61"},
        SFormatCase{
            "Long", 3, std::vector<unsigned char>(30, 0x11),
            "\"Long\"=hex:11,11,11,11,11,11,11,11,11,11,11,11,11,11,11,11,11,11,11,11,11,\\\n"
            "  11,11,11,11,11,11,11,11,11"},
        SFormatCase{"Longer", 0x7, std::vector<unsigned char>(2000, 0xa5), ""}));

// A line break inside a name would split its line in two, and a quoted name cannot be empty here.
// A refusal must also leave the document as it was, which the comparison with the earlier text
// shows.
TEST(SettingsDocument, RefusesNamesNoLineCanHold) {
    CRegDocument doc;
    doc.Parse(kHead);
    const std::string before = doc.Serialize();
    SRegValue value{0, Bytes({1})};
    EXPECT_FALSE(doc.SetValue(kKey, "", value));
    EXPECT_FALSE(doc.SetValue(kKey, "a\nb", value));
    EXPECT_FALSE(doc.SetValue(kKey, "a\rb", value));
    EXPECT_EQ(doc.Serialize(), before);
}

TEST(SettingsDocument, EmptyTextGetsHeaderAndKey) {
    CRegDocument doc;
    doc.Parse("");
    doc.AddKey(kKey);
    // Header, blank line, section, blank line: the closing blank belongs to the new section, and
    // the value set next goes above it, directly under the section line.
    EXPECT_EQ(doc.Serialize(), "REGEDIT4\n\n[HKEY_CURRENT_USER\\Software\\Zeltrane]\n\n");
    SRegValue value{0, Bytes({1, 0, 0, 0})};
    ASSERT_TRUE(doc.SetValue(kKey, "DeleteSources", value));
    EXPECT_EQ(doc.Serialize(),
              "REGEDIT4\n\n[HKEY_CURRENT_USER\\Software\\Zeltrane]\n"
              "\"DeleteSources\"=hex(0):01,00,00,00\n\n");
}

// A rewrite keeps every line it did not set, in order and byte for byte, line ends included.
TEST(SettingsDocument, RewriteKeepsWhatItDoesNotKnow) {
    // Run with both line ends, because lines that SetValue adds or replaces must take the ending
    // the document already uses; a fixed one would fail in one of the two rounds.
    for (const char* eol : {"\n", "\r\n"}) {
        // The indexes matter below: 9 is the section, 10 and 11 are one continued value, 12 is
        // "Position", 14 is "OverwriteFiles" and 15 is the blank line that closes the section. The
        // rest is there to survive: a comment, a default value, a deleted key and a line that
        // cannot be read.
        std::vector<std::string> lines = {
            "REGEDIT4",
            "",
            "; kept by hand",
            "[HKEY_CURRENT_USER\\Software\\Other]",
            "\"Name\"=\"C:\\\\x\"",
            "@=\"default\"",
            "",
            "[-HKEY_CURRENT_USER\\Software\\Gone]",
            "",
            "[HKEY_CURRENT_USER\\Software\\Zeltrane]",
            "\"Unknown\"=hex(7):41,00,\\",
            "  00,00",
            "\"Position\"=hex(0):01,00,00,00,02,00,00,00",
            "\"Junk line",
            "\"OverwriteFiles\"=dword:00000000",
            "",
            "[HKEY_CURRENT_USER\\Software\\Later]",
            "\"Bin\"=hex:00",
            "",
        };
        std::string text;
        for (const std::string& line : lines) {
            text += line + eol;
        }
        CRegDocument doc;
        doc.Parse(text);
        // Two of the three names exist and must be replaced where they stand; "DeleteSources" is
        // new. It is set before "OverwriteFiles" yet expected after it, as the place comes from
        // the lines in the section and not from the order of the calls.
        ASSERT_TRUE(doc.SetValue(kKey, "Position", {0, Bytes({0x78, 0, 0, 0, 0x50, 0, 0, 0})}));
        ASSERT_TRUE(doc.SetValue(kKey, "DeleteSources", {0, Bytes({1, 0, 0, 0})}));
        ASSERT_TRUE(doc.SetValue(kKey, "OverwriteFiles", {0, Bytes({1, 0, 0, 0})}));

        std::vector<std::string> expected = lines;
        expected[12] = "\"Position\"=hex(0):78,00,00,00,50,00,00,00";
        // The old line was a dword; the replacement takes the form of the new type, 0, and keeps
        // nothing of the old one.
        expected[14] = "\"OverwriteFiles\"=hex(0):01,00,00,00";
        // A new value goes after the section's last value line and before its closing blank, so it
        // does not drift towards the next section.
        expected.insert(expected.begin() + 15, "\"DeleteSources\"=hex(0):01,00,00,00");
        std::string want;
        for (const std::string& line : expected) {
            want += line + eol;
        }
        EXPECT_EQ(doc.Serialize(), want) << "line end " << (eol[0] == '\r' ? "CRLF" : "LF");
    }
}

TEST(SettingsDocument, SettingAValueDropsItsRepeats) {
    CRegDocument doc;
    // "A" stands here three times: as itself, as "a", and as an unreadable line in a second
    // section of the same key.
    doc.Parse(std::string(kHead) +
              "\"A\"=hex:01\n\"B\"=hex:02\n\"a\"=hex:03\n\n[HKEY_CURRENT_USER\\Software\\"
              "Zeltrane]\n\"A\"=hex(0):0\n");
    // Since the last line decides, a repeat left in place would win over the new value on the next
    // read: the "a" line would give 03, and the broken one would make the value missing. The first
    // line is therefore rewritten and the others go, while the emptied second section keeps its
    // heading.
    ASSERT_TRUE(doc.SetValue(kKey, "A", {3, Bytes({9})}));
    EXPECT_EQ(doc.Serialize(), std::string(kHead) +
                                   "\"A\"=hex:09\n\"B\"=hex:02\n\n[HKEY_CURRENT_USER\\Software\\"
                                   "Zeltrane]\n");
}

// Inputs the fuzzer found or started from; each must keep the parser's promises.
TEST(SettingsDocument, CorpusKeepsItsPromises) {
    // Counted because a loop over an empty folder would pass without having checked anything.
    std::size_t files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(SETTINGS_CORPUS)) {
        // Binary, so that line ends and odd bytes reach the parser exactly as stored.
        std::ifstream in(entry.path(), std::ios::binary);
        // The extra parentheses around the first argument keep this from being read as a function
        // declaration.
        std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        EXPECT_EQ(CheckDocument(text), "") << entry.path();
        ++files;
    }
    EXPECT_GT(files, 0u) << "no cases in " << SETTINGS_CORPUS;
}

}  // namespace

/*
 * Checks, by table, how a path is turned into the name of the file to write: a trailing .zlt is
 * taken off, and a path without one has it added. One suite drives OutputNameFor and the other
 * drives StripSuffix, which returns its text unchanged when the suffix is absent. The rows are
 * compared as whole strings, so case, folder names and embedded null bytes matter. No file is
 * opened, so the paths need not exist.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "cipher/TargetName.h"

namespace {

struct SNameCase {
    std::string input;
    std::string output;
    const char* why;
};
// GoogleTest finds this overload by the namespace of SNameCase, so it must stay beside the type. A
// failing case is then shown by its reason and not as raw object bytes.
void PrintTo(const SNameCase& c, std::ostream* os) {
    *os << c.why;
}

class TargetNameTest : public ::testing::TestWithParam<SNameCase> {};

TEST_P(TargetNameTest, NamesTheOutput) {
    const SNameCase& c = GetParam();
    // Both checks are EXPECT, so a wrong name does not hide the result of the second check.
    EXPECT_EQ(OutputNameFor(c.input), c.output) << c.why;
    // The output never equals the input, so opening it for writing never empties the input.
    EXPECT_NE(OutputNameFor(c.input), c.input);
}

// Only one suffix goes per call, so report.zlt.zlt becomes report.zlt. The row with a null byte
// gives its length, 7, because construction from a plain literal would stop after "a"; taking off
// the four suffix bytes leaves 3.
INSTANTIATE_TEST_SUITE_P(
    Table, TargetNameTest,
    ::testing::Values(
        SNameCase{"/home/ann/report.txt", "/home/ann/report.txt.zlt", "no suffix: encrypt"},
        SNameCase{"/home/ann/report.txt.zlt", "/home/ann/report.txt", "suffix: decrypt"},
        SNameCase{"/home/ann/report.zlt.zlt", "/home/ann/report.zlt", "only the last one goes"},
        SNameCase{"/home/ann/report.ZLT", "/home/ann/report.ZLT.zlt", "upper case"},
        SNameCase{"/home/ann/report.Zlt", "/home/ann/report.Zlt.zlt", "mixed case"},
        SNameCase{"/home/ann/report.zlT", "/home/ann/report.zlT.zlt", "last letter upper case"},
        SNameCase{"/home/ann/old.zlt/report.txt", "/home/ann/old.zlt/report.txt.zlt",
                  "suffix in a folder name"},
        SNameCase{"/home/ann/report.zlt.txt", "/home/ann/report.zlt.txt.zlt",
                  "suffix inside the name"},
        SNameCase{"/home/ann/report.zlt ", "/home/ann/report.zlt .zlt", "trailing space"},
        SNameCase{"/home/ann/report,zlt", "/home/ann/report,zlt.zlt", "all four bytes count"},
        SNameCase{"/home/ann/reportzlt", "/home/ann/reportzlt.zlt", "the full stop counts"},
        SNameCase{"/home/ann/.zlt", "/home/ann/", "file named only by the suffix"},
        SNameCase{".zlt", "", "the suffix alone"}, SNameCase{"zlt", "zlt.zlt", "three bytes"},
        SNameCase{"a", "a.zlt", "one byte"}, SNameCase{"", ".zlt", "empty text"},
        SNameCase{std::string("a\0b.zlt", 7), std::string("a\0b", 3), "bytes, not C text"},
        SNameCase{"/tmp/caf\xc3\xa9.zlt", "/tmp/caf\xc3\xa9", "multi-byte names"}));

struct SStripCase {
    std::string text;
    std::string stripped;
};
// PrintToString puts quotes round the text, so an empty string stays visible in a failure message.
void PrintTo(const SStripCase& c, std::ostream* os) {
    *os << ::testing::PrintToString(c.text);
}

class StripSuffixTest : public ::testing::TestWithParam<SStripCase> {};

TEST_P(StripSuffixTest, RemovesOnlyAnExactTrailingSuffix) {
    EXPECT_EQ(StripSuffix(GetParam().text), GetParam().stripped);
}

// Texts shorter than the four suffix bytes, such as "zl" or the empty string, must come back
// whole; they would expose a length subtraction that wraps below zero.
INSTANTIATE_TEST_SUITE_P(Table, StripSuffixTest,
                         ::testing::Values(SStripCase{"a.zlt", "a"}, SStripCase{".zlt", ""},
                                           SStripCase{"a.zlt.zlt", "a.zlt"},
                                           SStripCase{"a.ZLT", "a.ZLT"}, SStripCase{"", ""},
                                           SStripCase{"z", "z"}, SStripCase{"zl", "zl"},
                                           SStripCase{"zlt", "zlt"}, SStripCase{".zl", ".zl"},
                                           SStripCase{"a.zlt/", "a.zlt/"}));

}  // namespace

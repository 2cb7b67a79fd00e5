/*
 * Runs CStreamCipher over real files in a temporary folder and compares the written bytes with
 * hand-worked answers or with ReferenceCipher. A test opens an input and an output, attaches both
 * to an engine that has a password, calls Transform and closes the output before reading the file
 * back. The engine combines input byte n with key byte n mod L by XOR, where L is the password's
 * length and key byte i is p[i] ^ p[L-1-i], so the same call encrypts and decrypts. The later
 * tests cover the state an engine keeps between calls, the calls it refuses, stream errors and the
 * block hook.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "cipher/FileStreams.h"
#include "cipher/StreamCipher.h"
#include "tests/support/CTempFolder.h"
#include "tests/support/ReferenceCipher.h"
#include "tests/support/TestFiles.h"

using namespace std::string_view_literals;

namespace {

// Shared base of the plain and the parameterised tests. The engine overload of TransformFile lets
// several runs share one engine; the password overload builds a new engine and passes it on to the
// first.
class StreamCipherFiles : public ::testing::Test {
protected:
    // Encrypts or decrypts the file at from into to, as a run does: open, attach, transform,
    // close. True only when the transform and the output's close both succeeded.
    bool TransformFile(CStreamCipher& cipher, const std::string& from, const std::string& to) {
        CInputStream input;
        COutputStream output;
        // Both streams are opened before SetStreams, which refuses a stream that is not open. If
        // the input cannot be opened, the chain stops there and no output file is created.
        if (!input.Open(from) || !output.Open(to) || !cipher.SetStreams(&input, &output)) {
            return false;
        }
        const bool bDone = cipher.Transform();
        // Closed and noted before the return, so that the output is closed after a failed
        // transform too.
        const bool bClosed = output.Close();
        // input.Close() stands first in the chain, so it runs whatever bDone and bClosed hold; its
        // result counts as well.
        return input.Close() && bDone && bClosed;
    }
    bool TransformFile(const std::string& password, const std::string& from,
                       const std::string& to) {
        CStreamCipher cipher;
        // A refused password, such as an empty one, ends the call here, before either file is
        // opened.
        return cipher.SetPassword(password) && TransformFile(cipher, from, to);
    }

    // Holds the input and output files of one test; gtest builds a new fixture object for each
    // test, so names like "in" and "out" do not clash.
    CTempFolder m_dir;
};

// ---- Known answers, worked out by hand from the key rule ----

struct SVector {
    // Strings with a length of their own, because a password or an input may hold unprintable
    // bytes or a NUL. The output has as many bytes as the input.
    std::string password;
    std::string input;
    std::string output;
};
// Found by gtest through the argument's type when it prints a parameter. It gives the password's
// length instead of its bytes, which need not be printable.
void PrintTo(const SVector& v, std::ostream* os) {
    *os << "password of " << v.password.size();
}

class StreamCipherVectors : public StreamCipherFiles,
                            public ::testing::WithParamInterface<SVector> {};

// Traced for "abc" with key 02 00 02: h^02 = j, e^00 = e, l^02 = n, then the key starts over and
// l^02 = n, o^00 = o, which gives "jenno".
TEST_P(StreamCipherVectors, WritesTheKnownBytes) {
    const SVector& v = GetParam();
    WriteFile(m_dir.Path("in"), v.input);
    // Stops the test on failure, since there would be no complete output to compare.
    ASSERT_TRUE(TransformFile(v.password, m_dir.Path("in"), m_dir.Path("out")));
    EXPECT_EQ(ReadFile(m_dir.Path("out")), v.output);
}

// The third row passes a length of 5 because its input starts with a NUL, where a bare literal
// would end. Its bytes follow from XOR with fe: 00 gives fe, ff gives 01, 0d gives f3. The last
// two rows have a key of zeros, so output and input are equal.
INSTANTIATE_TEST_SUITE_P(
    Table, StreamCipherVectors,
    ::testing::Values(
        // K = a^c, 0, c^a = 02 00 02
        SVector{"abc", std::string("hello"), std::string("jenno")},
        // K = s^t, e^e, c^r, r^c, e^e, t^s = 07 00 11 11 00 07
        SVector{"secret", std::string("attack at dawn"), std::string("ftepcl'ae1dfpn")},
        // K = fe fe; zero, line ends and an end-of-file character pass as plain bytes
        SVector{"\x01\xff", std::string("\x00\xff\x0d\x0a\x1a", 5),
                std::string("\xfe\x01\xf3\xf4\xe4", 5)},
        SVector{"racecar", std::string("a palindrome gives a zero key"),
                std::string("a palindrome gives a zero key")},
        SVector{"Q", std::string("one byte: key 0"), std::string("one byte: key 0")}));

// ---- Round trips over sizes around the password and buffer lengths ----

struct SPassword {
    // Becomes the suffix of the test's name, so it has to be unique in the table and made of
    // letters and digits.
    const char* name;
    std::string text;
};
// Prints the row's name, as the password itself may be thousands of bytes long or unprintable.
void PrintTo(const SPassword& p, std::ostream* os) {
    *os << p.name;
}

// The 255 values from 1 to 255 in rising order; 0 is left out. Key byte 0 is 01 ^ ff = fe, and the
// middle one, at position 127, is 80 ^ 80 = 0.
std::string AllByteValues() {
    std::string text;
    // The counter is an int: an unsigned char would wrap from 255 to 0 and the loop would not end.
    for (int value = 1; value <= 255; ++value) {
        text.push_back(static_cast<char>(value));
    }
    return text;
}

std::string LongPassword(std::size_t length) {
    std::string text;
    for (std::size_t n = 0; n < length; ++n) {
        // Gives values from 1 to 255, so no NUL. As 37 and 255 share no factor, the values repeat
        // only after 255 bytes: n = 0, 1, 7 give 1, 38, 5.
        text.push_back(static_cast<char>(1 + (n * 37) % 255));
    }
    return text;
}

class StreamCipherRoundTrip : public StreamCipherFiles,
                              public ::testing::WithParamInterface<SPassword> {};

// Encrypts, checks against the reference, then decrypts, for input sizes just below, at and just
// above the password length and the buffer length, where the key position and the buffer edge
// could slip against each other.
TEST_P(StreamCipherRoundTrip, EncryptsByTheRuleAndRestoresTheInput) {
    const std::string& password = GetParam().text;
    const std::size_t L = password.size();
    const std::size_t B = kStreamBufferSize;
    // L - 1 cannot wrap below zero, since the table holds no empty password. 2 * B + L and 3 * B +
    // 5 make the key run across several buffers.
    std::vector<std::size_t> sizes = {0, 1, L - 1, L, L + 1, B - 1, B, B + 1, 2 * B + L, 3 * B + 5};
    std::sort(sizes.begin(), sizes.end());
    // Short passwords give equal sizes: for L = 1, both 0 and 1 appear twice. std::unique drops
    // only neighbours that are equal, hence the sort before it.
    sizes.erase(std::unique(sizes.begin(), sizes.end()), sizes.end());

    // Turning the password round swaps the two operands of each XOR and leaves the key as it was:
    // "abc" and "cba" both give 02 00 02.
    std::string reversed(password.rbegin(), password.rend());
    for (const std::size_t size : sizes) {
        SCOPED_TRACE("size " + std::to_string(size));
        // The second argument changes with the size and the password length, so the contents are
        // not the same in each round.
        const std::string plain = PatternBytes(size, static_cast<unsigned>(size + L));
        WriteFile(m_dir.Path("plain"), plain);

        ASSERT_TRUE(TransformFile(password, m_dir.Path("plain"), m_dir.Path("plain.zlt")));
        const std::string encrypted = ReadFile(m_dir.Path("plain.zlt"));
        ASSERT_EQ(encrypted.size(), plain.size());
        // Compared inside EXPECT_TRUE, so that a mismatch does not print whole buffers of binary
        // data.
        EXPECT_TRUE(encrypted == ReferenceCipher(plain, password));

        // The same call decrypts; the reversed password has the same key.
        ASSERT_TRUE(TransformFile(reversed, m_dir.Path("plain.zlt"), m_dir.Path("back")));
        EXPECT_TRUE(ReadFile(m_dir.Path("back")) == plain);
    }
}

// Odd and even lengths differ in the middle: an odd length has one position combined with itself,
// which gives key byte 0. The palindromes give a key of zeros throughout, so for them the
// encrypted file equals the plain one.
INSTANTIATE_TEST_SUITE_P(Passwords, StreamCipherRoundTrip,
                         ::testing::Values(SPassword{"OneByte", "x"}, SPassword{"Odd", "abcdefg"},
                                           SPassword{"Even", "Tr0ub4dor&3x"},
                                           SPassword{"OddPalindrome", "rotator"},
                                           SPassword{"EvenPalindrome", "abccba"},
                                           SPassword{"EveryByteValue", AllByteValues()},
                                           SPassword{"LongerThanAKeyRun", LongPassword(4099)},
                                           SPassword{"SixtyFour", LongPassword(64)}),
                         [](const ::testing::TestParamInfo<SPassword>& row) {
                             return row.param.name;
                         });

// ---- Properties of the key ----

TEST_F(StreamCipherFiles, PalindromesAndOneBytePasswordsLeaveTheFileAsItIs) {
    // Longer than one buffer, so the bytes after the first refill are checked as well.
    const std::string plain = PatternBytes(kStreamBufferSize + 300, 7);
    WriteFile(m_dir.Path("in"), plain);
    // A one-byte password is combined with itself, p[0] ^ p[0] = 0; in a palindrome both ends of
    // each pair are equal, as in 80 01 80. The values from 80 up show that the sign of char plays
    // no part.
    for (const char* password : {"z", "\xff", "abba", "level", "\x80\x01\x80"}) {
        SCOPED_TRACE(password);
        ASSERT_TRUE(TransformFile(password, m_dir.Path("in"), m_dir.Path("out")));
        EXPECT_TRUE(ReadFile(m_dir.Path("out")) == plain);
    }
}

TEST_F(StreamCipherFiles, OddPasswordLeavesEveryMiddleKeyPositionUnchanged) {
    // The whole key is 04 06 00 06 04: a^e, b^d, c^c, d^b, e^a.
    const std::string password = "abcde";  // middle position 2 has key byte 0
    const std::string plain = PatternBytes(5000, 3);
    WriteFile(m_dir.Path("in"), plain);
    ASSERT_TRUE(TransformFile(password, m_dir.Path("in"), m_dir.Path("out")));
    const std::string out = ReadFile(m_dir.Path("out"));
    ASSERT_EQ(out.size(), plain.size());
    std::size_t changed = 0;
    for (std::size_t n = 0; n < plain.size(); ++n) {
        // The key repeats every 5 bytes, so positions 2, 7, 12 and so on meet the zero byte.
        if (n % 5 == 2) {
            EXPECT_EQ(out[n], plain[n]) << "position " << n;
        } else {
            if (out[n] != plain[n]) {
                ++changed;
            }
        }
    }
    // The other four key bytes are not zero, and XOR with a non-zero byte changes any value: 5000
    // - 1000 = 4000 bytes differ.
    EXPECT_EQ(changed, plain.size() - plain.size() / 5);
}

TEST_F(StreamCipherFiles, WrongPasswordGivesOtherBytesAndNoError) {
    const std::string plain = PatternBytes(1000, 5);
    WriteFile(m_dir.Path("in"), plain);
    ASSERT_TRUE(TransformFile("right one", m_dir.Path("in"), m_dir.Path("enc")));
    // The format holds nothing by which a wrong password could be noticed, so this call succeeds.
    ASSERT_TRUE(TransformFile("wrong one", m_dir.Path("enc"), m_dir.Path("dec")));
    const std::string decrypted = ReadFile(m_dir.Path("dec"));
    EXPECT_EQ(decrypted.size(), plain.size());
    EXPECT_FALSE(decrypted == plain);
    // The second pass adds its own key on top of the first. Key byte 0 is r^e = 17 for one
    // password and w^e = 12 for the other, so the first byte ends up off by 05.
    EXPECT_TRUE(decrypted == ReferenceCipher(ReferenceCipher(plain, "right one"), "wrong one"));
}

// ---- One engine, many calls ----

TEST_F(StreamCipherFiles, EveryTransformStartsAtKeyPositionZero) {
    // 7 bytes: an odd count, so a second call that went on from the first's key position
    // would combine differently.
    WriteFile(m_dir.Path("a"), std::string("1234567"));
    WriteFile(m_dir.Path("b"), std::string("1234567"));
    CStreamCipher cipher;
    ASSERT_TRUE(cipher.SetPassword("key"sv));
    ASSERT_TRUE(TransformFile(cipher, m_dir.Path("a"), m_dir.Path("a.zlt")));
    // The key of "key" is 12 00 12. Seven bytes end at key position 1; going on from there, the
    // second file's first byte would meet 00 and stay '1' instead of becoming 31 ^ 12 = 23.
    ASSERT_TRUE(TransformFile(cipher, m_dir.Path("b"), m_dir.Path("b.zlt")));
    EXPECT_EQ(ReadFile(m_dir.Path("a.zlt")), ReferenceCipher(std::string("1234567"), "key"));
    EXPECT_EQ(ReadFile(m_dir.Path("b.zlt")), ReadFile(m_dir.Path("a.zlt")));
}

TEST_F(StreamCipherFiles, TransformStartsAtTheInputsCurrentPosition) {
    const std::string plain = std::string("skip these: the rest is combined from key position 0");
    WriteFile(m_dir.Path("in"), plain);
    CInputStream input;
    COutputStream output;
    ASSERT_TRUE(input.Open(m_dir.Path("in")));
    ASSERT_TRUE(output.Open(m_dir.Path("out")));
    // Takes the 11 bytes of "skip these:" off the stream before the engine sees it.
    for (int n = 0; n < 11; ++n) {
        ASSERT_EQ(input.Get(), static_cast<unsigned char>(plain[static_cast<std::size_t>(n)]));
    }
    CStreamCipher cipher(&input, &output);
    ASSERT_TRUE(cipher.SetPassword("pass"sv));
    ASSERT_TRUE(cipher.Transform());
    ASSERT_TRUE(output.Close());
    // The first byte left, at offset 11 of the file, is combined with key byte 0 and not with the
    // byte for position 11.
    EXPECT_EQ(ReadFile(m_dir.Path("out")), ReferenceCipher(plain.substr(11), "pass"));
}

TEST_F(StreamCipherFiles, PasswordIsCopied) {
    WriteFile(m_dir.Path("in"), std::string("copy"));
    char text[] = "first";
    CStreamCipher cipher;
    ASSERT_TRUE(cipher.SetPassword(std::string_view(text)));
    text[0] = 'F';
    text[4] = 'T';
    ASSERT_TRUE(TransformFile(cipher, m_dir.Path("in"), m_dir.Path("out")));
    EXPECT_EQ(ReadFile(m_dir.Path("out")), ReferenceCipher(std::string("copy"), "first"));
}

// A NUL byte is a byte of the password like any other: "ab\0cdefg" is not "ab".
TEST_F(StreamCipherFiles, PasswordKeepsItsBytesAfterANul) {
    const std::string plain = "every byte of the password counts";
    WriteFile(m_dir.Path("in"), plain);
    // The length is given because the literal alone would end at the NUL and leave "ab".
    const std::string password("ab\0cdefg", 8);
    CStreamCipher cipher;
    ASSERT_TRUE(cipher.SetPassword(password));
    ASSERT_TRUE(TransformFile(cipher, m_dir.Path("in"), m_dir.Path("out")));
    EXPECT_EQ(ReadFile(m_dir.Path("out")), ReferenceCipher(plain, password));
    // "ab" gives the key 03 03, while the eight bytes start with a^g = 06 and b^f = 04, so the two
    // outputs part at the first byte.
    EXPECT_NE(ReadFile(m_dir.Path("out")), ReferenceCipher(plain, "ab"));
}

TEST_F(StreamCipherFiles, LaterPasswordReplacesTheEarlierOne) {
    WriteFile(m_dir.Path("in"), std::string("replace me"));
    CStreamCipher cipher;
    ASSERT_TRUE(cipher.SetPassword("first"sv));
    // The new password is longer, 7 bytes after 5, so the key length has to change along with the
    // bytes.
    ASSERT_TRUE(cipher.SetPassword("second!"sv));
    ASSERT_TRUE(TransformFile(cipher, m_dir.Path("in"), m_dir.Path("out")));
    EXPECT_EQ(ReadFile(m_dir.Path("out")), ReferenceCipher(std::string("replace me"), "second!"));
}

// ---- Refused calls ----

TEST_F(StreamCipherFiles, RefusedPasswordKeepsTheEarlierOne) {
    WriteFile(m_dir.Path("in"), std::string("kept password"));
    CStreamCipher cipher;
    ASSERT_TRUE(cipher.SetPassword("earlier"sv));
    // An empty password has no byte to build a key from. SetPassword answers false and leaves
    // "earlier" in place.
    EXPECT_FALSE(cipher.SetPassword(""sv));
    ASSERT_TRUE(TransformFile(cipher, m_dir.Path("in"), m_dir.Path("out")));
    EXPECT_EQ(ReadFile(m_dir.Path("out")),
              ReferenceCipher(std::string("kept password"), "earlier"));
}

TEST_F(StreamCipherFiles, RefusedStreamsKeepTheEarlierOnes) {
    WriteFile(m_dir.Path("in"), std::string("attached"));
    CInputStream input;
    COutputStream output;
    ASSERT_TRUE(input.Open(m_dir.Path("in")));
    ASSERT_TRUE(output.Open(m_dir.Path("out")));
    CStreamCipher cipher;
    ASSERT_TRUE(cipher.SetPassword("pw"sv));
    ASSERT_TRUE(cipher.SetStreams(&input, &output));

    CInputStream closedInput;
    COutputStream closedOutput;
    CInputStream otherInput;
    COutputStream otherOutput;
    ASSERT_TRUE(otherInput.Open(m_dir.Path("in")));
    ASSERT_TRUE(otherOutput.Open(m_dir.Path("other")));
    // Each refused pair has one usable stream and one that is closed or null. Attaching has to be
    // all or nothing: had the usable output been taken alone, the text would land in "other".
    EXPECT_FALSE(cipher.SetStreams(&closedInput, &otherOutput));
    EXPECT_FALSE(cipher.SetStreams(&otherInput, &closedOutput));
    EXPECT_FALSE(cipher.SetStreams(nullptr, &otherOutput));
    EXPECT_FALSE(cipher.SetStreams(&otherInput, nullptr));

    ASSERT_TRUE(cipher.Transform());
    ASSERT_TRUE(output.Close());
    ASSERT_TRUE(otherOutput.Close());
    EXPECT_EQ(ReadFile(m_dir.Path("out")), ReferenceCipher(std::string("attached"), "pw"));
    // Opening created the file; it stays empty because no refused call attached it.
    EXPECT_TRUE(ReadFile(m_dir.Path("other")).empty());
}

// Each case sets up an engine that cannot run; the test then checks nothing was read or written.
struct SCannotRun {
    const char* name;
    bool bPassword;
    bool bInput;   // attach the input stream
    bool bOutput;  // attach the output stream
    // Closes the stream after the engine was built with it, so that Transform itself has to
    // notice; SetStreams would have refused a closed one.
    bool bCloseInput;
    bool bCloseOutput;
};
void PrintTo(const SCannotRun& c, std::ostream* os) {
    *os << c.name;
}

class StreamCipherCannotRun : public StreamCipherFiles,
                              public ::testing::WithParamInterface<SCannotRun> {};

TEST_P(StreamCipherCannotRun, TransformReadsAndWritesNothing) {
    const SCannotRun& c = GetParam();
    WriteFile(m_dir.Path("in"), std::string("untouched"));
    CInputStream input;
    COutputStream output;
    ASSERT_TRUE(input.Open(m_dir.Path("in")));
    ASSERT_TRUE(output.Open(m_dir.Path("out")));
    // A constructor returns nothing, so a null stream first shows when Transform gives false.
    CStreamCipher cipher(c.bInput ? &input : nullptr, c.bOutput ? &output : nullptr);
    if (c.bPassword) {
        ASSERT_TRUE(cipher.SetPassword("pw"sv));
    }
    if (c.bCloseInput) {
        ASSERT_TRUE(input.Close());
    }
    if (c.bCloseOutput) {
        ASSERT_TRUE(output.Close());
    }
    EXPECT_FALSE(cipher.Transform());

    if (!c.bCloseInput) {
        EXPECT_EQ(input.State(), kStreamGood);
        // Getting the first byte proves that the refused call did not consume input.
        EXPECT_EQ(input.Get(), 'u');  // still at the start
    }
    if (!c.bCloseOutput) {
        EXPECT_EQ(output.State(), kStreamGood);
        // Closed before the file is read below; in the row that closes the output this has been
        // done already.
        ASSERT_TRUE(output.Close());
    }
    EXPECT_TRUE(ReadFile(m_dir.Path("out")).empty());
}

// The rows each lack one thing that Transform needs, except "NoStreams", which lacks both streams.
INSTANTIATE_TEST_SUITE_P(
    Table, StreamCipherCannotRun,
    ::testing::Values(SCannotRun{"NoPassword", false, true, true, false, false},
                      SCannotRun{"NoStreams", true, false, false, false, false},
                      SCannotRun{"NoInput", true, false, true, false, false},
                      SCannotRun{"NoOutput", true, true, false, false, false},
                      SCannotRun{"InputClosed", true, true, true, true, false},
                      SCannotRun{"OutputClosed", true, true, true, false, true}),
    [](const ::testing::TestParamInfo<SCannotRun>& row) { return row.param.name; });

TEST_F(StreamCipherFiles, ReadErrorFailsTheTransform) {
    // Reading this process's memory from address 0 fails with an I/O error.
    CInputStream input;
    COutputStream output;
    ASSERT_TRUE(input.Open("/proc/self/mem"));
    ASSERT_TRUE(output.Open(m_dir.Path("out")));
    CStreamCipher cipher(&input, &output);
    ASSERT_TRUE(cipher.SetPassword("pw"sv));
    EXPECT_FALSE(cipher.Transform());
    // kStreamBad sets this apart from a normal end of input, which leaves kStreamEof | kStreamFail
    // and lets Transform succeed.
    EXPECT_EQ(input.State(), kStreamFail | kStreamBad);
    EXPECT_EQ(output.State(), kStreamGood);
    EXPECT_TRUE(output.Close());
    EXPECT_TRUE(ReadFile(m_dir.Path("out")).empty());
}

TEST_F(StreamCipherFiles, FlaggedOutputFailsTheTransform) {
    WriteFile(m_dir.Path("in"), std::string("flagged"));
    CInputStream input;
    COutputStream output;
    ASSERT_TRUE(input.Open(m_dir.Path("in")));
    ASSERT_TRUE(output.Open(m_dir.Path("out")));
    // The refused second Open leaves the stream attached to "out", as the Close below shows, but
    // its state is no longer good, and that is enough for Transform to refuse.
    EXPECT_FALSE(output.Open(m_dir.Path("elsewhere")));  // sets fail on the open stream
    CStreamCipher cipher(&input, &output);
    ASSERT_TRUE(cipher.SetPassword("pw"sv));
    EXPECT_FALSE(cipher.Transform());
    EXPECT_TRUE(output.Close());
    EXPECT_TRUE(ReadFile(m_dir.Path("out")).empty());
}

TEST_F(StreamCipherFiles, InputAlreadyAtItsEndGivesAnEmptyCompleteOutput) {
    WriteFile(m_dir.Path("in"), std::string("ab"));
    CInputStream input;
    COutputStream output;
    ASSERT_TRUE(input.Open(m_dir.Path("in")));
    ASSERT_TRUE(output.Open(m_dir.Path("out")));
    CStreamCipher cipher(&input, &output);
    ASSERT_TRUE(cipher.SetPassword("pw"sv));
    ASSERT_TRUE(cipher.Transform());
    // Reading up to the end leaves these two flags on the input. The next Transform meets them at
    // its start and must still succeed.
    EXPECT_EQ(input.State(), kStreamEof | kStreamFail);
    EXPECT_TRUE(cipher.Transform());  // nothing left to read: not an error
    ASSERT_TRUE(output.Close());
    // The key is 07 07, so the file holds "fe"; the second call added nothing to it.
    EXPECT_EQ(ReadFile(m_dir.Path("out")), ReferenceCipher(std::string("ab"), "pw"));
}

TEST_F(StreamCipherFiles, StreamReopenedAfterAFailedOpenReadsTheWholeFile) {
    const std::string plain = PatternBytes(kStreamBufferSize + 17, 9);
    WriteFile(m_dir.Path("in"), plain);
    CInputStream input;
    COutputStream output;
    // The same stream objects are opened again below, so a successful Open must clear what the
    // failed one left behind.
    EXPECT_FALSE(input.Open(m_dir.Path("missing")));
    EXPECT_FALSE(output.Open(m_dir.Root()));  // a folder
    ASSERT_TRUE(input.Open(m_dir.Path("in")));
    ASSERT_TRUE(output.Open(m_dir.Path("out")));
    CStreamCipher cipher;
    ASSERT_TRUE(cipher.SetPassword("again"sv));
    ASSERT_TRUE(cipher.SetStreams(&input, &output));
    ASSERT_TRUE(cipher.Transform());
    ASSERT_TRUE(output.Close());
    EXPECT_TRUE(ReadFile(m_dir.Path("out")) == ReferenceCipher(plain, "again"));
}

// The block hook sees every block once, in order, and can stop the transform between two.
TEST_F(StreamCipherFiles, BlockHookSeesEveryBlockAndCanStopBetweenThem) {
    const std::string plain = PatternBytes(3 * kStreamBufferSize + 17, 9);
    WriteFile(m_dir.Path("in"), plain);
    const struct {
        const char* why;
        // Counts calls of the hook, so 4 stops at the final short block of 17 bytes.
        std::size_t stopAfter;  // blocks; 0: never
        std::vector<std::size_t> blocks;
    } cases[] = {
        {"runs through", 0, {kStreamBufferSize, kStreamBufferSize, kStreamBufferSize, 17}},
        {"stops after the first block", 1, {kStreamBufferSize}},
        {"stops after the last block",
         4,
         {kStreamBufferSize, kStreamBufferSize, kStreamBufferSize, 17}},
    };
    CStreamCipher cipher;
    ASSERT_TRUE(cipher.SetPassword("hook"sv));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        std::vector<std::size_t> seen;
        // Returning true lets the transform go on. With stopAfter 1, the first call finds
        // seen.size() at 1 and returns false. The lambda refers to this round's seen and c, so the
        // next round sets a new hook before it calls Transform.
        cipher.SetBlockHook([&](std::size_t bytes) {
            seen.push_back(bytes);
            return c.stopAfter == 0 || seen.size() < c.stopAfter;
        });
        CInputStream input;
        COutputStream output;
        ASSERT_TRUE(input.Open(m_dir.Path("in")));
        ASSERT_TRUE(output.Open(m_dir.Path("out")));
        ASSERT_TRUE(cipher.SetStreams(&input, &output));
        const bool bDone = cipher.Transform();
        // A stop after the last block still counts as a stop, though by then the whole input has
        // been written.
        EXPECT_EQ(bDone, c.stopAfter == 0);
        EXPECT_EQ(cipher.WasStopped(), c.stopAfter != 0);
        EXPECT_EQ(seen, c.blocks);
        ASSERT_TRUE(output.Close());
        std::size_t written = 0;
        for (const std::size_t bytes : seen) {
            written += bytes;
        }
        // Nothing is read or written past the block the hook stopped at.
        EXPECT_EQ(input.BytesRead(), written);
        // The key depends only on the offset, so a stopped run leaves an exact prefix of the full
        // result.
        EXPECT_TRUE(ReadFile(m_dir.Path("out")) ==
                    ReferenceCipher(plain, "hook").substr(0, written));
    }
}

}  // namespace

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include "TestFiles.h"
#include "cipher/FileStreams.h"
#include "cipher/StreamCipher.h"

namespace {

class StreamCipherFiles : public ::testing::Test {
protected:
    // Encrypts or decrypts the file at from into to, as a run does: open, attach, transform,
    // close. True only when the transform and the output's close both succeeded.
    bool TransformFile(CStreamCipher& cipher, const std::string& from, const std::string& to) {
        CInputStream input;
        COutputStream output;
        if (!input.Open(from) || !output.Open(to) || !cipher.SetStreams(&input, &output)) {
            return false;
        }
        const bool bDone = cipher.Transform();
        const bool bClosed = output.Close();
        return input.Close() && bDone && bClosed;
    }
    bool TransformFile(const std::string& password, const std::string& from,
                       const std::string& to) {
        CStreamCipher cipher;
        return cipher.SetPassword(password.c_str()) && TransformFile(cipher, from, to);
    }

    CTempDir m_dir;
};

// ---- Known answers, worked out by hand from the key rule ----

struct SVector {
    std::string password;
    CBytes input;
    CBytes output;
};
void PrintTo(const SVector& v, std::ostream* os) {
    *os << "password of " << v.password.size();
}

class StreamCipherVectors : public StreamCipherFiles,
                            public ::testing::WithParamInterface<SVector> {};

TEST_P(StreamCipherVectors, WritesTheKnownBytes) {
    const SVector& v = GetParam();
    WriteFileBytes(m_dir.File("in"), v.input);
    ASSERT_TRUE(TransformFile(v.password, m_dir.File("in"), m_dir.File("out")));
    EXPECT_EQ(ReadFileBytes(m_dir.File("out")), v.output);
}

INSTANTIATE_TEST_SUITE_P(
    Table, StreamCipherVectors,
    ::testing::Values(
        // K = a^c, 0, c^a = 02 00 02
        SVector{"abc", TextBytes("hello"), TextBytes("jenno")},
        // K = s^t, e^e, c^r, r^c, e^e, t^s = 07 00 11 11 00 07
        SVector{"secret", TextBytes("attack at dawn"), TextBytes("ftepcl'ae1dfpn")},
        // K = fe fe; zero, line ends and an end-of-file character pass as plain bytes
        SVector{"\x01\xff", CBytes{0x00, 0xff, 0x0d, 0x0a, 0x1a},
                CBytes{0xfe, 0x01, 0xf3, 0xf4, 0xe4}},
        SVector{"racecar", TextBytes("a palindrome gives a zero key"),
                TextBytes("a palindrome gives a zero key")},
        SVector{"Q", TextBytes("one byte: key 0"), TextBytes("one byte: key 0")}));

// ---- Round trips over sizes around the password and buffer lengths ----

struct SPassword {
    const char* name;
    std::string text;
};
void PrintTo(const SPassword& p, std::ostream* os) {
    *os << p.name;
}

std::string AllByteValues() {
    std::string text;
    for (int value = 1; value <= 255; ++value) {
        text.push_back(static_cast<char>(value));
    }
    return text;
}

std::string LongPassword(std::size_t length) {
    std::string text;
    for (std::size_t n = 0; n < length; ++n) {
        text.push_back(static_cast<char>(1 + (n * 37) % 255));
    }
    return text;
}

class StreamCipherRoundTrip : public StreamCipherFiles,
                              public ::testing::WithParamInterface<SPassword> {};

TEST_P(StreamCipherRoundTrip, EncryptsByTheRuleAndRestoresTheInput) {
    const std::string& password = GetParam().text;
    const std::size_t L = password.size();
    const std::size_t B = kStreamBufferSize;
    std::vector<std::size_t> sizes = {0, 1, L - 1, L, L + 1, B - 1, B, B + 1, 2 * B + L, 3 * B + 5};
    std::sort(sizes.begin(), sizes.end());
    sizes.erase(std::unique(sizes.begin(), sizes.end()), sizes.end());

    std::string reversed(password.rbegin(), password.rend());
    for (const std::size_t size : sizes) {
        SCOPED_TRACE("size " + std::to_string(size));
        const CBytes plain = PatternBytes(size, static_cast<unsigned>(size + L));
        WriteFileBytes(m_dir.File("plain"), plain);

        ASSERT_TRUE(TransformFile(password, m_dir.File("plain"), m_dir.File("plain.zlt")));
        const CBytes encrypted = ReadFileBytes(m_dir.File("plain.zlt"));
        ASSERT_EQ(encrypted.size(), plain.size());
        EXPECT_TRUE(encrypted == ExpectedCipher(plain, password));

        // The same call decrypts; the reversed password has the same key.
        ASSERT_TRUE(TransformFile(reversed, m_dir.File("plain.zlt"), m_dir.File("back")));
        EXPECT_TRUE(ReadFileBytes(m_dir.File("back")) == plain);
    }
}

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
    const CBytes plain = PatternBytes(kStreamBufferSize + 300, 7);
    WriteFileBytes(m_dir.File("in"), plain);
    for (const char* password : {"z", "\xff", "abba", "level", "\x80\x01\x80"}) {
        SCOPED_TRACE(password);
        ASSERT_TRUE(TransformFile(password, m_dir.File("in"), m_dir.File("out")));
        EXPECT_TRUE(ReadFileBytes(m_dir.File("out")) == plain);
    }
}

TEST_F(StreamCipherFiles, OddPasswordLeavesEveryMiddleKeyPositionUnchanged) {
    const std::string password = "abcde";  // middle position 2 has key byte 0
    const CBytes plain = PatternBytes(5000, 3);
    WriteFileBytes(m_dir.File("in"), plain);
    ASSERT_TRUE(TransformFile(password, m_dir.File("in"), m_dir.File("out")));
    const CBytes out = ReadFileBytes(m_dir.File("out"));
    ASSERT_EQ(out.size(), plain.size());
    std::size_t changed = 0;
    for (std::size_t n = 0; n < plain.size(); ++n) {
        if (n % 5 == 2) {
            EXPECT_EQ(out[n], plain[n]) << "position " << n;
        } else {
            if (out[n] != plain[n]) {
                ++changed;
            }
        }
    }
    EXPECT_EQ(changed, plain.size() - plain.size() / 5);
}

TEST_F(StreamCipherFiles, WrongPasswordGivesOtherBytesAndNoError) {
    const CBytes plain = PatternBytes(1000, 5);
    WriteFileBytes(m_dir.File("in"), plain);
    ASSERT_TRUE(TransformFile("right one", m_dir.File("in"), m_dir.File("enc")));
    ASSERT_TRUE(TransformFile("wrong one", m_dir.File("enc"), m_dir.File("dec")));
    const CBytes decrypted = ReadFileBytes(m_dir.File("dec"));
    EXPECT_EQ(decrypted.size(), plain.size());
    EXPECT_FALSE(decrypted == plain);
    EXPECT_TRUE(decrypted == ExpectedCipher(ExpectedCipher(plain, "right one"), "wrong one"));
}

// ---- One engine, many calls ----

TEST_F(StreamCipherFiles, EveryTransformStartsAtKeyPositionZero) {
    // 7 bytes: an odd count, so a second call that went on from the first's key position
    // would combine differently.
    WriteFileBytes(m_dir.File("a"), TextBytes("1234567"));
    WriteFileBytes(m_dir.File("b"), TextBytes("1234567"));
    CStreamCipher cipher;
    ASSERT_TRUE(cipher.SetPassword("key"));
    ASSERT_TRUE(TransformFile(cipher, m_dir.File("a"), m_dir.File("a.zlt")));
    ASSERT_TRUE(TransformFile(cipher, m_dir.File("b"), m_dir.File("b.zlt")));
    EXPECT_EQ(ReadFileBytes(m_dir.File("a.zlt")), ExpectedCipher(TextBytes("1234567"), "key"));
    EXPECT_EQ(ReadFileBytes(m_dir.File("b.zlt")), ReadFileBytes(m_dir.File("a.zlt")));
}

TEST_F(StreamCipherFiles, TransformStartsAtTheInputsCurrentPosition) {
    const CBytes plain = TextBytes("skip these: the rest is combined from key position 0");
    WriteFileBytes(m_dir.File("in"), plain);
    CInputStream input;
    COutputStream output;
    ASSERT_TRUE(input.Open(m_dir.File("in")));
    ASSERT_TRUE(output.Open(m_dir.File("out")));
    for (int n = 0; n < 11; ++n) {
        ASSERT_EQ(input.Get(), plain[static_cast<std::size_t>(n)]);
    }
    CStreamCipher cipher(&input, &output);
    ASSERT_TRUE(cipher.SetPassword("pass"));
    ASSERT_TRUE(cipher.Transform());
    ASSERT_TRUE(output.Close());
    EXPECT_EQ(ReadFileBytes(m_dir.File("out")),
              ExpectedCipher(CBytes(plain.begin() + 11, plain.end()), "pass"));
}

TEST_F(StreamCipherFiles, PasswordIsCopied) {
    WriteFileBytes(m_dir.File("in"), TextBytes("copy"));
    char text[] = "first";
    CStreamCipher cipher;
    ASSERT_TRUE(cipher.SetPassword(text));
    text[0] = 'F';
    text[4] = 'T';
    ASSERT_TRUE(TransformFile(cipher, m_dir.File("in"), m_dir.File("out")));
    EXPECT_EQ(ReadFileBytes(m_dir.File("out")), ExpectedCipher(TextBytes("copy"), "first"));
}

TEST_F(StreamCipherFiles, LaterPasswordReplacesTheEarlierOne) {
    WriteFileBytes(m_dir.File("in"), TextBytes("replace me"));
    CStreamCipher cipher;
    ASSERT_TRUE(cipher.SetPassword("first"));
    ASSERT_TRUE(cipher.SetPassword("second!"));
    ASSERT_TRUE(TransformFile(cipher, m_dir.File("in"), m_dir.File("out")));
    EXPECT_EQ(ReadFileBytes(m_dir.File("out")), ExpectedCipher(TextBytes("replace me"), "second!"));
}

// ---- Refused calls ----

TEST_F(StreamCipherFiles, RefusedPasswordKeepsTheEarlierOne) {
    WriteFileBytes(m_dir.File("in"), TextBytes("kept password"));
    CStreamCipher cipher;
    ASSERT_TRUE(cipher.SetPassword("earlier"));
    EXPECT_FALSE(cipher.SetPassword(""));
    EXPECT_FALSE(cipher.SetPassword(nullptr));
    ASSERT_TRUE(TransformFile(cipher, m_dir.File("in"), m_dir.File("out")));
    EXPECT_EQ(ReadFileBytes(m_dir.File("out")),
              ExpectedCipher(TextBytes("kept password"), "earlier"));
}

TEST_F(StreamCipherFiles, RefusedStreamsKeepTheEarlierOnes) {
    WriteFileBytes(m_dir.File("in"), TextBytes("attached"));
    CInputStream input;
    COutputStream output;
    ASSERT_TRUE(input.Open(m_dir.File("in")));
    ASSERT_TRUE(output.Open(m_dir.File("out")));
    CStreamCipher cipher;
    ASSERT_TRUE(cipher.SetPassword("pw"));
    ASSERT_TRUE(cipher.SetStreams(&input, &output));

    CInputStream closedInput;
    COutputStream closedOutput;
    CInputStream otherInput;
    COutputStream otherOutput;
    ASSERT_TRUE(otherInput.Open(m_dir.File("in")));
    ASSERT_TRUE(otherOutput.Open(m_dir.File("other")));
    EXPECT_FALSE(cipher.SetStreams(&closedInput, &otherOutput));
    EXPECT_FALSE(cipher.SetStreams(&otherInput, &closedOutput));
    EXPECT_FALSE(cipher.SetStreams(nullptr, &otherOutput));
    EXPECT_FALSE(cipher.SetStreams(&otherInput, nullptr));

    ASSERT_TRUE(cipher.Transform());
    ASSERT_TRUE(output.Close());
    ASSERT_TRUE(otherOutput.Close());
    EXPECT_EQ(ReadFileBytes(m_dir.File("out")), ExpectedCipher(TextBytes("attached"), "pw"));
    EXPECT_TRUE(ReadFileBytes(m_dir.File("other")).empty());
}

// Each case sets up an engine that cannot run; the test then checks nothing was read or written.
struct SCannotRun {
    const char* name;
    bool bPassword;
    bool bInput;   // attach the input stream
    bool bOutput;  // attach the output stream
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
    WriteFileBytes(m_dir.File("in"), TextBytes("untouched"));
    CInputStream input;
    COutputStream output;
    ASSERT_TRUE(input.Open(m_dir.File("in")));
    ASSERT_TRUE(output.Open(m_dir.File("out")));
    CStreamCipher cipher(c.bInput ? &input : nullptr, c.bOutput ? &output : nullptr);
    if (c.bPassword) {
        ASSERT_TRUE(cipher.SetPassword("pw"));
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
        EXPECT_EQ(input.Get(), 'u');  // still at the start
    }
    if (!c.bCloseOutput) {
        EXPECT_EQ(output.State(), kStreamGood);
        ASSERT_TRUE(output.Close());
    }
    EXPECT_TRUE(ReadFileBytes(m_dir.File("out")).empty());
}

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
    ASSERT_TRUE(output.Open(m_dir.File("out")));
    CStreamCipher cipher(&input, &output);
    ASSERT_TRUE(cipher.SetPassword("pw"));
    EXPECT_FALSE(cipher.Transform());
    EXPECT_EQ(input.State(), kStreamFail | kStreamBad);
    EXPECT_EQ(output.State(), kStreamGood);
    EXPECT_TRUE(output.Close());
    EXPECT_TRUE(ReadFileBytes(m_dir.File("out")).empty());
}

TEST_F(StreamCipherFiles, FlaggedOutputFailsTheTransform) {
    WriteFileBytes(m_dir.File("in"), TextBytes("flagged"));
    CInputStream input;
    COutputStream output;
    ASSERT_TRUE(input.Open(m_dir.File("in")));
    ASSERT_TRUE(output.Open(m_dir.File("out")));
    EXPECT_FALSE(output.Open(m_dir.File("elsewhere")));  // sets fail on the open stream
    CStreamCipher cipher(&input, &output);
    ASSERT_TRUE(cipher.SetPassword("pw"));
    EXPECT_FALSE(cipher.Transform());
    EXPECT_TRUE(output.Close());
    EXPECT_TRUE(ReadFileBytes(m_dir.File("out")).empty());
}

TEST_F(StreamCipherFiles, InputAlreadyAtItsEndGivesAnEmptyCompleteOutput) {
    WriteFileBytes(m_dir.File("in"), TextBytes("ab"));
    CInputStream input;
    COutputStream output;
    ASSERT_TRUE(input.Open(m_dir.File("in")));
    ASSERT_TRUE(output.Open(m_dir.File("out")));
    CStreamCipher cipher(&input, &output);
    ASSERT_TRUE(cipher.SetPassword("pw"));
    ASSERT_TRUE(cipher.Transform());
    EXPECT_EQ(input.State(), kStreamEof | kStreamFail);
    EXPECT_TRUE(cipher.Transform());  // nothing left to read: not an error
    ASSERT_TRUE(output.Close());
    EXPECT_EQ(ReadFileBytes(m_dir.File("out")), ExpectedCipher(TextBytes("ab"), "pw"));
}

TEST_F(StreamCipherFiles, StreamReopenedAfterAFailedOpenReadsTheWholeFile) {
    const CBytes plain = PatternBytes(kStreamBufferSize + 17, 9);
    WriteFileBytes(m_dir.File("in"), plain);
    CInputStream input;
    COutputStream output;
    EXPECT_FALSE(input.Open(m_dir.File("missing")));
    EXPECT_FALSE(output.Open(m_dir.Path()));  // a folder
    ASSERT_TRUE(input.Open(m_dir.File("in")));
    ASSERT_TRUE(output.Open(m_dir.File("out")));
    CStreamCipher cipher;
    ASSERT_TRUE(cipher.SetPassword("again"));
    ASSERT_TRUE(cipher.SetStreams(&input, &output));
    ASSERT_TRUE(cipher.Transform());
    ASSERT_TRUE(output.Close());
    EXPECT_TRUE(ReadFileBytes(m_dir.File("out")) == ExpectedCipher(plain, "again"));
}

}  // namespace

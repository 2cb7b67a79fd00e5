// The filter entry called directly over descriptors: the bytes read to tell the format and the
// rest of the input are one stream to the classic engine; every end tells its own way.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <string>

#include "batch/BatchMessages.h"
#include "batch/FilterRun.h"
#include "cipher/FileStreams.h"
#include "cipher/StreamCipher.h"
#include "tests/support/CTempFolder.h"
#include "tests/support/ReferenceCipher.h"
#include "tests/support/TestFiles.h"

namespace {

// The entry from the file in to the file out.
SFilterEntryResult RunOver(SFilterEntry entry, const std::string& in, const std::string& out) {
    const int input = ::open(in.c_str(), O_RDONLY | O_CLOEXEC);
    const int output = ::open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    entry.input = input;
    entry.output = output;
    const SFilterEntryResult result = RunFilterEntry(entry);
    ::close(input);
    ::close(output);
    return result;
}

// The classic engine from a head already read and the rest of an input: key positions count
// from the head's first byte, across more than two of the engine's blocks.
TEST(FilterEntryTest, HeadAndRestAreOneStream) {
    const std::string plain = PatternBytes(300000, 4);
    const std::string password = "filter pw";
    for (const std::size_t headSize : {std::size_t{0}, std::size_t{5}, std::size_t{200000}}) {
        SCOPED_TRACE(headSize);
        CTempFolder folder;
        ASSERT_TRUE(WriteFile(folder.Path("rest"), plain.substr(headSize)));
        CInputStream rest;
        COutputStream out;
        ASSERT_TRUE(rest.Open(folder.Path("rest")));
        ASSERT_TRUE(out.Open(folder.Path("out")));
        CStreamCipher engine;
        ASSERT_TRUE(engine.SetPassword(password));
        CHeadSource whole(reinterpret_cast<const unsigned char*>(plain.data()), headSize, rest);
        EXPECT_TRUE(engine.Transform(whole, out));
        EXPECT_TRUE(out.Close());
        EXPECT_TRUE(ReadFile(folder.Path("out")) == ReferenceCipher(plain, password));
    }
}

// Decryption reads the magic's size to tell the format, then the rest: one classic stream, of
// any length, also shorter than that head (an empty one looks like a cut strong header).
TEST(FilterEntryTest, ClassicDecryptionReadsTheHeadAndTheRestAsOne) {
    const std::string password = "filter pw";
    for (const std::size_t size : {std::size_t{3}, std::size_t{19}, std::size_t{300000}}) {
        SCOPED_TRACE(size);
        CTempFolder folder;
        const std::string plain = PatternBytes(size, 6);
        ASSERT_TRUE(WriteFile(folder.Path("in"), ReferenceCipher(plain, password)));
        SFilterEntry entry;
        entry.bEncrypt = false;
        entry.password = password;
        const SFilterEntryResult result = RunOver(entry, folder.Path("in"), folder.Path("out"));
        EXPECT_EQ(result.end, EFilterEnd::kDone) << result.text;
        EXPECT_EQ(result.bytesIn, size);
        EXPECT_TRUE(ReadFile(folder.Path("out")) == plain);
    }
}

TEST(FilterEntryTest, EveryEndTellsItsOwnWay) {
    CTempFolder folder;
    ASSERT_TRUE(WriteFile(folder.Path("in"), PatternBytes(1000, 7)));
    SFilterEntry entry;
    entry.password = "abcba";
    SFilterEntryResult result = RunOver(entry, folder.Path("in"), folder.Path("out"));
    EXPECT_EQ(result.end, EFilterEnd::kRefused) << "its classic key is all zeros";
    EXPECT_EQ(result.text, PalindromeText());

    entry.bEncrypt = false;
    entry.password = "";
    result = RunOver(entry, folder.Path("in"), folder.Path("out"));
    EXPECT_EQ(result.end, EFilterEnd::kFailed) << "no key without a password";
    entry.bEncrypt = true;

    entry.password = "stopped at once";
    entry.stop = [] { return true; };
    result = RunOver(entry, folder.Path("in"), folder.Path("out"));
    EXPECT_EQ(result.end, EFilterEnd::kStopped);
    EXPECT_EQ(result.bytesIn, 1000U) << "the stop is asked after the block";

    // A strong stream with the wrong password: the run's text, naming standard input.
    entry.stop = {};
    entry.bStrong = true;
    entry.password = "right password";
    ASSERT_EQ(RunOver(entry, folder.Path("in"), folder.Path("strong.zlt")).end, EFilterEnd::kDone);
    entry.bEncrypt = false;
    entry.password = "wrong password";
    result = RunOver(entry, folder.Path("strong.zlt"), folder.Path("out"));
    EXPECT_EQ(result.end, EFilterEnd::kFailed);
    EXPECT_EQ(result.text, WrongPasswordText("standard input"));

    entry.bEncrypt = true;
    entry.bStrong = false;
    entry.password = "full";
    const int input = ::open(folder.Path("in").c_str(), O_RDONLY | O_CLOEXEC);
    const int full = ::open("/dev/full", O_WRONLY | O_CLOEXEC);
    entry.input = input;
    entry.output = full;
    result = RunFilterEntry(entry);
    ::close(input);
    ::close(full);
    EXPECT_EQ(result.end, EFilterEnd::kFailed);
    EXPECT_EQ(result.text, "Could not write standard output.");
    EXPECT_EQ(result.error, ENOSPC);
}

}  // namespace

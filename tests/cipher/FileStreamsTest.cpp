#include <dirent.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>

#include "TestFiles.h"
#include "cipher/FileStreams.h"

namespace {

class FileStreams : public ::testing::Test {
protected:
    CTempDir m_dir;
};

// An open that blocked would hang the window; here the alarm ends the test instead.
class CHangGuard {
public:
    CHangGuard() { ::alarm(20); }
    ~CHangGuard() { ::alarm(0); }
};

int CountOpenDescriptors() {
    int count = 0;
    if (DIR* fds = ::opendir("/proc/self/fd")) {
        while (::readdir(fds) != nullptr) {
            ++count;
        }
        ::closedir(fds);
    }
    return count;
}

// ---- Reading ----

TEST_F(FileStreams, GetAndReadGiveEveryByteAcrossBufferBoundaries) {
    const CBytes bytes = PatternBytes(2 * kStreamBufferSize + 1000, 1);
    WriteFileBytes(m_dir.File("in"), bytes);
    CInputStream input;
    ASSERT_TRUE(input.Open(m_dir.File("in")));
    CBytes got;
    // Byte reads fill the buffer; a block read then continues exactly where they stopped.
    for (int n = 0; n < 3; ++n) {
        got.push_back(static_cast<unsigned char>(input.Get()));
    }
    CBytes block(kStreamBufferSize);
    ASSERT_EQ(input.Read(block.data(), block.size()), block.size());
    got.insert(got.end(), block.begin(), block.end());
    ASSERT_EQ(input.Read(block.data(), 10), 10u);
    got.insert(got.end(), block.begin(), block.begin() + 10);
    for (int value; (value = input.Get()) >= 0;) {
        got.push_back(static_cast<unsigned char>(value));
    }
    EXPECT_TRUE(got == bytes);
    EXPECT_EQ(input.State(), kStreamEof | kStreamFail);
}

TEST_F(FileStreams, EndOfFileSetsEofAndFailAndStopsFurtherReads) {
    WriteFileBytes(m_dir.File("in"), CBytes{0x00, 0x1a, 0x0d, 0x0a, 0xff});
    CInputStream input;
    ASSERT_TRUE(input.Open(m_dir.File("in")));
    unsigned char buffer[16];
    EXPECT_EQ(input.Read(buffer, sizeof buffer), 5u);  // fewer only at the end
    EXPECT_EQ(CBytes(buffer, buffer + 5), (CBytes{0x00, 0x1a, 0x0d, 0x0a, 0xff}));
    EXPECT_EQ(input.State(), kStreamEof | kStreamFail);
    EXPECT_EQ(input.Get(), -1);
    EXPECT_EQ(input.Read(buffer, 1), 0u);
    EXPECT_EQ(input.State(), kStreamEof | kStreamFail);
    EXPECT_TRUE(input.Close());
    EXPECT_EQ(input.State(), kStreamGood);
}

TEST_F(FileStreams, ReadErrorSetsBadNeverEof) {
    CInputStream input;
    ASSERT_TRUE(input.Open("/proc/self/mem"));  // reading from address 0 fails with EIO
    EXPECT_EQ(input.Get(), -1);
    EXPECT_EQ(input.State(), kStreamFail | kStreamBad);

    CInputStream blockInput;
    ASSERT_TRUE(blockInput.Open("/proc/self/mem"));
    CBytes block(kStreamBufferSize);
    EXPECT_EQ(blockInput.Read(block.data(), block.size()), 0u);
    EXPECT_EQ(blockInput.State(), kStreamFail | kStreamBad);
}

// ---- Opening ----

TEST_F(FileStreams, InputRefusesWhatIsNotARegularFile) {
    const CHangGuard guard;
    ASSERT_EQ(::mkfifo(m_dir.File("fifo").c_str(), 0644), 0);
    for (const std::string& path :
         {std::string("/dev/zero"), std::string("/dev/null"), m_dir.File("fifo"), m_dir.Path(),
          std::string(""), m_dir.File("missing")}) {
        SCOPED_TRACE(path);
        CInputStream input;
        EXPECT_FALSE(input.Open(path));
        EXPECT_FALSE(input.IsOpen());
        EXPECT_EQ(input.State(), kStreamFail);
    }
}

TEST_F(FileStreams, OutputRefusesWhatIsNotARegularFile) {
    const CHangGuard guard;
    ASSERT_EQ(::mkfifo(m_dir.File("fifo").c_str(), 0644), 0);
    ASSERT_EQ(::mkfifo(m_dir.File("read-fifo").c_str(), 0644), 0);
    // With a reader present, opening a FIFO for writing would succeed: the check must refuse.
    const int reader = ::open(m_dir.File("read-fifo").c_str(), O_RDONLY | O_NONBLOCK);
    ASSERT_GE(reader, 0);
    for (const std::string& path :
         {std::string("/dev/null"), std::string("/dev/zero"), m_dir.File("fifo"),
          m_dir.File("read-fifo"), m_dir.Path(), std::string(""), m_dir.File("no-folder/out")}) {
        SCOPED_TRACE(path);
        COutputStream output;
        EXPECT_FALSE(output.Open(path));
        EXPECT_FALSE(output.IsOpen());
        EXPECT_EQ(output.State(), kStreamFail);
    }
    ::close(reader);
    struct stat info {};
    ASSERT_EQ(::stat(m_dir.File("fifo").c_str(), &info), 0);
    EXPECT_TRUE(S_ISFIFO(info.st_mode));
}

TEST_F(FileStreams, OpeningMissingPathForReadingCreatesNoFile) {
    CInputStream input;
    EXPECT_FALSE(input.Open(m_dir.File("missing")));
    EXPECT_FALSE(FileExists(m_dir.File("missing")));
}

TEST_F(FileStreams, OutputEmptiesAnExistingFileInPlace) {
    WriteFileBytes(m_dir.File("out"), PatternBytes(5000, 2));
    ASSERT_EQ(::chmod(m_dir.File("out").c_str(), 0600), 0);
    struct stat before {};
    ASSERT_EQ(::stat(m_dir.File("out").c_str(), &before), 0);
    COutputStream output;
    ASSERT_TRUE(output.Open(m_dir.File("out")));
    struct stat after {};
    ASSERT_EQ(::stat(m_dir.File("out").c_str(), &after), 0);
    EXPECT_EQ(after.st_size, 0);
    EXPECT_EQ(after.st_ino, before.st_ino);
    EXPECT_EQ(after.st_mode & 07777, 0600u);
    ASSERT_TRUE(output.Write(TextBytes("new").data(), 3));
    ASSERT_TRUE(output.Close());
    EXPECT_EQ(ReadFileBytes(m_dir.File("out")), TextBytes("new"));
}

TEST_F(FileStreams, CreatedFileHasMode0644LessTheUmask) {
    const struct {
        mode_t mask;
        mode_t mode;
    } cases[] = {{022, 0644}, {0, 0644}, {077, 0600}, {027, 0640}, {0222, 0444}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mask);
        const std::string path = m_dir.File("created-" + std::to_string(c.mask));
        const mode_t old = ::umask(c.mask);
        COutputStream output;
        const bool bOpen = output.Open(path);
        ::umask(old);
        ASSERT_TRUE(bOpen);
        ASSERT_TRUE(output.Close());
        struct stat info {};
        ASSERT_EQ(::stat(path.c_str(), &info), 0);
        EXPECT_EQ(info.st_mode & 07777, c.mode);
    }
}

// ---- Flag rules ----

TEST_F(FileStreams, SuccessfulOpenClearsWhatAnEarlierFailureLeft) {
    WriteFileBytes(m_dir.File("in"), TextBytes("xy"));
    CInputStream input;
    EXPECT_FALSE(input.Open(m_dir.File("missing")));
    EXPECT_EQ(input.State(), kStreamFail);
    ASSERT_TRUE(input.Open(m_dir.File("in")));
    EXPECT_EQ(input.State(), kStreamGood);
    EXPECT_EQ(input.Get(), 'x');

    COutputStream output;
    EXPECT_FALSE(output.Open(m_dir.Path()));
    EXPECT_EQ(output.State(), kStreamFail);
    EXPECT_FALSE(output.Put('z'));  // closed: refused
    ASSERT_TRUE(output.Open(m_dir.File("out")));
    EXPECT_EQ(output.State(), kStreamGood);
    EXPECT_TRUE(output.Put('z'));
    EXPECT_TRUE(output.Close());
    EXPECT_EQ(ReadFileBytes(m_dir.File("out")), TextBytes("z"));
}

TEST_F(FileStreams, OpeningAnOpenInputFailsAndKeepsItsFile) {
    WriteFileBytes(m_dir.File("a"), TextBytes("from a"));
    WriteFileBytes(m_dir.File("b"), TextBytes("from b"));
    CInputStream input;
    ASSERT_TRUE(input.Open(m_dir.File("a")));
    EXPECT_EQ(input.Get(), 'f');
    EXPECT_FALSE(input.Open(m_dir.File("b")));
    EXPECT_TRUE(input.IsOpen());
    EXPECT_EQ(input.State(), kStreamFail);
    EXPECT_TRUE(input.SameFileAs(m_dir.File("a")));
    EXPECT_EQ(input.Get(), -1);  // a flag is set: nothing is read
    ASSERT_TRUE(input.Close());
    // A closed stream opens again, on the same file or another.
    ASSERT_TRUE(input.Open(m_dir.File("b")));
    EXPECT_EQ(input.Get(), 'f');
    EXPECT_EQ(input.Get(), 'r');
}

TEST_F(FileStreams, OpeningAnOpenOutputFailsAndLeavesBothFilesAlone) {
    WriteFileBytes(m_dir.File("b"), TextBytes("keep b"));
    COutputStream output;
    ASSERT_TRUE(output.Open(m_dir.File("a")));
    ASSERT_TRUE(output.Write(TextBytes("in a").data(), 4));
    EXPECT_FALSE(output.Open(m_dir.File("b")));
    EXPECT_FALSE(output.Open(m_dir.File("c")));
    EXPECT_TRUE(output.IsOpen());
    EXPECT_EQ(output.State(), kStreamFail);
    EXPECT_FALSE(output.Put('!'));  // a flag is set: nothing is written
    EXPECT_TRUE(output.Close());
    EXPECT_EQ(ReadFileBytes(m_dir.File("a")), TextBytes("in a"));
    EXPECT_EQ(ReadFileBytes(m_dir.File("b")), TextBytes("keep b"));
    EXPECT_FALSE(FileExists(m_dir.File("c")));
}

TEST_F(FileStreams, ClosingAClosedStreamFails) {
    CInputStream input;
    EXPECT_FALSE(input.Close());
    EXPECT_EQ(input.State(), kStreamFail);
    COutputStream output;
    EXPECT_FALSE(output.Close());
    EXPECT_EQ(output.State(), kStreamFail);
    EXPECT_FALSE(output.Flush());
    EXPECT_FALSE(output.Sync());
    ASSERT_TRUE(output.Open(m_dir.File("out")));
    ASSERT_TRUE(output.Close());
    EXPECT_FALSE(output.Close());
    EXPECT_FALSE(output.IsOpen());
}

TEST_F(FileStreams, DestroyingOpenStreamsClosesThemAndKeepsTheBytes) {
    WriteFileBytes(m_dir.File("in"), TextBytes("read"));
    const int before = CountOpenDescriptors();
    {
        CInputStream input;
        COutputStream output;
        ASSERT_TRUE(input.Open(m_dir.File("in")));
        ASSERT_TRUE(output.Open(m_dir.File("out")));
        EXPECT_EQ(input.Get(), 'r');
        ASSERT_TRUE(output.Write(TextBytes("buffered").data(), 8));
        EXPECT_EQ(CountOpenDescriptors(), before + 2);
    }
    EXPECT_EQ(CountOpenDescriptors(), before);
    EXPECT_EQ(ReadFileBytes(m_dir.File("out")), TextBytes("buffered"));
}

TEST_F(FileStreams, WritesLargeAndSmallAreByteExact) {
    const CBytes bytes = PatternBytes(3 * kStreamBufferSize + 77, 4);
    COutputStream output;
    ASSERT_TRUE(output.Open(m_dir.File("out")));
    std::size_t at = 0;
    // Mix byte writes, small blocks and blocks larger than the buffer.
    for (std::size_t step : {std::size_t{1}, std::size_t{100}, kStreamBufferSize + 3,
                             kStreamBufferSize - 50, std::size_t{1}}) {
        if (step == 1) {
            ASSERT_TRUE(output.Put(bytes[at]));
        } else {
            ASSERT_TRUE(output.Write(bytes.data() + at, step));
        }
        at += step;
    }
    ASSERT_TRUE(output.Write(bytes.data() + at, bytes.size() - at));
    ASSERT_TRUE(output.Flush());
    EXPECT_TRUE(ReadFileBytes(m_dir.File("out")) == bytes);  // all handed over by the flush
    ASSERT_TRUE(output.Close());
}

TEST_F(FileStreams, SyncHandsEverythingToTheFile) {
    COutputStream output;
    ASSERT_TRUE(output.Open(m_dir.File("out")));
    ASSERT_TRUE(output.Write(TextBytes("durable").data(), 7));
    EXPECT_TRUE(output.Sync());
    EXPECT_EQ(output.State(), kStreamGood);
    EXPECT_EQ(ReadFileBytes(m_dir.File("out")), TextBytes("durable"));
    EXPECT_TRUE(output.Close());
}

TEST_F(FileStreams, SameFileAsComparesTheFileNotTheName) {
    WriteFileBytes(m_dir.File("a"), TextBytes("a"));
    WriteFileBytes(m_dir.File("b"), TextBytes("a"));
    ASSERT_EQ(::link(m_dir.File("a").c_str(), m_dir.File("hard").c_str()), 0);
    ASSERT_EQ(::symlink(m_dir.File("a").c_str(), m_dir.File("soft").c_str()), 0);
    CInputStream input;
    EXPECT_FALSE(input.SameFileAs(m_dir.File("a")));  // not open
    ASSERT_TRUE(input.Open(m_dir.File("a")));
    EXPECT_TRUE(input.SameFileAs(m_dir.File("a")));
    EXPECT_TRUE(input.SameFileAs(m_dir.Path() + "/./a"));
    EXPECT_TRUE(input.SameFileAs(m_dir.File("hard")));
    EXPECT_TRUE(input.SameFileAs(m_dir.File("soft")));
    EXPECT_FALSE(input.SameFileAs(m_dir.File("b")));
    EXPECT_FALSE(input.SameFileAs(m_dir.File("missing")));
    EXPECT_FALSE(input.SameFileAs(""));
}

}  // namespace

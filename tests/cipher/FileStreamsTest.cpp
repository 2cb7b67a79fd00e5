/*
 * Drives CInputStream and COutputStream against real files, FIFOs, devices and links in a folder
 * made afresh for each test, and checks both the bytes on disk and the state flags. The flag rules
 * run through all of it: a refused call sets kStreamFail, a failed read adds kStreamBad, reaching
 * the end adds kStreamEof, and a set flag stops further reading or writing until a successful
 * Close or Open clears it. Outputs come in two kinds: Open creates or empties the file at its path
 * at once, while OpenUnnamed writes a file that appears only when it is linked in, directly or
 * after TakeFile hands it over. Several tests change process-wide state such as the umask, the
 * alarm or the count of open descriptors, so they restore it or measure against a count taken
 * beforehand.
 */
#include <dirent.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "cipher/FileStreams.h"
#include "tests/support/CTempFolder.h"
#include "tests/support/TestFiles.h"

namespace {

// The streams take raw bytes; the helpers keep them in strings.
const unsigned char* BytesOf(const std::string& bytes) {
    // The pointer reaches into the string itself and is valid only as long as the string is. In a
    // call such as Write(BytesOf("new"), 3) the temporary string lives until the whole expression
    // ends, which covers the write.
    return reinterpret_cast<const unsigned char*>(bytes.data());
}

// GoogleTest builds a new fixture object for each test, so names such as "in" and "out" never meet
// leftovers of another test. Streams declared in a test body are destroyed before the folder is
// removed.
class FileStreams : public ::testing::Test {
protected:
    CTempFolder m_dir;
};

// An open that blocked would hang the window; here the alarm ends the test instead.
class CHangGuard {
public:
    // SIGALRM is not handled here, so after 20 seconds its default action ends the whole test
    // program, not just the one test.
    CHangGuard() { ::alarm(20); }
    // Cancels the pending alarm on each way out of the test, a failed ASSERT included; otherwise
    // it would strike whichever test runs 20 seconds later.
    ~CHangGuard() { ::alarm(0); }
};

// ---- Reading ----

TEST_F(FileStreams, GetAndReadGiveEveryByteAcrossBufferBoundaries) {
    // With B for kStreamBufferSize the file has 2B + 1000 bytes. Three byte reads, a block of B
    // and one of 10 leave B + 987 for the last loop, so both the block read and the byte reads
    // cross a buffer boundary.
    const std::string bytes = PatternBytes(2 * kStreamBufferSize + 1000, 1);
    WriteFile(m_dir.Path("in"), bytes);
    CInputStream input;
    ASSERT_TRUE(input.Open(m_dir.Path("in")));
    std::string got;
    // Byte reads fill the buffer; a block read then continues exactly where they stopped.
    for (int n = 0; n < 3; ++n) {
        got.push_back(static_cast<char>(input.Get()));
    }
    std::vector<unsigned char> block(kStreamBufferSize);
    ASSERT_EQ(input.Read(block.data(), block.size()), block.size());
    got.append(reinterpret_cast<const char*>(block.data()), block.size());
    ASSERT_EQ(input.Read(block.data(), 10), 10u);
    got.append(reinterpret_cast<const char*>(block.data()), 10);
    // The value stays an int until it is tested, so the -1 of the end cannot be confused with a
    // byte 0xff, which would also be -1 as a signed char.
    for (int value; (value = input.Get()) >= 0;) {
        got.push_back(static_cast<char>(value));
    }
    // Compared as a bool, so a mismatch does not print the whole content.
    EXPECT_TRUE(got == bytes);
    EXPECT_EQ(input.State(), kStreamEof | kStreamFail);
}

TEST_F(FileStreams, EndOfFileSetsEofAndFailAndStopsFurtherReads) {
    // The length 5 is needed because the first byte is NUL: without it the string would end up
    // empty. The other bytes are ones that text handling could alter or take for an end mark.
    WriteFile(m_dir.Path("in"), std::string("\x00\x1a\x0d\x0a\xff", 5));
    CInputStream input;
    ASSERT_TRUE(input.Open(m_dir.Path("in")));
    unsigned char buffer[16];
    // Sixteen bytes are asked for and five exist. The short count is still valid data although the
    // same call sets the end flags, so a caller must use the count before looking at the state.
    EXPECT_EQ(input.Read(buffer, sizeof buffer), 5u);  // fewer only at the end
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(buffer), 5),
              std::string("\x00\x1a\x0d\x0a\xff", 5));
    EXPECT_EQ(input.State(), kStreamEof | kStreamFail);
    EXPECT_EQ(input.Get(), -1);
    EXPECT_EQ(input.Read(buffer, 1), 0u);
    EXPECT_EQ(input.State(), kStreamEof | kStreamFail);
    EXPECT_TRUE(input.Close());
    // Reaching the end does not make Close fail, and a successful Close also wipes the flags.
    EXPECT_EQ(input.State(), kStreamGood);
}

TEST_F(FileStreams, ReadErrorSetsBadNeverEof) {
    CInputStream input;
    // Its mode says regular file, so Open accepts it and the failure comes only with the first
    // read.
    ASSERT_TRUE(input.Open("/proc/self/mem"));  // reading from address 0 fails with EIO
    EXPECT_EQ(input.Get(), -1);
    EXPECT_EQ(input.State(), kStreamFail | kStreamBad);

    // A fresh stream is needed, since the flags now set on the first one would stop a read before
    // it reached the system. This one takes the block read instead of the byte read.
    CInputStream blockInput;
    ASSERT_TRUE(blockInput.Open("/proc/self/mem"));
    std::vector<unsigned char> block(kStreamBufferSize);
    EXPECT_EQ(blockInput.Read(block.data(), block.size()), 0u);
    EXPECT_EQ(blockInput.State(), kStreamFail | kStreamBad);
}

// ---- Opening ----

TEST_F(FileStreams, InputRefusesWhatIsNotARegularFile) {
    // Opening a FIFO for reading waits for a writer unless the open is non-blocking, and no writer
    // ever comes here.
    const CHangGuard guard;
    ASSERT_EQ(::mkfifo(m_dir.Path("fifo").c_str(), 0644), 0);
    for (const std::string& path :
         {std::string("/dev/zero"), std::string("/dev/null"), m_dir.Path("fifo"), m_dir.Root(),
          std::string(""), m_dir.Path("missing")}) {
        SCOPED_TRACE(path);
        CInputStream input;
        EXPECT_FALSE(input.Open(path));
        EXPECT_FALSE(input.IsOpen());
        // A refused open sets kStreamFail alone; kStreamBad is kept for errors while reading or
        // writing.
        EXPECT_EQ(input.State(), kStreamFail);
    }
}

TEST_F(FileStreams, OutputRefusesWhatIsNotARegularFile) {
    const CHangGuard guard;
    // Nobody reads this FIFO, so a plain open for writing would wait forever, which is what the
    // guard is for.
    ASSERT_EQ(::mkfifo(m_dir.Path("fifo").c_str(), 0644), 0);
    ASSERT_EQ(::mkfifo(m_dir.Path("read-fifo").c_str(), 0644), 0);
    // With a reader present, opening a FIFO for writing would succeed: the check must refuse.
    const int reader = ::open(m_dir.Path("read-fifo").c_str(), O_RDONLY | O_NONBLOCK);
    // O_NONBLOCK lets this open return although there is no writer. The descriptor has to stay
    // open through the loop, or the second FIFO would be the same case as the first.
    ASSERT_GE(reader, 0);
    for (const std::string& path :
         {std::string("/dev/null"), std::string("/dev/zero"), m_dir.Path("fifo"),
          m_dir.Path("read-fifo"), m_dir.Root(), std::string(""), m_dir.Path("no-folder/out")}) {
        SCOPED_TRACE(path);
        COutputStream output;
        EXPECT_FALSE(output.Open(path));
        EXPECT_FALSE(output.IsOpen());
        EXPECT_EQ(output.State(), kStreamFail);
    }
    ::close(reader);
    struct stat info {};
    ASSERT_EQ(::stat(m_dir.Path("fifo").c_str(), &info), 0);
    // The refusal must leave the object as it was, not replace it with a regular file.
    EXPECT_TRUE(S_ISFIFO(info.st_mode));
}

TEST_F(FileStreams, OpeningMissingPathForReadingCreatesNoFile) {
    CInputStream input;
    EXPECT_FALSE(input.Open(m_dir.Path("missing")));
    EXPECT_FALSE(FileExists(m_dir.Path("missing")));
}

TEST_F(FileStreams, OutputEmptiesAnExistingFileInPlace) {
    WriteFile(m_dir.Path("out"), PatternBytes(5000, 2));
    // Mode 0600 differs from the 0644 that a new file gets under the usual umask, so finding it
    // again below shows that the old file was kept.
    ASSERT_EQ(::chmod(m_dir.Path("out").c_str(), 0600), 0);
    struct stat before {};
    ASSERT_EQ(::stat(m_dir.Path("out").c_str(), &before), 0);
    COutputStream output;
    ASSERT_TRUE(output.Open(m_dir.Path("out")));
    struct stat after {};
    ASSERT_EQ(::stat(m_dir.Path("out").c_str(), &after), 0);
    // Checked before anything is written: the emptying belongs to Open, not to the first Write.
    EXPECT_EQ(after.st_size, 0);
    // The same inode number means the file was truncated in place, so other hard links to it would
    // see the new content too.
    EXPECT_EQ(after.st_ino, before.st_ino);
    EXPECT_EQ(after.st_mode & 07777, 0600u);
    ASSERT_TRUE(output.Write(BytesOf("new"), 3));
    ASSERT_TRUE(output.Close());
    EXPECT_EQ(ReadFile(m_dir.Path("out")), std::string("new"));
}

TEST_F(FileStreams, CreatedFileHasMode0644LessTheUmask) {
    // Each expected mode is 0644 with the mask's bits removed: 027 takes the group's write bit,
    // which is not set anyway, and the read bit for others, giving 0640, while 0222 takes the
    // owner's write bit, giving 0444. The mask 0 shows that 0644 itself is asked for, not 0666.
    const struct {
        mode_t mask;
        mode_t mode;
    } cases[] = {{022, 0644}, {0, 0644}, {077, 0600}, {027, 0640}, {0222, 0444}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mask);
        // Each mask needs its own path, because the mode is applied only when a file is created.
        // The number in the name is decimal, so 022 gives "created-18".
        const std::string path = m_dir.Path("created-" + std::to_string(c.mask));
        const mode_t old = ::umask(c.mask);
        COutputStream output;
        // The result is kept and asserted only after the umask is restored: a failing ASSERT
        // returns at once and would leave the changed mask to the rest of the process.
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
    WriteFile(m_dir.Path("in"), std::string("xy"));
    CInputStream input;
    EXPECT_FALSE(input.Open(m_dir.Path("missing")));
    EXPECT_EQ(input.State(), kStreamFail);
    ASSERT_TRUE(input.Open(m_dir.Path("in")));
    EXPECT_EQ(input.State(), kStreamGood);
    EXPECT_EQ(input.Get(), 'x');

    COutputStream output;
    EXPECT_FALSE(output.Open(m_dir.Root()));
    EXPECT_EQ(output.State(), kStreamFail);
    EXPECT_FALSE(output.Put('z'));  // closed: refused
    ASSERT_TRUE(output.Open(m_dir.Path("out")));
    EXPECT_EQ(output.State(), kStreamGood);
    EXPECT_TRUE(output.Put('z'));
    EXPECT_TRUE(output.Close());
    EXPECT_EQ(ReadFile(m_dir.Path("out")), std::string("z"));
}

TEST_F(FileStreams, OpeningAnOpenInputFailsAndKeepsItsFile) {
    WriteFile(m_dir.Path("a"), std::string("from a"));
    WriteFile(m_dir.Path("b"), std::string("from b"));
    CInputStream input;
    ASSERT_TRUE(input.Open(m_dir.Path("a")));
    EXPECT_EQ(input.Get(), 'f');
    // The refused second open sets a flag on the stream but must not swap or close the file it
    // already holds.
    EXPECT_FALSE(input.Open(m_dir.Path("b")));
    EXPECT_TRUE(input.IsOpen());
    EXPECT_EQ(input.State(), kStreamFail);
    EXPECT_TRUE(input.SameFileAs(m_dir.Path("a")));
    EXPECT_EQ(input.Get(), -1);  // a flag is set: nothing is read
    ASSERT_TRUE(input.Close());
    // A closed stream opens again, on the same file or another.
    ASSERT_TRUE(input.Open(m_dir.Path("b")));
    // Both files begin with "from", and the 'f' of the first was already taken. Had its buffered
    // bytes survived the Close, this would give 'r'.
    EXPECT_EQ(input.Get(), 'f');
    EXPECT_EQ(input.Get(), 'r');
}

TEST_F(FileStreams, OpeningAnOpenOutputFailsAndLeavesBothFilesAlone) {
    WriteFile(m_dir.Path("b"), std::string("keep b"));
    COutputStream output;
    ASSERT_TRUE(output.Open(m_dir.Path("a")));
    ASSERT_TRUE(output.Write(BytesOf("in a"), 4));
    // One path exists and the other does not, so the checks below cover both kinds of damage:
    // emptying a file and creating one.
    EXPECT_FALSE(output.Open(m_dir.Path("b")));
    EXPECT_FALSE(output.Open(m_dir.Path("c")));
    EXPECT_TRUE(output.IsOpen());
    EXPECT_EQ(output.State(), kStreamFail);
    EXPECT_FALSE(output.Put('!'));  // a flag is set: nothing is written
    // The flag came from refused calls, and no accepted byte was lost, so the file is complete and
    // Close succeeds.
    EXPECT_TRUE(output.Close());
    EXPECT_EQ(ReadFile(m_dir.Path("a")), std::string("in a"));
    EXPECT_EQ(ReadFile(m_dir.Path("b")), std::string("keep b"));
    EXPECT_FALSE(FileExists(m_dir.Path("c")));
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
    ASSERT_TRUE(output.Open(m_dir.Path("out")));
    ASSERT_TRUE(output.Close());
    EXPECT_FALSE(output.Close());
    EXPECT_FALSE(output.IsOpen());
}

TEST_F(FileStreams, DestroyingOpenStreamsClosesThemAndKeepsTheBytes) {
    WriteFile(m_dir.Path("in"), std::string("read"));
    // Counted after the setup and compared by difference, since the process already holds
    // descriptors of its own.
    const int before = CountOpenDescriptors();
    {
        CInputStream input;
        COutputStream output;
        ASSERT_TRUE(input.Open(m_dir.Path("in")));
        ASSERT_TRUE(output.Open(m_dir.Path("out")));
        EXPECT_EQ(input.Get(), 'r');
        ASSERT_TRUE(output.Write(BytesOf("buffered"), 8));
        // Each open stream costs exactly one descriptor.
        EXPECT_EQ(CountOpenDescriptors(), before + 2);
    }
    EXPECT_EQ(CountOpenDescriptors(), before);
    // Neither Flush nor Close was called, so anything the stream still held must be written by its
    // destructor.
    EXPECT_EQ(ReadFile(m_dir.Path("out")), std::string("buffered"));
}

TEST_F(FileStreams, WritesLargeAndSmallAreByteExact) {
    const std::string bytes = PatternBytes(3 * kStreamBufferSize + 77, 4);
    COutputStream output;
    ASSERT_TRUE(output.Open(m_dir.Path("out")));
    std::size_t at = 0;
    // Mix byte writes, small blocks and blocks larger than the buffer.
    for (std::size_t step : {std::size_t{1}, std::size_t{100}, kStreamBufferSize + 3,
                             kStreamBufferSize - 50, std::size_t{1}}) {
        if (step == 1) {
            ASSERT_TRUE(output.Put(static_cast<unsigned char>(bytes[at])));
        } else {
            ASSERT_TRUE(output.Write(BytesOf(bytes) + at, step));
        }
        at += step;
    }
    // The steps add up to 1 + 100 + (B + 3) + (B - 50) + 1 = 2B + 55 bytes, with B for
    // kStreamBufferSize, so this last write has B + 22 bytes and again exceeds one buffer.
    ASSERT_TRUE(output.Write(BytesOf(bytes) + at, bytes.size() - at));
    ASSERT_TRUE(output.Flush());
    EXPECT_TRUE(ReadFile(m_dir.Path("out")) == bytes);  // all handed over by the flush
    ASSERT_TRUE(output.Close());
}

TEST_F(FileStreams, SyncHandsEverythingToTheFile) {
    COutputStream output;
    ASSERT_TRUE(output.Open(m_dir.Path("out")));
    ASSERT_TRUE(output.Write(BytesOf("durable"), 7));
    EXPECT_TRUE(output.Sync());
    EXPECT_EQ(output.State(), kStreamGood);
    // Read back while the stream is still open, so the bytes did not wait for Close.
    EXPECT_EQ(ReadFile(m_dir.Path("out")), std::string("durable"));
    EXPECT_TRUE(output.Close());
}

TEST_F(FileStreams, SameFileAsComparesTheFileNotTheName) {
    WriteFile(m_dir.Path("a"), std::string("a"));
    // Same content as the first file but another inode: a comparison by content or size would
    // wrongly match them.
    WriteFile(m_dir.Path("b"), std::string("a"));
    ASSERT_EQ(::link(m_dir.Path("a").c_str(), m_dir.Path("hard").c_str()), 0);
    ASSERT_EQ(::symlink(m_dir.Path("a").c_str(), m_dir.Path("soft").c_str()), 0);
    CInputStream input;
    EXPECT_FALSE(input.SameFileAs(m_dir.Path("a")));  // not open
    ASSERT_TRUE(input.Open(m_dir.Path("a")));
    EXPECT_TRUE(input.SameFileAs(m_dir.Path("a")));
    EXPECT_TRUE(input.SameFileAs(m_dir.Root() + "/./a"));
    EXPECT_TRUE(input.SameFileAs(m_dir.Path("hard")));
    EXPECT_TRUE(input.SameFileAs(m_dir.Path("soft")));
    EXPECT_FALSE(input.SameFileAs(m_dir.Path("b")));
    EXPECT_FALSE(input.SameFileAs(m_dir.Path("missing")));
    EXPECT_FALSE(input.SameFileAs(""));
}

TEST_F(FileStreams, OutputRefusesTheSourcesFileUnderAnyNameWithoutEmptyingIt) {
    WriteFile(m_dir.Path("a"), std::string("keep me"));
    WriteFile(m_dir.Path("b"), std::string("old"));
    ASSERT_EQ(::link(m_dir.Path("a").c_str(), m_dir.Path("hard").c_str()), 0);
    ASSERT_EQ(::symlink(m_dir.Path("a").c_str(), m_dir.Path("soft").c_str()), 0);
    CInputStream input;
    ASSERT_TRUE(input.Open(m_dir.Path("a")));
    for (const char* name : {"a", "hard", "soft"}) {
        COutputStream output;
        // The source is passed along so that Open can compare files before it empties anything. A
        // check made after truncation would come too late, since all three names lead to the bytes
        // still to be read.
        EXPECT_FALSE(output.Open(m_dir.Path(name), &input)) << name;
        EXPECT_FALSE(output.IsOpen()) << name;
        EXPECT_NE(output.State() & kStreamFail, 0u) << name;
        EXPECT_EQ(ReadFile(m_dir.Path("a")), "keep me") << name;
    }
    // Another file, and a new one, open as usual with the same source.
    COutputStream other;
    ASSERT_TRUE(other.Open(m_dir.Path("b"), &input));
    // Already empty before any write, so passing a source does not change what Open does to other
    // files.
    EXPECT_EQ(ReadFile(m_dir.Path("b")), "");
    COutputStream created;
    EXPECT_TRUE(created.Open(m_dir.Path("new"), &input));
}

// ---- Outputs that take their name whole ----

TEST_F(FileStreams, UnnamedOutputTakesItsNameOnlyThroughLinkIn) {
    // With 0666 asked for below, this mask must give 0640. The mask is put back before the first
    // ASSERT, which could leave the test early.
    const mode_t saved = ::umask(027);
    COutputStream output;
    const bool bOpen = output.OpenUnnamed(m_dir.Path("out"), 0666);
    ::umask(saved);
    ASSERT_TRUE(bOpen);
    EXPECT_TRUE(output.IsUnnamed());
    const std::string bytes = PatternBytes(kStreamBufferSize + 10, 5);
    ASSERT_TRUE(output.Write(BytesOf(bytes), bytes.size()));
    // All the bytes were accepted, yet the folder shows nothing until the link.
    EXPECT_TRUE(ListFolder(m_dir.Root()).empty());
    EXPECT_EQ(output.LinkIn(false), ELinkResult::kLinked);  // flushes first
    EXPECT_FALSE(output.IsUnnamed());
    EXPECT_TRUE(ReadFile(m_dir.Path("out")) == bytes);
    ASSERT_TRUE(output.Close());
    struct stat info {};
    ASSERT_EQ(::stat(m_dir.Path("out").c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 07777, 0640u);
    EXPECT_EQ(ListFolder(m_dir.Root()), std::vector<std::string>{"out"});
}

// Without replace nothing at the name is touched; with it, the name is replaced in one step:
// the old file is never written (a hard link keeps its bytes), a link is replaced, not its target.
TEST_F(FileStreams, LinkInReplacesOnlyWhenAskedAndOnlyTheName) {
    const struct {
        const char* why;
        bool symlink;
    } cases[] = {{"a file at the name", false}, {"a link at the name", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        // Each case needs a folder of its own, as both use the names "old" and "out".
        CTempFolder dir;
        WriteFile(dir.Path("old"), "old bytes");
        if (c.symlink) {
            // The target is relative and is resolved from the folder that holds the link, so it
            // means the file beside it.
            ASSERT_EQ(::symlink("old", dir.Path("out").c_str()), 0);
        } else {
            ASSERT_EQ(::link(dir.Path("old").c_str(), dir.Path("out").c_str()), 0);
        }
        COutputStream output;
        ASSERT_TRUE(output.OpenUnnamed(dir.Path("out"), 0644));
        ASSERT_TRUE(output.Write(BytesOf("new"), 3));
        // kExists is not final: the output stays open and unnamed with its bytes, which is why the
        // same stream can link again with replace.
        EXPECT_EQ(output.LinkIn(false), ELinkResult::kExists);
        EXPECT_TRUE(output.IsUnnamed());
        EXPECT_EQ(ReadFile(dir.Path("out")), "old bytes");
        EXPECT_EQ(output.LinkIn(true), ELinkResult::kLinked);
        ASSERT_TRUE(output.Close());
        struct stat info {};
        // lstat looks at the name itself; stat would follow a surviving link and report its target
        // as a regular file.
        ASSERT_EQ(::lstat(dir.Path("out").c_str(), &info), 0);
        EXPECT_TRUE(S_ISREG(info.st_mode));
        EXPECT_EQ(ReadFile(dir.Path("out")), "new");
        EXPECT_EQ(ReadFile(dir.Path("old")), "old bytes");
        // The replacement must leave no temporary name behind either.
        EXPECT_EQ(ListFolder(dir.Root()), (std::vector<std::string>{"old", "out"}));
    }
}

// One stream serves a run: each file is handed over with what was written, to be linked later,
// and the stream goes on to the next; with nothing open it hands over nothing.
TEST_F(FileStreams, OutputHandsOverEachFileWholeAndGoesOn) {
    COutputStream output;
    std::vector<CLinkableFile> waiting;
    for (const char* name : {"a", "b"}) {
        ASSERT_TRUE(output.OpenUnnamed(m_dir.Path(name), 0644));
        ASSERT_TRUE(output.Write(BytesOf(name), 1));  // still in the buffer
        // The file handed over must carry both the bytes still held by the stream and the name
        // given at OpenUnnamed, since LinkNew below is given no path.
        waiting.push_back(output.TakeFile());
        EXPECT_FALSE(output.IsOpen());
        EXPECT_EQ(output.State(), kStreamGood);
        EXPECT_TRUE(waiting.back().IsPending());
    }
    EXPECT_TRUE(ListFolder(m_dir.Root()).empty());
    for (CLinkableFile& file : waiting) {
        EXPECT_EQ(file.LinkNew(), ELinkResult::kLinked);
        EXPECT_TRUE(file.Close());
    }
    EXPECT_EQ(ReadFile(m_dir.Path("a")), "a");
    EXPECT_EQ(ReadFile(m_dir.Path("b")), "b");

    // With nothing to hand over, the result is a file that is not open, and the stream's flag is
    // the sign of the failure.
    EXPECT_FALSE(output.TakeFile().IsOpen());  // nothing open
    EXPECT_EQ(output.State() & kStreamFail, kStreamFail);
}

TEST_F(FileStreams, UnnamedOutputThatIsNotLinkedInLeavesNothing) {
    enum EEnd { kDiscard, kClose, kDestroy };
    // Three ways to give up an output: on purpose, by closing it unlinked, and by leaving the
    // scope with it still open.
    for (const EEnd end : {kDiscard, kClose, kDestroy}) {
        SCOPED_TRACE(end);
        const int before = CountOpenDescriptors();
        {
            COutputStream output;
            ASSERT_TRUE(output.OpenUnnamed(m_dir.Path("out"), 0644));
            ASSERT_TRUE(output.Write(BytesOf("fragment"), 8));
            if (end == kDiscard) {
                output.Discard();
                // Discarding is a deliberate end and sets no flag, unlike Close on an unlinked
                // output.
                EXPECT_EQ(output.State(), kStreamGood);
            } else if (end == kClose) {
                EXPECT_FALSE(output.Close());  // never complete under its name
            }
            // In the kDestroy round the stream is still open here; its destructor runs at the end
            // of this block.
            if (end != kDestroy) {
                EXPECT_FALSE(output.IsOpen());
            }
        }
        // A descriptor left open would keep the unlinked data on the disk without any name to show
        // it, so the count is checked as well as the folder.
        EXPECT_EQ(CountOpenDescriptors(), before);
        EXPECT_TRUE(ListFolder(m_dir.Root()).empty());
    }
}

TEST_F(FileStreams, FailuresTellTheirReason) {
    WriteFile(m_dir.Path("file"), "x");
    ASSERT_EQ(::mkfifo(m_dir.Path("fifo").c_str(), 0644), 0);
    // An outputError of 0 means that the output is not tried for that path. An inputError of 0 is
    // a real expectation: the FIFO is refused for its type, not because a system call failed. A
    // path ending in a slash has no file name left to create, hence EISDIR.
    const struct {
        std::string path;
        int inputError;
        int outputError;  // of OpenUnnamed
    } cases[] = {
        {m_dir.Path("missing"), ENOENT, 0},
        {m_dir.Path("no-folder/out"), ENOENT, ENOENT},
        {m_dir.Path("file/out"), ENOTDIR, ENOTDIR},
        {m_dir.Root(), EISDIR, 0},
        {m_dir.Root() + "/", EISDIR, EISDIR},
        {m_dir.Path("fifo"), 0, 0},
        {"", ENOENT, ENOENT},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        CInputStream input;
        EXPECT_FALSE(input.Open(c.path));
        EXPECT_EQ(input.LastError(), c.inputError);
        if (c.outputError != 0) {
            COutputStream output;
            EXPECT_FALSE(output.OpenUnnamed(c.path, 0644));
            EXPECT_EQ(output.LastError(), c.outputError);
            EXPECT_EQ(output.State(), kStreamFail);
        }
    }
    // Only the two entries made at the start remain, so no failed open left a file behind.
    EXPECT_EQ(ListFolder(m_dir.Root()), (std::vector<std::string>{"fifo", "file"}));
}

// The input knows whether it was read to its end exactly as it was at open.
TEST_F(FileStreams, InputTellsWhetherItWasReadAsItWasAtOpen) {
    enum EChange { kNone, kNotReadToTheEnd, kAppended, kTruncated, kTouched };
    const std::string bytes = PatternBytes(kStreamBufferSize + 10000, 6);  // two buffers
    for (const EChange change : {kNone, kNotReadToTheEnd, kAppended, kTruncated, kTouched}) {
        SCOPED_TRACE(change);
        // Written anew in each round, because the previous one may have changed the size or the
        // times.
        WriteFile(m_dir.Path("in"), bytes);
        CInputStream input;
        ASSERT_TRUE(input.Open(m_dir.Path("in")));
        EXPECT_EQ(input.SizeAtOpen(), bytes.size());
        std::vector<unsigned char> block(4000);
        // Part of the file is read before the change, so the change falls in the middle of a read.
        ASSERT_EQ(input.Read(block.data(), block.size()), block.size());
        if (change == kAppended) {
            WriteFile(m_dir.Path("in"), bytes + "more");
        } else if (change == kTruncated) {
            ASSERT_EQ(::truncate(m_dir.Path("in").c_str(), 50000), 0);
        } else if (change == kTouched) {
            // UTIME_OMIT leaves the access time alone, and the modification time becomes 12345
            // seconds after the epoch. Size and content stay the same, so only the file's times
            // can give this change away.
            struct timespec times[2] = {{0, UTIME_OMIT}, {12345, 0}};
            ASSERT_EQ(::utimensat(AT_FDCWD, m_dir.Path("in").c_str(), times, 0), 0);
        }
        if (change != kNotReadToTheEnd) {
            // A count below the block size means the end or an error, so the loop stops at the
            // first short read.
            while (input.Read(block.data(), block.size()) == block.size()) {
            }
        }
        // The kNotReadToTheEnd round expects false for a file nobody touched: the answer is true
        // only when the file is unchanged and was also read to its end.
        EXPECT_EQ(input.UnchangedSinceOpen(), change == kNone);
        ASSERT_TRUE(input.Close());
    }
}

}  // namespace

#include <dirent.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>
#include <utility>
#include <vector>

#include "posix/LeftoverSweep.h"
#include "posix/LinkableFile.h"
#include "posix/PosixCalls.h"
#include "posix/UniqueFd.h"
#include "tests/support/CTempFolder.h"
#include "tests/support/TestFiles.h"

namespace {

using Lines = std::vector<std::string>;

class LinkableFile : public ::testing::Test {
protected:
    void SetUp() override {
        m_folder = CUniqueFd(::open(m_dir.Root().c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC));
        ASSERT_TRUE(m_folder.IsOpen());
    }
    CTempFolder m_dir;
    CUniqueFd m_folder;
};

// Only regular files of the hidden pattern that nobody holds locked go: a live run's (locked),
// look-alikes, a folder and a link (and its target) stay.
TEST_F(LinkableFile, SweepRemovesOnlyUnlockedLeftoversOfThePattern) {
    const Lines leftovers = {".zeltrane-abcdefghijkl", ".zeltrane-ABCDEF123456"};
    const Lines kept = {".zeltrane-abcdefghijk",
                        ".zeltrane-abcdefghijklm",
                        ".zeltrane-abcdef-hijkl",
                        "zeltrane-abcdefghijkl",
                        ".zeltrane-abcdefghijkl.zlt",
                        ".zeltrane-live00000000",
                        "target"};
    for (const Lines* names : {&leftovers, &kept}) {
        for (const std::string& name : *names) {
            ASSERT_TRUE(WriteFile(m_dir.Path(name), "bytes"));
        }
    }
    MakeFolder(m_dir.Path(".zeltrane-folder000000"));
    ASSERT_EQ(::symlink("target", m_dir.Path(".zeltrane-link00000000").c_str()), 0);
    // A run that is still alive holds its temporary locked.
    CUniqueFd live(::open(m_dir.Path(".zeltrane-live00000000").c_str(), O_RDONLY | O_CLOEXEC));
    ASSERT_EQ(::flock(live.Get(), LOCK_EX | LOCK_NB), 0);

    EXPECT_EQ(CLeftoverSweep::RemoveLeftovers(m_folder.Get()), 2u);
    EXPECT_EQ(
        ListFolder(m_dir.Root()),
        (Lines{".zeltrane-abcdef-hijkl", ".zeltrane-abcdefghijk", ".zeltrane-abcdefghijkl.zlt",
               ".zeltrane-abcdefghijklm", ".zeltrane-folder000000/", ".zeltrane-link00000000",
               ".zeltrane-live00000000", "target", "zeltrane-abcdefghijkl"}));
    EXPECT_EQ(ReadFile(m_dir.Path("target")), "bytes");
}

// A run writing thousands of files into a folder looks through it once, whatever descriptor
// it has of the folder; the next run looks again.
TEST_F(LinkableFile, SweepLooksThroughEachFolderOncePerRun) {
    CLeftoverSweep run;
    ASSERT_TRUE(WriteFile(m_dir.Path(".zeltrane-aaaaaaaaaaaa"), "killed run"));
    run.SweepOnce(m_folder.Get());
    EXPECT_TRUE(ListFolder(m_dir.Root()).empty());
    ASSERT_TRUE(WriteFile(m_dir.Path(".zeltrane-bbbbbbbbbbbb"), "another"));
    CUniqueFd again(::open(m_dir.Root().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    run.SweepOnce(again.Get());
    EXPECT_EQ(ListFolder(m_dir.Root()), Lines{".zeltrane-bbbbbbbbbbbb"});
    CLeftoverSweep nextRun;
    nextRun.SweepOnce(again.Get());
    EXPECT_TRUE(ListFolder(m_dir.Root()).empty());
}

// A pending file moves (into a group's list, say) with its descriptor and names; whichever way
// it ends without being linked, nothing of it stays and no descriptor is left open.
TEST_F(LinkableFile, PendingFileMovesAndEndsWithoutATrace) {
    const int before = CountOpenDescriptors();
    {
        std::vector<CLinkableFile> group;
        for (const char* name : {"a", "b", "c"}) {
            CLinkableFile file;
            ASSERT_TRUE(file.Open(m_folder.Get(), name, 0600));
            ASSERT_TRUE(WriteAll(file.Fd(), name, 1));
            group.push_back(std::move(file));
            EXPECT_FALSE(file.IsOpen());
        }
        EXPECT_EQ(group[0].LinkNew(), ELinkResult::kLinked);
        EXPECT_TRUE(group[0].Close());
        group[1].Discard();
        EXPECT_FALSE(group[1].Close());  // nothing to close
        // group[2] goes with the vector.
    }
    EXPECT_EQ(CountOpenDescriptors(), before);
    EXPECT_EQ(ListFolder(m_dir.Root()), Lines{"a"});
    EXPECT_EQ(ReadFile(m_dir.Path("a")), "a");
}

// Anything at the name, a dangling link too, keeps a new file out; replacing names the file
// agreed to by device and inode and replaces the link, never its target.
TEST_F(LinkableFile, NameIsTakenOnlyWhereNothingIsOrWhatWasAgreedTo) {
    ASSERT_EQ(::symlink("nowhere", m_dir.Path("out").c_str()), 0);
    struct stat agreed {};
    ASSERT_EQ(::lstat(m_dir.Path("out").c_str(), &agreed), 0);
    CLinkableFile file;
    ASSERT_TRUE(file.Open(m_folder.Get(), "out", 0644));
    ASSERT_TRUE(WriteAll(file.Fd(), "new", 3));
    EXPECT_EQ(file.LinkNew(), ELinkResult::kExists);
    EXPECT_EQ(file.Replace(SFileId{agreed.st_dev, agreed.st_ino + 1}), ELinkResult::kExists);
    EXPECT_EQ(ListFolder(m_dir.Root()), Lines{"out"});
    EXPECT_EQ(file.Replace(FileIdOf(agreed)), ELinkResult::kLinked);
    EXPECT_TRUE(file.Close());
    EXPECT_EQ(ReadFile(m_dir.Path("out")), "new");
    EXPECT_FALSE(FileExists(m_dir.Path("nowhere")));
    EXPECT_EQ(ListFolder(m_dir.Root()), Lines{"out"});
}

TEST(UniqueFd, OwnsOneDescriptorAndSaysWhatItsCloseSaid) {
    const int before = CountOpenDescriptors();
    {
        CUniqueFd fd(::open("/dev/null", O_RDONLY | O_CLOEXEC));
        ASSERT_TRUE(fd.IsOpen());
        CUniqueFd moved(std::move(fd));
        EXPECT_FALSE(fd.IsOpen());
        EXPECT_TRUE(moved.IsOpen());
        EXPECT_EQ(CountOpenDescriptors(), before + 1);
        EXPECT_TRUE(moved.Close());
        EXPECT_FALSE(moved.IsOpen());
        errno = 0;
        EXPECT_FALSE(moved.Close());
        EXPECT_EQ(errno, EBADF);
        CUniqueFd kept(::open("/dev/null", O_RDONLY | O_CLOEXEC));
        const int raw = kept.Release();
        EXPECT_FALSE(kept.IsOpen());
        EXPECT_EQ(::close(raw), 0);  // still open after Release
    }
    EXPECT_EQ(CountOpenDescriptors(), before);
}

}  // namespace

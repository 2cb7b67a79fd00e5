/*
 * Pins down the helpers from posix/PosixCalls.h: two tables fix how a path divides into folder and
 * name, and the last test drives WriteAll against a device that refuses and a pipe that accepts.
 */
#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <string>

#include "posix/PosixCalls.h"

namespace {

TEST(PosixCallsTest, FolderOfAPath) {
    // No case gives an empty folder: without a slash it is ".", at the root "/". A backslash is an
    // ordinary character, so "a\\b" has no folder part.
    const struct {
        const char* path;
        const char* folder;
    } cases[] = {
        {"/a", "/"}, {"a", "."},    {"d/a", "d"}, {"/d/e/a", "/d/e"}, {"d/", "d"},  {"/", "/"},
        {"", "."},   {"a\\b", "."}, {"//a", "/"}, {"/d/.zlt", "/d"},  {"./a", "."}, {"../a", ".."},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FolderOf(c.path), c.folder) << "path \"" << c.path << '"';
    }
}

TEST(PosixCallsTest, NameOfAPath) {
    const struct {
        const char* path;
        const char* name;
    } cases[] = {
        {"/x/y/big.iso", "big.iso"},
        {"big.iso", "big.iso"},
        {"/x/", ""},
        {"/a", "a"},
        {"a\\b", "a\\b"},
        {"", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(NameOf(c.path), c.name) << "path \"" << c.path << '"';
    }
}

TEST(PosixCallsTest, WriteAllReportsWhyTheFileRefused) {
    // /dev/full refuses every byte with ENOSPC, as a full disk does.
    const int fd = ::open("/dev/full", O_WRONLY | O_CLOEXEC);
    ASSERT_GE(fd, 0);
    // Cleared so that an older ENOSPC cannot pass for WriteAll's.
    errno = 0;
    EXPECT_FALSE(WriteAll(fd, "abc", 3));
    EXPECT_EQ(errno, ENOSPC);
    ::close(fd);

    int pipeFds[2];
    ASSERT_EQ(::pipe(pipeFds), 0);
    // Small enough for an empty pipe's buffer: nobody reads until WriteAll has returned, so more
    // than the pipe holds would block here.
    const std::string data(1000, 'x');
    EXPECT_TRUE(WriteAll(pipeFds[1], data.data(), data.size()));
    std::string back(data.size(), '\0');
    EXPECT_EQ(::read(pipeFds[0], back.data(), back.size()), static_cast<ssize_t>(back.size()));
    EXPECT_EQ(back, data);
    ::close(pipeFds[0]);
    ::close(pipeFds[1]);
}

}  // namespace

// The run with several workers writing ahead against the run with one: over one table of cases
// (questions answered Yes and No, failures in the middle, delete sources, Cancel at a known
// entry, a file changed while it is read, strong files among classic ones), each case run with
// 1, 2 and 8 workers, and again where the filesystem has no unnamed files and no hard links (as
// on a FUSE FAT mount), must show the same messages in the same order, leave the same entries
// listed and the same files with the same bytes and permission bits, and no hidden name.
#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "gtest/gtest.h"
#include "tests/support/CTempFolder.h"
#include "tests/support/ReferenceCipher.h"
#include "tests/support/RunProgram.h"
#include "tests/support/TestFiles.h"

namespace {

using Lines = std::vector<std::string>;

const std::string kPassword = "Tr0ub4dor&3";

// Every name under folder with its type, permission bits, links and bytes (a link: its
// target).
void Snapshot(const std::string& folder, const std::string& prefix, Lines& out) {
    for (const std::string& listed : ListFolder(folder)) {
        const std::string name =
            listed.ends_with('/') ? listed.substr(0, listed.size() - 1) : listed;
        const std::string path = folder + "/" + name;
        struct stat info {};
        if (::lstat(path.c_str(), &info) != 0) {
            out.push_back(prefix + name + " (gone)");
            continue;
        }
        const std::string head = prefix + name + " " + std::to_string(info.st_mode & 07777) + " ";
        if (S_ISDIR(info.st_mode)) {
            out.push_back(head + "folder");
            Snapshot(path, prefix + name + "/", out);
        } else if (S_ISLNK(info.st_mode)) {
            char target[4096] = {};
            const ssize_t size = ::readlink(path.c_str(), target, sizeof target - 1);
            out.push_back(head + "link " +
                          std::string(target, size > 0 ? static_cast<std::size_t>(size) : 0));
        } else if (S_ISREG(info.st_mode)) {
            // The bytes by their size and hash: a failure prints a line, not the file.
            const std::string bytes = ReadFile(path);
            out.push_back(head + std::to_string(info.st_nlink) + " " +
                          std::to_string(bytes.size()) + " bytes, hash " +
                          std::to_string(std::hash<std::string>()(bytes)));
        } else {
            out.push_back(head + "other");
        }
    }
}

// What a run showed and left: the driver's report and the folder.
struct SOutcome {
    int status = -1;
    Lines report;
    Lines files;
};

// One case: makes its files in a fresh folder and gives the driver's options and the paths
// in list order.
struct SCase {
    const char* why;
    std::function<Lines(const std::string& folder)> make;
};

std::string Sized(std::size_t size, unsigned seed) {
    return PatternBytes(size, seed);
}

// Files named f00, f01, ... of a few small sizes, one of them above the size written ahead.
Lines SmallFiles(const std::string& folder, unsigned count, unsigned seed) {
    Lines paths;
    const std::size_t sizes[] = {4096, 0, 1, 4095, 70000, 4096, 300000, 4096};
    for (unsigned i = 0; i < count; ++i) {
        const std::string path = folder + "/f" + (i < 10 ? "0" : "") + std::to_string(i);
        EXPECT_TRUE(WriteFile(path, Sized(sizes[i % std::size(sizes)], seed + i)));
        paths.push_back(path);
    }
    return paths;
}

class BatchWorkersTest : public ::testing::Test {
protected:
    // Runs the case in a folder of its own with this many workers, optionally with unnamed
    // files and hard links refused.
    SOutcome Run(const SCase& c, unsigned workers, bool bWithoutLinks) {
        const std::string folder = m_folder.Path("run" + std::to_string(m_nRuns++));
        MakeFolder(folder);
        Lines args = c.make(folder);
        std::string command = "umask 022; cd " + ShellQuoted(folder) + " && ";
        if (bWithoutLinks) {
            command +=
                ShellQuoted(REFUSE_CALLS) + " tmpfile=EOPNOTSUPP linkat=EPERM noreplace=EINVAL -- ";
        }
        command += ShellQuoted(BATCH_DRIVER) + " --workers=" + std::to_string(workers);
        for (const std::string& arg : args) {
            command += " " + ShellQuoted(arg);
        }
        const SRunResult result = RunShell(command, ECapture::kOutputAndErrors);
        SOutcome outcome;
        outcome.status = result.exitCode;
        // The paths differ only by the folder's name.
        for (std::string line : LinesOf(result.output)) {
            for (std::size_t at; (at = line.find(folder)) != std::string::npos;) {
                line.replace(at, folder.size(), "DIR");
            }
            outcome.report.push_back(line);
        }
        Snapshot(folder, "", outcome.files);
        return outcome;
    }

    CTempFolder m_folder;
    int m_nRuns = 0;
};

// Five strong and five classic files of SmallFiles' f00 to f09 (seed 10), made once: a strong
// file's salt is random, and every run of a case must start from the same bytes.
const Lines& MadeOnce(const std::string& folder) {
    static Lines made;
    if (made.empty()) {
        const std::string place = folder + "-made";
        MakeFolder(place);
        const Lines plain = SmallFiles(place, 10, 10);
        std::string make = ShellQuoted(BATCH_DRIVER) + " --strong";
        for (std::size_t i = 0; i < 5; ++i) {
            make += " " + ShellQuoted(plain[i]);
        }
        make += " && " + ShellQuoted(BATCH_DRIVER);
        for (std::size_t i = 5; i < plain.size(); ++i) {
            make += " " + ShellQuoted(plain[i]);
        }
        EXPECT_EQ(RunShell(make).exitCode, 0);
        for (const std::string& path : plain) {
            made.push_back(ReadFile(path + ".zlt"));
        }
    }
    return made;
}

TEST_F(BatchWorkersTest, AnyNumberOfWorkersShowsAndLeavesTheSame) {
    const SCase cases[] = {
        {"new outputs of many sizes",
         [](const std::string& folder) { return SmallFiles(folder, 40, 1); }},
        {"outputs there already, asked, answered Yes and No",
         [](const std::string& folder) {
             Lines paths = SmallFiles(folder, 12, 2);
             for (const std::size_t i : {2U, 5U, 9U}) {
                 EXPECT_TRUE(WriteFile(paths[i] + ".zlt", "old output"));
             }
             EXPECT_EQ(::chmod((paths[5] + ".zlt").c_str(), 0600), 0);
             paths.insert(paths.begin(), {"--ask", "--answers=YNY"});
             return paths;
         }},
        {"outputs there already, ask off",
         [](const std::string& folder) {
             Lines paths = SmallFiles(folder, 10, 3);
             EXPECT_TRUE(WriteFile(paths[4] + ".zlt", "old output"));
             EXPECT_EQ(::chmod((paths[4] + ".zlt").c_str(), 0600), 0);
             return paths;
         }},
        {"an output an earlier entry replaces, read again",
         [](const std::string& folder) {
             Lines paths = SmallFiles(folder, 12, 12);
             EXPECT_TRUE(WriteFile(paths[2] + ".zlt", "old output"));
             EXPECT_TRUE(WriteFile(paths[7] + ".zlt", "old output"));
             paths.insert(paths.begin() + 3, paths[2] + ".zlt");
             paths.push_back(paths[8] + ".zlt");
             return paths;
         }},
        {"failures in the middle",
         [](const std::string& folder) {
             Lines paths = SmallFiles(folder, 16, 4);
             MakeFolder(folder + "/sub");
             MakeFolder(paths[6] + ".zlt");  // an output name that is a folder
             EXPECT_EQ(::mkfifo((folder + "/fifo").c_str(), 0644), 0);
             EXPECT_EQ(::symlink("f03", (folder + "/link").c_str()), 0);
             EXPECT_EQ(::symlink(("f07.zlt"), (folder + "/f08.zlt").c_str()), 0);
             paths.insert(paths.begin() + 3, folder + "/missing");
             paths.insert(paths.begin() + 5, folder + "/sub");
             paths.insert(paths.begin() + 9, folder + "/fifo");
             paths.insert(paths.begin() + 11, folder + "/link");
             paths.push_back(paths[1]);           // listed twice
             paths.push_back(paths[2] + ".zlt");  // the output of an earlier entry, decrypted
             paths.push_back(folder + "/");       // no name at all
             return paths;
         }},
        {"delete sources, a second name and a question",
         [](const std::string& folder) {
             Lines paths = SmallFiles(folder, 14, 5);
             EXPECT_EQ(::link(paths[3].c_str(), (folder + "/second").c_str()), 0);
             EXPECT_TRUE(WriteFile(paths[8] + ".zlt", "old output"));
             paths.push_back(folder + "/second");
             paths.insert(paths.begin() + 6, folder + "/missing");
             paths.insert(paths.begin(), {"--delete", "--ask", "--answers=N"});
             return paths;
         }},
        {"Cancel at a known entry",
         [](const std::string& folder) {
             Lines paths;
             for (unsigned i = 0; i < 30; ++i) {
                 paths.push_back(folder + "/c" + std::to_string(100 + i));
                 EXPECT_TRUE(WriteFile(paths.back(), Sized(4096, 6 + i)));
             }
             // Two reports an entry (its start and its one block): entry 10 stops at its block.
             paths.insert(paths.begin(), "--stop-after-reports=22");
             return paths;
         }},
        {"Cancel at a known entry, delete sources on",
         [](const std::string& folder) {
             Lines paths;
             for (unsigned i = 0; i < 30; ++i) {
                 paths.push_back(folder + "/c" + std::to_string(100 + i));
                 EXPECT_TRUE(WriteFile(paths.back(), Sized(4096, 7 + i)));
             }
             paths.insert(paths.begin(), {"--delete", "--stop-after-reports=31"});
             return paths;
         }},
        {"a file changed while it is read",
         [](const std::string& folder) {
             Lines paths = SmallFiles(folder, 12, 8);
             const std::string big = folder + "/big";
             EXPECT_TRUE(WriteFile(big, Sized(3 << 20, 9)));
             paths.insert(paths.begin() + 5, big);
             // Reports: two each for the five small entries before (one for the empty one, three
             // for the 300000-byte one is later), then the large file's start and blocks.
             paths.insert(paths.begin(), "--append-at-report=12:" + big);
             return paths;
         }},
        {"strong and classic files decrypted together",
         [](const std::string& folder) {
             const Lines& made = MadeOnce(folder);
             Lines paths;
             for (std::size_t i = 0; i < made.size(); ++i) {
                 const std::size_t file = (i * 3) % made.size();  // mixed
                 paths.push_back(folder + "/f0" + std::to_string(file) + ".zlt");
                 std::string bytes = made[file];
                 if (i == 4) {
                     bytes[bytes.size() / 2] ^= 1;  // one damaged file in the middle
                 }
                 EXPECT_TRUE(WriteFile(paths.back(), bytes));
             }
             return paths;
         }},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.why);
        for (const bool bWithoutLinks : {false, true}) {
            SCOPED_TRACE(bWithoutLinks ? "without unnamed files or links" : "unnamed files");
            const SOutcome one = Run(c, 1, bWithoutLinks);
            ASSERT_EQ(one.status, 0) << testing::PrintToString(one.report);
            for (const std::string& line : one.files) {
                EXPECT_EQ(line.find(".zeltrane-"), std::string::npos) << line;
            }
            for (const unsigned workers : {2U, 8U}) {
                SCOPED_TRACE(std::to_string(workers) + " workers");
                const SOutcome many = Run(c, workers, bWithoutLinks);
                EXPECT_EQ(many.status, 0);
                EXPECT_EQ(many.report, one.report);
                EXPECT_EQ(many.files, one.files);
            }
        }
    }
}

// The table's outcomes are what the run promises, not only alike: checked here for the rows
// where a mistake would be shared by every worker count.
TEST_F(BatchWorkersTest, CancelLeavesTheLaterEntriesListedAndNothingOfThem) {
    const SCase c{"Cancel", [](const std::string& folder) {
                      Lines paths;
                      for (unsigned i = 0; i < 30; ++i) {
                          paths.push_back(folder + "/c" + std::to_string(100 + i));
                          EXPECT_TRUE(WriteFile(paths.back(), Sized(4096, 6 + i)));
                      }
                      paths.insert(paths.begin(), "--stop-after-reports=22");
                      return paths;
                  }};
    const SOutcome outcome = Run(c, 8, false);
    ASSERT_EQ(outcome.status, 0);
    Lines left;
    for (unsigned i = 10; i < 30; ++i) {
        left.push_back("LEFT DIR/c" + std::to_string(100 + i));
    }
    left.push_back("UNSCRIPTED 0");
    EXPECT_EQ(outcome.report, left);
    std::size_t outputs = 0;
    for (const std::string& line : outcome.files) {
        outputs += line.find(".zlt ") != std::string::npos;
    }
    EXPECT_EQ(outputs, 10u);
}

// 10,000 files with 8 workers: the files in flight are bounded, so the run's memory stays
// about what one entry's needs are, far below what 10,000 outputs held at once would take.
TEST_F(BatchWorkersTest, TenThousandFilesKeepTheMemoryBound) {
    const std::string folder = m_folder.Path("many");
    MakeFolder(folder);
    Lines argv{BATCH_DRIVER, "--workers=8", "--peak-memory"};
    const std::string bytes = PatternBytes(4096, 11);
    for (int i = 0; i < 10000; ++i) {
        argv.push_back(folder + "/" + std::to_string(100000 + i));
        ASSERT_TRUE(WriteFile(argv.back(), bytes));
    }
    // The sanitizer keeps freed memory aside (256 MiB by default): not the run's.
    const char* const sanitizer = std::getenv("ASAN_OPTIONS");
    const std::string kept = sanitizer != nullptr ? sanitizer : "";
    ASSERT_EQ(::setenv("ASAN_OPTIONS", (kept + ":quarantine_size_mb=1").c_str(), 1), 0);
    const SRunResult result = RunProgram(argv, ECapture::kOutput, 300);
    if (sanitizer != nullptr) {
        ::setenv("ASAN_OPTIONS", kept.c_str(), 1);
    } else {
        ::unsetenv("ASAN_OPTIONS");
    }
    ASSERT_EQ(result.exitCode, 0);
    const Lines lines = LinesOf(result.output);
    ASSERT_EQ(lines.size(), 2u) << result.output;
    EXPECT_EQ(lines[0], "UNSCRIPTED 0");
    ASSERT_TRUE(lines[1].starts_with("PEAK_RSS_KIB "));
    const long peakKiB = std::strtol(lines[1].c_str() + 13, nullptr, 10);
    // Generous: one run's engines, buffers and list, and eight workers' (here about 26 MiB
    // with the sanitizers, 14 MiB with one worker); outputs held at once would add 10,000
    // descriptors and buffers.
    EXPECT_LT(peakKiB, 64 * 1024) << lines[1];
    EXPECT_EQ(ReadFile(folder + "/109999.zlt"), ReferenceCipher(bytes, kPassword));
}

}  // namespace

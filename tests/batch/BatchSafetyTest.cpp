// What a run promises about the user's files beyond the cipher: an output appears whole or
// not at all, nothing at its name is replaced without consent, outputs stay as private as
// their sources, a source that changed while it was read is neither trusted nor deleted, and
// the run reports its progress and stops when asked. Real files, the scripted window.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "batch/BatchRun.h"
#include "cipher/FileStreams.h"
#include "tests/batch/CScriptedHost.h"
#include "tests/batch/RunMessages.h"
#include "tests/support/CTempFolder.h"
#include "tests/support/ReferenceCipher.h"
#include "tests/support/RunProgram.h"
#include "tests/support/TestFiles.h"

namespace {

const std::string kPassword = "Tr0ub4dor&3";
// One block of the engine, the streams' buffer size: the files below are measured in blocks.
constexpr std::size_t kMiB = kStreamBufferSize;

using Messages = std::vector<SMessage>;
using Paths = std::vector<std::string>;

// The mode of the file this process has open without a name in folder ("folder/#inode" in
// /proc/self/fd), or nullopt when there is none or more than one.
std::optional<mode_t> UnnamedFileMode(const std::string& folder) {
    std::optional<mode_t> mode;
    int found = 0;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd", error)) {
        const std::string link = std::filesystem::read_symlink(entry.path(), error).string();
        struct stat info {};
        if (link.starts_with(folder + "/#") && ::stat(entry.path().c_str(), &info) == 0) {
            mode = info.st_mode & 07777;
            ++found;
        }
    }
    return found == 1 ? mode : std::nullopt;
}

std::string LinkTarget(const std::string& path) {
    std::error_code error;
    return std::filesystem::read_symlink(path, error).string();
}

class BatchSafetyTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_FALSE(m_folder.Root().empty()); }

    // A host with the run's password, the given options and the given entries.
    static CScriptedHost& Prepare(CScriptedHost& host, bool ask, bool deleteSources,
                                  const Paths& entries) {
        host.m_password = host.m_verify = kPassword;
        host.m_bAskOverwrite = ask;
        host.m_bDeleteSources = deleteSources;
        for (const std::string& path : entries) {
            host.AddPath(path);
        }
        return host;
    }

    std::string RowFolder(std::size_t row) {
        const std::string path = m_folder.Path("row" + std::to_string(row));
        MakeFolder(path);
        return path;
    }

    CTempFolder m_folder;
};

// ---- Consent ----

// Anything at the output name raises the question when ask is on, and a link does even with ask
// off; a link is replaced as a name, its target never written; what is not a file is refused
// as before.
TEST_F(BatchSafetyTest, WhateverIsAtTheOutputNameIsReplacedOnlyWithConsent) {
    enum EThing { kFile, kWriteOnlyFile, kLinkToFile, kDanglingLink, kLinkToFolder };
    const struct {
        const char* why;
        EThing thing;
        bool ask;
        std::optional<bool> answer;  // none: no question
        bool replaced;
    } cases[] = {
        {"file, ask on, No", kFile, true, false, false},
        {"file, ask on, Yes", kFile, true, true, true},
        {"file, ask off", kFile, false, std::nullopt, true},
        {"write-only file, ask on, No", kWriteOnlyFile, true, false, false},
        {"write-only file, ask on, Yes", kWriteOnlyFile, true, true, true},
        {"link to a file, ask on, No", kLinkToFile, true, false, false},
        {"link to a file, ask on, Yes", kLinkToFile, true, true, true},
        {"link to a file, ask off, No", kLinkToFile, false, false, false},
        {"link to a file, ask off, Yes", kLinkToFile, false, true, true},
        {"dangling link, ask on, No", kDanglingLink, true, false, false},
        {"dangling link, ask on, Yes", kDanglingLink, true, true, true},
        {"dangling link, ask off, No", kDanglingLink, false, false, false},
        {"dangling link, ask off, Yes", kDanglingLink, false, true, true},
        {"link to a folder, ask on", kLinkToFolder, true, std::nullopt, false},
        {"link to a folder, ask off", kLinkToFolder, false, std::nullopt, false},
    };
    const std::string plain = PatternBytes(3000, 1);
    const std::string old = PatternBytes(7000, 2);
    for (std::size_t row = 0; row < std::size(cases); ++row) {
        const auto& c = cases[row];
        SCOPED_TRACE(c.why);
        const std::string folder = RowFolder(row);
        const std::string source = folder + "/data";
        const std::string output = source + ".zlt";
        const std::string elsewhere = folder + "/elsewhere";  // a link's target
        WriteFile(source, plain);
        switch (c.thing) {
            case kFile:
                WriteFile(output, old);
                break;
            case kWriteOnlyFile:
                WriteFile(output, old);
                ASSERT_EQ(::chmod(output.c_str(), 0200), 0);
                break;
            case kLinkToFile:
                WriteFile(elsewhere, old);
                ASSERT_EQ(::symlink("elsewhere", output.c_str()), 0);
                break;
            case kDanglingLink:
                ASSERT_EQ(::symlink("elsewhere", output.c_str()), 0);
                break;
            case kLinkToFolder:
                MakeFolder(elsewhere);
                ASSERT_EQ(::symlink("elsewhere", output.c_str()), 0);
                break;
        }
        const Paths before = ListFolder(folder);
        CScriptedHost host;
        Prepare(host, c.ask, false, {source});
        if (c.answer) {
            host.m_answers.push_back(*c.answer);
        }

        RunBatch(host);

        if (c.thing == kLinkToFolder) {
            EXPECT_EQ(host.m_messages, Messages{OutputNotOpen(output, kIsFolder)});
        } else {
            EXPECT_EQ(host.m_messages, c.answer ? Messages{OverwriteQuestion(output)} : Messages{});
        }
        EXPECT_EQ(host.m_nUnscriptedQuestions, 0);
        EXPECT_EQ(host.m_paths, c.replaced ? Paths{} : Paths{source});
        EXPECT_EQ(ListFolder(folder), before) << "no temporary file, no link target made";
        struct stat named {};
        ASSERT_EQ(::lstat(output.c_str(), &named), 0);
        if (c.replaced) {
            EXPECT_TRUE(S_ISREG(named.st_mode)) << "the name itself is replaced";
            if (c.thing == kWriteOnlyFile) {
                // The replacement keeps only the bits both files had: a user who is not root
                // reads it once it is made readable.
                ASSERT_EQ(::chmod(output.c_str(), 0600), 0);
            }
            EXPECT_TRUE(ReadFile(output) == ReferenceCipher(plain, kPassword));
        } else if (c.thing == kFile || c.thing == kWriteOnlyFile) {
            if (c.thing == kWriteOnlyFile) {
                EXPECT_EQ(named.st_mode & 07777, 0200u) << "kept as it was";
                ASSERT_EQ(::chmod(output.c_str(), 0600),
                          0);  // so that a user who is not root reads it
            }
            EXPECT_TRUE(ReadFile(output) == old);
        } else {
            EXPECT_EQ(LinkTarget(output), "elsewhere");
        }
        if (c.thing == kLinkToFile) {
            EXPECT_TRUE(ReadFile(elsewhere) == old) << "a link's target is never written";
        }
        if (c.thing == kDanglingLink) {
            EXPECT_FALSE(FileExists(elsewhere)) << "a dangling link's target is never made";
        }
    }
}

// A file that appears at the output name while the entry is being written is asked about like
// any existing output: at a name that was free, and at a name whose old output the user agreed
// to replace when another file has been renamed over it since (consent holds for the file it
// was given for). With ask off it is replaced as an existing output would have been.
TEST_F(BatchSafetyTest, FileAppearingDuringTheTransformIsAskedAbout) {
    const struct {
        const char* why;
        bool agreedBefore;  // an old output was there at the start, and Yes was answered
        bool ask;
        bool deleteSources;
        std::vector<bool> answers;  // the questions that come, in order
        bool replaced;
    } cases[] = {
        {"free name, ask on, No", false, true, false, {false}, false},
        {"free name, ask on, Yes", false, true, false, {true}, true},
        {"free name, ask on, delete sources on, No", false, true, true, {false}, false},
        {"free name, ask on, delete sources on, Yes", false, true, true, {true}, true},
        {"free name, ask off", false, false, false, {}, true},
        {"renamed over the agreed file, No", true, true, false, {true, false}, false},
        {"renamed over the agreed file, Yes", true, true, false, {true, true}, true},
        {"renamed over the agreed file, delete sources on, No",
         true,
         true,
         true,
         {true, false},
         false},
        {"renamed over the agreed file, delete sources on, Yes",
         true,
         true,
         true,
         {true, true},
         true},
        {"renamed over the old output, ask off", true, false, false, {}, true},
    };
    const std::string plain = PatternBytes(3 * kMiB + 10, 3);
    for (std::size_t row = 0; row < std::size(cases); ++row) {
        const auto& c = cases[row];
        SCOPED_TRACE(c.why);
        const std::string folder = RowFolder(row);
        const std::string source = folder + "/data";
        const std::string output = source + ".zlt";
        const std::string next = folder + "/next";  // the run goes on after the answer
        WriteFile(source, plain);
        WriteFile(next, "next");
        if (c.agreedBefore) {
            WriteFile(output, "the old output");
        }
        CScriptedHost host;
        Prepare(host, c.ask, c.deleteSources, {source, next});
        host.m_answers.assign(c.answers.begin(), c.answers.end());
        host.m_onProgress = [&](const SBatchProgress& progress) {
            if (progress.entry == 0 && progress.fileDone == kMiB) {
                WriteFile(folder + "/meanwhile", "appeared meanwhile");
                ASSERT_EQ(::rename((folder + "/meanwhile").c_str(), output.c_str()), 0);
            }
        };

        RunBatch(host);

        EXPECT_EQ(host.m_messages, Messages(c.answers.size(), OverwriteQuestion(output)));
        EXPECT_EQ(host.m_nUnscriptedQuestions, 0);
        EXPECT_EQ(host.m_paths, c.replaced ? Paths{} : Paths{source});
        EXPECT_TRUE(ReadFile(output) ==
                    (c.replaced ? ReferenceCipher(plain, kPassword) : "appeared meanwhile"));
        EXPECT_EQ(FileExists(source), !(c.replaced && c.deleteSources));
        EXPECT_EQ(ReadFile(next + ".zlt"), ReferenceCipher("next", kPassword));
        Paths expected = {"data", "data.zlt", "next", "next.zlt"};
        if (c.deleteSources) {
            expected =
                c.replaced ? Paths{"data.zlt", "next.zlt"} : Paths{"data", "data.zlt", "next.zlt"};
        }
        EXPECT_EQ(ListFolder(folder), expected);
    }
}

// ---- Whole or nothing ----

// The old output is a whole file until the new one takes its name; it is never emptied or
// written in place (a hard link to it keeps the old bytes), and no part of the new one is ever
// visible in the folder.
TEST_F(BatchSafetyTest, OldOutputStaysWholeUntilTheNewOneReplacesIt) {
    const std::string source = m_folder.Path("data");
    const std::string output = source + ".zlt";
    const std::string keep = m_folder.Path("keep");
    const std::string plain = PatternBytes(5 * kMiB + 3, 4);
    const std::string old = PatternBytes(2 * kMiB, 5);
    WriteFile(source, plain);
    WriteFile(output, old);
    ASSERT_EQ(::link(output.c_str(), keep.c_str()), 0);
    CScriptedHost host;
    Prepare(host, true, false, {source});
    host.m_answers = {true};
    int blocksSeen = 0;
    bool bAlwaysWhole = true;
    host.m_onProgress = [&](const SBatchProgress& progress) {
        if (progress.fileDone > 0) {
            ++blocksSeen;
            bAlwaysWhole = bAlwaysWhole && ReadFile(output) == old &&
                           ListFolder(m_folder.Root()) == Paths{"data", "data.zlt", "keep"};
        }
    };

    RunBatch(host);

    EXPECT_EQ(host.m_messages, Messages{OverwriteQuestion(output)});
    EXPECT_EQ(blocksSeen, 6);
    EXPECT_TRUE(bAlwaysWhole);
    EXPECT_TRUE(ReadFile(output) == ReferenceCipher(plain, kPassword));
    EXPECT_TRUE(ReadFile(keep) == old);
    EXPECT_EQ(ListFolder(m_folder.Root()), (Paths{"data", "data.zlt", "keep"}));
}

// ---- Permissions ----

// From the moment it exists, the new output has the source's permission bits less the umask,
// never wider and never a set-id or sticky bit.
TEST_F(BatchSafetyTest, NewOutputHasTheSourcesPermissionsFromTheStart) {
    const struct {
        mode_t source;
        mode_t mask;
        mode_t output;
    } cases[] = {
        {0600, 022, 0600}, {0644, 022, 0644},  {0640, 0, 0640},  {0777, 022, 0755},
        {0666, 077, 0600}, {04755, 022, 0755}, {02750, 0, 0750}, {01777, 002, 0775},
    };
    for (std::size_t row = 0; row < std::size(cases); ++row) {
        const auto& c = cases[row];
        SCOPED_TRACE("source " + std::to_string(c.source) + " umask " + std::to_string(c.mask));
        const std::string folder = RowFolder(row);
        const std::string source = folder + "/secret.zlt";  // decrypted into "secret"
        WriteFile(source, PatternBytes(2 * kMiB, 6));
        ASSERT_EQ(::chmod(source.c_str(), c.source), 0);
        CScriptedHost host;
        Prepare(host, true, false, {source});
        std::optional<mode_t> whileWritten;
        host.m_onProgress = [&](const SBatchProgress& progress) {
            if (progress.fileDone == kMiB) {
                whileWritten = UnnamedFileMode(folder);
            }
        };
        const mode_t saved = ::umask(c.mask);
        RunBatch(host);
        ::umask(saved);

        EXPECT_TRUE(host.m_messages.empty());
        EXPECT_EQ(whileWritten, std::optional<mode_t>(c.output));
        struct stat info {};
        ASSERT_EQ(::stat((folder + "/secret").c_str(), &info), 0);
        EXPECT_EQ(info.st_mode & 07777, c.output);
        EXPECT_EQ(info.st_uid, ::geteuid());
    }
}

// An output that replaces a file gets only the bits that file has when it is replaced, and
// never a bit the umask takes away: a file agreed to and narrowed by its owner during the run,
// and a file that arrives at a free name during the run (ask off) under umask 077. With delete
// sources on or off.
TEST_F(BatchSafetyTest, AReplacementIsNeverWiderThanTheFileItReplacesAtThatMomentNorTheUmask) {
    const struct {
        const char* why;
        bool agreedBefore;  // a file was at the name at the start, and Yes was answered
        mode_t before;      // its bits at the start
        mode_t meanwhile;   // its bits after the chmod, or those of the file that arrives
        mode_t mask;
        mode_t output;
    } cases[] = {
        {"agreed to, narrowed during the run", true, 0644, 0600, 022, 0600},
        {"agreed to, narrowed to nothing", true, 0644, 0000, 022, 0000},
        {"agreed to, unchanged", true, 0640, 0640, 022, 0640},
        {"arrives during the run, umask 077", false, 0, 0640, 077, 0600},
        {"arrives during the run, umask 022", false, 0, 0604, 022, 0604},
    };
    std::size_t row = 0;
    for (const bool bDelete : {false, true}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(c.why) + (bDelete ? ", delete sources on" : ""));
            const std::string folder = RowFolder(row++);
            const std::string source = folder + "/data";
            const std::string output = source + ".zlt";
            WriteFile(source, PatternBytes(3 * kMiB, 7));
            ASSERT_EQ(::chmod(source.c_str(), 0644), 0);
            if (c.agreedBefore) {
                WriteFile(output, "the old output");
                ASSERT_EQ(::chmod(output.c_str(), c.before), 0);
            }
            CScriptedHost host;
            Prepare(host, c.agreedBefore, bDelete, {source});
            host.m_answers = {true};
            host.m_onProgress = [&](const SBatchProgress& progress) {
                if (progress.fileDone != kMiB) {
                    return;
                }
                if (c.agreedBefore) {
                    ASSERT_EQ(::chmod(output.c_str(), c.meanwhile), 0);
                } else {
                    WriteFile(folder + "/late", "arrived");
                    ASSERT_EQ(::chmod((folder + "/late").c_str(), c.meanwhile), 0);
                    ASSERT_EQ(::rename((folder + "/late").c_str(), output.c_str()), 0);
                }
            };
            const mode_t saved = ::umask(c.mask);
            RunBatch(host);
            ::umask(saved);

            EXPECT_EQ(host.m_messages.size(), c.agreedBefore ? 1u : 0u);
            EXPECT_TRUE(ReadFile(output) == ReferenceCipher(PatternBytes(3 * kMiB, 7), kPassword));
            struct stat info {};
            ASSERT_EQ(::stat(output.c_str(), &info), 0);
            EXPECT_EQ(info.st_mode & 07777, c.output);
            EXPECT_EQ(FileExists(source), !bDelete);
        }
    }
}

// ---- The source as it was read ----

// A source that another program changes while it is read is not trusted: message 6, no new
// output (an old one stays), the source stays as the other program left it, the entry stays.
// (Replaced by another file, a source to be kept is still read whole as it was: its output
// stands; see the next test.)
TEST_F(BatchSafetyTest, SourceChangedWhileReadIsNeitherTrustedNorDeleted) {
    enum EChange { kAppended, kTruncated, kReplaced, kRewritten };
    const struct {
        const char* why;
        EChange change;
        bool deleteSources;
    } cases[] = {
        {"appended, delete sources on", kAppended, true},
        {"appended, delete sources off", kAppended, false},
        {"truncated, delete sources on", kTruncated, true},
        {"truncated, delete sources off", kTruncated, false},
        {"replaced by another file, delete sources on", kReplaced, true},
        {"rewritten in place, same size, delete sources on", kRewritten, true},
    };
    const std::string plain = PatternBytes(3 * kMiB + 100, 7);
    for (std::size_t row = 0; row < std::size(cases); ++row) {
        const auto& c = cases[row];
        SCOPED_TRACE(c.why);
        const std::string folder = RowFolder(row);
        const std::string source = folder + "/data";
        const std::string output = source + ".zlt";
        WriteFile(source, plain);
        WriteFile(output, "old output");
        std::string changed;
        CScriptedHost host;
        Prepare(host, false, c.deleteSources, {source});
        host.m_onProgress = [&](const SBatchProgress& progress) {
            if (progress.fileDone != kMiB) {
                return;
            }
            switch (c.change) {
                case kAppended:
                    changed = plain + "more";
                    WriteFile(source, changed);
                    break;
                case kTruncated:
                    changed = plain.substr(0, 1000);
                    WriteFile(source, changed);
                    break;
                case kReplaced:
                    changed = "another file";
                    WriteFile(folder + "/other", changed);
                    ASSERT_EQ(::rename((folder + "/other").c_str(), source.c_str()), 0);
                    break;
                case kRewritten: {
                    changed = PatternBytes(plain.size(), 8);
                    // Far enough from the open for the modification time to move on.
                    ::usleep(20000);
                    WriteFile(source, changed);
                    break;
                }
            }
        };

        RunBatch(host);

        EXPECT_EQ(host.m_messages, Messages{NotProcessed(source, kChanged)});
        EXPECT_EQ(host.m_paths, Paths{source});
        EXPECT_TRUE(ReadFile(source) == changed);
        EXPECT_EQ(ReadFile(output), "old output");
        EXPECT_EQ(ListFolder(folder), (Paths{"data", "data.zlt"}));
    }
}

// A source replaced by another file while it is read, with delete sources off: what was read
// is whole and unchanged, so its output takes its name; the new file is left alone.
TEST_F(BatchSafetyTest, SourceReplacedWhileReadIsKeptWhenSourcesStay) {
    const std::string source = m_folder.Path("data");
    const std::string plain = PatternBytes(3 * kMiB + 100, 13);
    WriteFile(source, plain);
    CScriptedHost host;
    Prepare(host, true, false, {source});
    host.m_onProgress = [&](const SBatchProgress& progress) {
        if (progress.fileDone == kMiB) {
            WriteFile(m_folder.Path("other"), "another file");
            ASSERT_EQ(::rename(m_folder.Path("other").c_str(), source.c_str()), 0);
        }
    };

    RunBatch(host);

    EXPECT_TRUE(host.m_messages.empty());
    EXPECT_TRUE(host.m_paths.empty());
    EXPECT_EQ(ReadFile(source), "another file");
    EXPECT_TRUE(ReadFile(source + ".zlt") == ReferenceCipher(plain, kPassword));
}

// The source is deleted only if, when its turn comes, its path still names the file that was
// read, as its reading left it (device, inode, size, modification and change time); here it
// changes while the entry waits for its group. What was read is kept: its output is the only
// copy of it now, and the entry stays listed.
TEST_F(BatchSafetyTest, SourceChangedBeforeItsDeletionStays) {
    enum EChange { kReplaced, kAppended, kRewritten, kModeChanged, kLinkAdded };
    const struct {
        const char* why;
        EChange change;
    } cases[] = {
        {"replaced by another file", kReplaced},
        {"appended to", kAppended},
        {"rewritten in place, same size", kRewritten},
        {"permissions changed (change time only)", kModeChanged},
        {"given a second name", kLinkAdded},
    };
    const std::string plain = PatternBytes(5000, 9);
    for (std::size_t row = 0; row < std::size(cases); ++row) {
        const auto& c = cases[row];
        SCOPED_TRACE(c.why);
        const std::string folder = RowFolder(row);
        const std::string first = folder + "/first";
        const std::string second = folder + "/second";
        WriteFile(first, plain);
        WriteFile(second, "second");
        std::string changed = plain;
        Paths listing = {"first", "first.zlt", "second.zlt"};
        CScriptedHost host;
        Prepare(host, true, true, {first, second});
        host.m_onProgress = [&](const SBatchProgress& progress) {
            if (progress.entry != 1 || progress.fileDone != 0) {
                return;
            }
            // Far enough from the reading for the file's times to move on.
            ::usleep(20000);
            switch (c.change) {
                case kReplaced:
                    changed = "new first";
                    WriteFile(folder + "/new", changed);
                    ASSERT_EQ(::rename((folder + "/new").c_str(), first.c_str()), 0);
                    break;
                case kAppended:
                    changed = plain + "more";
                    WriteFile(first, changed);
                    break;
                case kRewritten:
                    changed = PatternBytes(plain.size(), 19);
                    WriteFile(first, changed);
                    break;
                case kModeChanged:
                    ASSERT_EQ(::chmod(first.c_str(), 0600), 0);
                    break;
                case kLinkAdded:
                    ASSERT_EQ(::link(first.c_str(), (folder + "/other").c_str()), 0);
                    listing = {"first", "first.zlt", "other", "second.zlt"};
                    break;
            }
        };

        RunBatch(host);

        EXPECT_EQ(host.m_messages, Messages{NotProcessed(first, kChanged)});
        EXPECT_EQ(host.m_paths, Paths{first});
        EXPECT_TRUE(ReadFile(first) == changed);
        EXPECT_TRUE(ReadFile(first + ".zlt") == ReferenceCipher(plain, kPassword));
        EXPECT_EQ(ListFolder(folder), listing);
    }
}

// ---- Sources that are not deleted ----

// With delete sources on, a source that is only a symbolic link, one that has another name,
// and one the system refuses to delete are all processed and told with the reason; the output
// stays and the entry leaves the list. Nothing is lost: the plaintext stays under its other
// name, where the user can see it. With delete sources off nothing is said.
TEST_F(BatchSafetyTest, SourceThatIsNotDeletedIsToldAndItsEntryStillLeaves) {
    enum ESource { kSymbolicLink, kHardLinked, kImmutable };
    const struct {
        const char* why;
        ESource source;
        bool deleteSources;
        const char* reason;
    } cases[] = {
        {"symbolic link", kSymbolicLink, true, "It is a symbolic link; its target was kept"},
        {"symbolic link, delete sources off", kSymbolicLink, false, nullptr},
        {"second hard link", kHardLinked, true, "The file has other names"},
        {"second hard link, delete sources off", kHardLinked, false, nullptr},
        {"immutable file", kImmutable, true, "Operation not permitted"},
    };
    const std::string plain = PatternBytes(4000, 10);
    for (std::size_t row = 0; row < std::size(cases); ++row) {
        const auto& c = cases[row];
        SCOPED_TRACE(c.why);
        const std::string folder = RowFolder(row);
        const std::string source = folder + "/data";
        const std::string other = folder + "/other";  // the link's target, or the second name
        const std::string next = folder + "/next";    // an ordinary file after it
        WriteFile(next, "next");
        Paths listing;
        switch (c.source) {
            case kSymbolicLink:
                WriteFile(other, plain);
                ASSERT_EQ(::symlink("other", source.c_str()), 0);
                listing = {"data", "data.zlt", "next.zlt", "other"};
                break;
            case kHardLinked:
                WriteFile(source, plain);
                ASSERT_EQ(::link(source.c_str(), other.c_str()), 0);
                listing = {"data", "data.zlt", "next.zlt", "other"};
                break;
            case kImmutable:
                WriteFile(source, plain);
                if (RunShell("chattr +i '" + source + "' 2>/dev/null").exitCode != 0) {
                    std::printf(
                        "row skipped: chattr +i does not work here (needs root and a "
                        "filesystem with it)\n");
                    continue;
                }
                listing = {"data", "data.zlt", "next.zlt"};
                break;
        }
        if (!c.deleteSources) {
            listing.push_back("next");
            std::sort(listing.begin(), listing.end());
        }
        CScriptedHost host;
        Prepare(host, true, c.deleteSources, {source, next});

        RunBatch(host);

        if (c.source == kImmutable) {
            RunShell("chattr -i '" + source + "'");
        }
        EXPECT_EQ(host.m_messages,
                  c.reason ? Messages{DeleteFailed(source, c.reason)} : Messages{});
        EXPECT_EQ(host.m_paths, Paths{});
        EXPECT_TRUE(ReadFile(source) == plain);
        EXPECT_TRUE(ReadFile(source + ".zlt") == ReferenceCipher(plain, kPassword));
        EXPECT_EQ(ReadFile(next + ".zlt"), ReferenceCipher("next", kPassword));
        if (c.source == kSymbolicLink) {
            EXPECT_EQ(LinkTarget(source), "other");
        }
        EXPECT_EQ(ListFolder(folder), listing);
    }
}

// Messages keep list order with delete sources on, though sources go in groups: an earlier
// entry's failed deletion is told before a later entry's error.
TEST_F(BatchSafetyTest, MessagesKeepListOrderWhileSourcesGoInGroups) {
    const std::string stuck = m_folder.Path("a-stuck");
    const std::string good = m_folder.Path("b-good");
    const std::string missing = m_folder.Path("c-missing");
    const std::string last = m_folder.Path("d-last");
    WriteFile(stuck, "stuck");
    WriteFile(good, "good");
    WriteFile(last, "last");
    if (RunShell("chattr +i '" + stuck + "' 2>/dev/null").exitCode != 0) {
        GTEST_SKIP() << "chattr +i does not work here (needs root and a filesystem with it)";
    }
    CScriptedHost host;
    Prepare(host, true, true, {stuck, good, missing, last});
    Paths listedAtError;
    host.m_onMessage = [&](const SMessage& message) {
        if (message.text.find("c-missing") != std::string::npos) {
            listedAtError = ListFolder(m_folder.Root());
        }
    };

    RunBatch(host);

    RunShell("chattr -i '" + stuck + "'");
    EXPECT_EQ(host.m_messages, (Messages{DeleteFailed(stuck, "Operation not permitted"),
                                         InputNotOpen(missing, kNoSuchFile)}));
    // By the later error, the earlier entries are done: outputs named, the source gone.
    EXPECT_EQ(listedAtError, (Paths{"a-stuck", "a-stuck.zlt", "b-good.zlt", "d-last"}));
    EXPECT_EQ(host.m_paths, Paths{missing});
    EXPECT_EQ(ListFolder(m_folder.Root()),
              (Paths{"a-stuck", "a-stuck.zlt", "b-good.zlt", "d-last.zlt"}));
}

// Many entries with delete sources on go in several groups, also when few descriptors are
// allowed; every output is whole, every source gone, and no descriptor is left open.
TEST_F(BatchSafetyTest, DeleteSourcesOverManyGroups) {
    const struct {
        const char* why;
        rlim_t descriptors;  // 0: as this process has them
    } cases[] = {{"the usual descriptors", 0}, {"only 64 descriptors allowed at all", 64}};
    for (std::size_t row = 0; row < std::size(cases); ++row) {
        const auto& c = cases[row];
        SCOPED_TRACE(c.why);
        const std::string folder = RowFolder(row);
        Paths entries;
        for (int n = 0; n < 600; ++n) {
            entries.push_back(folder + "/f" + std::to_string(1000 + n));
            WriteFile(entries.back(), PatternBytes(100 + static_cast<std::size_t>(n), 14));
        }
        if (c.descriptors != 0) {
            // The run raises its own limit as far as the system allows: here the driver runs
            // where the hard limit is low too.
            std::string command = "ulimit -n " + std::to_string(c.descriptors) +
                                  " && ASAN_OPTIONS=detect_leaks=0 '" BATCH_DRIVER "' --delete";
            for (const std::string& entry : entries) {
                command += " '" + entry + "'";
            }
            const SRunResult result = RunShell(command, ECapture::kOutputAndErrors);
            EXPECT_EQ(result.exitCode, 0);
            EXPECT_EQ(result.output, "UNSCRIPTED 0\n") << "no message, no entry left";
        } else {
            const std::size_t before = ListFolder("/proc/self/fd").size();
            struct rlimit saved {};
            ASSERT_EQ(::getrlimit(RLIMIT_NOFILE, &saved), 0);
            CScriptedHost host;
            Prepare(host, true, true, entries);
            RunBatch(host);
            ASSERT_EQ(::setrlimit(RLIMIT_NOFILE, &saved), 0);

            EXPECT_TRUE(host.m_messages.empty());
            EXPECT_TRUE(host.m_paths.empty());
            EXPECT_EQ(ListFolder("/proc/self/fd").size(), before);
        }
        Paths expected;
        for (int n = 0; n < 600; ++n) {
            expected.push_back("f" + std::to_string(1000 + n) + ".zlt");
            EXPECT_TRUE(
                ReadFile(entries[static_cast<std::size_t>(n)] + ".zlt") ==
                ReferenceCipher(PatternBytes(100 + static_cast<std::size_t>(n), 14), kPassword));
        }
        EXPECT_EQ(ListFolder(folder), expected);
    }
}

// ---- Progress and stop ----

// Every entry's start and every block is reported. The run's size is taken only once the run
// has gone on for a moment (here held up by the window at one report): 0 before that, the
// sizes of all the inputs from the next report on.
TEST_F(BatchSafetyTest, ProgressAddsUpToEachFileAndTheRun) {
    const struct {
        const char* name;
        std::size_t size;  // SIZE_MAX: not there
    } files[] = {{"empty", 0},
                 {"small", 1000},
                 {"missing", SIZE_MAX},
                 {"blocks", 2 * kMiB + 5},
                 {"exact", kMiB}};
    const struct {
        const char* why;
        std::size_t heldAt;  // the report during which the window holds the run up
    } cases[] = {{"held at the first entry's start", 0},
                 {"held in the middle of a file's blocks", 5}};
    for (std::size_t row = 0; row < std::size(cases); ++row) {
        const auto& c = cases[row];
        SCOPED_TRACE(c.why);
        const std::string folder = RowFolder(row);
        Paths entries;
        std::uint64_t runSize = 0;
        for (const auto& f : files) {
            entries.push_back(folder + "/" + f.name);
            if (f.size != SIZE_MAX) {
                WriteFile(entries.back(), PatternBytes(f.size, 12));
                runSize += f.size;
            }
        }
        CScriptedHost host;
        Prepare(host, true, false, entries);
        host.m_onProgress = [&](const SBatchProgress&) {
            if (host.m_reports.size() == c.heldAt + 1) {
                ::usleep(500000);
            }
        };

        RunBatch(host);

        EXPECT_EQ(host.m_messages, Messages{InputNotOpen(entries[2], kNoSuchFile)});
        const std::vector<std::size_t> blocks = {0, 1, 0, 3, 1};  // reports after the start's
        ASSERT_EQ(host.m_reports.size(), std::size(files) + 5);
        // Before the hold the run may already have been slow enough.
        const auto expectRunSize = [&](std::size_t report, std::uint64_t seen) {
            if (report > c.heldAt) {
                EXPECT_EQ(seen, runSize) << "report " << report;
            } else {
                EXPECT_TRUE(seen == 0 || seen == runSize) << "report " << report;
            }
        };
        std::size_t at = 0;
        std::uint64_t runDone = 0;
        for (std::size_t entry = 0; entry < std::size(files); ++entry) {
            SCOPED_TRACE(files[entry].name);
            const std::uint64_t size = files[entry].size == SIZE_MAX ? 0 : files[entry].size;
            const SBatchProgress& start = host.m_reports.at(at);
            EXPECT_EQ(start.entry, entry);
            EXPECT_EQ(start.entryCount, std::size(files));
            EXPECT_EQ(start.fileDone, 0u);
            EXPECT_EQ(start.fileSize, size);
            EXPECT_EQ(start.runDone, runDone);
            expectRunSize(at++, start.runSize);
            std::uint64_t fileDone = 0;
            for (std::size_t block = 0; block < blocks[entry]; ++block) {
                const SBatchProgress& report = host.m_reports.at(at);
                EXPECT_EQ(report.entry, entry);
                EXPECT_GT(report.fileDone, fileDone);
                fileDone = report.fileDone;
                EXPECT_EQ(report.fileSize, size);
                EXPECT_EQ(report.runDone, runDone + fileDone);
                expectRunSize(at++, report.runSize);
            }
            EXPECT_EQ(fileDone, size);
            runDone += size;
        }
        EXPECT_EQ(runDone, runSize);
    }
}

// Asked to stop in the middle of a large file: that entry and the later ones stay listed as if
// the run had not reached them, with no output or temporary file and an old output as it was;
// the entries before are done, their sources deleted when that is on.
TEST_F(BatchSafetyTest, StopMidFileKeepsThatEntryAndTheRest) {
    const struct {
        const char* why;
        bool deleteSources;
        std::size_t stopAfter;  // reports: the first entry's two, the large entry's start, blocks
    } cases[] = {
        {"after the large file's first block", false, 4},
        {"after three blocks, delete sources on", true, 6},
        {"after three blocks, delete sources off", false, 6},
    };
    for (std::size_t row = 0; row < std::size(cases); ++row) {
        const auto& c = cases[row];
        SCOPED_TRACE(c.why);
        const std::string folder = RowFolder(row);
        const std::string first = folder + "/first";
        const std::string large = folder + "/large";
        const std::string last = folder + "/last";
        WriteFile(first, "first");
        WriteFile(last, "last");
        WriteFile(large + ".zlt", "old output of the large file");
        // A sparse file of 300 MiB: big enough that a stop that came late would show.
        const int fd = ::open(large.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        ASSERT_GE(fd, 0);
        ASSERT_EQ(::ftruncate(fd, 300 * static_cast<off_t>(kMiB)), 0);
        ::close(fd);
        CScriptedHost host;
        Prepare(host, false, c.deleteSources, {first, large, last});
        host.m_stopAfterReports = c.stopAfter;

        RunBatch(host);

        EXPECT_TRUE(host.m_messages.empty());
        EXPECT_EQ(host.m_events, std::vector<std::string>{"RemoveEntries"});
        EXPECT_EQ(host.m_paths, (Paths{large, last}));
        ASSERT_EQ(host.m_reports.size(), c.stopAfter);
        EXPECT_EQ(host.m_reports.back().entry, 1u);
        EXPECT_EQ(host.m_reports.back().fileDone, (c.stopAfter - 3) * kMiB);
        EXPECT_EQ(ReadFile(large + ".zlt"), "old output of the large file");
        EXPECT_EQ(ReadFile(first + ".zlt"), ReferenceCipher("first", kPassword));
        Paths expected = {"first", "first.zlt", "large", "large.zlt", "last"};
        if (c.deleteSources) {
            expected.erase(expected.begin());
        }
        EXPECT_EQ(ListFolder(folder), expected);
    }
}

// A stop that comes between two entries (during the first one's question, or after an empty
// file that has no blocks) takes effect before the next entry is opened.
TEST_F(BatchSafetyTest, StopBetweenEntriesKeepsTheRestListed) {
    const std::string empty = m_folder.Path("empty");
    const std::string second = m_folder.Path("second");
    const std::string third = m_folder.Path("third");
    WriteFile(empty, "");
    WriteFile(empty + ".zlt", "old");
    WriteFile(second, "second");
    WriteFile(third, "third");
    CScriptedHost host;
    Prepare(host, true, true, {empty, second, third});
    host.m_answers = {true};
    host.m_onMessage = [&](const SMessage&) { host.m_bStop = true; };

    RunBatch(host);

    EXPECT_EQ(host.m_messages, Messages{OverwriteQuestion(empty + ".zlt")});
    EXPECT_EQ(host.m_paths, (Paths{second, third}));
    EXPECT_EQ(host.m_reports.size(), 1u);  // the next entry never started
    EXPECT_EQ(ReadFile(empty + ".zlt"), "");
    EXPECT_EQ(ListFolder(m_folder.Root()), (Paths{"empty.zlt", "second", "third"}));
}

}  // namespace

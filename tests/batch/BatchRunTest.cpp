// The Run command over real files in a temporary folder, through the scripted window.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstddef>
#include <filesystem>
#include <iterator>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "batch/BatchRun.h"
#include "tests/batch/CScriptedHost.h"
#include "tests/batch/RunMessages.h"
#include "tests/support/CTempFolder.h"
#include "tests/support/ReferenceCipher.h"
#include "tests/support/TestFiles.h"

namespace {

// Reads differently backwards, which avoids the key of zeros that leaves output equal to input. A
// run that merely copied its bytes would therefore fail the comparisons with ReferenceCipher on
// the longer files.
const std::string kPassword = "Tr0ub4dor&3";

using Messages = std::vector<SMessage>;
using Paths = std::vector<std::string>;

// What the window sees of a run that got past its checks and showed no message.
const std::vector<std::string> kQuietRun = {"RemoveEntries"};

// The scripted window, but keeping the source's times as the command line does.
class CKeepingHost : public CScriptedHost {
public:
    // Returns the flag as it stands when the run asks, so a test has to set m_bKeep before
    // RunBatch.
    bool KeepSourceAttributes() const override { return m_bKeep; }
    bool m_bKeep = false;
};

// GoogleTest builds a new fixture object for each test, so m_folder and m_host never carry
// anything over. Tests that loop over a table still make a host per row, because m_events,
// m_messages and m_removals are compared as a whole and would otherwise mix the rows.
class BatchRunTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A fatal failure in SetUp makes GoogleTest skip the test body, so no test goes on to
        // write files when there is no folder for them.
        ASSERT_FALSE(m_folder.Root().empty());
        // Both texts have to be set alike: if they differ, the run ends without a message or a
        // list change, and a test expecting output would fail for the wrong reason.
        m_host.m_password = kPassword;
        m_host.m_verify = kPassword;
    }

    // A file of size reproducible bytes in the test's folder; returns its full path.
    std::string MakeFile(const std::string& name, std::size_t size, unsigned seed = 1) {
        const std::string path = m_folder.Path(name);
        // Tests rely on the same size and seed giving the same bytes again: they compare a file
        // with a second PatternBytes call instead of keeping its content.
        WriteFile(path, PatternBytes(size, seed));
        return path;
    }

    // A folder of its own for one row of a table.
    std::string RowFolder(std::size_t row) {
        // The row index keeps the folders apart, so an output left by one row cannot raise the
        // overwrite question in the next.
        const std::string path = m_folder.Path("row" + std::to_string(row));
        MakeFolder(path);
        return path;
    }

    CTempFolder m_folder;
    CScriptedHost m_host;
};

// These runs end before RemoveEntries, unlike a quiet run, which still records that one event.
// Hence the check is for no events at all and not for kQuietRun.
TEST_F(BatchRunTest, DoesNothingAtAllWithAnEmptyListOrDifferingTexts) {
    const std::string source = MakeFile("plain.txt", 100);
    const std::string plain = ReadFile(source);
    WriteFile(source + ".zlt", "old output");
    // The rows also fix which check wins. An empty list with empty texts stays silent, although
    // empty texts with a listed file bring the invalid password message. An empty password with a
    // filled verification counts as differing texts, so it is silent too.
    const struct {
        const char* why;
        bool listed;
        std::string password;
        std::string verify;
    } cases[] = {
        {"empty list", false, kPassword, kPassword},
        {"empty list and empty texts", false, "", ""},
        {"texts differ", true, "secret1", "secret2"},
        {"texts differ only in case", true, "Secret1", "secret1"},
        {"verification has one more byte", true, "secret1", "secret1 "},
        {"verification empty", true, "secret1", ""},
        {"password empty", true, "", "secret1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        CScriptedHost host;
        host.m_password = c.password;
        host.m_verify = c.verify;
        // Makes a run that wrongly got past its checks easier to notice: besides changing the old
        // output, it could remove the source.
        host.m_bDeleteSources = true;
        if (c.listed) {
            host.AddPath(source);
        }
        // A copy taken before the run, since the run works on host.m_paths itself.
        const Paths listed = host.m_paths;
        RunBatch(host);
        EXPECT_TRUE(host.m_events.empty());  // no message, no list change
        EXPECT_EQ(host.m_paths, listed);
        EXPECT_EQ(ReadFile(source), plain);
        EXPECT_EQ(ReadFile(source + ".zlt"), "old output");
        EXPECT_EQ(ListFolder(m_folder.Root()), (Paths{"plain.txt", "plain.txt.zlt"}));
    }
}

// Two empty texts are equal, so they pass the comparison and reach the check for an empty
// password. From there the run shows its message and still ends with RemoveEntries, in that order,
// but with nothing to remove.
TEST_F(BatchRunTest, EmptyPasswordShowsInvalidPasswordAndTouchesNoFile) {
    const std::string source = MakeFile("plain.txt", 100);
    const std::string plain = ReadFile(source);
    WriteFile(source + ".zlt", "old output");  // would raise the question if it were looked at
    m_host.m_password.clear();
    m_host.m_verify.clear();
    m_host.m_bDeleteSources = true;
    m_host.AddPath(source);
    m_host.AddPath(m_folder.Path("missing"));  // would raise an error if it were opened

    RunBatch(m_host);

    EXPECT_EQ(m_host.m_messages, Messages{InvalidPassword()});
    EXPECT_EQ(m_host.m_events, (std::vector<std::string>{"ShowMessage", "RemoveEntries"}));
    // The outer braces hold one call and the inner ones its empty index list: RemoveEntries came
    // once and named no entry. An empty outer vector would mean that it was not called.
    EXPECT_EQ(m_host.m_removals, std::vector<std::vector<std::size_t>>{{}});
    EXPECT_EQ(m_host.m_paths, (Paths{source, m_folder.Path("missing")}));
    EXPECT_EQ(ReadFile(source), plain);
    EXPECT_EQ(ReadFile(source + ".zlt"), "old output");
    EXPECT_EQ(ListFolder(m_folder.Root()), (Paths{"plain.txt", "plain.txt.zlt"}));
}

// Short passwords run too when the command is reached directly; sizes straddle any buffer.
TEST_F(BatchRunTest, WritesTheCipherOfEachInputByteForByte) {
    // A password that reads the same backwards (one byte, too) has a key of zeros: the output
    // equals the input. Encrypting with it is refused; decrypting works as it always has.
    const struct {
        std::string password;
        std::size_t size;
        bool decrypt = false;
    } cases[] = {
        {"a", 1000, true},          {"ab", 4096},           {"abcde", 777},
        {"level", 5000, true},      {kPassword, 1},         {kPassword, 511},
        {kPassword, 513},           {kPassword, 65536 + 7}, {kPassword, (3u << 20) + 5},
        {"\xff\x01\x80 z", 100000},  // bytes of every kind
    };
    for (std::size_t row = 0; row < std::size(cases); ++row) {
        const auto& c = cases[row];
        SCOPED_TRACE("password length " + std::to_string(c.password.size()) + ", size " +
                     std::to_string(c.size));
        const std::string folder = RowFolder(row);
        // The name decides the direction, as the content is pattern bytes either way: data.bin is
        // written to data.bin.zlt, and data.bin.zlt to data.bin. The decrypt rows are the ones
        // whose password reads the same backwards.
        const std::string source = folder + (c.decrypt ? "/data.bin.zlt" : "/data.bin");
        const std::string output = c.decrypt ? folder + "/data.bin" : source + ".zlt";
        WriteFile(source, PatternBytes(c.size, static_cast<unsigned>(row)));
        const std::string plain = ReadFile(source);
        CScriptedHost host;
        host.m_password = c.password;
        host.m_verify = c.password;
        host.AddPath(source);

        RunBatch(host);

        EXPECT_EQ(host.m_events, kQuietRun);
        EXPECT_TRUE(host.m_paths.empty());
        EXPECT_TRUE(host.m_names.empty());
        const std::string written = ReadFile(output);
        // The cipher keeps the length, with no header or padding: 65543 bytes in give 65543 bytes
        // out. A wrong size ends the test here, before the contents are compared.
        ASSERT_EQ(written.size(), plain.size());
        // Compared inside EXPECT_TRUE because EXPECT_EQ would print both strings on a failure, and
        // the largest row has 3145733 bytes of binary data.
        EXPECT_TRUE(written == ReferenceCipher(plain, c.password));
        EXPECT_EQ(ReadFile(source), plain);  // delete sources is off
    }
}

// The window's outputs are new files: the time of the run, not the source's. Only a host that
// asks (the command line) gets the source's times.
TEST_F(BatchRunTest, OutputsHaveNewTimesUnlessTheHostKeepsTheSources) {
    // For utimensat the first element is the access time and the second the modification time. The
    // value lies far in the past, so the time of the run cannot match it by chance.
    const struct timespec old[2] = {{1000000000, 0}, {1000000000, 0}};
    for (const bool bKeep : {false, true}) {
        SCOPED_TRACE(bKeep ? "kept" : "new");
        const std::string source = MakeFile(bKeep ? "kept" : "new", 1000);
        // Has to come after MakeFile, because writing the file sets its modification time anew.
        ASSERT_EQ(::utimensat(AT_FDCWD, source.c_str(), old, 0), 0);
        CKeepingHost host;
        host.m_password = host.m_verify = kPassword;
        host.m_bKeep = bKeep;
        host.AddPath(source);

        RunBatch(host);

        struct stat info {};
        ASSERT_EQ(::stat((source + ".zlt").c_str(), &info), 0);
        // One comparison serves both rows: with bKeep false the seconds must differ from the old
        // ones, with bKeep true they must be equal. Reading a file can renew its access time, so a
        // kept access time has to be the one from before the run read the source.
        EXPECT_EQ(info.st_mtim.tv_sec == old[1].tv_sec, bKeep);
        EXPECT_EQ(info.st_atim.tv_sec == old[0].tv_sec, bKeep);
    }
}

// With no bytes to copy, the run must still create the output, delete the source and take the
// entry off the list. The folder listing shows the first two at once: empty.zlt is there and empty
// is gone.
TEST_F(BatchRunTest, ZeroLengthInputIsProcessed) {
    const std::string source = MakeFile("empty", 0);
    m_host.m_bDeleteSources = true;
    m_host.AddPath(source);

    RunBatch(m_host);

    EXPECT_EQ(m_host.m_events, kQuietRun);
    EXPECT_TRUE(m_host.m_paths.empty());
    EXPECT_EQ(ListFolder(m_folder.Root()), Paths{"empty.zlt"});
    EXPECT_EQ(std::filesystem::file_size(source + ".zlt"), 0u);
}

// Three entries fail on their input and two on their output. With delete sources on, a failed
// entry must still keep its source, its place in the list and whatever already stands at its
// output name.
TEST_F(BatchRunTest, EveryEntryFailingLeavesTheListAndTheFilesAsTheyWere) {
    MakeFolder(m_folder.Path("folder"));
    // A plain blocking open of a pipe for reading waits until a writer appears. If the run opened
    // it that way, the test would hang here and not fail.
    ASSERT_EQ(::mkfifo(m_folder.Path("pipe").c_str(), 0644), 0);
    const std::string toFolder = MakeFile("to-folder", 100, 2);
    MakeFolder(toFolder + ".zlt");
    const std::string toPipe = MakeFile("to-pipe", 100, 3);
    ASSERT_EQ(::mkfifo((toPipe + ".zlt").c_str(), 0644), 0);
    // The order matters: the messages are expected in list order, and the indices below refer to
    // it.
    const Paths entries = {m_folder.Path("missing"), m_folder.Path("folder"), m_folder.Path("pipe"),
                           toFolder, toPipe};
    for (const std::string& path : entries) {
        m_host.AddPath(path);
    }
    m_host.m_bDeleteSources = true;
    // Taken after all the folders, pipes and files are made, so that the later comparison reveals
    // a leftover output as well as a missing file.
    const Paths before = ListFolder(m_folder.Root());

    RunBatch(m_host);

    // The outputs that exist but do not open as files raise no question.
    EXPECT_EQ(m_host.m_messages,
              (Messages{InputNotOpen(entries[0], kNoSuchFile), InputNotOpen(entries[1], kIsFolder),
                        InputNotOpen(entries[2], kNotRegular),
                        OutputNotOpen(toFolder + ".zlt", kIsFolder),
                        OutputNotOpen(toPipe + ".zlt", kNotRegular)}));
    EXPECT_EQ(m_host.m_removals, std::vector<std::vector<std::size_t>>{{}});
    EXPECT_EQ(m_host.m_paths, entries);
    EXPECT_EQ(ListFolder(m_folder.Root()), before);
    EXPECT_EQ(ReadFile(toFolder), PatternBytes(100, 2));
    EXPECT_EQ(ReadFile(toPipe), PatternBytes(100, 3));
}

// The failing entry comes first in each row, so that anything it left behind in the run would harm
// the good entry after it. Deleting must also be decided per entry: with the option on, good goes
// away and bad stays.
TEST_F(BatchRunTest, GoodEntryAfterAFailureIsProcessedInFull) {
    enum EFailure { kNoInput, kNoOutput };
    const struct {
        EFailure failure;
        bool deleteSources;
    } cases[] = {{kNoInput, false}, {kNoInput, true}, {kNoOutput, false}, {kNoOutput, true}};
    for (std::size_t row = 0; row < std::size(cases); ++row) {
        const auto& c = cases[row];
        SCOPED_TRACE(std::string(c.failure == kNoInput ? "input" : "output") +
                     " does not open, delete sources " + (c.deleteSources ? "on" : "off"));
        const std::string folder = RowFolder(row);
        const std::string bad = folder + "/bad";
        // In the kNoInput rows bad is never written, so the missing file is itself the failure. In
        // the others bad can be read, but a folder occupies its output name.
        if (c.failure == kNoOutput) {
            WriteFile(bad, "bad");
            MakeFolder(bad + ".zlt");
        }
        const std::string good = folder + "/good";
        WriteFile(good, PatternBytes(20000, 7));
        CScriptedHost host;
        host.m_password = host.m_verify = kPassword;
        host.m_bDeleteSources = c.deleteSources;
        host.AddPath(bad);
        host.AddPath(good);

        RunBatch(host);

        EXPECT_EQ(host.m_messages,
                  Messages{c.failure == kNoInput ? InputNotOpen(bad, kNoSuchFile)
                                                 : OutputNotOpen(bad + ".zlt", kIsFolder)});
        EXPECT_EQ(host.m_paths, Paths{bad});
        EXPECT_TRUE(ReadFile(good + ".zlt") == ReferenceCipher(PatternBytes(20000, 7), kPassword));
        EXPECT_EQ(FileExists(good), !c.deleteSources);
        if (c.failure == kNoOutput) {
            EXPECT_EQ(ReadFile(bad), "bad");
        }
    }
}

// The first entry creates twice.txt.zlt, so the second meets an existing output. With delete
// sources on, it fails on the missing input and no question comes, although asking is on: the
// input is opened before the question about the output is put.
TEST_F(BatchRunTest, SamePathListedTwice) {
    const struct {
        const char* why;
        bool ask;
        bool deleteSources;
        std::optional<bool> answer;
        bool secondAsked;  // else: no message at all, or message 2 when the source is gone
        bool secondStays;
    } cases[] = {
        {"ask on, answer No", true, false, false, true, true},
        {"ask on, answer Yes", true, false, true, true, false},
        {"ask off", false, false, std::nullopt, false, false},
        {"delete sources on", true, true, std::nullopt, false, true},
    };
    for (std::size_t row = 0; row < std::size(cases); ++row) {
        const auto& c = cases[row];
        SCOPED_TRACE(c.why);
        const std::string source = RowFolder(row) + "/twice.txt";
        const std::string plain = PatternBytes(3000, 11);
        WriteFile(source, plain);
        CScriptedHost host;
        host.m_password = host.m_verify = kPassword;
        host.m_bAskOverwrite = c.ask;
        host.m_bDeleteSources = c.deleteSources;
        if (c.answer) {
            host.m_answers.push_back(*c.answer);
        }
        host.AddPath(source);
        host.AddPath(source);

        RunBatch(host);

        Messages expected;
        if (c.secondAsked) {
            expected.push_back(OverwriteQuestion(source + ".zlt"));
        } else if (c.deleteSources) {
            expected.push_back(InputNotOpen(source, kNoSuchFile));
        }
        EXPECT_EQ(host.m_messages, expected);
        EXPECT_EQ(host.m_nUnscriptedQuestions, 0);
        // Fatal, because front() on an empty vector is undefined.
        ASSERT_EQ(host.m_removals.size(), 1u);
        // Answer No leaves index 1 unprocessed, so the call names {0}; answer Yes gives {0, 1}.
        // The output cannot show the difference, since both entries would write the same bytes
        // from the same source.
        const std::vector<std::size_t> processed =
            c.secondStays ? std::vector<std::size_t>{0} : std::vector<std::size_t>{0, 1};
        EXPECT_EQ(host.m_removals.front(), processed);
        EXPECT_EQ(host.m_paths, c.secondStays ? Paths{source} : Paths{});
        EXPECT_TRUE(ReadFile(source + ".zlt") == ReferenceCipher(plain, kPassword));
        EXPECT_EQ(FileExists(source), !c.deleteSources);
    }
}

// An answer is scripted just for the rows that expect a question, so answer.has_value() doubles as
// the expectation. Answer No must keep both the old output and the entry, and must not stop the
// next entry.
TEST_F(BatchRunTest, AskBeforeOverwriting) {
    const struct {
        const char* why;
        bool ask;
        bool outputExists;
        std::optional<bool> answer;
        bool overwritten;
    } cases[] = {
        {"ask on, no output yet", true, false, std::nullopt, true},
        {"ask on, answer Yes", true, true, true, true},
        {"ask on, answer No", true, true, false, false},
        {"ask off, existing output is emptied and rewritten", false, true, std::nullopt, true},
    };
    // If the old output were not emptied first, writing 3000 bytes over its 10000 would leave 7000
    // old bytes at the end, and the comparison with the cipher would fail.
    const std::string old = PatternBytes(10000, 21);  // longer than the new output
    for (std::size_t row = 0; row < std::size(cases); ++row) {
        const auto& c = cases[row];
        SCOPED_TRACE(c.why);
        const std::string folder = RowFolder(row);
        const std::string source = folder + "/letter.txt";
        const std::string output = source + ".zlt";
        const std::string plain = PatternBytes(3000, 22);
        WriteFile(source, plain);
        if (c.outputExists) {
            WriteFile(output, old);
        }
        const std::string next = folder + "/next.txt";  // the run goes on after any answer
        WriteFile(next, "next");
        CScriptedHost host;
        host.m_password = host.m_verify = kPassword;
        host.m_bAskOverwrite = c.ask;
        if (c.answer) {
            host.m_answers.push_back(*c.answer);
        }
        std::string outputWhileAsked;
        // Runs while the question is up, which is the one moment when an output emptied too early
        // can be told from one emptied after the answer.
        host.m_onMessage = [&](const SMessage&) { outputWhileAsked = ReadFile(output); };
        host.AddPath(source);
        host.AddPath(next);

        RunBatch(host);

        const bool asked = c.answer.has_value();
        EXPECT_EQ(host.m_messages, asked ? Messages{OverwriteQuestion(output)} : Messages{});
        EXPECT_EQ(host.m_nUnscriptedQuestions, 0);
        if (asked) {
            EXPECT_TRUE(outputWhileAsked == old);  // nothing emptied before the answer
        }
        EXPECT_TRUE(ReadFile(output) == (c.overwritten ? ReferenceCipher(plain, kPassword) : old));
        EXPECT_EQ(host.m_paths, c.overwritten ? Paths{} : Paths{source});
        EXPECT_EQ(ReadFile(next + ".zlt"), ReferenceCipher("next", kPassword));
        EXPECT_EQ(ReadFile(source), plain);
    }
}

// The output name of an entry can already be the input itself under another name; opening it
// for writing would empty the input.
TEST_F(BatchRunTest, OutputThatIsTheInputItselfIsRefusedBeforeAnythingIsEmptied) {
    enum ELink { kHardLinkOutput, kSymlinkOutput, kSymlinkInput, kHardLinkDecrypt };
    const struct {
        const char* why;
        ELink link;
        bool ask;
    } cases[] = {
        {"output is a hard link to the input, ask on", kHardLinkOutput, true},
        {"output is a hard link to the input, ask off", kHardLinkOutput, false},
        {"output is a symbolic link to the input, ask on", kSymlinkOutput, true},
        {"output is a symbolic link to the input, ask off", kSymlinkOutput, false},
        {"input is a symbolic link to the output", kSymlinkInput, true},
        {"decrypting into a hard link of the input", kHardLinkDecrypt, false},
    };
    const std::string plain = PatternBytes(5000, 31);
    for (std::size_t row = 0; row < std::size(cases); ++row) {
        const auto& c = cases[row];
        SCOPED_TRACE(c.why);
        const std::string folder = RowFolder(row);
        std::string input = folder + "/a";
        std::string output = folder + "/a.zlt";
        // The name under which the bytes really lie, as opposed to a link to them. The final check
        // reads through it to see that the content survived.
        std::string real = input;
        switch (c.link) {
            case kHardLinkOutput:
                WriteFile(input, plain);
                ASSERT_EQ(::link(input.c_str(), output.c_str()), 0);
                break;
            case kSymlinkOutput:
                WriteFile(input, plain);
                // The target is relative, so it is resolved from the folder of the link and not
                // from the working directory of the test.
                ASSERT_EQ(::symlink("a", output.c_str()), 0);
                break;
            case kSymlinkInput:
                real = output;
                WriteFile(output, plain);
                ASSERT_EQ(::symlink("a.zlt", input.c_str()), 0);
                break;
            case kHardLinkDecrypt:
                // After the swap the input is a.zlt and the output a. real was set from the old
                // input, so it has to be assigned again.
                std::swap(input, output);
                real = input;
                WriteFile(input, plain);
                ASSERT_EQ(::link(input.c_str(), output.c_str()), 0);
                break;
        }
        CScriptedHost host;
        host.m_password = host.m_verify = kPassword;
        host.m_bAskOverwrite = c.ask;
        host.m_bDeleteSources = true;
        host.m_answers = {true};  // a question would be answered Yes
        host.AddPath(input);

        RunBatch(host);

        EXPECT_EQ(host.m_messages, Messages{OutputNotOpen(output, kSameFile)});
        EXPECT_EQ(host.m_paths, Paths{input});
        EXPECT_TRUE(ReadFile(real) == plain);
        EXPECT_TRUE(FileExists(input));
        EXPECT_TRUE(FileExists(output));
    }
}

// The entries run in list order and the second one opens its input only when its turn comes.
// Without the link, a is encrypted to a.zlt, which is then decrypted back to a. With delete
// sources on, a is already gone by then, so its name is free and no question comes; with it off, a
// still exists and the question is asked.
TEST_F(BatchRunTest, LaterEntryReadsWhatAnEarlierEntryWrote) {
    const struct {
        const char* why;
        bool deleteSources;
        bool throughLink;  // the second entry is a link to the first one's output
        bool asked;        // the second entry's output is the first entry's source
    } cases[] = {
        {"delete sources on", true, false, false},
        {"delete sources off", false, false, true},
        // The link dangles until the first output, waiting for its group, takes its name.
        {"through a link, delete sources on", true, true, false},
    };
    const std::string plain = PatternBytes(70000, 41);
    for (std::size_t row = 0; row < std::size(cases); ++row) {
        const auto& c = cases[row];
        SCOPED_TRACE(c.why);
        const std::string folder = RowFolder(row);
        const std::string source = folder + "/a";
        std::string second = source + ".zlt";
        std::string back = source;  // where the second entry writes
        WriteFile(source, plain);
        if (c.throughLink) {
            second = folder + "/b.zlt";
            back = folder + "/b";
            ASSERT_EQ(::symlink("a.zlt", second.c_str()), 0);
        }
        CScriptedHost host;
        host.m_password = host.m_verify = kPassword;
        host.m_bDeleteSources = c.deleteSources;
        // Just one row puts a question. In the others this answer stays unused, and a question
        // that came anyway would show up in m_messages.
        host.m_answers = {true};
        host.AddPath(source);
        host.AddPath(second);

        RunBatch(host);

        Messages expected;
        if (c.asked) {
            expected.push_back(OverwriteQuestion(source));
        }
        if (c.throughLink) {
            // The link is not deleted as a source, and the message says so. The entry still counts
            // as processed, since its output was written, so the list must end up empty here too.
            expected.push_back(DeleteFailed(second, "It is a symbolic link; its target was kept"));
        }
        EXPECT_EQ(host.m_messages, expected);
        EXPECT_TRUE(host.m_paths.empty());
        EXPECT_TRUE(ReadFile(back) == plain);  // encrypted, then decrypted again
        // a.zlt is the second entry's own source here, so it is deleted after decryption. Through
        // the link, the source is b.zlt and a.zlt has to remain.
        if (c.deleteSources && !c.throughLink) {
            EXPECT_FALSE(FileExists(source + ".zlt"));
        } else {
            EXPECT_TRUE(ReadFile(source + ".zlt") == ReferenceCipher(plain, kPassword));
        }
        if (c.throughLink) {
            EXPECT_EQ(ListFolder(folder), (Paths{"a.zlt", "b", "b.zlt"}));
        }
    }
}

// Skipped entries still count in the indices. good is at index 1 of three; if the run numbered
// only the entries it works on, it would name index 0 and take off an empty entry instead.
TEST_F(BatchRunTest, EmptyPathIsSkippedSilentlyAndStays) {
    const std::string good = MakeFile("good", 100);
    m_host.AddPath("");
    m_host.AddPath(good);
    m_host.AddPath("");
    m_host.m_bDeleteSources = true;

    RunBatch(m_host);

    EXPECT_EQ(m_host.m_events, kQuietRun);
    EXPECT_EQ(m_host.m_paths, (Paths{"", ""}));
    EXPECT_EQ(m_host.m_names, (Paths{"", ""}));
    EXPECT_EQ(ListFolder(m_folder.Root()), Paths{"good.zlt"});
}

TEST_F(BatchRunTest, ProcessedEntriesLeaveTheListStillPaired) {
    const Paths entries = {MakeFile("zero", 10), m_folder.Path("one-missing"), MakeFile("two", 20),
                           MakeFile("three", 30), m_folder.Path("four-missing")};
    for (const std::string& path : entries) {
        m_host.AddPath(path);
    }

    RunBatch(m_host);

    EXPECT_EQ(m_host.m_messages, (Messages{InputNotOpen(entries[1], kNoSuchFile),
                                           InputNotOpen(entries[4], kNoSuchFile)}));
    // A single call with indices into the list as it was at the start. Removing entry by entry
    // would shift them: once zero is gone, two stands at 1 and no longer at 2.
    EXPECT_EQ(m_host.m_removals, (std::vector<std::vector<std::size_t>>{{0, 2, 3}}));
    EXPECT_EQ(m_host.m_paths, (Paths{entries[1], entries[4]}));
    // The names are kept beside the paths, so the same positions have to go from both lists, or a
    // row would show the name of another file.
    EXPECT_EQ(m_host.m_names, (Paths{"one-missing", "four-missing"}));
}

// Its output name is the path of its folder, which does not open as a file.
TEST_F(BatchRunTest, FileNamedOnlyTheSuffixFailsWithOutputNotOpen) {
    const std::string source = MakeFile(".zlt", 100);
    // Asking is on to show that a folder at the output name raises the error and not the overwrite
    // question.
    m_host.m_bAskOverwrite = true;
    m_host.m_bDeleteSources = true;
    m_host.AddPath(source);

    RunBatch(m_host);

    EXPECT_EQ(m_host.m_messages, Messages{OutputNotOpen(m_folder.Root() + "/", kIsFolder)});
    EXPECT_EQ(m_host.m_paths, Paths{source});
    EXPECT_EQ(ListFolder(m_folder.Root()), Paths{".zlt"});
    EXPECT_EQ(ReadFile(source), PatternBytes(100, 1));
}

// The callback changes the settings during the first question. If the run read them again, the
// second question would not come, the sources would be deleted and the outputs would be made with
// the changed password.
TEST_F(BatchRunTest, OptionsAndPasswordAreTakenOnceAtTheStart) {
    const std::string first = MakeFile("first", 1000, 51);
    const std::string second = MakeFile("second", 1000, 52);
    WriteFile(first + ".zlt", "old");
    WriteFile(second + ".zlt", "old");
    m_host.m_bAskOverwrite = true;
    m_host.m_bDeleteSources = false;
    // Two answers, because the second question must still come after the callback has turned
    // asking off.
    m_host.m_answers = {true, true};
    m_host.m_onMessage = [this](const SMessage&) {
        m_host.m_bAskOverwrite = false;
        m_host.m_bDeleteSources = true;
        m_host.m_password = m_host.m_verify = "changed";
    };
    m_host.AddPath(first);
    m_host.AddPath(second);

    RunBatch(m_host);

    EXPECT_EQ(m_host.m_messages,
              (Messages{OverwriteQuestion(first + ".zlt"), OverwriteQuestion(second + ".zlt")}));
    EXPECT_TRUE(FileExists(first));
    EXPECT_TRUE(FileExists(second));
    EXPECT_EQ(ReadFile(first + ".zlt"), ReferenceCipher(PatternBytes(1000, 51), kPassword));
    EXPECT_EQ(ReadFile(second + ".zlt"), ReferenceCipher(PatternBytes(1000, 52), kPassword));
}

// How many descriptors of this process are open on target (a path as the kernel names it), or
// with prefix set on any path that starts with it (an unnamed file shows as "folder/#inode").
int OpenDescriptorsOn(const std::string& target, bool prefix = false) {
    int count = 0;
    // The overloads taking an error code do not throw: if the folder does not open, the loop has
    // no entries, and a link that cannot be read gives an empty path, which matches none of the
    // targets used here.
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd", error)) {
        const std::string link = std::filesystem::read_symlink(entry.path(), error).string();
        if (prefix ? link.starts_with(target) : link == target) {
            ++count;
        }
    }
    return count;
}

// Reading /proc/self/mem from its start fails with EIO: a read error, not the end of the input.
// While the message is up the input is still open and the output is a file without a name;
// afterwards nothing of it is left.
TEST_F(BatchRunTest, ReadErrorFailsTheEntryWhileItsStreamsAreStillOpen) {
    const std::string input = m_folder.Path("memory");
    // The kernel presents this as a regular file, so it passes the check that refuses folders and
    // pipes, and the entry fails only once it is read.
    ASSERT_EQ(::symlink("/proc/self/mem", input.c_str()), 0);
    // The descriptor's link shows the resolved path, in which self has become the process number,
    // so the count has to look for that spelling.
    const std::string memory = "/proc/" + std::to_string(::getpid()) + "/mem";
    m_host.m_bDeleteSources = true;
    m_host.AddPath(input);
    // Starts at -1 so that a callback that never ran differs from one that found no open
    // descriptor.
    int inputOpen = -1;
    int unnamedOpen = -1;
    Paths listedMeanwhile;
    m_host.m_onMessage = [&](const SMessage&) {
        inputOpen = OpenDescriptorsOn(memory);
        // The prefix has to be spelled as the kernel names the folder; a symbolic link within
        // Root() would make the count 0.
        unnamedOpen = OpenDescriptorsOn(m_folder.Root() + "/#", true);
        listedMeanwhile = ListFolder(m_folder.Root());
    };

    RunBatch(m_host);

    EXPECT_EQ(m_host.m_messages, Messages{NotProcessed(input, "Input/output error")});
    EXPECT_EQ(inputOpen, 1);
    EXPECT_EQ(unnamedOpen, 1);
    EXPECT_EQ(listedMeanwhile, Paths{"memory"});
    // By the time RunBatch returns, both streams have to be closed. Closing the last descriptor of
    // a file without a name also frees its content, so there is nothing to delete.
    EXPECT_EQ(OpenDescriptorsOn(memory), 0);
    EXPECT_EQ(OpenDescriptorsOn(m_folder.Root() + "/#", true), 0);
    EXPECT_EQ(m_host.m_paths, Paths{input});
    EXPECT_EQ(ListFolder(m_folder.Root()), Paths{"memory"});  // no fragment of the output
}

}  // namespace

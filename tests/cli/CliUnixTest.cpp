// The real zeltrane-cli among other Unix tools: batches from find and xargs, the filter in a tar
// pipe, folder walks, directions, every option's forms, stop signals and failed writes.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "tests/cli/PtySession.h"
#include "tests/support/CTempFolder.h"
#include "tests/support/ReferenceCipher.h"
#include "tests/support/RunProgram.h"
#include "tests/support/TestFiles.h"

namespace {

const std::string kPassword = "unix w4y, CRLF-proof";

using Lines = std::vector<std::string>;

struct SShellRun {
    int status = -1;
    std::string out;
    Lines errors;
};

class CliUnixTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_FALSE(m_folder.Root().empty());
        m_work = m_folder.Path("work");
        MakeFolder(m_work);
        m_passwordFile = m_folder.Path("password");
        // A CRLF line, as an editor on another system writes it: the CR is not the password's.
        ASSERT_TRUE(WriteFile(m_passwordFile, kPassword + "\r\n"));
    }

    std::string Work(const std::string& name) const { return m_work + "/" + name; }
    std::string Cli() const {
        return ShellQuoted(ZELTRANE_CLI) + " --password-file " + ShellQuoted(m_passwordFile);
    }

    // Runs a shell command (no terminal at all) in the work folder; standard error apart.
    SShellRun Shell(const std::string& command) {
        const std::string errors = m_folder.Path("errors");
        const SRunResult result =
            RunShell("cd " + ShellQuoted(m_work) + " && setsid -w sh -c " + ShellQuoted(command) +
                     " </dev/null 2>" + ShellQuoted(errors));
        return {result.exitCode, result.output, LinesOf(ReadFile(errors))};
    }

    CTempFolder m_folder;
    std::string m_work;
    std::string m_passwordFile;
};

// Every file of a tree, relative path and content, in a stable order.
std::vector<std::pair<std::string, std::string>> TreeOf(const std::string& root,
                                                        const std::string& under = "") {
    std::vector<std::pair<std::string, std::string>> tree;
    for (const std::string& name : ListFolder(root + under)) {
        if (name.ends_with('/')) {
            const auto inner = TreeOf(root, under + "/" + name.substr(0, name.size() - 1));
            tree.emplace_back(under + "/" + name, "");
            tree.insert(tree.end(), inner.begin(), inner.end());
        } else {
            tree.emplace_back(under + "/" + name, ReadFile(root + under + "/" + name));
        }
    }
    return tree;
}

// A tree of count files over a few levels, with odd names.
void MakeTree(const std::string& root, int count) {
    MakeFolder(root);
    for (const char* folder : {"/one", "/one/two", "/one/two/three", "/sp ace"}) {
        MakeFolder(root + folder);
    }
    const char* folders[] = {"", "/one", "/one/two", "/one/two/three", "/sp ace"};
    for (int i = 0; i < count; ++i) {
        const std::string name =
            root + folders[i % 5] + "/f " + std::to_string(i) + (i % 7 == 0 ? "-dash" : "");
        WriteFile(name,
                  PatternBytes(static_cast<std::size_t>(i * 37 % 3000), static_cast<unsigned>(i)));
    }
}

// find -exec {} + and xargs -n 100 split one job into several programs: each reads the
// password file's first line for itself, so every one of them has the password.
TEST_F(CliUnixTest, BatchesFromFindAndXargsAllHaveThePassword) {
    const std::string tree = Work("tree");
    MakeTree(tree, 300);
    const auto before = TreeOf(tree);

    const SShellRun encrypted =
        Shell("find tree -type f -exec " + Cli() +
              " -e --delete-sources {} + && find tree -type f ! -name '*.zlt' | wc -l");
    EXPECT_EQ(encrypted.status, 0);
    EXPECT_EQ(encrypted.errors, Lines{});
    EXPECT_EQ(encrypted.out, "0\n") << "every file encrypted, every source gone";
    EXPECT_TRUE(ReadFile(tree + "/one/f 1.zlt") == ReferenceCipher(PatternBytes(37, 1), kPassword));

    // Printed with NUL ends: a name with a blank stays one name. The tree's empty file is a
    // classic .zlt that could be a strong file cut to nothing: --classic reads it.
    const SShellRun decrypted = Shell("find tree -type f -name '*.zlt' -print0 | xargs -0 -n 100 " +
                                      Cli() + " -d --classic --delete-sources");
    EXPECT_EQ(decrypted.status, 0);
    EXPECT_EQ(decrypted.errors, Lines{});
    EXPECT_TRUE(TreeOf(tree) == before) << "byte-identical after both ways";
}

// One pipe, two programs, no temporary file: a tree through tar, encrypted, decrypted and
// unpacked is the tree; the ciphertext is the format's.
TEST_F(CliUnixTest, TarPipeRoundTrip) {
    MakeTree(Work("src"), 60);
    MakeFolder(Work("dst"));
    const SShellRun round =
        Shell("tar cf - -C src . | " + Cli() + " -e | " + Cli() + " --decrypt - | tar xf - -C dst");
    EXPECT_EQ(round.status, 0);
    EXPECT_EQ(round.errors, Lines{});
    EXPECT_TRUE(TreeOf(Work("dst")) == TreeOf(Work("src")));

    const SShellRun stream =
        Shell("tar cf plain.tar -C src . && " + Cli() + " --encrypt <plain.tar >plain.tar.zlt");
    EXPECT_EQ(stream.status, 0);
    EXPECT_TRUE(ReadFile(Work("plain.tar.zlt")) ==
                ReferenceCipher(ReadFile(Work("plain.tar")), kPassword));
    EXPECT_EQ(ListFolder(m_work), (Lines{"dst/", "plain.tar", "plain.tar.zlt", "src/"}))
        << "nothing else written";
}

// The filter's memory does not grow with the stream: the largest resident size of a 16 MiB and
// of a 256 MiB stream differ by less than one of its blocks would.
TEST_F(CliUnixTest, FilterMemoryIsBounded) {
    const auto peakKiB = [&](int mebibytes) -> long {
        const std::string command =
            "head -c " + std::to_string(mebibytes) + "M /dev/zero | " + Cli() + " -e >/dev/null";
        const pid_t child = ::fork();
        if (child == 0) {
            ::execl("/bin/sh", "sh", "-c", command.c_str(), static_cast<char*>(nullptr));
            ::_exit(127);
        }
        int status = 0;
        struct rusage usage {};
        if (child < 0 || ::wait4(child, &status, 0, &usage) != child || !WIFEXITED(status) ||
            WEXITSTATUS(status) != 0) {
            return -1;
        }
        return usage.ru_maxrss;  // of the pipe's largest program
    };
    const long small = peakKiB(16);
    const long large = peakKiB(256);
    ASSERT_GT(small, 0);
    ASSERT_GT(large, 0);
    EXPECT_LT(large - small, 8 * 1024) << small << " KiB against " << large << " KiB";
}

// The filter carries either format: --strong encrypts strong, and decryption reads what the
// stream is; a wrong password on a strong stream is told, exit 1; a password that reads the
// same backwards is refused for classic encryption, exit 2.
TEST_F(CliUnixTest, FilterCarriesEitherFormat) {
    WriteFile(Work("plain"), PatternBytes(300000, 12));
    const SShellRun round =
        Shell(Cli() + " -e --strong <plain >strong.zlt && " + Cli() + " -d <strong.zlt >back && " +
              Cli() + " -e <plain | " + Cli() + " -d >classic");
    EXPECT_EQ(round.status, 0);
    EXPECT_EQ(round.errors, Lines{});
    EXPECT_EQ(ReadFile(Work("strong.zlt")).substr(0, 8), std::string("\x89ZLT\r\n\x1a\n", 8));
    EXPECT_TRUE(ReadFile(Work("back")) == ReadFile(Work("plain")));
    EXPECT_TRUE(ReadFile(Work("classic")) == ReadFile(Work("plain")));

    WriteFile(Work("wrong"), "not the password\n");
    const SShellRun wrong =
        Shell(ShellQuoted(ZELTRANE_CLI) + " --password-file wrong -d <strong.zlt >out");
    EXPECT_EQ(wrong.status, 1);
    EXPECT_EQ(wrong.errors, Lines{"zeltrane-cli: The password does not open \"standard input\"."});
    EXPECT_EQ(ReadFile(Work("out")), "") << "nothing of a stream that does not open";

    // A stream whose magic is damaged is refused, never decrypted as classic; --classic reads it.
    std::string damaged = ReadFile(Work("strong.zlt"));
    damaged[4] = 'x';
    WriteFile(Work("damaged.zlt"), damaged);
    const SShellRun refused = Shell(Cli() + " -d <damaged.zlt >out");
    EXPECT_EQ(refused.status, 1);
    EXPECT_EQ(refused.errors, Lines{"zeltrane-cli: \"standard input\" is damaged or incomplete."});
    EXPECT_EQ(ReadFile(Work("out")), "");
    const SShellRun asClassic = Shell(Cli() + " -d --classic <damaged.zlt >out");
    EXPECT_EQ(asClassic.status, 0);
    EXPECT_EQ(ReadFile(Work("out")).size(), damaged.size());

    WriteFile(Work("palindrome"), "racecar\n");
    const SShellRun palindrome =
        Shell(ShellQuoted(ZELTRANE_CLI) + " --password-file palindrome -e <plain >out");
    EXPECT_EQ(palindrome.status, 2);
    EXPECT_EQ(palindrome.errors,
              Lines{"zeltrane-cli: This password reads the same backwards, so it would leave the "
                    "files unencrypted. Choose another password."});
}

// Where the filter's output cannot go: the reason, exit 1; ciphertext never onto a terminal.
TEST_F(CliUnixTest, FilterFailedWritesAreErrors) {
    WriteFile(Work("big"), PatternBytes(4 << 20, 3));
    const SShellRun full = Shell(Cli() + " -e <big >/dev/full");
    EXPECT_EQ(full.status, 1);
    EXPECT_EQ(full.errors,
              Lines{"zeltrane-cli: Could not write standard output. (No space left on device)"});

    // The reader goes away after 10 bytes: a closed pipe, not a silent death by SIGPIPE.
    const SShellRun closed =
        Shell("{ " + Cli() + " -e <big; echo $? >status; } | head -c 10 >/dev/null");
    EXPECT_EQ(ReadFile(Work("status")), "1\n");
    EXPECT_EQ(closed.errors, Lines{"zeltrane-cli: Could not write standard output. (Broken pipe)"});

    const SShellRun unreadable = Shell(Cli() + " -d </proc/self/mem >out");
    EXPECT_EQ(unreadable.status, 1);
    EXPECT_EQ(unreadable.errors,
              Lines{"zeltrane-cli: Could not read standard input. (Input/output error)"});
}

TEST_F(CliUnixTest, FilterRefusesCiphertextOnATerminal) {
    CPtySession session;
    ASSERT_TRUE(session.Start({ZELTRANE_CLI, "--password-file", m_passwordFile, "-e"}));
    EXPECT_EQ(session.Finish(), 2);
    EXPECT_EQ(session.Output(),
              "zeltrane-cli: Encrypted data is not written to a terminal; redirect standard "
              "output.\r\n");

    // The terminal that counts is standard output's. On it, with standard error to a file:
    // refused, and nothing reaches the terminal.
    const std::string plain = "plain for a file\n";
    WriteFile(Work("plain"), plain);
    CPtySession outputOnTerminal;
    ASSERT_TRUE(outputOnTerminal.Start({"sh", "-c",
                                        "exec " + Cli() + " -e 2>" + ShellQuoted(Work("errors")) +
                                            " <" + ShellQuoted(Work("plain"))}));
    EXPECT_EQ(outputOnTerminal.Finish(), 2);
    EXPECT_EQ(outputOnTerminal.Output(), "");
    EXPECT_EQ(ReadFile(Work("errors")),
              "zeltrane-cli: Encrypted data is not written to a terminal; redirect standard "
              "output.\n");
    // Only standard error on the terminal: the ciphertext goes to its file.
    CPtySession errorsOnTerminal;
    ASSERT_TRUE(errorsOnTerminal.Start({"sh", "-c",
                                        "exec " + Cli() + " -e <" + ShellQuoted(Work("plain")) +
                                            " >" + ShellQuoted(Work("out.zlt"))}));
    EXPECT_EQ(errorsOnTerminal.Finish(), 0) << errorsOnTerminal.Output();
    EXPECT_EQ(errorsOnTerminal.Output(), "");
    EXPECT_EQ(ReadFile(Work("out.zlt")), ReferenceCipher(plain, kPassword));

    // Plaintext may go there: what was typed comes back decrypted.
    const std::string typed = "typed at the terminal\n";
    WriteFile(Work("typed.zlt"), ReferenceCipher(typed, kPassword));
    CPtySession decrypting;
    ASSERT_TRUE(decrypting.Start({"sh", "-c",
                                  ShellQuoted(ZELTRANE_CLI) + " -d --password-file " +
                                      ShellQuoted(m_passwordFile) + " <" +
                                      ShellQuoted(Work("typed.zlt"))}));
    EXPECT_EQ(decrypting.Finish(), 0);
    EXPECT_EQ(decrypting.Output(), "typed at the terminal\r\n");
}

// -r -e, then -r -d, over a tree with .zlt names, links, a FIFO and an empty folder: each
// direction takes only its own files, in sorted order, follows no link and skips with a word
// what is not a file.
TEST_F(CliUnixTest, FolderWalksBothWays) {
    const std::string top = Work("top");
    MakeFolder(top);
    MakeFolder(top + "/sub");
    MakeFolder(top + "/sub/deeper");
    MakeFolder(top + "/empty");
    WriteFile(top + "/b", "plain b");
    WriteFile(top + "/a.zlt", ReferenceCipher("plain a", kPassword));
    WriteFile(top + "/sub/c", "plain c");
    WriteFile(top + "/sub/deeper/d", "plain d");
    ASSERT_EQ(::symlink("b", (top + "/link").c_str()), 0);
    ASSERT_EQ(::symlink("sub", (top + "/dirlink").c_str()), 0);
    ASSERT_EQ(::mkfifo((top + "/fifo").c_str(), 0600), 0);
    const Lines skipped = {
        "zeltrane-cli: Skipping \"top/dirlink\": a symbolic link.",
        "zeltrane-cli: Skipping \"top/fifo\": not a regular file.",
        "zeltrane-cli: Skipping \"top/link\": a symbolic link.",
    };

    const SShellRun encrypted = Shell(Cli() + " -r -e -v --delete-sources top");
    EXPECT_EQ(encrypted.status, 0);
    Lines expected = skipped;
    for (const char* line : {"top/b -> top/b.zlt", "top/sub/c -> top/sub/c.zlt",
                             "top/sub/deeper/d -> top/sub/deeper/d.zlt"}) {
        expected.push_back(std::string("zeltrane-cli: ") + line);
    }
    ASSERT_EQ(encrypted.errors.size(), expected.size() + 1) << encrypted.errors.back();
    EXPECT_TRUE(encrypted.errors.back().starts_with(
        "zeltrane-cli: 3 encrypted, 0 decrypted, 0 failed; 21 bytes in "))
        << encrypted.errors.back();
    EXPECT_EQ(Lines(encrypted.errors.begin(), encrypted.errors.end() - 1), expected);
    EXPECT_EQ(ListFolder(top),
              (Lines{"a.zlt", "b.zlt", "dirlink", "empty/", "fifo", "link", "sub/"}));
    EXPECT_EQ(ReadFile(top + "/a.zlt"), ReferenceCipher("plain a", kPassword)) << "not again";
    EXPECT_EQ(ReadFile(top + "/sub/deeper/d.zlt"), ReferenceCipher("plain d", kPassword));

    const SShellRun decrypted = Shell(Cli() + " --recursive --decrypt --delete-sources top/");
    EXPECT_EQ(decrypted.status, 0);
    EXPECT_EQ(decrypted.errors, (Lines{"zeltrane-cli: Skipping \"top/dirlink\": a symbolic link.",
                                       "zeltrane-cli: Skipping \"top/fifo\": not a regular file.",
                                       "zeltrane-cli: Skipping \"top/link\": a symbolic link."}));
    EXPECT_EQ(ListFolder(top), (Lines{"a", "b", "dirlink", "empty/", "fifo", "link", "sub/"}));
    EXPECT_EQ(ReadFile(top + "/a"), "plain a");
    EXPECT_EQ(ReadFile(top + "/b"), "plain b");
    EXPECT_EQ(ReadFile(top + "/sub/c"), "plain c");
    EXPECT_EQ(ListFolder(top + "/sub/deeper"), Lines{"d"});
    EXPECT_EQ(ListFolder(top + "/empty"), Lines{});

    const SShellRun noDirection = Shell(Cli() + " -r top");
    EXPECT_EQ(noDirection.status, 2);
    EXPECT_EQ(noDirection.errors, (Lines{"zeltrane-cli: --recursive needs --encrypt or --decrypt",
                                         "Try 'zeltrane-cli --help'."}));
}

// A folder on another filesystem is entered only when it is named: a walk stays on the
// filesystem of the folder it was given. The tmpfs lives in the child's mount namespace.
TEST_F(CliUnixTest, WalkStaysOnItsFilesystem) {
    if (RunShell("unshare -rm true >/dev/null 2>&1").exitCode != 0) {
        GTEST_SKIP() << "unshare -rm is not permitted here, so no tmpfs can be mounted";
    }
    MakeFolder(Work("top"));
    MakeFolder(Work("top/mnt"));
    WriteFile(Work("top/here"), "on the walk's filesystem");
    const std::string script =
        "mount -t tmpfs zeltrane-walk top/mnt && echo inside >top/mnt/there && " + Cli() +
        " -r -e top; " + Cli() + " -r -e top/mnt; ls top/mnt";
    const SShellRun run = Shell("unshare -rm sh -c " + ShellQuoted(script));
    EXPECT_EQ(run.errors, Lines{"zeltrane-cli: Skipping \"top/mnt\": another filesystem (name it "
                                "to include it)."});
    EXPECT_EQ(run.out, "there\nthere.zlt\n") << "encrypted when named";
    EXPECT_EQ(ListFolder(Work("top")), (Lines{"here", "here.zlt", "mnt/"}));
}

// A folder that cannot be read fails the run; the others are walked. Run as an ordinary user
// (nobody) where the test is root, which reads every folder.
TEST_F(CliUnixTest, UnreadableFolderInAWalkFails) {
    std::string prefix;
    if (::geteuid() == 0) {
        if (!HaveProgram("setpriv")) {
            GTEST_SKIP() << "needs setpriv to run the program as uid 65534";
        }
        ASSERT_EQ(::chmod(m_folder.Root().c_str(), 0755), 0);
        ASSERT_EQ(::chmod(m_passwordFile.c_str(), 0644), 0);
        ASSERT_EQ(::chown(m_work.c_str(), 65534, 65534), 0);
        prefix = "setpriv --reuid=65534 --regid=65534 --clear-groups ";
    }
    MakeFolder(Work("top"));
    MakeFolder(Work("top/closed"));
    WriteFile(Work("top/open"), "x");
    if (!prefix.empty()) {
        for (const char* path : {"top", "top/closed", "top/open"}) {
            ASSERT_EQ(::chown(Work(path).c_str(), 65534, 65534), 0);
        }
    }
    ASSERT_EQ(::chmod(Work("top/closed").c_str(), 0), 0);
    const SShellRun run = Shell(prefix + Cli() + " -r -e top");
    ::chmod(Work("top/closed").c_str(), 0755);
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.errors,
              Lines{"zeltrane-cli: Could not read the folder \"top/closed\". (Permission denied)"});
    EXPECT_EQ(ListFolder(Work("top")), (Lines{"closed/", "open", "open.zlt"}));
}

// A direction leaves the other direction's names alone, told, exit 1; the rest is processed.
TEST_F(CliUnixTest, DirectionLeavesOtherNamesAlone) {
    const struct {
        const char* name;
        const char* option;
        Lines files;
        Lines told;
        Lines after;
    } cases[] = {
        {"encrypt a .zlt name",
         "-e",
         {"notes.zlt", "a.txt.ZLT", "plain"},
         {"zeltrane-cli: \"notes.zlt\" already ends in .zlt, left alone."},
         {"a.txt.ZLT.zlt", "notes.zlt", "plain.zlt"}},
        {"decrypt another name",
         "-d",
         {"x.zlt", "a.txt.ZLT", "a.zlt (1)"},
         {"zeltrane-cli: \"a.txt.ZLT\" does not end in .zlt, left alone.",
          "zeltrane-cli: \"a.zlt (1)\" does not end in .zlt, left alone."},
         {"a.txt.ZLT", "a.zlt (1)", "x"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        RunShell("rm -rf " + ShellQuoted(m_work) + " && mkdir " + ShellQuoted(m_work));
        std::string arguments;
        for (const std::string& file : c.files) {
            WriteFile(Work(file), "content of " + file);
            arguments += " " + ShellQuoted(file);
        }
        const SShellRun run = Shell(Cli() + " " + c.option + " --delete-sources" + arguments);
        EXPECT_EQ(run.status, 1);
        EXPECT_EQ(run.errors, c.told);
        EXPECT_EQ(ListFolder(m_work), c.after);
        if (std::string(c.option) == "-e") {
            EXPECT_EQ(ReadFile(Work("notes.zlt")), "content of notes.zlt") << "left alone";
        } else {
            EXPECT_EQ(ReadFile(Work("x")), ReferenceCipher("content of x.zlt", kPassword));
        }
    }
}

// A name with an escape sequence, a C1 control and a byte that is not UTF-8 reaches the
// terminal (or a log) written visibly; its other characters, an accented one among them, stay.
TEST_F(CliUnixTest, ControlsAndBrokenUtf8InNamesAreEscaped) {
    const std::string name =
        "\x1b[31mred\xc2\x9b"
        "2J caf\xc3\xa9 \xff.zlt";
    WriteFile(Work(name), "x");
    const SShellRun run =
        Shell(Cli() + " -e " + ShellQuoted(name) + " " + ShellQuoted("gone\ttab"));
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.errors,
              (Lines{"zeltrane-cli: \"\\x1b[31mred\\xc2\\x9b2J caf\xc3\xa9 \\xff.zlt\" already "
                     "ends in .zlt, left alone.",
                     "zeltrane-cli: Could not open \"gone\\ttab\" for input. (No such file or "
                     "directory)"}));
}

// Each option in its short, long and abbreviated form does the same thing to the real program.
TEST_F(CliUnixTest, EveryOptionInEveryForm) {
    struct SForm {
        const char* name;
        Lines forms;
        std::string arguments;  // after the form
        std::function<void(const SShellRun&)> check;
    };
    const std::vector<SForm> cases = {
        {"encrypt",
         {"-e", "--encrypt", "--enc"},
         " a.zlt",
         [](const SShellRun& run) {
             EXPECT_EQ(run.status, 1);
             EXPECT_EQ(run.errors,
                       Lines{"zeltrane-cli: \"a.zlt\" already ends in .zlt, left alone."});
         }},
        {"decrypt",
         {"-d", "--decrypt", "--dec"},
         " a",
         [](const SShellRun& run) {
             EXPECT_EQ(run.status, 1);
             EXPECT_EQ(run.errors, Lines{"zeltrane-cli: \"a\" does not end in .zlt, left alone."});
         }},
        {"recursive",
         {"-r", "--recursive", "--rec"},
         " -e folder",
         [this](const SShellRun& run) {
             EXPECT_EQ(run.status, 0);
             EXPECT_EQ(ListFolder(Work("folder")), (Lines{"inner", "inner.zlt"}));
         }},
        {"overwrite",
         {"-f", "--overwrite", "--over"},
         " a",
         [this](const SShellRun& run) {
             EXPECT_EQ(run.status, 0);
             EXPECT_EQ(ReadFile(Work("a.zlt")), ReferenceCipher("a", kPassword));
         }},
        {"delete sources",
         {"--delete-sources", "--del"},
         " a",
         [this](const SShellRun& run) {
             EXPECT_EQ(run.status, 1) << "a.zlt exists and is kept";
             EXPECT_TRUE(FileExists(Work("a")));
         }},
        {"quiet",
         {"-q", "--quiet", "--qu"},
         " -f a",
         [](const SShellRun& run) {
             EXPECT_EQ(run.status, 0);
             EXPECT_EQ(run.errors, Lines{});
         }},
        {"verbose",
         {"-v", "--verbose", "--verb"},
         " -f a",
         [](const SShellRun& run) {
             EXPECT_EQ(run.status, 0);
             ASSERT_EQ(run.errors.size(), 2u);
             EXPECT_EQ(run.errors[0], "zeltrane-cli: a -> a.zlt");
             EXPECT_TRUE(run.errors[1].starts_with(
                 "zeltrane-cli: 1 encrypted, 0 decrypted, 0 failed; 1 bytes in "));
         }},
        {"help",
         {"-h", "--help", "--he"},
         "",
         [](const SShellRun& run) {
             EXPECT_EQ(run.status, 0);
             EXPECT_TRUE(run.out.starts_with("Usage: zeltrane-cli [OPTION]... [FILE]...\n"));
         }},
        {"version",
         {"-V", "--version", "--vers"},
         "",
         [](const SShellRun& run) {
             EXPECT_EQ(run.status, 0);
             EXPECT_TRUE(run.out.starts_with("zeltrane-cli ") &&
                         run.out.find("\nLicense GPLv3+") != std::string::npos)
                 << run.out;
         }},
    };
    for (const SForm& c : cases) {
        for (const std::string& form : c.forms) {
            SCOPED_TRACE(form);
            RunShell("rm -rf " + ShellQuoted(m_work) + " && mkdir " + ShellQuoted(m_work));
            WriteFile(Work("a"), "a");
            WriteFile(Work("a.zlt"), "older");
            MakeFolder(Work("folder"));
            WriteFile(Work("folder/inner"), "inner");
            c.check(Shell(Cli() + " " + form + c.arguments));
        }
    }
    // The password's two options, every form.
    for (const std::string form : {"--password-fd 3", "--password-fd=3", "--password-f 3",
                                   "--password-file=pw", "--password-fi pw"}) {
        SCOPED_TRACE(form);
        RunShell("rm -rf " + ShellQuoted(m_work) + " && mkdir " + ShellQuoted(m_work));
        WriteFile(Work("pw"), "secret12\n");
        WriteFile(Work("a"), "a");
        const SShellRun run = Shell(ShellQuoted(ZELTRANE_CLI) + " " + form + " a 3<pw");
        if (form == "--password-f 3") {
            EXPECT_EQ(run.status, 2) << "ambiguous";
            continue;
        }
        EXPECT_EQ(run.status, 0);
        EXPECT_EQ(ReadFile(Work("a.zlt")), ReferenceCipher("a", "secret12"));
    }
}

// An output keeps its source's modification and access times (the access time as it was before
// the program read it) and, when the program runs as root, its owner and group, set on the
// file before it takes its name; both ways, with and without --delete-sources.
TEST_F(CliUnixTest, OutputsKeepTheSourcesTimesAndOwner) {
    const bool bRoot = ::geteuid() == 0;
    const struct timespec times[2] = {{1000000000, 123456789}, {1200000000, 987654321}};
    for (const char* options : {"", "--delete-sources", "-d", "-d --delete-sources"}) {
        SCOPED_TRACE(options);
        RunShell("rm -rf " + ShellQuoted(m_work) + " && mkdir " + ShellQuoted(m_work));
        const bool bDecrypt = std::string(options).starts_with("-d");
        const std::string source = Work(bDecrypt ? "data.zlt" : "data");
        const std::string output = Work(bDecrypt ? "data" : "data.zlt");
        WriteFile(source, PatternBytes(200000, 8));
        ASSERT_EQ(::utimensat(AT_FDCWD, source.c_str(), times, 0), 0);
        if (bRoot) {
            ASSERT_EQ(::chown(source.c_str(), 65534, 65533), 0);
        }
        const SShellRun run = Shell(Cli() + " " + options + " " + ShellQuoted(source));
        EXPECT_EQ(run.status, 0);
        EXPECT_EQ(run.errors, Lines{});
        struct stat info {};
        ASSERT_EQ(::stat(output.c_str(), &info), 0);
        EXPECT_EQ(info.st_atim.tv_sec, times[0].tv_sec);
        EXPECT_EQ(info.st_atim.tv_nsec, times[0].tv_nsec);
        EXPECT_EQ(info.st_mtim.tv_sec, times[1].tv_sec);
        EXPECT_EQ(info.st_mtim.tv_nsec, times[1].tv_nsec);
        if (bRoot) {
            EXPECT_EQ(info.st_uid, 65534u);
            EXPECT_EQ(info.st_gid, 65533u);
        }
    }
    if (!bRoot) {
        GTEST_SKIP() << "the owner is kept only by root: not looked at";
    }
    // root's own file in a folder whose set-group-id bit would give a new file its group.
    const std::string folder = Work("setgid");
    MakeFolder(folder);
    ASSERT_EQ(::chown(folder.c_str(), 0, 65533), 0);
    ASSERT_EQ(::chmod(folder.c_str(), 02775), 0);
    WriteFile(folder + "/own", "root's");
    ASSERT_EQ(::chown((folder + "/own").c_str(), 0, 0), 0);
    EXPECT_EQ(Shell(Cli() + " setgid/own").status, 0);
    struct stat info {};
    ASSERT_EQ(::stat((folder + "/own.zlt").c_str(), &info), 0);
    EXPECT_EQ(info.st_uid, 0u);
    EXPECT_EQ(info.st_gid, 0u) << "the source's group, not the folder's";
}

// The owner and the times are set on the unnamed file, before it has its name.
TEST_F(CliUnixTest, TimesAndOwnerComeBeforeTheName) {
    if (!HaveProgram("strace")) {
        GTEST_SKIP() << "strace is not installed";
    }
    WriteFile(Work("data"), "some bytes");
    // The program makes itself non-dumpable: only a tracer with the right to trace any process
    // reads its strings (the names). An ordinary user has that right in a user namespace of
    // its own, where the program then starts.
    const std::optional<std::string> userNamespace = TracingRightsPrefix();
    if (!userNamespace) {
        GTEST_SKIP() << "needs root or a user namespace (unshare -r) to read the program's calls";
    }
    if (::geteuid() == 0) {
        ASSERT_EQ(::chown(Work("data").c_str(), 65534, 65534), 0);  // not the run's own
    }
    const SShellRun run = Shell(
        "ASAN_OPTIONS=detect_leaks=0 " + *userNamespace +
        "strace -f -qq -e trace=fchown,utimensat,linkat,renameat2 -o trace " + Cli() + " data");
    EXPECT_EQ(run.status, 0);
    const Lines trace = LinesOf(ReadFile(Work("trace")));
    std::size_t times = trace.size(), owner = trace.size(), name = trace.size();
    for (std::size_t i = 0; i < trace.size(); ++i) {
        const std::string& line = trace[i];
        if (line.find("utimensat(") != std::string::npos && times == trace.size()) {
            times = i;
        } else if (line.find("fchown(") != std::string::npos && owner == trace.size()) {
            owner = i;
        } else if ((line.find("linkat(") != std::string::npos ||
                    line.find("renameat2(") != std::string::npos) &&
                   line.find("data.zlt") != std::string::npos) {
            name = i;
        }
    }
    ASSERT_LT(name, trace.size()) << ReadFile(Work("trace"));
    EXPECT_LT(times, name) << ReadFile(Work("trace"));
    if (::geteuid() == 0) {
        EXPECT_LT(owner, name) << ReadFile(Work("trace"));
    }
}

// -v tells each file as it is done, among the run's messages in list order, then the summary.
TEST_F(CliUnixTest, VerboseLinesComeInListOrder) {
    for (const char* options : {"-v", "-v --delete-sources"}) {
        SCOPED_TRACE(options);
        RunShell("rm -rf " + ShellQuoted(m_work) + " && mkdir " + ShellQuoted(m_work));
        WriteFile(Work("a"), "aaaa");
        WriteFile(Work("c.zlt"), "cc");
        const SShellRun run = Shell(Cli() + " " + options + " a missing c.zlt");
        EXPECT_EQ(run.status, 1);
        ASSERT_EQ(run.errors.size(), 4u);
        EXPECT_EQ(Lines(run.errors.begin(), run.errors.begin() + 3),
                  (Lines{"zeltrane-cli: a -> a.zlt",
                         "zeltrane-cli: Could not open \"missing\" for input. (No such file or "
                         "directory)",
                         "zeltrane-cli: c.zlt -> c"}));
        EXPECT_TRUE(run.errors[3].starts_with(
            "zeltrane-cli: 1 encrypted, 1 decrypted, 1 failed; 6 bytes in "))
            << run.errors[3];
    }
}

// --help and --version into a full disk: the failed write is an error.
TEST_F(CliUnixTest, HelpIntoAFullDiskFails) {
    for (const char* option : {"--help", "--version"}) {
        SCOPED_TRACE(option);
        const SShellRun run = Shell(ShellQuoted(ZELTRANE_CLI) + " " + option + " >/dev/full");
        EXPECT_EQ(run.status, 1);
        EXPECT_EQ(run.errors, Lines{"zeltrane-cli: write error: No space left on device"});
    }
}

// A stop signal in the middle of a file, or while the filter waits for input: the clean-up of
// Cancel, then death by that very signal, so that a calling shell sees it.
TEST_F(CliUnixTest, StopSignalsEndTheProgramByTheSignal) {
    for (const int signalNumber : {SIGINT, SIGTERM, SIGHUP}) {
        SCOPED_TRACE(strsignal(signalNumber));
        const std::string big = Work("big");
        ASSERT_TRUE(WriteFile(big, ""));
        ASSERT_EQ(::truncate(big.c_str(), off_t{4} << 30), 0);
        CPtySession session;
        ASSERT_TRUE(session.Start({ZELTRANE_CLI, "--password-file", m_passwordFile, big}));
        ASSERT_TRUE(session.WaitFor("B/s")) << session.Output();  // well into the file
        session.Signal(signalNumber);
        EXPECT_EQ(session.Finish(), 128 + signalNumber) << session.Output();
        EXPECT_EQ(session.TermSignal(), signalNumber);
        EXPECT_EQ(ListFolder(m_work), Lines{"big"}) << "nothing left";

        CPtySession filter;
        ASSERT_TRUE(filter.Start({ZELTRANE_CLI, "--password-file", m_passwordFile, "-d"}));
        filter.Type("some input\n");
        filter.Drain(200);
        filter.Signal(signalNumber);
        EXPECT_EQ(filter.Finish(), 128 + signalNumber) << filter.Output();
        EXPECT_EQ(filter.TermSignal(), signalNumber);
    }
}

// The options a text names: every --long and -x in it that starts a word.
std::set<std::string> OptionsIn(std::string text) {
    // The manual writes a dash as \-.
    for (std::size_t at; (at = text.find("\\-")) != std::string::npos;) {
        text.erase(at, 1);
    }
    const auto letter = [](char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); };
    std::set<std::string> options;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const bool bStartsWord =
            i == 0 || std::string(" \t\n,([{|'").find(text[i - 1]) != std::string::npos;
        const std::size_t dashes = text.compare(i, 2, "--") == 0 ? 2 : 1;
        if (!bStartsWord || text[i] != '-' || i + dashes >= text.size() ||
            !letter(text[i + dashes])) {
            continue;
        }
        std::size_t end = i + dashes;
        while (end < text.size() && (letter(text[end]) || text[end] == '-')) {
            ++end;
        }
        options.insert(text.substr(i, end - i));
        i = end;
    }
    return options;
}

const std::string kSourceRoot = std::string(ZELTRANE_TEST_DATA) + "/../..";
const std::string kCompletion = kSourceRoot + "/cli/zeltrane-cli.bash-completion";

// Kilobytes of memory process pid has resident, 0 once it is gone.
long ResidentKiB(int pid) {
    const std::string status = ReadFile("/proc/" + std::to_string(pid) + "/status");
    const auto at = status.find("VmRSS:");
    return at == std::string::npos ? 0 : std::atol(status.c_str() + at + 6);
}

// A stop signal while a hostile header's key is derived (10 passes over 1 GiB: seconds) ends
// the program at once, by the signal, with nothing written, from a file and from a pipe, and
// the derivation with it.
TEST_F(CliUnixTest, StopSignalsEndAKeyDerivationAtOnce) {
    std::string hostile("\x89ZLT\r\n\x1a\n\x03\x01\0\0\x0a\0\0\0\0\0\x10\0", 20);
    hostile += std::string(64, 'h') + std::string(100, 'x');
    ASSERT_TRUE(WriteFile(Work("hostile.zlt"), hostile));
    for (const int signalNumber : {SIGINT, SIGTERM}) {
        for (const std::string& redirection :
             {std::string(" hostile.zlt"), std::string(" -d <hostile.zlt >out")}) {
            SCOPED_TRACE(std::string(strsignal(signalNumber)) + ":" + redirection);
            CBackgroundShell run("cd " + ShellQuoted(m_work) + " && exec " + Cli() + redirection);
            ASSERT_GT(run.Pid(), 0);
            // The derivation (in a child process of the program's) is under way once its memory
            // fills: a quarter of its first pass of ten, so far.
            int deriving = -1;
            ASSERT_TRUE(WaitUntil(
                [&] {
                    deriving = ChildOf(run.Pid());
                    return deriving > 0 && ResidentKiB(deriving) > 256 * 1024;
                },
                60));
            const auto signalled = std::chrono::steady_clock::now();
            ASSERT_EQ(::kill(run.Pid(), signalNumber), 0);
            const SRunResult result = run.Finish(60);
            const auto took = std::chrono::steady_clock::now() - signalled;
            EXPECT_EQ(result.exitCode, -1) << "ended by the signal: " << result.output;
            // The derivation would take 7 s or more; the limit leaves room for a loaded machine
            // (the benchmark measures the real figure).
            EXPECT_LT(took, std::chrono::seconds(5));
            // Nor does the derivation go on without the program.
            EXPECT_TRUE(WaitUntil(
                [&] {
                    const std::string status =
                        ReadFile("/proc/" + std::to_string(deriving) + "/status");
                    return status.empty() || status.find("State:\tZ") != std::string::npos;
                },
                60));
            ::unlink(Work("out").c_str());
            EXPECT_EQ(ListFolder(m_work), Lines{"hostile.zlt"});
        }
    }
}

// --help, the manual and the bash completion offer the same options: one added to the program
// and forgotten in either shows here.
TEST(CliDocsTest, HelpManualAndCompletionNameTheSameOptions) {
    const SRunResult help = RunProgram({ZELTRANE_CLI, "--help"});
    ASSERT_EQ(help.exitCode, 0);
    std::set<std::string> expected = OptionsIn(help.output);
    expected.insert("--");
    for (const char* option : {"-e", "--encrypt", "-r", "--recursive", "--password-file", "-V"}) {
        EXPECT_TRUE(expected.count(option) == 1) << option << " missing from --help";
    }
    // The examples call other programs with their own options.
    const std::string page = ReadFile(kSourceRoot + "/cli/zeltrane-cli.1");
    std::set<std::string> manual = OptionsIn(page.substr(0, page.find(".SH EXAMPLES")));
    manual.insert("--");
    manual.erase("--enc");  // the manual's example of a shortened option
    EXPECT_EQ(manual, expected);
    const std::string completion = ReadFile(kCompletion);
    const auto words = completion.find("compgen -W '");
    ASSERT_NE(words, std::string::npos);
    const auto end = completion.find("'", words + 12);
    std::set<std::string> offered = OptionsIn(completion.substr(words + 12, end - words - 12));
    offered.insert("--");
    EXPECT_EQ(offered, expected);
}

// What the completion offers in bash, with the bash-completion package's helpers.
TEST(CliDocsTest, CompletionOffersOptionsAndTheDirectionsFiles) {
    const std::string library = "/usr/share/bash-completion/bash_completion";
    if (!FileExists(library) || !HaveProgram("bash")) {
        GTEST_SKIP() << "bash-completion is not installed";
    }
    CTempFolder folder;
    WriteFile(folder.Path("a.zlt"), "a");
    WriteFile(folder.Path("b"), "b");
    MakeFolder(folder.Path("sub"));
    const auto complete = [&](const std::string& line) {
        const std::string script =
            "cd " + ShellQuoted(folder.Root()) + " && . " + library + " && . " +
            ShellQuoted(kCompletion) + " && COMP_LINE=" + ShellQuoted(line) +
            " && COMP_POINT=${#COMP_LINE} && read -ra COMP_WORDS <<<\"$COMP_LINE\" && "
            "case $COMP_LINE in *' ') COMP_WORDS+=('');; esac && COMP_CWORD=$((${#COMP_WORDS[@]} - "
            "1)) && "
            "_zeltrane_cli zeltrane-cli \"${COMP_WORDS[COMP_CWORD]}\" "
            "\"${COMP_WORDS[COMP_CWORD-1]}\" && "
            "printf '%s\\n' \"${COMPREPLY[@]}\" | LC_ALL=C sort";
        return RunProgram({"bash", "-c", script}).output;
    };
    EXPECT_EQ(complete("zeltrane-cli --pass"), "--password-fd\n--password-file\n");
    EXPECT_EQ(complete("zeltrane-cli -"),
              "--\n--classic\n--decrypt\n--delete-sources\n--encrypt\n--help\n--list\n--overwrite\n"
              "--password-fd\n--password-file\n--quiet\n--recursive\n--strong\n--test\n--verbose\n"
              "--version\n-V\n-d\n-e\n-f\n-h\n-l\n-q\n-r\n-t\n-v\n");
    EXPECT_EQ(complete("zeltrane-cli -q "), "a.zlt\nb\nsub\n");
    EXPECT_EQ(complete("zeltrane-cli -d "), "a.zlt\nsub\n");
    EXPECT_EQ(complete("zeltrane-cli -t "), "a.zlt\nsub\n");
    EXPECT_EQ(complete("zeltrane-cli --list "), "a.zlt\nsub\n");
    EXPECT_EQ(complete("zeltrane-cli --password-file "), "a.zlt\nb\nsub\n");
}

}  // namespace

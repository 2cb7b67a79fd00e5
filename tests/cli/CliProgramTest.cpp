// The real zeltrane-cli run from a script: the password from a descriptor, standard input not a
// terminal, no controlling terminal at all (setsid). Outputs are checked byte for byte against
// the format worked out independently, with exit statuses, messages and the folder's listing.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <string>
#include <vector>

#include "ZeltraneVersion.h"
#include "tests/support/CTempFolder.h"
#include "tests/support/ReferenceCipher.h"
#include "tests/support/RunProgram.h"
#include "tests/support/StrongFixtures.h"
#include "tests/support/TestFiles.h"
#include "tests/support/TestName.h"

namespace {

// The byte 0xE4 followed by "s" is not valid UTF-8, so a run with this password succeeds only if
// the program takes it as plain bytes and does not convert it as text.
const std::string kPassword = "p\xe4ss w0rd!";  // odd length, a byte above 127, a space

using Lines = std::vector<std::string>;

// The exit status of the probe is all that counts; its output is thrown away. A probe can
// therefore test a right as well as a program: "unshare -rm true" fails where unshare is installed
// but the namespaces are not permitted.
bool Available(const std::string& probe) {
    return RunShell(probe + " >/dev/null 2>&1").exitCode == 0;
}

// What one run left behind. The two streams are kept apart, so a message on the wrong one fails a
// test. A status of -1 stands until a run has filled it in.
struct SCliRun {
    int status = -1;
    std::string out;
    Lines errors;  // standard error, line by line
};

// Each test works in the folder "work" inside the temporary one. The password, the captured errors
// and other helper files lie beside it, not in it, so ListFolder(m_work) shows just the sources
// and what the program made of them. An expected listing must name every entry, which is how stray
// or partial outputs are noticed.
class CliProgramTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_FALSE(m_folder.Root().empty());
        m_work = m_folder.Path("work");
        MakeFolder(m_work);
    }

    std::string Work(const std::string& name) const { return m_work + "/" + name; }

    // Runs the program with arguments (already quoted) and the password read from descriptor
    // 3, fed with passwordInput. prefix goes before the program (setpriv, strace, ...).
    SCliRun Run(const std::string& arguments, const std::string& passwordInput = kPassword + "\n",
                const std::string& prefix = "") {
        // The password file is written anew for each run and lies outside the work folder, so it
        // never appears in a listing.
        const std::string passwordFile = m_folder.Path("password");
        WriteFile(passwordFile, passwordInput);
        ::chmod(passwordFile.c_str(), 0644);
        const std::string errors = m_folder.Path("errors");
        // setsid puts the program in a session without a controlling terminal, and -w makes it
        // wait and pass on the program's exit status. The caller's arguments come after
        // "--password-fd 3", so a test can name another descriptor and have the later one count.
        // The shell opens descriptor 3 and the errors file before the prefix runs, so neither
        // depends on the rights the prefix leaves.
        const SRunResult result = RunShell(
            "setsid -w " + prefix + " " + ShellQuoted(ZELTRANE_CLI) + " --password-fd 3 " +
            arguments + " 3<" + ShellQuoted(passwordFile) + " </dev/null 2>" + ShellQuoted(errors));
        SCliRun run;
        run.status = result.exitCode;
        run.out = result.output;
        run.errors = LinesOf(ReadFile(errors));
        return run;
    }

    CTempFolder m_folder;
    std::string m_work;
};

TEST_F(CliProgramTest, OutputsAreTheFormatByteForByte) {
    // The sizes cover no byte at all, fewer bytes than the password has, and 3 MiB plus 17 bytes,
    // which leaves a remainder after any block size that is a power of two above 17.
    const struct {
        const char* name;
        std::string plain;
    } files[] = {
        {"empty", ""},
        {"one", "x"},
        {"three", "abc"},
        {"blocks.bin", PatternBytes((3u << 20) + 17, 5)},  // several blocks, and a part
        {"back.zlt", PatternBytes(70000, 6)},              // decrypted into "back"
        {"-dash", PatternBytes(10, 7)},
    };
    // After "--" each argument is a file name, and all the files go through a single run, so state
    // left over from one file would spoil the bytes of the next.
    std::string arguments = "--";
    Lines listing;
    for (const auto& f : files) {
        WriteFile(Work(f.name), f.plain);
        arguments += " " + ShellQuoted(Work(f.name));
        const std::string name = f.name;
        listing.push_back(name);
        // The suffix decides the direction: "one" gives "one.zlt", while "back.zlt" loses its last
        // four characters and gives "back". The same rule is applied again below to find each
        // output.
        listing.push_back(name.ends_with(".zlt") ? name.substr(0, name.size() - 4) : name + ".zlt");
    }
    // The listing is compared as a sequence, so the expected names, gathered in the order of the
    // table, have to be sorted first.
    std::sort(listing.begin(), listing.end());

    const SCliRun run = Run(arguments);

    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.errors, Lines{});
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(ListFolder(m_work), listing);
    for (const auto& f : files) {
        const std::string name = f.name;
        const std::string output =
            name.ends_with(".zlt") ? Work(name.substr(0, name.size() - 4)) : Work(name) + ".zlt";
        EXPECT_TRUE(ReadFile(Work(name)) == f.plain) << name << ": the source stays";
        // One reference function serves both directions, since the classic cipher is its own
        // inverse: "back" is checked in the same way as "one.zlt". The comparison sits inside
        // EXPECT_TRUE, so a failure does not print megabytes of binary data.
        EXPECT_TRUE(ReadFile(output) == ReferenceCipher(f.plain, kPassword)) << name;
    }
}

// An output has its source's permission bits less the umask, as the window's run gives it.
TEST_F(CliProgramTest, OutputsKeepTheSourcesPermissions) {
    // The umask 022 takes the write bit from group and others: 0664 becomes 0644, and 0600 has
    // nothing to lose. For 04755 the umask would leave all as it is, yet 0755 is expected: the
    // set-user-ID bit must not pass to the output.
    const struct {
        const char* name;
        mode_t source;
        mode_t output;  // under umask 022
    } cases[] = {{"private", 0600, 0600}, {"shared", 0664, 0644}, {"setuid", 04755, 0755}};
    std::string arguments;
    for (const auto& c : cases) {
        WriteFile(Work(c.name), c.name);
        ASSERT_EQ(::chmod(Work(c.name).c_str(), c.source), 0);
        arguments += " " + ShellQuoted(Work(c.name));
    }

    // The program's path arrives as $0 and its arguments as "$@", so exec starts it with the umask
    // set and the quoting intact. As exec replaces the shell, the exit status is the program's
    // own. The umask is fixed here because the expected modes hold for 022 only.
    const SCliRun run = Run(arguments, kPassword + "\n", "sh -c 'umask 022; exec \"$0\" \"$@\"'");

    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.errors, Lines{});
    for (const auto& c : cases) {
        struct stat info {};
        ASSERT_EQ(::stat((Work(c.name) + ".zlt").c_str(), &info), 0) << c.name;
        // The mask 07777 keeps the set-user-ID, set-group-ID and sticky bits in the comparison.
        // With 0777 an output of mode 04755 would pass for 0755.
        EXPECT_EQ(info.st_mode & 07777, c.output) << c.name;
    }
}

// One line from the descriptor is the password, without its line feed and nothing else.
TEST_F(CliProgramTest, PasswordIsTheDescriptorsFirstLine) {
    // Each key is what must remain of the input. The blanks around " two words " belong to the
    // password, and a carriage return is dropped only right before the line feed, so "sec\rret12"
    // keeps its own.
    const struct {
        const char* name;
        std::string input;
        std::string key;
    } cases[] = {
        {"line feed dropped", "secret12\n", "secret12"},
        {"no line feed at the end", "secret12", "secret12"},
        {"blanks kept", " two words \n", " two words "},
        {"CRLF ends the line", "secret12\r\n", "secret12"},
        {"a carriage return inside kept", "sec\rret12\n", "sec\rret12"},
        {"later lines ignored", "secret12\nother line\n", "secret12"},
    };
    const std::string plain = PatternBytes(1000, 9);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The output of the round before has to go as well: without --overwrite, and with nobody
        // to ask, the program would keep it and end with 1.
        WriteFile(Work("data"), plain);
        ::unlink(Work("data.zlt").c_str());

        const SCliRun run = Run(ShellQuoted(Work("data")), c.input);

        EXPECT_EQ(run.status, 0);
        EXPECT_EQ(run.errors, Lines{});
        EXPECT_TRUE(ReadFile(Work("data.zlt")) == ReferenceCipher(plain, c.key));
    }
}

// Usage and password errors: exit 2 before any file is touched.
TEST_F(CliProgramTest, UsageAndPasswordErrorsTouchNoFile) {
    // The minimum is 6 bytes, and "secre" is one short of it. "abc" with a longer second line
    // shows that only the first line is measured. An empty line counts as a password of 0 bytes
    // and gets the same message. "racecar" is long enough, but XORing each byte with its mirror
    // image gives 0 throughout, so the classic cipher would change nothing.
    const struct {
        const char* name;
        std::string arguments;  // the file "data" is appended
        std::string input;
        Lines errors;
    } cases[] = {
        {"short password",
         "",
         "secre\n",
         {"zeltrane-cli: The password must have at least 6 bytes."}},
        {"empty line", "", "\n", {"zeltrane-cli: The password must have at least 6 bytes."}},
        {"short before the line feed",
         "",
         "abc\nlonger second line\n",
         {"zeltrane-cli: The password must have at least 6 bytes."}},
        {"bad descriptor",
         "--password-fd 9",
         "secret12\n",
         {"zeltrane-cli: Could not read the password from file descriptor 9. (Bad file "
          "descriptor)"}},
        {"unknown option",
         "--force",
         "secret12\n",
         {"zeltrane-cli: unrecognized option '--force'", "Try 'zeltrane-cli --help'."}},
        {"descriptor not a number",
         "--password-fd x",
         "secret12\n",
         {"zeltrane-cli: option '--password-fd' needs a file descriptor number, not 'x'",
          "Try 'zeltrane-cli --help'."}},
        {"a password that reads the same backwards",
         "",
         "racecar\n",
         {"zeltrane-cli: This password reads the same backwards, so it would leave the files "
          "unencrypted. Choose another password."}},
    };
    const std::string plain = PatternBytes(100, 10);
    WriteFile(Work("data"), plain);
    // An older output is laid out and the run is given both --overwrite and --delete-sources. A
    // program that began its work before checking the password or the options would then replace
    // "old" or remove "data", and the checks below would show it.
    WriteFile(Work("data.zlt"), "old");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);

        // The case's own arguments follow the --password-fd 3 that Run puts first, so
        // "--password-fd 9" is the one that counts. Nothing is opened as descriptor 9, hence the
        // "Bad file descriptor" in the expected message.
        const SCliRun run =
            Run("--overwrite --delete-sources " + c.arguments + " " + ShellQuoted(Work("data")),
                c.input);

        EXPECT_EQ(run.status, 2);
        EXPECT_EQ(run.errors, c.errors);
        EXPECT_EQ(run.out, "");
        EXPECT_EQ(ListFolder(m_work), (Lines{"data", "data.zlt"}));
        EXPECT_TRUE(ReadFile(Work("data")) == plain);
        EXPECT_EQ(ReadFile(Work("data.zlt")), "old");
    }
}

// The same inputs through --password-fd and --password-file: a NUL byte, an input that ends
// before any byte, an unreadable one: each refused with exit 2 before any file is touched; a
// CRLF line is the password without its CR.
TEST_F(CliProgramTest, PasswordInputsFromADescriptorOrAFile) {
    // The strings with a NUL are built with their length, as the literal would otherwise end at
    // the NUL: "ab\0cdefg\n" has 9 bytes. Its two bytes before the NUL are too few for a password,
    // yet the NUL is what must be reported. A NUL at the start must not pass for an empty
    // password, and an input of no bytes at all has a message of its own, unlike an empty line.
    const struct {
        const char* name;
        std::string input;  // nullopt-like: "<missing>" for no file at all
        int status;
        std::string fdLine;  // the message, "" when the run goes ahead
        std::string fileLine;
    } cases[] = {
        {"NUL byte", std::string("ab\0cdefg\n", 9), 2,
         "zeltrane-cli: The password from file descriptor 3 holds a NUL byte; a password cannot "
         "hold one.",
         "zeltrane-cli: The password from \"<file>\" holds a NUL byte; a password cannot hold "
         "one."},
        {"NUL byte at the start", std::string("\0zzzzzzzz\n", 10), 2,
         "zeltrane-cli: The password from file descriptor 3 holds a NUL byte; a password cannot "
         "hold one.",
         "zeltrane-cli: The password from \"<file>\" holds a NUL byte; a password cannot hold "
         "one."},
        {"empty input", "", 2,
         "zeltrane-cli: No password could be read from file descriptor 3: it ended before any "
         "byte.",
         "zeltrane-cli: No password could be read from \"<file>\": it ended before any byte."},
        {"unreadable (a folder)", "<folder>", 2,
         "zeltrane-cli: Could not read the password from file descriptor 3. (Is a directory)",
         "zeltrane-cli: Could not read the password from \"<file>\". (Is a directory)"},
        {"missing", "<missing>", 2, "",
         "zeltrane-cli: Could not read the password from \"<file>\". (No such file or "
         "directory)"},
        {"CRLF", "secret12\r\nsecond line\r\n", 0, "", ""},
    };
    const std::string plain = PatternBytes(700, 17);
    for (const auto& c : cases) {
        for (const bool bFile : {false, true}) {
            SCOPED_TRACE(std::string(c.name) + (bFile ? ", --password-file" : ", --password-fd"));
            if (!bFile && c.input == "<missing>") {
                continue;  // the shell cannot open it for the program
            }
            WriteFile(Work("data"), plain);
            ::unlink(Work("data.zlt").c_str());
            const std::string input = m_folder.Path("input");
            // The round before may have left a folder under this name, which could not be written
            // as a file, and the "<missing>" case needs the name to be free.
            RunShell("rm -rf " + ShellQuoted(input));
            if (c.input == "<folder>") {
                MakeFolder(input);
            } else if (c.input != "<missing>") {
                WriteFile(input, c.input);
            }
            const std::string errors = m_folder.Path("errors");
            // With --password-fd the shell opens the input and the program only reads it. A folder
            // can be opened for reading, so there the error comes from the read and not from the
            // open.
            const std::string passwordArgument = bFile ? "--password-file " + ShellQuoted(input)
                                                       : "--password-fd 3 3<" + ShellQuoted(input);
            const SRunResult result =
                RunShell("setsid -w " + ShellQuoted(ZELTRANE_CLI) + " " + passwordArgument + " " +
                         ShellQuoted(Work("data")) + " </dev/null 2>" + ShellQuoted(errors));

            EXPECT_EQ(result.exitCode, c.status);
            std::string line = bFile ? c.fileLine : c.fdLine;
            if (const auto at = line.find("<file>"); at != std::string::npos) {
                line.replace(at, 6, input);
            }
            EXPECT_EQ(LinesOf(ReadFile(errors)), line.empty() ? Lines{} : Lines{line});
            if (c.status == 0) {
                // The CRLF case is the only one with status 0, so its key can stand here directly:
                // the first line without "\r\n".
                EXPECT_TRUE(ReadFile(Work("data.zlt")) == ReferenceCipher(plain, "secret12"));
            } else {
                EXPECT_EQ(ListFolder(m_work), Lines{"data"});
            }
        }
    }
}

// --strong writes the strong format; any run reads a .zlt file as what it is, and a wrong
// password or a damaged file is one line each, exit 1, nothing written, the source kept.
TEST_F(CliProgramTest, StrongEncryptionAndItsRefusals) {
    const std::string plain = PatternBytes(200000, 13);
    WriteFile(Work("data"), plain);
    // "racecar" is refused for the classic cipher because it reads the same backwards. The strong
    // format does not mirror the password, so here it must be accepted.
    const SCliRun strong =
        Run("--strong --delete-sources " + ShellQuoted(Work("data")), "racecar\n");
    EXPECT_EQ(strong.status, 0);
    EXPECT_TRUE(strong.errors.empty());
    const std::string sealed = ReadFile(Work("data.zlt"));
    EXPECT_EQ(sealed.substr(0, 8), std::string("\x89ZLT\r\n\x1a\n", 8));
    // The file is an 84-byte header, the plaintext and a 16-byte tag for each chunk of 65536
    // bytes. 200000 bytes need 4 chunks, three full ones and one of 3392 bytes, so the size is 84
    // + 200000 + 64 = 200148.
    EXPECT_EQ(sealed.size(), 84 + plain.size() + 4 * 16);

    // Only the last byte of the last tag is missing, so the header and all the chunks before the
    // last are intact.
    WriteFile(Work("damaged.zlt"), sealed.substr(0, sealed.size() - 1));
    // Both files get the same message, the cut one too: the password is checked against the header
    // first, so the damage at the end does not show until the right password is given.
    const SCliRun wrong = Run("--delete-sources " + ShellQuoted(Work("data.zlt")) + " " +
                                  ShellQuoted(Work("damaged.zlt")),
                              "not the password\n");
    EXPECT_EQ(wrong.status, 1);
    EXPECT_EQ(wrong.errors,
              (Lines{"zeltrane-cli: The password does not open \"" + Work("data.zlt") + "\".",
                     "zeltrane-cli: The password does not open \"" + Work("damaged.zlt") + "\"."}));
    const SCliRun damaged =
        Run("--delete-sources " + ShellQuoted(Work("damaged.zlt")), "racecar\n");
    EXPECT_EQ(damaged.status, 1);
    EXPECT_EQ(damaged.errors,
              Lines{"zeltrane-cli: \"" + Work("damaged.zlt") + "\" is damaged or incomplete."});
    // Both runs had --delete-sources, so this listing shows that a refused file keeps its source
    // and that no "data" or "damaged" was left half written.
    EXPECT_EQ(ListFolder(m_work), (Lines{"damaged.zlt", "data.zlt"}));

    const SCliRun back = Run("--delete-sources " + ShellQuoted(Work("data.zlt")), "racecar\n");
    EXPECT_EQ(back.status, 0);
    EXPECT_TRUE(ReadFile(Work("data")) == plain);
    EXPECT_EQ(ListFolder(m_work), (Lines{"damaged.zlt", "data"}));
}

// A .zlt that begins like a damaged strong file is refused, nothing written, the source kept,
// also with --delete-sources; --classic reads it as the classic file it may be.
TEST_F(CliProgramTest, ADamagedStrongHeaderIsRefusedUnlessClassicIsGiven) {
    // One byte of the magic off, then version 2, Argon2id, 3 operations, 128 MiB.
    std::string file =
        std::string("\x89YLT\r\n\x1a\n\x02\x01\0\0\x03\0\0\0\0\0\x02\0", 20) + PatternBytes(100, 3);
    WriteFile(Work("caught.zlt"), file);
    // This file is just the first five bytes of the magic. Even such a short beginning must count
    // as a damaged strong file and not as a classic one.
    WriteFile(Work("cut.zlt"), std::string("\x89ZLT\r", 5));
    const SCliRun refused = Run("--delete-sources " + ShellQuoted(Work("caught.zlt")) + " " +
                                ShellQuoted(Work("cut.zlt")));
    EXPECT_EQ(refused.status, 1);
    EXPECT_EQ(refused.errors,
              (Lines{"zeltrane-cli: \"" + Work("caught.zlt") + "\" is damaged or incomplete.",
                     "zeltrane-cli: \"" + Work("cut.zlt") + "\" is damaged or incomplete."}));
    EXPECT_EQ(ListFolder(m_work), (Lines{"caught.zlt", "cut.zlt"}));
    EXPECT_TRUE(ReadFile(Work("caught.zlt")) == file);

    // With --classic the header is not interpreted: all 120 bytes, the near-magic included, go
    // through the classic cipher. The deletion of the source is allowed now, as the run succeeds.
    const SCliRun classic = Run("--classic --delete-sources " + ShellQuoted(Work("caught.zlt")));
    EXPECT_EQ(classic.status, 0);
    EXPECT_EQ(classic.errors, Lines{});
    EXPECT_EQ(ListFolder(m_work), (Lines{"caught", "cut.zlt"}));
    EXPECT_TRUE(ReadFile(Work("caught")) == ReferenceCipher(file, kPassword));

    // A contradiction between options is a usage error, so the exit status is 2 and not 1, and
    // "caught" is not processed.
    const SCliRun both = Run("--classic --strong " + ShellQuoted(Work("caught")));
    EXPECT_EQ(both.status, 2);
    EXPECT_EQ(both.errors, (Lines{"zeltrane-cli: --strong and --classic exclude each other",
                                  "Try 'zeltrane-cli --help'."}));
    EXPECT_EQ(ListFolder(m_work), (Lines{"caught", "cut.zlt"}));
}

// -t checks and -l lists, over good files of both versions, damaged ones, one the password does
// not open, a classic one and one that is not there: a line each on standard output, in order,
// nothing written and nothing deleted (also with --delete-sources).
TEST_F(CliProgramTest, TestAndListTellWhatEachFileIsWithoutWriting) {
    const std::string v2 = StrongFixture("size-150000.zlt");
    const std::string v3 = StrongFixture("v3-size-65537.zlt");
    ASSERT_FALSE(v2.empty());
    ASSERT_FALSE(v3.empty());
    std::string flipped = v3;
    // The header takes the first 84 bytes, so this changes byte 100 of the first chunk. The header
    // and the size stay right: -l, which decrypts nothing, still describes the file as before, and
    // only -t finds the damage.
    flipped[84 + 100] = static_cast<char>(flipped[84 + 100] ^ 1);  // in the first chunk
    std::string otherPassword = v3;
    // Offset 60 lies inside the header, in the value that tells whether the password fits.
    // Changing it makes the right password look wrong, so -t reports the password and not damage.
    otherPassword[60] = static_cast<char>(otherPassword[60] ^ 1);  // its check: another key's
    std::string badMagic = v2;
    badMagic[2] = 'X';
    // The listed sizes follow from the layout: 65537 bytes of version 3 need two chunks, so 84 +
    // 65537 + 2 * 16 = 65653, while the version 2 file has a single tag, 84 + 150000 + 16 =
    // 150100. "d-cut.zlt" keeps the first chunk with its tag (65552 bytes) and 10 bytes more. That
    // is less than a tag, so the size alone gives it away and -l reports it too.
    const struct {
        const char* name;
        std::string bytes;
        std::string test;  // the -t line, after the quoted name where it starts with it
        std::string list;  // the -l line
    } files[] = {
        {"a-v2.zlt", v2, ": OK",
         ": strong version 2, 1 operations, 8192 KiB, 150100 bytes, 150000 bytes of plaintext"},
        {"b-v3.zlt", v3, ": OK",
         ": strong version 3, 1 operations, 8192 KiB, 65653 bytes, 65537 bytes of plaintext"},
        {"c-flipped.zlt", flipped, " is damaged or incomplete.",
         ": strong version 3, 1 operations, 8192 KiB, 65653 bytes, 65537 bytes of plaintext"},
        {"d-cut.zlt", v3.substr(0, 84 + 65552 + 10), " is damaged or incomplete.",
         " is damaged or incomplete."},
        {"e-magic.zlt", badMagic, " is damaged or incomplete.", " is damaged or incomplete."},
        {"f-check.zlt", otherPassword, "wrong",
         ": strong version 3, 1 operations, 8192 KiB, 65653 bytes, 65537 bytes of plaintext"},
        {"g-classic.zlt", "old classic bytes", ": classic format, cannot be checked",
         ": classic, 17 bytes"},
    };
    std::string arguments;
    Lines listing;
    std::string expectedTest;
    std::string expectedList;
    for (const auto& f : files) {
        ASSERT_TRUE(WriteFile(Work(f.name), f.bytes));
        arguments += " " + ShellQuoted(Work(f.name));
        listing.push_back(f.name);
        const std::string quoted = "\"" + Work(f.name) + "\"";
        // "wrong" is a mark and not a text: that message has the file name at its end, while the
        // others begin with it.
        expectedTest +=
            (f.test == "wrong" ? "The password does not open " + quoted + "." : quoted + f.test) +
            "\n";
        expectedList += quoted + f.list + "\n";
    }
    // In these two modes a file that cannot be opened is a result like the others, so its line is
    // expected on standard output and without the "zeltrane-cli: " in front. It is given last and
    // therefore comes last.
    const std::string missing =
        "Could not open \"" + Work("missing.zlt") + "\" for input. (No such file or directory)\n";
    arguments += " " + ShellQuoted(Work("missing.zlt"));

    // One file that is not OK is enough for status 1. --delete-sources is given although -t makes
    // no output, and the listing below shows that it has no effect.
    const SCliRun tested = Run("-t --delete-sources" + arguments, kFixturePassword + "\n");
    EXPECT_EQ(tested.status, 1);
    EXPECT_EQ(tested.out, expectedTest + missing);
    EXPECT_EQ(tested.errors, Lines{});
    // The password input is empty, which would end an ordinary run with status 2. Listing has to
    // work without reading it.
    const SCliRun listed = Run("--list" + arguments, "");
    EXPECT_EQ(listed.status, 1);
    EXPECT_EQ(listed.out, expectedList + missing);
    EXPECT_EQ(listed.errors, Lines{});
    EXPECT_EQ(ListFolder(m_work), listing) << "nothing written, nothing deleted";

    // Only good strong files: exit 0.
    const std::string good =
        " " + ShellQuoted(Work("a-v2.zlt")) + " " + ShellQuoted(Work("b-v3.zlt"));
    EXPECT_EQ(Run("--test" + good, kFixturePassword + "\n").status, 0);
    EXPECT_EQ(Run("-l" + good, "").status, 0);
    // With --classic nothing can be checked, and everything is listed as classic.
    const SCliRun classic = Run("-t --classic" + good, kFixturePassword + "\n");
    // A classic file has nothing to check the password or the data against, so -t cannot vouch for
    // it and the status is 1, though nothing is known to be wrong.
    EXPECT_EQ(classic.status, 1);
    EXPECT_EQ(classic.out, "\"" + Work("a-v2.zlt") + "\": classic format, cannot be checked\n\"" +
                               Work("b-v3.zlt") + "\": classic format, cannot be checked\n");
    EXPECT_EQ(ListFolder(m_work), listing);
}

// Run cannot be used here, as it always passes --password-fd. setsid takes the controlling
// terminal away, so the program cannot fall back on it and has to stop with 2 instead of waiting
// for an answer.
TEST_F(CliProgramTest, WithoutAnyTerminalThePasswordMustComeFromADescriptor) {
    WriteFile(Work("data"), "plain");
    const std::string errors = m_folder.Path("errors");
    const SRunResult result =
        RunShell("setsid -w " + ShellQuoted(ZELTRANE_CLI) + " " + ShellQuoted(Work("data")) +
                 " </dev/null 2>" + ShellQuoted(errors));
    EXPECT_EQ(result.exitCode, 2);
    EXPECT_EQ(LinesOf(ReadFile(errors)),
              Lines{"zeltrane-cli: There is no terminal to read the password from (see "
                    "--password-fd and --password-file)."});
    EXPECT_EQ(ListFolder(m_work), Lines{"data"});
}

TEST_F(CliProgramTest, HelpAndVersionGoToStandardOutput) {
    const SRunResult help = RunProgram({ZELTRANE_CLI, "--help"});
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_TRUE(help.output.starts_with("Usage: zeltrane-cli [OPTION]... [FILE]...\n"));
    EXPECT_NE(help.output.find("--password-fd N"), std::string::npos);
    const SRunResult version = RunProgram({ZELTRANE_CLI, "--version"});
    EXPECT_EQ(version.exitCode, 0);
    // As GNU programs say it: the name and version, then the copyright and the licence.
    EXPECT_TRUE(version.output.starts_with("zeltrane-cli " ZELTRANE_VERSION "\n"
                                           "Copyright (C) 2026 The Zeltrane developers\n"
                                           "License GPLv3+: GNU GPL version 3 or later"))
        << version.output;
    EXPECT_NE(version.output.find("There is NO WARRANTY"), std::string::npos);
    // The usage error goes to standard error, so both streams are captured here, whereas the help
    // and the version above must be on standard output to be seen at all.
    const SRunResult none = RunProgram({ZELTRANE_CLI}, ECapture::kOutputAndErrors);
    EXPECT_EQ(none.exitCode, 2);
    EXPECT_EQ(none.output, "zeltrane-cli: no file given\nTry 'zeltrane-cli --help'.\n");
}

// A failure concerns its own file: the others are processed in full, the run ends with 1.
TEST_F(CliProgramTest, AFailedFileAmongGoodOnes) {
    const std::string first = PatternBytes(5000, 11);
    const std::string last = PatternBytes(6000, 12);
    WriteFile(Work("first"), first);
    WriteFile(Work("last"), last);
    WriteFile(Work("folder"), "its output name is taken by a folder");
    MakeFolder(Work("folder.zlt"));

    // The two failures stand between the good files, one for a missing source and one for an
    // output that cannot be opened. --overwrite is needed for the second: without it the run would
    // stop at the question whether to replace "folder.zlt" and not reach the system's error.
    const SCliRun run =
        Run("--overwrite " + ShellQuoted(Work("first")) + " " + ShellQuoted(Work("gone")) + " " +
            ShellQuoted(Work("folder")) + " " + ShellQuoted(Work("last")));

    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.errors, (Lines{"zeltrane-cli: Could not open \"" + Work("gone") +
                                     "\" for input. (No such file or directory)",
                                 "zeltrane-cli: Could not open \"" + Work("folder.zlt") +
                                     "\" for output. (Is a directory)"}));
    // ListFolder marks a folder with a slash at its end, so "folder.zlt/" shows that the folder
    // was not replaced by a file.
    EXPECT_EQ(ListFolder(m_work),
              (Lines{"first", "first.zlt", "folder", "folder.zlt/", "last", "last.zlt"}));
    EXPECT_TRUE(ReadFile(Work("first.zlt")) == ReferenceCipher(first, kPassword));
    EXPECT_TRUE(ReadFile(Work("last.zlt")) == ReferenceCipher(last, kPassword));
}

// A source may go only once its own output is complete. "kept" fails between two files that
// succeed, so a deletion that depended on the run as a whole, or on the file before, would show in
// the listing.
TEST_F(CliProgramTest, DeleteSourcesRemovesOnlyTheProcessedSources) {
    const std::string plain = PatternBytes(9000, 13);
    const std::string encrypted = ReferenceCipher(PatternBytes(4000, 14), kPassword);
    WriteFile(Work("plain"), plain);
    WriteFile(Work("secret.zlt"), encrypted);
    WriteFile(Work("kept"), "its output name is taken by a folder");
    MakeFolder(Work("kept.zlt"));

    const SCliRun run = Run("--delete-sources --overwrite " + ShellQuoted(Work("plain")) + " " +
                            ShellQuoted(Work("kept")) + " " + ShellQuoted(Work("secret.zlt")));

    EXPECT_EQ(run.status, 1);
    ASSERT_EQ(run.errors.size(), 1u);
    EXPECT_TRUE(run.errors[0].starts_with("zeltrane-cli: Could not open \"" + Work("kept.zlt") +
                                          "\" for output."))
        << run.errors[0];
    EXPECT_EQ(ListFolder(m_work), (Lines{"kept", "kept.zlt/", "plain.zlt", "secret"}));
    EXPECT_TRUE(ReadFile(Work("plain.zlt")) == ReferenceCipher(plain, kPassword));
    EXPECT_TRUE(ReadFile(Work("secret")) == PatternBytes(4000, 14));
}

// The counterpart of the test above: when each file is processed and each source deleted, the
// status is 0 and nothing is printed.
TEST_F(CliProgramTest, AllDeletedIsExitZero) {
    WriteFile(Work("a"), "first file");
    WriteFile(Work("b"), "second file");

    const SCliRun run =
        Run("--delete-sources " + ShellQuoted(Work("a")) + " " + ShellQuoted(Work("b")));

    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.errors, Lines{});
    EXPECT_EQ(ListFolder(m_work), (Lines{"a.zlt", "b.zlt"}));
    EXPECT_TRUE(ReadFile(Work("b.zlt")) == ReferenceCipher("second file", kPassword));
}

// Standard input is not a terminal: nobody can answer the question, so an existing output
// stays, unless --overwrite said to replace it.
TEST_F(CliProgramTest, ExistingOutputIsKeptUnlessOverwriteIsGiven) {
    // The second file, "free", has no output in its way and must be processed in both cases: a
    // refusal concerns one file but still makes the status 1.
    const struct {
        const char* name;
        bool overwrite;
    } cases[] = {{"kept without --overwrite", false}, {"replaced with --overwrite", true}};
    const std::string plain = PatternBytes(3000, 15);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // All three files are put back for each case, as the one before may have changed them, and
        // "free.zlt" is removed so that it is not in the way.
        WriteFile(Work("taken"), plain);
        WriteFile(Work("taken.zlt"), "an older output");
        WriteFile(Work("free"), plain);
        ::unlink(Work("free.zlt").c_str());

        const SCliRun run = Run(std::string(c.overwrite ? "--overwrite " : "") +
                                ShellQuoted(Work("taken")) + " " + ShellQuoted(Work("free")));

        EXPECT_EQ(run.status, c.overwrite ? 0 : 1);
        EXPECT_EQ(run.errors, c.overwrite
                                  ? Lines{}
                                  : Lines{"zeltrane-cli: Not overwriting \"" + Work("taken.zlt") +
                                          "\" (standard input is not a terminal; "
                                          "--overwrite replaces it)."});
        EXPECT_TRUE(ReadFile(Work("taken.zlt")) ==
                    (c.overwrite ? ReferenceCipher(plain, kPassword) : "an older output"));
        EXPECT_TRUE(ReadFile(Work("free.zlt")) == ReferenceCipher(plain, kPassword));
        EXPECT_EQ(ListFolder(m_work), (Lines{"free", "free.zlt", "taken", "taken.zlt"}));
    }
}

// A run long enough for a progress line prints nothing but messages when standard error is not
// a terminal.
TEST_F(CliProgramTest, NothingButMessagesWhenStandardErrorIsNotATerminal) {
    const std::string big = Work("big");
    ASSERT_TRUE(WriteFile(big, ""));
    // truncate makes the file 256 MiB long without writing any data, so the long run is cheap to
    // set up. The zeros it reads as are processed like any other bytes.
    ASSERT_EQ(::truncate(big.c_str(), off_t{256} << 20), 0);

    const SCliRun run = Run(ShellQuoted(big) + " " + ShellQuoted(Work("missing")));

    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.errors, Lines{"zeltrane-cli: Could not open \"" + Work("missing") +
                                "\" for input. (No such file or directory)"});
    EXPECT_EQ(run.out, "");
    struct stat info {};
    ASSERT_EQ(::stat((big + ".zlt").c_str(), &info), 0);
    EXPECT_EQ(info.st_size, off_t{256} << 20);
}

// The system's reason follows each message, from faults provoked for real.
TEST_F(CliProgramTest, MessagesGiveTheSystemsReason) {
    // A symbolic link to the program's own memory: a regular file whose reads at 0 fail. The
    // program makes itself non-dumpable, which gives that file to root; an ordinary user opens
    // it in a user namespace of its own, whose root the user is.
    const std::optional<std::string> userNamespace = TracingRightsPrefix();
    if (!userNamespace) {
        GTEST_SKIP() << "needs root or a user namespace (unshare -r) to open its own memory";
    }
    // The link is resolved by whoever opens it, so the program meets its own memory and not the
    // test's. Nothing is mapped at address 0, which makes the first read fail with "Input/output
    // error".
    ASSERT_EQ(::symlink("/proc/self/mem", Work("memory").c_str()), 0);
    const SCliRun unreadable = Run(ShellQuoted(Work("memory")), kPassword + "\n", *userNamespace);
    EXPECT_EQ(unreadable.status, 1);
    EXPECT_EQ(unreadable.errors, Lines{"zeltrane-cli: Unable to process \"" + Work("memory") +
                                       "\". (Input/output error)"});
    // The read fails only after the source has been opened, so this also shows that no
    // "memory.zlt" is left behind.
    EXPECT_EQ(ListFolder(m_work), Lines{"memory"});

    // unshare -r makes the user root in a new user namespace and -m gives it a mount namespace of
    // its own; both are needed to mount a tmpfs. The probe tries them for real, since a system may
    // forbid them.
    if (!Available("unshare -rm true")) {
        GTEST_SKIP() << "unshare -rm is not permitted here, so no tmpfs can be mounted";
    }
    // A full disk: the tmpfs lives in the child's mount namespace, so the run happens in there.
    const std::string disk = m_folder.Path("disk");
    MakeFolder(disk);
    // 192 KiB of the 256 KiB are taken by the source, so at most 64 KiB remain for an output that
    // needs 192 KiB: it can be opened, and the writing fails on the way.
    WriteFile(m_folder.Path("big"), PatternBytes(192 << 10, 16));  // fits, its output does not
    // After "shift 2" the remaining arguments are the command to run. The "||" keeps "set -e" from
    // ending the script when the program fails, so its status is printed and the folder listed
    // while the tmpfs still exists. Both go to standard error, where they follow the program's
    // message in the same file.
    WriteFile(m_folder.Path("full.sh"), R"(set -e
mount -t tmpfs -o size=256k zeltrane-full "$1"
cp "$2" "$1/big"
disk=$1
shift 2
"$@" || echo "status $?" >&2
ls -A "$disk" >&2
)");
    const std::string script = "sh " + ShellQuoted(m_folder.Path("full.sh")) + " " +
                               ShellQuoted(disk) + " " + ShellQuoted(m_folder.Path("big"));
    const std::string errors = m_folder.Path("errors");
    WriteFile(m_folder.Path("password"), kPassword + "\n");
    // The outer shell opens the password file and the errors file before the namespaces are made,
    // and the program inherits them.
    const SRunResult full =
        RunShell("unshare -rm " + script + " " + ShellQuoted(ZELTRANE_CLI) + " --password-fd 3 " +
                 ShellQuoted(disk + "/big") + " 3<" + ShellQuoted(m_folder.Path("password")) +
                 " </dev/null 2>" + ShellQuoted(errors));
    EXPECT_EQ(full.exitCode, 0) << "the listing runs after the program";
    // "big" alone in the listing means that the part of the output already written was removed
    // again and the source kept.
    EXPECT_EQ(LinesOf(ReadFile(errors)), (Lines{"zeltrane-cli: Unable to process \"" + disk +
                                                    "/big\". (No space left on device)",
                                                "status 1", "big"}));
}

// Runs the program as an ordinary user (nobody), so that permissions hold; root ignores them.
class CliAsNobodyTest : public CliProgramTest {
protected:
    // The base class comes first, because it makes the work folder whose owner is changed here.
    // Both root and setpriv are needed: only root can hand files to another user and start a
    // program as that user.
    void SetUp() override {
        CliProgramTest::SetUp();
        if (::geteuid() != 0 || !Available("setpriv --version")) {
            GTEST_SKIP() << "needs root and setpriv to run the program as another user (65534)";
        }
        // The user 65534 has to pass through the temporary folder to reach the program and the
        // files, and has to own the work folder to create outputs in it and delete sources from
        // it.
        ASSERT_EQ(::chmod(m_folder.Root().c_str(), 0755), 0);
        ASSERT_EQ(::chown(m_work.c_str(), 65534, 65534), 0);
        // The program is run from a copy in this folder, as the path to the built one may be
        // closed to that user.
        m_program = m_folder.Path("zeltrane-cli");
        ASSERT_EQ(
            RunShell("cp " + ShellQuoted(ZELTRANE_CLI) + " " + ShellQuoted(m_program)).exitCode, 0);
    }

    // Works like Run, but with the copied program and under user and group 65534 without any other
    // groups, so that no right of root's is left through a group. The shell opens the password and
    // the errors file as root before setpriv changes the user, so their permissions do not matter.
    SCliRun RunAsNobody(const std::string& arguments) {
        const std::string errors = m_folder.Path("errors");
        WriteFile(m_folder.Path("password"), kPassword + "\n");
        const SRunResult result = RunShell(
            "setsid -w setpriv --reuid=65534 --regid=65534 --clear-groups " +
            ShellQuoted(m_program) + " --password-fd 3 " + arguments + " 3<" +
            ShellQuoted(m_folder.Path("password")) + " </dev/null 2>" + ShellQuoted(errors));
        SCliRun run;
        run.status = result.exitCode;
        run.out = result.output;
        run.errors = LinesOf(ReadFile(errors));
        return run;
    }

    std::string m_program;
};

TEST_F(CliAsNobodyTest, UnreadableSourceGivesPermissionDenied) {
    // The test runs as root, so the file belongs to root, and mode 0600 shuts the user out
    // although the folder around it is the user's own.
    WriteFile(Work("private"), "not for nobody");
    ASSERT_EQ(::chmod(Work("private").c_str(), 0600), 0);
    WriteFile(Work("open"), "for everybody");
    ASSERT_EQ(::chmod(Work("open").c_str(), 0644), 0);

    const SCliRun run = RunAsNobody(ShellQuoted(Work("private")) + " " + ShellQuoted(Work("open")));

    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.errors, Lines{"zeltrane-cli: Could not open \"" + Work("private") +
                                "\" for input. (Permission denied)"});
    EXPECT_EQ(ListFolder(m_work), (Lines{"open", "open.zlt", "private"}));
    EXPECT_TRUE(ReadFile(Work("open.zlt")) == ReferenceCipher("for everybody", kPassword));
}

// The output is written, but its source's folder refuses the deletion (sticky, and the source
// is root's): that is told with its reason, and the run is not a clean one.
TEST_F(CliAsNobodyTest, SourceThatCannotBeDeletedIsToldAndExitsOne) {
    const std::string locked = Work("locked");
    MakeFolder(locked);
    // The 01000 bit is the sticky one: everybody may create files in the folder, but only the
    // owner of a file or of the folder, or root, may delete it. The user can therefore write
    // "data.zlt" and not remove root's "data".
    ASSERT_EQ(::chmod(locked.c_str(), 01777), 0);
    const std::string source = locked + "/data";
    WriteFile(source, "kept in plain text");
    ASSERT_EQ(::chmod(source.c_str(), 0644), 0);

    const SCliRun run = RunAsNobody("--delete-sources " + ShellQuoted(source));

    // The encryption itself succeeded, as the checks below show, but the plaintext the caller
    // wanted gone is still there, so the status must not be 0.
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.errors, Lines{"zeltrane-cli: Could not delete \"" + source +
                                "\". (Operation not permitted)"});
    EXPECT_EQ(ReadFile(source), "kept in plain text");
    EXPECT_TRUE(ReadFile(source + ".zlt") == ReferenceCipher("kept in plain text", kPassword));
    EXPECT_EQ(ListFolder(locked), (Lines{"data", "data.zlt"}));
}

}  // namespace

// zeltrane-cli in the user's language: every message through the catalogue (the tests'
// pseudo-translation shows any that is not), the prefix and the option names as they are, and
// the overwrite question answered with the locale's own yes.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <string>
#include <vector>

#include "tests/cli/PtySession.h"
#include "tests/support/CTempFolder.h"
#include "tests/support/ReferenceCipher.h"
#include "tests/support/RunProgram.h"
#include "tests/support/TestFiles.h"

namespace {

// Typed at the prompts and written to password files. Its 11 bytes clear the six-byte minimum,
// which the three bytes of "abc" further down do not.
const std::string kPassword = "Tr0ub4dor&3";
constexpr const char* kPrefix = "zeltrane-cli: ";

// Sets environment variables for one test; the ones it had come back afterwards.
class CEnvironment {
public:
    // The old value is copied into a std::string before setenv runs, because setenv may invalidate
    // the pointer getenv returned. Each call adds a record, even for a name already set.
    void Set(const char* name, const std::string& value) {
        const char* old = ::getenv(name);
        m_saved.push_back({name, old != nullptr, old != nullptr ? old : ""});
        ::setenv(name, value.c_str(), 1);
    }
    ~CEnvironment() {
        // Restored newest first: when a name was set twice, the record made first holds the value
        // from before the test and so must be put back last.
        for (auto it = m_saved.rbegin(); it != m_saved.rend(); ++it) {
            if (it->had) {
                ::setenv(it->name, it->value.c_str(), 1);
            } else {
                ::unsetenv(it->name);
            }
        }
    }

private:
    struct SSaved {
        // Only the pointer is kept, so the name must outlive this object; the string literals
        // passed here do.
        const char* name;
        // Tells a variable that was not set from one set to an empty value; the first is unset
        // again, the second set to "".
        bool had;
        std::string value;
    };
    std::vector<SSaved> m_saved;
};

// A line the pseudo-translation made: the prefix untranslated, then only marked text (a file
// name, an option name or a system's reason may stand between marked pieces).
bool IsPseudo(std::string line) {
    // The line is taken by value, so the prefix can be cut off here. A line without it, as in the
    // help, is checked from its own start.
    if (line.starts_with(kPrefix)) {
        line.erase(0, std::string(kPrefix).size());
    }
    const std::size_t first = line.find_first_not_of(' ');
    if (first == std::string::npos) {
        return true;  // an empty line
    }
    // The help's option lines: the option names, then the marked description.
    if (line[first] == '-') {
        // The opening mark may stand anywhere after the option names, but the closing mark must
        // end the line, so unmarked text after the description fails.
        return line.find("\u27e6") != std::string::npos && line.ends_with("\u27e7");
    }
    // Compares bytes, as the mark takes several in UTF-8. The closing mark need not come last,
    // which leaves room for a reason after it; unmarked text before the first mark fails.
    return line.compare(first, std::string("\u27e6").size(), "\u27e6") == 0 &&
           line.find("\u27e7") != std::string::npos;
}

class CliLanguageTest : public ::testing::Test {
protected:
    // A fatal failure in SetUp keeps the test body from running, so no test writes files without a
    // folder.
    void SetUp() override { ASSERT_FALSE(m_folder.Root().empty()); }
    std::string Path(const std::string& name) const { return m_folder.Path(name); }

    CTempFolder m_folder;
};

TEST_F(CliLanguageTest, EveryMessageComesFromTheCatalogue) {
    CEnvironment environment;
    // Set in the test's own process before any program is started, so that the programs inherit
    // it.
    environment.Set("ZELTRANE_LOCALEDIR", ZELTRANE_PSEUDO_LOCALEDIR);
    environment.Set("LC_ALL", "C.UTF-8");
    environment.Set("LANGUAGE", "eo");
    ASSERT_TRUE(WriteFile(Path("password"), kPassword + "\n"));
    // Three bytes, for the run whose password file holds too short a password.
    ASSERT_TRUE(WriteFile(Path("short"), "abc\n"));
    ASSERT_TRUE(WriteFile(Path("plain"), "some bytes"));
    // Takes the name that encrypting "plain" would write to, so such a run meets an existing
    // output.
    ASSERT_TRUE(WriteFile(Path("plain.zlt"), "in the way"));
    const std::string password = "--password-file=" + Path("password");
    // The runs share one folder and go in this order. Each needs at least one argument, since
    // arguments[0] is read below.
    const std::vector<std::vector<std::string>> runs = {
        {"--help"},
        {"--bogus"},
        {"-x"},
        {"--pass"},
        {"--encrypt=1"},
        {"--password-fd"},
        {"--password-fd", "x", "a"},
        {"--password-file="},
        {"-e", "-d", "a"},
        {"--password-fd", "3", "--password-file", "p", "a"},
        {"a", ""},
        {"-", "a"},
        {"-r", "a"},
        {"--recursive", "-e", "-"},
        {"--delete-sources", "-e", "-"},
        {"-"},
        {"-e", "--password-fd", "0"},
        {password, "--password-file", Path("missing"), "a"},
        {"--password-file", Path("short"), Path("plain")},
        {"-v", password, Path("missing"), Path("plain")},
        {"-d", "-v", password, Path("plain")},
        {"-e", "-v", password, Path("plain.zlt")},
    };
    for (const auto& arguments : runs) {
        std::vector<std::string> argv{ZELTRANE_CLI};
        argv.insert(argv.end(), arguments.begin(), arguments.end());
        const SRunResult result = RunShell(
            [&] {
                std::string command;
                for (const std::string& word : argv) {
                    // Quoting keeps each argument one word, including the empty one in {"a", ""},
                    // which the shell would otherwise drop.
                    command += ShellQuoted(word) + " ";
                }
                // With the null device as standard input, a run that reads or asks meets the end
                // of input at once and cannot wait for the test's terminal.
                return command + "</dev/null";
            }(),
            ECapture::kOutputAndErrors);
        SCOPED_TRACE(argv.size() > 1 ? argv[1] : "");
        // Without this check a run that printed nothing would pass, as the loop below would have
        // no line to look at.
        ASSERT_FALSE(result.output.empty());
        for (const std::string& line : LinesOf(result.output)) {
            EXPECT_TRUE(IsPseudo(line)) << line;
        }
        // The help stands on its own without the prefix; every other run here is a message and
        // must start with it.
        if (arguments[0] != "--help") {
            EXPECT_TRUE(result.output.starts_with(kPrefix)) << result.output;
        }
    }
}

TEST_F(CliLanguageTest, HelpKeepsOptionNamesAndPrefixUntranslated) {
    CEnvironment environment;
    environment.Set("ZELTRANE_LOCALEDIR", ZELTRANE_PSEUDO_LOCALEDIR);
    environment.Set("LC_ALL", "C.UTF-8");
    environment.Set("LANGUAGE", "eo");
    const SRunResult help = RunProgram({ZELTRANE_CLI, "--help"});
    // The spaces around each option are part of the search, so the help's columns are checked
    // along with the names.
    for (const char* option : {"  -e, --encrypt  ", "  -r, --recursive  ", "      --strong  ",
                               "      --password-file FILE  ", "  -V, --version  "}) {
        EXPECT_NE(help.output.find(option), std::string::npos) << option;
    }
    const SRunResult refused =
        RunProgram({ZELTRANE_CLI, "--strong", "--nope"}, ECapture::kOutputAndErrors);
    // A refused command line ends with 2, unlike the 1 of an output that was kept in the German
    // test below.
    EXPECT_EQ(refused.exitCode, 2);
    // The opening mark right behind the prefix shows that the prefix is not part of the translated
    // text, while the option and the command stay readable inside it.
    EXPECT_TRUE(refused.output.starts_with("zeltrane-cli: \u27e6")) << refused.output;
    EXPECT_NE(refused.output.find("'--nope'"), std::string::npos) << refused.output;
    EXPECT_NE(refused.output.find("zeltrane-cli --help"), std::string::npos) << refused.output;
}

// The locale de_DE.UTF-8 made for the test in a folder of its own (LOCPATH), where the system
// has not generated it; empty when it cannot be made.
std::string GermanLocale(const CTempFolder& folder) {
    const std::string made = folder.Path("locales");
    // localedef's own messages are caught with the output. Any exit code but 0 counts as not made,
    // and the caller then skips its test.
    const SRunResult result =
        RunShell("mkdir -p " + ShellQuoted(made) + " && localedef -i de_DE -f UTF-8 " +
                 ShellQuoted(made + "/de_DE.UTF-8") + " 2>&1");
    return result.exitCode == 0 ? made : std::string();
}

TEST_F(CliLanguageTest, GermanOverwriteQuestionTakesJa) {
    // Declared before the environment, so it is destroyed after it: LOCPATH is put back before the
    // folder it names goes away.
    CTempFolder locales;
    const std::string locpath = GermanLocale(locales);
    if (locpath.empty()) {
        GTEST_SKIP() << "de_DE.UTF-8 cannot be generated here (localedef and the locales "
                        "package's data are needed)";
    }
    CEnvironment environment;
    environment.Set("LOCPATH", locpath);
    environment.Set("LC_ALL", "de_DE.UTF-8");
    // The real catalogues of the build this time, not the pseudo-translation, since the German
    // wording itself is compared.
    environment.Set("ZELTRANE_LOCALEDIR", ZELTRANE_LOCALEDIR_BUILD);
    // "y" counts as yes beside the German answers, and an empty line takes the default, the
    // capital N in [j/N]. An output that is kept gives exit code 1.
    const struct {
        const char* typed;
        bool replaced;
        int status;
    } cases[] = {
        {"j\n", true, 0},  {"Ja\n", true, 0},    {"y\n", true, 0},
        {"n\n", false, 1}, {"nein\n", false, 1}, {"\n", false, 1},
    };
    const std::string plain = PatternBytes(3000, 5);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        // Both files are written anew for each answer, because a run that replaced the output
        // leaves the cipher text in daten.zlt.
        ASSERT_TRUE(WriteFile(Path("daten"), plain));
        ASSERT_TRUE(WriteFile(Path("daten.zlt"), "die alte Ausgabe"));
        // A pseudo-terminal is needed here: without a terminal an existing output is kept and no
        // question is asked.
        CPtySession session;
        ASSERT_TRUE(session.Start({ZELTRANE_CLI, Path("daten")}));
        // Each answer is typed only after its prompt has appeared, which also checks the order:
        // password, its repetition, then the overwrite question.
        ASSERT_TRUE(session.WaitFor("Passwort: ")) << session.Output();
        session.Type(kPassword + "\n");
        ASSERT_TRUE(session.WaitFor("Passwort bestätigen: ")) << session.Output();
        session.Type(kPassword + "\n");
        ASSERT_TRUE(session.WaitFor("zeltrane-cli: Datei \u201e" + Path("daten.zlt") +
                                    "\u201c \u00fcberschreiben? [j/N] "))
            << session.Output();
        session.Type(c.typed);
        // The program must have ended before the output is read, or the file could still be half
        // written.
        EXPECT_EQ(session.Finish(), c.status) << session.Output();
        EXPECT_TRUE(ReadFile(Path("daten.zlt")) ==
                    (c.replaced ? ReferenceCipher(plain, kPassword) : "die alte Ausgabe"));
    }
}

}  // namespace

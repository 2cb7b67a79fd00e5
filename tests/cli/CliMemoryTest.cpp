// What the real program leaves of the password and its key in its memory when it ends: gdb
// stops it at its last system call (exit_group) and writes every readable mapping and every
// thread's vector registers to a file (MemoryImage.py), as a core would hold them. Neither the
// password nor any 16 bytes in a row of the key stream may be there.
#include <gtest/gtest.h>
#include <string.h>
#include <unistd.h>

#include <cstddef>
#include <string>
#include <vector>

#include "tests/support/CTempFolder.h"
#include "tests/support/ReferenceCipher.h"
#include "tests/support/RunProgram.h"
#include "tests/support/TestFiles.h"

namespace {

// Odd length and no repeats, so that every window of the key stream is its own.
const std::string kPassword = "Correct h0rse battery";

// Where in image a secret is found: the password, or 16 key bytes from any key position.
std::vector<std::string> SecretsIn(const std::string& image) {
    const std::size_t length = kPassword.size();
    std::string stream;
    for (std::size_t n = 0; n < length + 16; ++n) {
        const std::size_t i = n % length;
        stream += static_cast<char>(kPassword[length - 1 - i] ^ kPassword[i]);
    }
    std::vector<std::string> found;
    const auto look = [&](const std::string& what, const std::string& secret) {
        const char* at = image.data();
        const char* const end = image.data() + image.size();
        while (at < end) {
            const void* hit =
                ::memmem(at, static_cast<std::size_t>(end - at), secret.data(), secret.size());
            if (hit == nullptr) {
                break;
            }
            const auto offset = static_cast<const char*>(hit) - image.data();
            found.push_back(what + " at offset " + std::to_string(offset));
            at = static_cast<const char*>(hit) + 1;
        }
    };
    look("the password", kPassword);
    for (std::size_t position = 0; position < length; ++position) {
        look("key from position " + std::to_string(position), stream.substr(position, 16));
    }
    return found;
}

class CliMemoryTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (!HaveProgram("gdb")) {
            GTEST_SKIP() << "gdb is not installed: the memory is not looked at";
        }
        ASSERT_FALSE(m_folder.Root().empty());
        ASSERT_TRUE(WriteFile(m_folder.Path("password"), kPassword + "\n"));
        // Bytes that are never zero over 16 in a row: no ciphertext block is the key itself.
        m_plain = PatternBytes(3 << 20, 41);
        ASSERT_TRUE(WriteFile(m_folder.Path("data"), m_plain));
    }

    // Runs the program with arguments (after the password's) and redirections under gdb and
    // gives the image taken as it ends; empty when gdb could not take one.
    std::string ImageAfter(const std::string& arguments, const std::string& redirections) {
        const std::string image = m_folder.Path("image");
        const std::string script = std::string(ZELTRANE_TEST_DATA) + "/MemoryImage.py";
        // Started through the shell, which makes the redirections.
        const std::string command =
            "cd " + ShellQuoted(m_folder.Root()) + " && ZELTRANE_IMAGE=" + ShellQuoted(image) +
            " ASAN_OPTIONS=detect_leaks=0 " + m_userNamespace +
            "gdb -batch -nx -ex 'catch syscall exit_group' "
            "-ex 'run --password-file password -q " +
            arguments + " " + redirections + "' -ex 'source " + script + "' -ex kill " +
            ShellQuoted(ZELTRANE_CLI) + " </dev/null >gdb.log 2>&1";
        RunShell(command, ECapture::kOutput, 120);
        std::string taken = ReadFile(image);
        ::unlink(image.c_str());
        return taken;
    }

    CTempFolder m_folder;
    std::string m_plain;
    // The program is not dumpable: only a debugger with the right to trace any process reads
    // it. An ordinary user has that right in a user namespace of its own.
    std::string m_userNamespace = TracingRightsPrefix().value_or("");
};

TEST_F(CliMemoryTest, NoPasswordOrKeyLeftAfterARun) {
    const struct {
        const char* name;
        std::string arguments;
        std::string redirections;  // for gdb's run
        std::string output;
    } cases[] = {
        {"files", "-v data", "", "data.zlt"},
        {"files, sources deleted", "--delete-sources data.zlt", "", "data"},
        {"filter", "-e", "<data >filtered.zlt", "filtered.zlt"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string image = ImageAfter(c.arguments, c.redirections);
        if (image.size() <= (std::size_t{1} << 20) && ::geteuid() != 0) {
            // The program is not dumpable: without CAP_SYS_PTRACE not even its tracer may
            // read it, which is the point.
            GTEST_SKIP() << "gdb may not read the program's memory here (needs root or a user "
                            "namespace, unshare -r)";
        }
        ASSERT_GT(image.size(), std::size_t{1} << 20)
            << "no memory image: " << ReadFile(m_folder.Path("gdb.log"));
        EXPECT_TRUE(ReadFile(m_folder.Path(c.output)).size() == m_plain.size())
            << "the run was done before the image was taken: "
            << ReadFile(m_folder.Path("gdb.log"));
        EXPECT_EQ(SecretsIn(image), std::vector<std::string>{});
    }
}

// What a decryption leaves of the plaintext: every buffer that held it (the strong engine's
// chunks, the file streams', the filter's blocks) is wiped before it is freed, so that no copy
// lingers in freed memory (the sanitizers keep freed blocks mapped, as a long-running window's
// heap does).
TEST_F(CliMemoryTest, NoPlaintextLeftAfterADecryption) {
    const std::string kMark = "PLAINTEXT-MARK-";
    std::string plain;
    for (unsigned line = 0; plain.size() < (std::size_t{3} << 20) + 1000; ++line) {
        plain += kMark + std::to_string(1000000 + line) + "\n";
    }
    ASSERT_TRUE(WriteFile(m_folder.Path("notes"), plain));
    const std::string cli = ShellQuoted(ZELTRANE_CLI) + " --password-file " +
                            ShellQuoted(m_folder.Path("password")) + " -q ";
    const std::string in = "cd " + ShellQuoted(m_folder.Root()) + " && ";
    ASSERT_EQ(RunShell(in + cli + "--strong notes && mv notes.zlt strong.zlt && " + cli +
                       "notes && mv notes.zlt classic.zlt && rm notes")
                  .exitCode,
              0);
    const struct {
        const char* name;
        std::string arguments;
        std::string redirections;
        std::string output;
    } cases[] = {
        {"strong file", "strong.zlt", "", "strong"},
        {"classic file", "classic.zlt", "", "classic"},
        {"strong filter", "-d", "<strong.zlt >filtered", "filtered"},
        {"classic filter", "-d", "<classic.zlt >filtered", "filtered"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ::unlink(m_folder.Path(c.output).c_str());
        const std::string image = ImageAfter(c.arguments, c.redirections);
        if (image.size() <= (std::size_t{1} << 20) && ::geteuid() != 0) {
            GTEST_SKIP() << "gdb may not read the program's memory here (not root)";
        }
        ASSERT_GT(image.size(), std::size_t{1} << 20)
            << "no memory image: " << ReadFile(m_folder.Path("gdb.log"));
        EXPECT_TRUE(ReadFile(m_folder.Path(c.output)) == plain)
            << "the run was done before the image was taken: "
            << ReadFile(m_folder.Path("gdb.log"));
        std::size_t hits = 0;
        for (const char* at = image.data();
             (at = static_cast<const char*>(
                  ::memmem(at, static_cast<std::size_t>(image.data() + image.size() - at),
                           kMark.data(), kMark.size()))) != nullptr;
             ++at) {
            ++hits;
        }
        EXPECT_EQ(hits, 0U) << "lines of the plaintext left in memory";
    }
}

}  // namespace

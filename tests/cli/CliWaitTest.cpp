// zeltrane-cli where it waits: a stop signal while the filter waits for input or for room in
// its output pipe, or while a file run waits for a slow output; and a strong run on a system
// that starts no threads.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/ioctl.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <sstream>
#include <string>
#include <vector>

#include "tests/support/CTempFolder.h"
#include "tests/support/RunProgram.h"
#include "tests/support/StrongFixtures.h"
#include "tests/support/TestFiles.h"

namespace {

const std::string kPassword = "waits for nobody";
// Far more than any of these runs needs to end once stopped, even on a loaded machine.
constexpr int kGenerousSeconds = 30;

using Lines = std::vector<std::string>;

class CliWaitTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_FALSE(m_folder.Root().empty());
        m_work = m_folder.Path("work");
        MakeFolder(m_work);
        m_passwordFile = m_folder.Path("password");
        ASSERT_TRUE(WriteFile(m_passwordFile, kPassword + "\n"));
    }

    std::string Work(const std::string& name) const { return m_work + "/" + name; }

    // The program is not dumpable: only a process with the right to trace any process reads
    // where it waits (/proc/PID/syscall). Root has it; an ordinary user has it over a user
    // namespace of its own, where the program then starts. False when neither can be had.
    bool Watchable(std::vector<std::string>& args) {
        const std::optional<std::string> prefix = TracingRightsPrefix();
        if (prefix && !prefix->empty()) {
            args.insert(args.begin(), {"unshare", "-r"});
        }
        return prefix.has_value();
    }

    CTempFolder m_folder;
    std::string m_work;
    std::string m_passwordFile;
};

// A started program with the given standard input and output; standard error to a file.
pid_t Spawn(const std::vector<std::string>& args, int input, int output,
            const std::string& errors) {
    std::vector<char*> argv;
    for (const std::string& arg : args) {
        argv.push_back(const_cast<char*>(arg.c_str()));
    }
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, input, STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&actions, output, STDOUT_FILENO);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, errors.c_str(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0644);
    pid_t pid = -1;
    const int status = ::posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    return status == 0 ? pid : -1;
}

// Waits for pid to end; its wait status, or -1 (and it is killed) when it outlives the limit.
int Reap(pid_t pid) {
    int status = 0;
    const bool bEnded =
        WaitUntil([&] { return ::waitpid(pid, &status, WNOHANG) == pid; }, kGenerousSeconds);
    if (!bEnded) {
        ::kill(pid, SIGKILL);
        ::waitpid(pid, &status, 0);
        return -1;
    }
    return status;
}

bool PipeIsFull(int readEnd) {
    int queued = 0;
    return ::ioctl(readEnd, FIONREAD, &queued) == 0 && queued >= ::fcntl(readEnd, F_GETPIPE_SZ);
}

struct SPipe {
    int fds[2] = {-1, -1};
    SPipe() {
        if (::pipe2(fds, O_CLOEXEC) != 0) {
            fds[0] = fds[1] = -1;
        }
    }
    ~SPipe() {
        for (const int fd : fds) {
            if (fd >= 0) {
                ::close(fd);
            }
        }
    }
};

// Both filters, each blocked where a pipe holds it: reading an input that never comes, and
// writing to a reader that takes nothing. SIGINT and SIGTERM end each at once: nothing is left,
// and it dies by that very signal, as a calling shell expects.
TEST_F(CliWaitTest, StopSignalsEndAFilterWhereverItWaits) {
    struct SCase {
        const char* why;
        std::vector<std::string> options;
        bool bOnFullOutput;  // else waiting for input
    };
    const SCase cases[] = {
        {"classic, waiting for input", {"-e"}, false},
        {"strong, waiting for input", {"-e", "--strong"}, false},
        {"classic, on a full output pipe", {"-e"}, true},
        {"strong, on a full output pipe", {"-e", "--strong"}, true},
    };
    const std::string big = m_folder.Path("big");
    ASSERT_TRUE(WriteFile(big, PatternBytes(8 << 20, 5)));
    for (const SCase& c : cases) {
        for (const int signalNumber : {SIGINT, SIGTERM}) {
            SCOPED_TRACE(std::string(c.why) + ", " + strsignal(signalNumber));
            SPipe input;
            SPipe output;
            const int bigFd = ::open(big.c_str(), O_RDONLY | O_CLOEXEC);
            ASSERT_GE(bigFd, 0);
            std::vector<std::string> args = {ZELTRANE_CLI, "--password-file", m_passwordFile};
            args.insert(args.end(), c.options.begin(), c.options.end());
            if (!Watchable(args)) {
                GTEST_SKIP() << "needs root or a user namespace (unshare -r) to see where the "
                                "program waits";
            }
            const pid_t pid = Spawn(args, c.bOnFullOutput ? bigFd : input.fds[0], output.fds[1],
                                    m_folder.Path("errors"));
            ::close(bigFd);
            ASSERT_GT(pid, 0);
            const bool bHeld = WaitUntil(
                [&] {
                    return c.bOnFullOutput ? WaitsInCall(pid, SYS_write, STDOUT_FILENO) &&
                                                 PipeIsFull(output.fds[0])
                                           : WaitsInCall(pid, SYS_read, STDIN_FILENO);
                },
                kGenerousSeconds);
            EXPECT_TRUE(bHeld) << "never seen waiting";
            ::kill(pid, signalNumber);
            const int status = Reap(pid);
            if (status == -1) {
                ADD_FAILURE() << "still waiting after the signal";
                continue;
            }
            EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == signalNumber) << status;
            EXPECT_EQ(ReadFile(m_folder.Path("errors")), "");
            EXPECT_EQ(ListFolder(m_work), Lines{}) << "nothing left";
        }
    }
}

// A file run whose output takes each write slowly (held by strace on entry to every write
// after the first few): a stop signal ends it within the limit, by the signal, and neither the
// output nor a temporary of it is left.
TEST_F(CliWaitTest, StopSignalsEndAFileRunOnASlowOutput) {
    if (!HaveProgram("strace")) {
        GTEST_SKIP() << "strace is not installed";
    }
    const std::string source = Work("source");
    ASSERT_TRUE(WriteFile(source, PatternBytes(8 << 20, 9)));
    for (const int signalNumber : {SIGINT, SIGTERM}) {
        SCOPED_TRACE(strsignal(signalNumber));
        const int none = ::open("/dev/null", O_RDWR | O_CLOEXEC);
        ASSERT_GE(none, 0);
        std::vector<std::string> args = {"env",          "ASAN_OPTIONS=detect_leaks=0",
                                         "strace",       "-f",
                                         "-o",           "/dev/null",
                                         "-e",           "inject=write:delay_enter=300000:when=3+",
                                         ZELTRANE_CLI,   "--password-file",
                                         m_passwordFile, source};
        if (!Watchable(args)) {
            ::close(none);
            GTEST_SKIP() << "needs root or a user namespace (unshare -r) to see where the "
                            "program waits";
        }
        const pid_t tracer = Spawn(args, none, none, m_folder.Path("errors"));
        ::close(none);
        ASSERT_GT(tracer, 0);
        pid_t child = -1;
        const bool bHeld = WaitUntil(
            [&] {
                child = ChildOf(tracer);
                return child > 0 && WaitsInCall(child, SYS_write);
            },
            kGenerousSeconds);
        ASSERT_TRUE(bHeld) << "never seen writing";
        ::kill(child, signalNumber);
        const int status = Reap(tracer);
        ASSERT_NE(status, -1) << "still running after the signal";
        // strace ends by the signal that ended the program it ran.
        EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == signalNumber) << status;
        EXPECT_EQ(ListFolder(m_work), Lines{"source"}) << "nothing left";
    }
}

// Strong encryption where no thread can be started (every clone refused, as with ulimit -u
// at its limit): the calling thread does all the chunks, the output is right and the
// reference opens it.
TEST_F(CliWaitTest, StrongRunWithoutThreadsStillWorks) {
    if (!HaveProgram("strace")) {
        GTEST_SKIP() << "strace is not installed";
    }
    const std::string plain = Work("plain");
    ASSERT_TRUE(WriteFile(plain, PatternBytes(3 << 20, 11)));
    ASSERT_TRUE(WriteFile(m_folder.Path("fixture-password"), kFixturePassword + "\n"));
    const SRunResult run = RunProgram(
        {"env", "ASAN_OPTIONS=detect_leaks=0", "strace", "-f", "-o", m_folder.Path("trace"), "-e",
         "trace=clone,clone3", "-e", "inject=clone,clone3:error=EAGAIN", ZELTRANE_CLI,
         "--password-file", m_folder.Path("fixture-password"), "--strong", "-e", plain},
        ECapture::kOutputAndErrors);
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_NE(ReadFile(m_folder.Path("trace")).find("EAGAIN"), std::string::npos)
        << "no thread start was refused";
    if (!HaveProgram("/usr/bin/python3") ||
        RunProgram({"/usr/bin/python3", "-c", "import nacl"}).exitCode != 0) {
        GTEST_SKIP() << "needs /usr/bin/python3 with python3-nacl to open the output";
    }
    const SRunResult checked =
        RunProgram({"/usr/bin/python3", StrongFixtureFolder() + "/strong_zlt.py", "check",
                    plain + ".zlt", kFixturePassword, plain},
                   ECapture::kOutputAndErrors);
    EXPECT_EQ(checked.exitCode, 0) << checked.output;
}

}  // namespace

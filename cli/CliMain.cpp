#include "cli/CliMain.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <optional>
#include <string_view>

#include "batch/BatchMessages.h"
#include "batch/BatchRun.h"
#include "cli/CliHost.h"
#include "cli/CliOptions.h"
#include "cli/CliText.h"
#include "cli/EchoOff.h"
#include "cli/LineInput.h"
#include "cli/PasswordRule.h"
#include "cli/ProgressDisplay.h"
#include "cli/Secret.h"
#include "cli/StopSignals.h"
#include "cli/Terminal.h"
#include "posix/PosixCalls.h"

namespace {

// Far more than any password typed; a descriptor that never ends a line cannot exhaust memory.
constexpr std::size_t kMaxPasswordBytes = 65536;

void WriteTo(int fd, std::string_view text) {
    static_cast<void>(WriteAll(fd, text.data(), text.size()));
}

void TellLine(const std::string& line) {
    WriteTo(STDERR_FILENO, line + "\n");
}

int StoppedStatus() {
    return 128 + StopSignal();
}

// Status of a line read that did not give a password.
int ReadFailureStatus(ELineResult result, const std::string& what) {
    if (result == ELineResult::kStopped) {
        return StoppedStatus();
    }
    if (result == ELineResult::kTooLong) {
        TellLine("The password is longer than " + std::to_string(kMaxPasswordBytes) + " bytes.");
    } else {
        TellLine(
            MessageLine("Could not read the password from " + what + ".", std::strerror(errno)));
    }
    return kExitUsage;
}

// Reads the password as the options say and applies the window's rule to it; kExitProcessed
// when it is accepted.
int ReadPassword(const SCliOptions& options, CTerminal& terminal, CSecret& password) {
    CSecret verification;
    if (options.passwordFd >= 0) {
        // A descriptor that is a terminal gets no prompt, and no echo either.
        const CEchoOff echoOff(options.passwordFd);
        const ELineResult result = ReadLine(options.passwordFd, password, kMaxPasswordBytes);
        if (result != ELineResult::kLine) {
            return ReadFailureStatus(result,
                                     "file descriptor " + std::to_string(options.passwordFd));
        }
    } else {
        if (!terminal.Open()) {
            TellLine("There is no terminal to read the password from (see --password-fd).");
            return kExitUsage;
        }
        ELineResult result = terminal.ReadSecret("Password: ", password);
        if (result == ELineResult::kLine) {
            result = terminal.ReadSecret("Verify password: ", verification);
        }
        if (result != ELineResult::kLine) {
            return ReadFailureStatus(result, "the terminal");
        }
    }
    const EPasswordVerdict verdict = JudgePassword(
        password.Bytes(), options.passwordFd >= 0 ? password.Bytes() : verification.Bytes());
    if (verdict != EPasswordVerdict::kAccepted) {
        TellLine(PasswordVerdictText(verdict));
        return kExitUsage;
    }
    return kExitProcessed;
}

}  // namespace

int RunCli(const std::vector<std::string>& args) {
    SCliOptions options;
    std::string error;
    if (!ParseCliOptions(args, options, error)) {
        WriteTo(STDERR_FILENO, "zeltrane-cli: " + PrintableText(error) +
                                   "\nTry 'zeltrane-cli --help' for more information.\n");
        return kExitUsage;
    }
    if (options.bHelp) {
        WriteTo(STDOUT_FILENO, HelpText());
        return kExitProcessed;
    }
    if (options.bVersion) {
        WriteTo(STDOUT_FILENO, VersionText());
        return kExitProcessed;
    }

    InstallStopHandlers();
    CTerminal terminal;
    CSecret password;
    const int passwordStatus = ReadPassword(options, terminal, password);
    if (passwordStatus != kExitProcessed) {
        return passwordStatus;
    }
    if (StopSignal() != 0) {
        return StoppedStatus();
    }
    // A usage error: the run would refuse it before any file, as the window's does.
    if (RefusesClassicKey(password.Bytes(), options.bStrong, options.files)) {
        TellLine(PalindromeText());
        password.Wipe();
        return kExitUsage;
    }

    // The question needs someone at the terminal: standard input is that terminal.
    const bool bAsk = ::isatty(STDIN_FILENO) == 1 && terminal.Open();
    std::optional<CProgressDisplay> progress;
    if (ShowsProgress(options.bQuiet, ::isatty(STDERR_FILENO) == 1)) {
        progress.emplace(STDERR_FILENO, CProgressDisplay::Clock::now());
    }
    CCliHost host(options, password, STDERR_FILENO, bAsk ? &terminal : nullptr,
                  progress ? &*progress : nullptr);
    RunBatch(host);
    if (progress) {
        progress->Clear();
    }
    password.Wipe();

    if (StopSignal() != 0) {
        return StoppedStatus();
    }
    return host.AllProcessed() ? kExitProcessed : kExitFailed;
}

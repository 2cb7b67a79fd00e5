#include "cli/CliMain.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <memory>
#include <optional>
#include <string_view>

#include "batch/BatchMessages.h"
#include "batch/BatchRun.h"
#include "batch/FilterRun.h"
#include "batch/ZltCheck.h"
#include "cli/CliHost.h"
#include "cli/CliOptions.h"
#include "cli/CliText.h"
#include "cli/EchoOff.h"
#include "cli/FolderWalk.h"
#include "cli/Gettext.h"
#include "cli/LineInput.h"
#include "cli/PasswordRule.h"
#include "cli/ProgressDisplay.h"
#include "cli/Secret.h"
#include "cli/StopSignals.h"
#include "cli/Terminal.h"
#include "posix/PosixCalls.h"
#include "posix/UniqueFd.h"

namespace {

// Far more than any password typed; a descriptor that never ends a line cannot exhaust memory.
constexpr std::size_t kMaxPasswordBytes = 65536;

using Clock = std::chrono::steady_clock;

void WriteTo(int fd, std::string_view text) {
    static_cast<void>(WriteAll(fd, text.data(), text.size()));
}

// One message line on standard error, in the program's shape.
void TellLine(const std::string& line) {
    WriteTo(STDERR_FILENO, "zeltrane-cli: " + line + "\n");
}

int StoppedStatus() {
    return 128 + StopSignal();
}

// --help and --version: a standard output that refuses them is an error like any other.
int WriteResult(const std::string& text) {
    if (!WriteAll(STDOUT_FILENO, text.data(), text.size())) {
        TellLine(FillIn(Tr("write error: %1"), {ReasonText(errno)}));
        return kExitFailed;
    }
    return kExitProcessed;
}

// Status of a line read that did not give a password.
int ReadFailureStatus(ELineResult result, const std::string& where) {
    switch (result) {
        case ELineResult::kStopped:
            return StoppedStatus();
        case ELineResult::kTooLong:
            TellLine(FillIn(Tr("The password is longer than %1 bytes."),
                            {std::to_string(kMaxPasswordBytes)}));
            break;
        case ELineResult::kNoInput:
            TellLine(FillIn(Tr("No password could be read from %1: it ended before any byte."),
                            {where}));
            break;
        case ELineResult::kNulByte:
            TellLine(FillIn(
                Tr("The password from %1 holds a NUL byte; a password cannot hold one."), {where}));
            break;
        case ELineResult::kFailed:
        case ELineResult::kLine:
            TellLine(MessageLine(FillIn(Tr("Could not read the password from %1."), {where}),
                                 ReasonText(errno)));
            break;
    }
    return kExitUsage;
}

// One line from a descriptor: without echo when it is a terminal, and with the prompt there.
ELineResult ReadFromDescriptor(int fd, CTerminal& terminal, CSecret& password) {
    if (::isatty(fd) == 1) {
        static_cast<void>(terminal.Open(false));
        return terminal.ReadSecretFrom(fd, Tr("Password: "), password);
    }
    return ReadLine(fd, password, kMaxPasswordBytes);
}

// Reads the password as the options say and applies the window's rule to it; kExitProcessed
// when it is accepted. bFilter: standard input carries the data, never the password.
int ReadPassword(const SCliOptions& options, bool bFilter, CTerminal& terminal, CSecret& password) {
    CSecret verification;
    // -t writes nothing: a mistyped password is told, never used, so it is asked once.
    const bool bOnce = options.passwordFd >= 0 || !options.passwordFile.empty() || options.bTest;
    if (!options.passwordFile.empty()) {
        // Opened here, so that every program of a batch reads the file's first line.
        const std::string where = QuotedPath(options.passwordFile);
        CUniqueFd fd(RetryOnInterrupt(
            [&] { return ::open(options.passwordFile.c_str(), O_RDONLY | O_NOCTTY | O_CLOEXEC); }));
        if (!fd.IsOpen()) {
            return ReadFailureStatus(ELineResult::kFailed, where);
        }
        const ELineResult result = ReadFromDescriptor(fd.Get(), terminal, password);
        const int error = errno;
        fd.Reset();
        errno = error;
        if (result != ELineResult::kLine) {
            return ReadFailureStatus(result, where);
        }
    } else if (options.passwordFd >= 0) {
        const ELineResult result = ReadFromDescriptor(options.passwordFd, terminal, password);
        if (result != ELineResult::kLine) {
            return ReadFailureStatus(
                result, FillIn(Tr("file descriptor %1"), {std::to_string(options.passwordFd)}));
        }
    } else {
        if (!terminal.Open(!bFilter)) {
            TellLine(
                Tr("There is no terminal to read the password from (see --password-fd and "
                   "--password-file)."));
            return kExitUsage;
        }
        ELineResult result = terminal.ReadSecret(Tr("Password: "), password);
        if (result == ELineResult::kLine && !bOnce) {
            result = terminal.ReadSecret(Tr("Verify password: "), verification);
        }
        if (result != ELineResult::kLine) {
            return ReadFailureStatus(result, Tr("the terminal"));
        }
    }
    const EPasswordVerdict verdict =
        JudgePassword(password.Bytes(), bOnce ? password.Bytes() : verification.Bytes());
    if (verdict != EPasswordVerdict::kAccepted) {
        TellLine(PasswordVerdictText(verdict));
        return kExitUsage;
    }
    return kExitProcessed;
}

std::string Seconds(Clock::duration elapsed) {
    char text[32];
    std::snprintf(text, sizeof text, "%.2f s", std::chrono::duration<double>(elapsed).count());
    return text;
}

// The summary of -v, for a log.
std::string SummaryLine(std::size_t encrypted, std::size_t decrypted, std::size_t failed,
                        std::uint64_t bytes, Clock::duration elapsed) {
    // English says "bytes" for every count, 1 included; other languages have their forms.
    return FillIn(TrN("%1 encrypted, %2 decrypted, %3 failed; %4 bytes in %5",
                      "%1 encrypted, %2 decrypted, %3 failed; %4 bytes in %5", bytes),
                  {std::to_string(encrypted), std::to_string(decrypted), std::to_string(failed),
                   std::to_string(bytes), Seconds(elapsed)});
}

// Standard input onto standard output: the run's filter entry.
int RunFilterMode(const SCliOptions& options, const CSecret& password, Clock::time_point start) {
    SFilterEntry entry;
    entry.bEncrypt = options.direction == EDirection::kEncrypt;
    entry.bStrong = options.bStrong;
    entry.bClassic = options.bClassic;
    entry.password = password.Bytes();
    entry.input = STDIN_FILENO;
    entry.output = STDOUT_FILENO;
    entry.stop = [] { return StopSignal() != 0; };
    const SFilterEntryResult result = RunFilterEntry(entry);
    switch (result.end) {
        case EFilterEnd::kDone:
            break;
        case EFilterEnd::kStopped:
            return StoppedStatus();
        case EFilterEnd::kRefused:
            TellLine(result.text);
            return kExitUsage;
        case EFilterEnd::kFailed:
            if (!result.text.empty()) {
                TellLine(MessageLine(PrintableText(result.text), ReasonText(result.error)));
            }
            return kExitFailed;
    }
    if (options.bVerbose) {
        TellLine(Tr("standard input -> standard output"));
        TellLine(SummaryLine(entry.bEncrypt ? 1 : 0, entry.bEncrypt ? 0 : 1, 0, result.bytesIn,
                             Clock::now() - start));
    }
    return kExitProcessed;
}

// The run's list: the files named, the folders walked with -r; those the direction leaves
// alone are told. nFailed counts them and the folders that could not be read.
std::vector<std::string> CollectFiles(const SCliOptions& options, std::size_t& nFailed) {
    std::vector<std::string> files;
    const TWalkTell tell = [&](const std::string& line, bool bFailure) {
        TellLine(line);
        nFailed += bFailure ? 1 : 0;
    };
    for (const std::string& name : options.files) {
        struct stat info {};
        if (options.bRecursive && ::stat(name.c_str(), &info) == 0 && S_ISDIR(info.st_mode)) {
            WalkFolder(name, options.direction, files, tell);
            continue;
        }
        const std::string reason = LeftAloneReason(name, options.direction);
        if (!reason.empty()) {
            tell(reason, true);
            continue;
        }
        files.push_back(name);
    }
    return files;
}

int RunFileMode(const SCliOptions& options, Clock::time_point start) {
    std::size_t nFailed = 0;
    const std::vector<std::string> files = CollectFiles(options, nFailed);
    if (StopSignal() != 0) {
        return StoppedStatus();
    }
    if (files.empty()) {
        if (options.bVerbose) {
            TellLine(SummaryLine(0, 0, nFailed, 0, Clock::now() - start));
        }
        return nFailed == 0 ? kExitProcessed : kExitFailed;
    }

    CTerminal terminal;
    CSecret password;
    const int passwordStatus = ReadPassword(options, false, terminal, password);
    if (passwordStatus != kExitProcessed) {
        return passwordStatus;
    }
    if (StopSignal() != 0) {
        return StoppedStatus();
    }
    // A usage error: the run would refuse it before any file, as the window's does.
    if (RefusesClassicKey(password.Bytes(), options.bStrong, files)) {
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
    CCliHost host(files, options, password, STDERR_FILENO, bAsk ? &terminal : nullptr,
                  progress ? &*progress : nullptr);
    RunBatch(host);
    if (progress) {
        progress->Clear();
    }
    password.Wipe();
    if (StopSignal() != 0) {
        return StoppedStatus();
    }

    if (options.bVerbose) {
        const std::size_t processed = host.Processed().size();
        const std::size_t decrypted = host.DecryptedCount();
        host.WriteLine(SummaryLine(processed - decrypted, decrypted,
                                   nFailed + files.size() - processed, host.ProcessedBytes(),
                                   Clock::now() - start));
    }
    return host.AllProcessed() && nFailed == 0 ? kExitProcessed : kExitFailed;
}

// -l: a line for each FILE on standard output, no password; 1 when any did not open.
int RunListMode(const SCliOptions& options) {
    bool bAll = true;
    std::string out;
    for (const std::string& file : options.files) {
        const SZltListing listing = ListZlt(file, options.bClassic);
        if (listing.bOpened) {
            out += PrintableText(listing.text) + "\n";
        } else {
            bAll = false;
            out += MessageLine(listing.text, listing.reason) + "\n";
        }
    }
    if (!WriteAll(STDOUT_FILENO, out.data(), out.size())) {
        TellLine(FillIn(Tr("write error: %1"), {ReasonText(errno)}));
        return kExitFailed;
    }
    return bAll ? kExitProcessed : kExitFailed;
}

// -t: each strong FILE opened and every chunk authenticated, nothing written or deleted; a line
// for each on standard output as it is done.
int RunTestMode(const SCliOptions& options) {
    CTerminal terminal;
    CSecret password;
    const int passwordStatus = ReadPassword(options, false, terminal, password);
    if (passwordStatus != kExitProcessed) {
        return passwordStatus;
    }
    if (StopSignal() != 0) {
        return StoppedStatus();
    }
    bool bAll = true;
    {
        CZltChecker checker(password.Bytes(), [] { return StopSignal() != 0; });
        password.Wipe();
        for (const std::string& file : options.files) {
            const SZltChecked checked = checker.Check(file, options.bClassic);
            if (checked.result == EZltCheck::kStopped || StopSignal() != 0) {
                return StoppedStatus();
            }
            bAll = bAll && checked.result == EZltCheck::kOk;
            const std::string line = MessageLine(checked.text, checked.reason) + "\n";
            if (!WriteAll(STDOUT_FILENO, line.data(), line.size())) {
                TellLine(FillIn(Tr("write error: %1"), {ReasonText(errno)}));
                return kExitFailed;
            }
        }
    }
    return bAll ? kExitProcessed : kExitFailed;
}

}  // namespace

int RunCli(const std::vector<std::string>& args) {
    const Clock::time_point start = Clock::now();
    SCliOptions options;
    std::string error;
    if (!ParseCliOptions(args, options, error)) {
        WriteTo(STDERR_FILENO, "zeltrane-cli: " + PrintableText(error) + "\n" +
                                   FillIn(Tr("Try '%1'."), {"zeltrane-cli --help"}) + "\n");
        return kExitUsage;
    }
    // A closed pipe is a failed write with its reason, not a silent death.
    ::signal(SIGPIPE, SIG_IGN);
    if (options.bHelp) {
        return WriteResult(HelpText());
    }
    if (options.bVersion) {
        return WriteResult(VersionText());
    }
    if (options.bList) {
        return RunListMode(options);
    }
    if (options.bTest) {
        InstallStopHandlers();
        return RunTestMode(options);
    }
    if (!options.IsFilter()) {
        InstallStopHandlers();
        return RunFileMode(options, start);
    }

    if (options.direction == EDirection::kEncrypt && ::isatty(STDOUT_FILENO) == 1) {
        TellLine(Tr("Encrypted data is not written to a terminal; redirect standard output."));
        return kExitUsage;
    }
    // Reads and writes of pipes return at a stop signal, so that it ends a filter that waits.
    InstallStopHandlers(false);
    CTerminal terminal;
    CSecret password;
    const int passwordStatus = ReadPassword(options, true, terminal, password);
    if (passwordStatus != kExitProcessed) {
        return passwordStatus;
    }
    if (StopSignal() != 0) {
        return StoppedStatus();
    }
    return RunFilterMode(options, password, start);
}

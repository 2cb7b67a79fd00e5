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
#include "batch/ZltCheck.h"
#include "cipher/ByteIo.h"
#include "cipher/StreamCipher.h"
#include "cipher/StrongCipher.h"
#include "cipher/StrongFormat.h"
#include "cipher/StrongKeys.h"
#include "cli/CliHost.h"
#include "cli/CliOptions.h"
#include "cli/CliText.h"
#include "cli/EchoOff.h"
#include "cli/Filter.h"
#include "cli/FolderWalk.h"
#include "cli/Gettext.h"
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
        const int fd = RetryOnInterrupt(
            [&] { return ::open(options.passwordFile.c_str(), O_RDONLY | O_NOCTTY | O_CLOEXEC); });
        if (fd < 0) {
            return ReadFailureStatus(ELineResult::kFailed, where);
        }
        const ELineResult result = ReadFromDescriptor(fd, terminal, password);
        const int error = errno;
        ::close(fd);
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

// Reads up to size bytes of standard input (fewer only at its end), to tell its format; false
// with errno set when a read fails or a stop signal came.
bool ReadHead(std::string& head, std::size_t size) {
    head.assign(size, '\0');
    std::size_t got = 0;
    while (got < size) {
        const ssize_t n = ::read(STDIN_FILENO, head.data() + got, size - got);
        if (n < 0 && errno == EINTR && StopSignal() == 0) {
            continue;
        }
        if (n < 0) {
            return false;
        }
        if (n == 0) {
            break;
        }
        got += static_cast<std::size_t>(n);
    }
    head.resize(got);
    return true;
}

// The strong format through the filter: its engine pulls from standard input itself.
int RunStrongFilter(bool bEncrypt, const CSecret& password, const std::string& head,
                    std::uint64_t& bytes) {
    CStrongKeys keys;
    if (!keys.SetPassword(password.Bytes().data(), password.Size())) {
        TellLine(Tr("Not enough memory for the key."));
        return kExitFailed;
    }
    keys.SetStopCheck([] { return StopSignal() != 0; });
    CStrongCipher engine(keys);
    engine.SetBlockHook([&bytes](std::size_t size) {
        bytes += size;
        return StopSignal() == 0;
    });
    const TStopCheck stop = [] { return StopSignal() != 0; };
    CFdSource input(STDIN_FILENO, stop);
    CFdSink output(STDOUT_FILENO, stop);
    const auto* headBytes = reinterpret_cast<const unsigned char*>(head.data());
    if (bEncrypt ? engine.Encrypt(input, output)
                 : engine.Decrypt(input, output, headBytes, head.size())) {
        return kExitProcessed;
    }
    if (StopSignal() != 0) {
        return StoppedStatus();
    }
    switch (engine.Result()) {
        case EStrongResult::kStopped:
            return StoppedStatus();
        case EStrongResult::kWrongPassword:
            TellLine(PrintableText(WrongPasswordText(Tr("standard input"))));
            break;
        case EStrongResult::kReadFailed:
            TellLine(MessageLine(Tr("Could not read standard input."), ReasonText(input.Error())));
            break;
        case EStrongResult::kWriteFailed:
            TellLine(
                MessageLine(Tr("Could not write standard output."), ReasonText(output.Error())));
            break;
        case EStrongResult::kNoMemory:
            TellLine(Tr("Not enough memory for the strong format."));
            break;
        default:
            TellLine(PrintableText(DamagedText(Tr("standard input"))));
            break;
    }
    return kExitFailed;
}

// Standard input onto standard output: encrypted in the format asked for, decrypted in the
// format its first bytes show.
int RunFilterMode(const SCliOptions& options, const CSecret& password, Clock::time_point start) {
    const bool bEncrypt = options.direction == EDirection::kEncrypt;
    if (bEncrypt && !options.bStrong && ReadsTheSameBackwards(password.Bytes())) {
        TellLine(PalindromeText());
        return kExitUsage;
    }
    std::string head;
    if (!bEncrypt && !options.bClassic && !ReadHead(head, kZltProbeSize)) {
        if (StopSignal() != 0) {
            return StoppedStatus();
        }
        TellLine(MessageLine(Tr("Could not read standard input."), ReasonText(errno)));
        return kExitFailed;
    }
    const auto* headBytes = reinterpret_cast<const unsigned char*>(head.data());
    const EZltKind kind =
        bEncrypt || options.bClassic ? EZltKind::kClassic : ClassifyZlt(headBytes, head.size());
    if (kind == EZltKind::kDamagedStrong) {
        TellLine(PrintableText(DamagedText(Tr("standard input"))));
        return kExitFailed;
    }
    SFilterResult result;
    if (bEncrypt ? options.bStrong : kind == EZltKind::kStrong) {
        const int status = RunStrongFilter(bEncrypt, password, head, result.bytesIn);
        if (status != kExitProcessed) {
            return status;
        }
    } else {
        const std::unique_ptr<CFilterTransform> transform = MakeClassicFilter(password.Bytes());
        if (!transform) {
            TellLine(Tr("Not enough memory for the key."));
            return kExitFailed;
        }
        result = RunFilter(
            STDIN_FILENO, STDOUT_FILENO, *transform, [] { return StopSignal() != 0; }, head);
    }
    switch (result.outcome) {
        case EFilterOutcome::kDone:
            break;
        case EFilterOutcome::kStopped:
            return StoppedStatus();
        case EFilterOutcome::kReadFailed:
            TellLine(MessageLine(Tr("Could not read standard input."), ReasonText(result.error)));
            return kExitFailed;
        case EFilterOutcome::kWriteFailed:
            TellLine(MessageLine(Tr("Could not write standard output."), ReasonText(result.error)));
            return kExitFailed;
        case EFilterOutcome::kRefused:
            return kExitFailed;
        case EFilterOutcome::kNoMemory:
            TellLine(Tr("Not enough memory for the filter's block."));
            return kExitFailed;
    }
    if (options.bVerbose) {
        TellLine(Tr("standard input -> standard output"));
        TellLine(SummaryLine(bEncrypt ? 1 : 0, bEncrypt ? 0 : 1, 0, result.bytesIn,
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

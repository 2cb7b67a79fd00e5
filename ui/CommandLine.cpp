/*
 * Turns the raw argument bytes into one SCommandLine that says to start, print or refuse.
 * ParseCommandLine walks the arguments once, noting options and collecting names, and returns at
 * the first bad option. Only then does it answer a request for the version or the help, and last
 * it makes the names full paths. CurrentFolder reports failure as an empty string, the value
 * ParseCommandLine takes for an unknown folder.
 */
#include "CommandLine.h"

#include <unistd.h>

#include <cerrno>

#include "ZeltraneVersion.h"
#include "batch/MessageText.h"

namespace {

constexpr const char* kProgram = "zeltrane";

// Exit status for a command line that cannot be understood, as getopt-based programs use.
constexpr int kUsageExitCode = 2;

std::string HelpText() {
    return LookUpMessage(
        ZT_("StartMessages",
            "Usage: zeltrane [options] [file...]\n"
            "Encrypts and decrypts files with a password.\n"
            "\n"
            "Options:\n"
            "  -h, --help     Displays help on commandline options.\n"
            "  -v, --version  Displays version information.\n"
            "\n"
            "Arguments:\n"
            "  file           Files to put in the list, as if dropped on the window.\n"
            "\n"
            "Qt's settings come from its environment variables (QT_QPA_PLATFORM,\n"
            "QT_SCALE_FACTOR, ...), not from options.\n"));
}

// Fills a fresh SCommandLine, so a refusal carries no files even when some names were already made
// full. The program's name and the newline are added here, so line comes without them.
SCommandLine Refuse(const std::string& line, int exitCode) {
    SCommandLine refused;
    refused.m_action = ECommandAction::kRefuse;
    refused.m_text = std::string(kProgram) + ": " + line + "\n";
    refused.m_nExitCode = exitCode;
    return refused;
}

SCommandLine UnknownOption(const std::string& option) {
    return Refuse(FillIn(LookUpMessage(ZT_("StartMessages",
                                           "unknown option '%1' (%2 --help lists the options)")),
                         {option, kProgram}),
                  kUsageExitCode);
}

}  // namespace

SCommandLine ParseCommandLine(const std::vector<std::string>& args,
                              const std::string& currentFolder) {
    bool help = false;
    bool version = false;
    bool optionsEnded = false;
    std::vector<std::string> names;
    for (const std::string& arg : args) {
        // An empty argument also counts as a name; it is refused further down, unless the version
        // or the help is asked for.
        if (optionsEnded || arg.size() < 2 || arg[0] != '-') {
            names.push_back(arg);  // "-" alone is a file, as in QCommandLineParser
        } else if (arg == "--") {
            optionsEnded = true;
        } else if (arg.starts_with("--")) {
            // Without a '=', find gives npos and substr keeps the whole argument. --help=x is cut
            // to --help, 6 bytes against 8, and is refused for its value below; --foo=x is
            // reported as --foo.
            const std::string name = arg.substr(0, arg.find('='));
            if (name != "--help" && name != "--version") {
                return UnknownOption(name);
            }
            if (name.size() != arg.size()) {
                return Refuse(
                    FillIn(LookUpMessage(ZT_("StartMessages", "option '%1' takes no value")),
                           {name}),
                    kUsageExitCode);
            }
            (name == "--help" ? help : version) = true;
        } else {
            // Short options may be clustered: -hv is -h -v.
            for (std::size_t i = 1; i < arg.size(); ++i) {
                if (arg[i] == 'h') {
                    help = true;
                } else if (arg[i] == 'v') {
                    version = true;
                } else {
                    // In -hx the h is noted first, yet the x still refuses the whole command line,
                    // and the message names -x alone.
                    return UnknownOption(std::string("-") + arg[i]);
                }
            }
        }
    }
    SCommandLine command;
    // As QCommandLineParser: a refused option first, then the version, then the help.
    if (version || help) {
        command.m_action = ECommandAction::kPrint;
        command.m_text = version ? std::string(kProgram) + " " + ZELTRANE_VERSION + "\n" +
                                       ZELTRANE_COPYING_NOTICE
                                 : HelpText();
        return command;
    }
    for (const std::string& name : names) {
        if (name.empty()) {
            return Refuse(LookUpMessage(ZT_("StartMessages", "an empty file name names no file")),
                          kUsageExitCode);
        }
        if (name[0] == '/') {
            command.m_files.push_back(name);
        } else if (currentFolder.empty()) {
            return Refuse(FillIn(LookUpMessage(ZT_("StartMessages",
                                                   "cannot make '%1' a full path: the current "
                                                   "folder is unknown")),
                                 {name}),
                          1);
        } else {
            // The slash is added only where the folder lacks one: /home and a give /home/a, / and
            // a give /a.
            command.m_files.push_back(currentFolder + (currentFolder.ends_with('/') ? "" : "/") +
                                      name);
        }
    }
    return command;
}

std::string CurrentFolder() {
    std::string folder(256, '\0');
    // ERANGE means the buffer is too small, so it grows from 256 to 512 to 1024 bytes and so on
    // until the path and its NUL fit; another error ends the attempt.
    while (::getcwd(folder.data(), folder.size()) == nullptr) {
        if (errno != ERANGE) {
            return {};
        }
        folder.resize(folder.size() * 2);
    }
    // Cuts the string at getcwd's terminating NUL; otherwise the unused rest of the buffer would
    // stay part of the path.
    folder.resize(folder.find('\0'));
    return folder;
}

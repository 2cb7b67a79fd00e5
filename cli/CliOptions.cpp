#include "cli/CliOptions.h"

#include <charconv>
#include <climits>
#include <string_view>

#include "ZeltraneVersion.h"

namespace {

bool ParseDescriptor(std::string_view text, int& fd) {
    int value = -1;
    const char* const end = text.data() + text.size();
    const auto [stop, status] = std::from_chars(text.data(), end, value);
    if (text.empty() || status != std::errc() || stop != end || value < 0) {
        return false;
    }
    fd = value;
    return true;
}

}  // namespace

bool ParseCliOptions(const std::vector<std::string>& args, SCliOptions& options,
                     std::string& error) {
    options = SCliOptions();
    bool bOptions = true;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (arg.empty()) {
            // The run would skip it without a word; a script should hear of its empty variable.
            error = "empty file name";
            return false;
        }
        if (!bOptions || arg.size() < 2 || arg[0] != '-') {
            options.files.push_back(arg);  // "-" is a file like any other
        } else if (arg == "--") {
            bOptions = false;
        } else if (arg == "--help") {
            options.bHelp = true;
        } else if (arg == "--version") {
            options.bVersion = true;
        } else if (arg == "--overwrite") {
            options.bOverwrite = true;
        } else if (arg == "--delete-sources") {
            options.bDeleteSources = true;
        } else if (arg == "--quiet") {
            options.bQuiet = true;
        } else if (arg == "--strong") {
            options.bStrong = true;
        } else if (arg == "--password-fd" || arg.starts_with("--password-fd=")) {
            std::string_view value;
            if (arg.size() > 13) {
                value = std::string_view(arg).substr(14);
            } else if (i + 1 < args.size()) {
                value = args[++i];
            } else {
                error = "option '--password-fd' needs a file descriptor number";
                return false;
            }
            if (!ParseDescriptor(value, options.passwordFd)) {
                error = "option '--password-fd' needs a file descriptor number, not '" +
                        std::string(value) + "'";
                return false;
            }
        } else {
            error = "unknown option '" + arg + "'";
            return false;
        }
    }
    if (options.bHelp || options.bVersion) {
        return true;
    }
    if (options.files.empty()) {
        error = "no file given";
        return false;
    }
    return true;
}

std::string HelpText() {
    return "Usage: zeltrane-cli [OPTION]... FILE...\n"
           "Encrypt or decrypt each FILE with a password, in the order given.\n"
           "A FILE whose name ends in .zlt is decrypted into its name without the suffix;\n"
           "any other FILE is encrypted into its name with .zlt appended.\n"
           "\n"
           "The password is read from the terminal, twice, without echo.\n"
           "\n"
           "      --password-fd N   read the password as one line from file descriptor N\n"
           "                        (asked once; the trailing line feed is dropped)\n"
           "      --overwrite       replace existing outputs without asking\n"
           "      --delete-sources  delete each FILE once its output is safely written\n"
           "      --strong          encrypt in the strong format (needs Zeltrane 2 to open)\n"
           "      --quiet           show no progress line\n"
           "      --help            show this help and exit\n"
           "      --version         show the version and exit\n"
           "\n"
           "The classic format keeps out a casual reader and is what older programs open;\n"
           "the strong one (--strong) protects the file and tells a wrong password. A .zlt\n"
           "FILE is decrypted in the format it is in.\n"
           "\n"
           "An existing output is replaced only after the question on the terminal is\n"
           "answered y or yes; when standard input is not a terminal it is kept, and that\n"
           "FILE fails, unless --overwrite is given.\n"
           "\n"
           "Exit status: 0 when every FILE was processed, 1 when any failed, was not\n"
           "overwritten or kept its source against --delete-sources, 2 for a usage or\n"
           "password error (also a password that reads the same backwards for classic\n"
           "encryption), 130 when stopped with Ctrl+C.\n";
}

std::string VersionText() {
    return std::string("zeltrane-cli ") + ZELTRANE_VERSION + "\n" + ZELTRANE_COPYING_NOTICE;
}

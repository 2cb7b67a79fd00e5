/*
 * Turns the argument list into an SCliOptions, or into one refusal text, and builds the texts of
 * --help and --version. ParseCliOptions lets getopt_long walk private copies of the arguments,
 * sets a field for each option, collects what remains as files and then has Conflict judge the
 * whole. An option refused on the way goes to RefusalText, which works out the reason from the
 * same option table. getopt_long keeps its position in global variables, so two parses must not
 * run at once.
 */
#include "cli/CliOptions.h"

#include <getopt.h>

#include <charconv>
#include <cstring>
#include <string_view>

#include "ZeltraneVersion.h"
#include "cli/Gettext.h"

namespace {

// Values of the options that have no short form.
enum : int {
    // Starting at 256 keeps these clear of every short option's character and of the '?' and ':'
    // that getopt_long returns for refusals.
    kDeleteSources = 256,
    kPasswordFd,
    kPasswordFile,
    kStrong,
    kClassic,
};

// The leading colon makes getopt_long return ':' for a missing argument instead of '?', which is
// how the default case below tells the two apart. A new short option needs its letter here and a
// case in the switch.
constexpr char kShortOptions[] = ":edrftlqvhV";

// With a null flag field, getopt_long returns the last field, so a long option and its short form
// reach the same case. The row of nulls ends getopt_long's search and the loops in RefusalText; it
// must stay last.
constexpr struct option kLongOptions[] = {
    {"encrypt", no_argument, nullptr, 'e'},
    {"decrypt", no_argument, nullptr, 'd'},
    {"recursive", no_argument, nullptr, 'r'},
    {"overwrite", no_argument, nullptr, 'f'},
    {"delete-sources", no_argument, nullptr, kDeleteSources},
    {"strong", no_argument, nullptr, kStrong},
    {"classic", no_argument, nullptr, kClassic},
    {"test", no_argument, nullptr, 't'},
    {"list", no_argument, nullptr, 'l'},
    {"quiet", no_argument, nullptr, 'q'},
    {"verbose", no_argument, nullptr, 'v'},
    {"password-fd", required_argument, nullptr, kPasswordFd},
    {"password-file", required_argument, nullptr, kPasswordFile},
    {"help", no_argument, nullptr, 'h'},
    {"version", no_argument, nullptr, 'V'},
    {nullptr, 0, nullptr, 0},
};

// Accepts a whole non-negative decimal number and leaves fd alone otherwise. "3" gives 3; "3x"
// stops before the end, "-1" is below zero, and a number too large for int sets status, so each of
// these is refused.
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

// The long option's name as written, without "--" and "=value".
std::string_view WrittenName(const char* arg) {
    // The caller has checked that arg starts with "--". "--password-fd=3" gives "password-fd";
    // without a '=' find gives npos and substr keeps the whole name.
    std::string_view name(arg);
    name.remove_prefix(2);
    return name.substr(0, name.find('='));
}

// glibc's own words for what getopt_long refused; it does not say which it was, so an
// unrecognised long option is told apart from an ambiguous one here.
std::string RefusalText(const char* arg, int optionChar, bool bMissingArgument) {
    const bool bLong = arg != nullptr && std::strncmp(arg, "--", 2) == 0;
    // A null arg also lands here. The letter comes from optionChar and not from arg, since a group
    // such as "-vx" holds several.
    if (!bLong) {
        std::string quoted(1, '\'');
        quoted += static_cast<char>(optionChar);
        quoted += '\'';
        return FillIn(
            bMissingArgument ? Tr("option requires an argument -- %1") : Tr("invalid option -- %1"),
            {quoted});
    }
    const std::string_view name = WrittenName(arg);
    std::string candidates;
    int matches = 0;
    for (const struct option* o = kLongOptions; o->name != nullptr; ++o) {
        // getopt_long accepts any unambiguous beginning of a name, so the candidates are sought by
        // prefix: "--ver" matches verbose and version. Each candidate brings its own leading
        // space, which is why the ambiguity message has none before %2.
        if (std::string_view(o->name).starts_with(name)) {
            candidates += std::string(" '--") + o->name + "'";
            ++matches;
        }
    }
    std::string written("--");
    written += name;
    if (bMissingArgument) {
        // The option may have been shortened, so its full name is looked up by value:
        // "--password-fi" without an argument is told as "--password-file".
        for (const struct option* o = kLongOptions; o->name != nullptr; ++o) {
            if (o->val == optionChar) {
                written = std::string("--") + o->name;
            }
        }
        return FillIn(Tr("option '%1' requires an argument"), {written});
    }
    // For a long option glibc leaves optopt at 0 when the name is unknown or ambiguous. A value
    // here means the option was found but given an argument it does not take, as in "--quiet=1".
    if (optionChar != 0) {
        for (const struct option* o = kLongOptions; o->name != nullptr; ++o) {
            if (o->val == optionChar) {
                written = std::string("--") + o->name;
            }
        }
        return FillIn(Tr("option '%1' doesn't allow an argument"), {written});
    }
    if (matches > 1) {
        return FillIn(Tr("option '%1' is ambiguous; possibilities:%2"), {written, candidates});
    }
    return FillIn(Tr("unrecognized option '%1'"), {arg});
}

// The rules between options that getopt_long cannot know; empty when they hold.
std::string Conflict(const SCliOptions& options, bool bEncrypt, bool bDecrypt) {
    // The first rule broken is the one told, so the order decides the message. Both flags are
    // passed in because options.direction keeps only the last of -e and -d.
    if (bEncrypt && bDecrypt) {
        return FillIn(Tr("%1 and %2 exclude each other"), {"--encrypt", "--decrypt"});
    }
    if (options.bStrong && options.bClassic) {
        return FillIn(Tr("%1 and %2 exclude each other"), {"--strong", "--classic"});
    }
    if (options.passwordFd >= 0 && !options.passwordFile.empty()) {
        return FillIn(Tr("%1 and %2 exclude each other"), {"--password-fd", "--password-file"});
    }
    if (options.bTest && options.bList) {
        return FillIn(Tr("%1 and %2 exclude each other"), {"--test", "--list"});
    }
    // --decrypt is let through with either mode. When both --encrypt and --strong are given, the
    // message names --encrypt.
    if ((options.bTest || options.bList) && (bEncrypt || options.bStrong)) {
        return FillIn(Tr("%1 and %2 exclude each other"),
                      {options.bTest ? "--test" : "--list", bEncrypt ? "--encrypt" : "--strong"});
    }
    // Help and version need no files, so the rules about files are skipped for them; the
    // exclusions above still hold, and "--help -e -d" is refused.
    if (options.bHelp || options.bVersion) {
        return std::string();
    }
    if ((options.bTest || options.bList) && (options.IsFilter() || options.bRecursive)) {
        return FillIn(Tr("%1 needs files"), {options.bTest ? "--test" : "--list"});
    }
    for (const std::string& file : options.files) {
        if (file.empty()) {
            // The run would skip it without a word; a script should hear of its empty variable.
            return Tr("empty file name");
        }
        if (file == "-" && options.files.size() > 1) {
            return Tr("'-' (standard input) must be the only FILE");
        }
    }
    if (options.bRecursive && options.direction == EDirection::kByName) {
        // One run never turns a tree's files both ways.
        return FillIn(Tr("%1 needs %2 or %3"), {"--recursive", "--encrypt", "--decrypt"});
    }
    // A run over files has passed every rule by now; what follows concerns standard input alone.
    if (!options.IsFilter()) {
        return std::string();
    }
    // No arguments at all gives "no file given", while a lone "-" gives the message that asks for
    // a direction.
    if (options.direction == EDirection::kByName) {
        return options.files.empty()
                   ? Tr("no file given")
                   : FillIn(Tr("standard input needs %1 or %2"), {"--encrypt", "--decrypt"});
    }
    if (options.bRecursive) {
        return FillIn(Tr("%1 needs a folder, not standard input"), {"--recursive"});
    }
    if (options.bDeleteSources) {
        return FillIn(Tr("%1 needs files, not standard input"), {"--delete-sources"});
    }
    if (options.passwordFd == 0) {
        return FillIn(Tr("%1 is standard input, which carries the data"), {"--password-fd 0"});
    }
    return std::string();
}

}  // namespace

// On false, error holds the text to show and options may be partly filled, so they are not to be
// used. On true, error is empty.
bool ParseCliOptions(const std::vector<std::string>& args, SCliOptions& options,
                     std::string& error) {
    options = SCliOptions();
    // getopt_long permutes its array, never the strings: these copies are the program's own.
    std::vector<std::string> copies;
    copies.reserve(args.size() + 1);
    // getopt_long takes element 0 for the program's name and starts at element 1; args holds only
    // what follows the name.
    copies.emplace_back("zeltrane-cli");
    copies.insert(copies.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (std::string& copy : copies) {
        // These pointers lead into the strings of copies, so copies must not grow or be changed in
        // size from here on: a short string's characters may lie inside the string object itself.
        argv.push_back(copy.data());
    }
    argv.push_back(nullptr);
    const int argc = static_cast<int>(copies.size());

    bool bEncrypt = false;
    bool bDecrypt = false;
    optind = 0;  // glibc: start afresh, also on a second parse
    opterr = 0;  // the refusals are told in the program's shape, below
    for (;;) {
        // Kept for the default case, which needs to know whether the call moved past the element
        // it refused.
        const int previous = optind;
        const int c = getopt_long(argc, argv.data(), kShortOptions, kLongOptions, nullptr);
        if (c == -1) {
            break;
        }
        switch (c) {
            case 'e':
                bEncrypt = true;
                options.direction = EDirection::kEncrypt;
                break;
            case 'd':
                bDecrypt = true;
                options.direction = EDirection::kDecrypt;
                break;
            case 'r':
                options.bRecursive = true;
                break;
            case 'f':
                options.bOverwrite = true;
                break;
            case kDeleteSources:
                options.bDeleteSources = true;
                break;
            case kStrong:
                options.bStrong = true;
                break;
            case kClassic:
                options.bClassic = true;
                break;
            case 't':
                options.bTest = true;
                break;
            case 'l':
                options.bList = true;
                break;
            case 'q':
                options.bQuiet = true;
                break;
            case 'v':
                options.bVerbose = true;
                break;
            case kPasswordFd:
                // A repeated option overwrites the earlier value, so the last descriptor given
                // counts.
                if (!ParseDescriptor(optarg, options.passwordFd)) {
                    error = FillIn(Tr("option '%1' needs a file descriptor number, not '%2'"),
                                   {"--password-fd", optarg});
                    return false;
                }
                break;
            case kPasswordFile:
                options.passwordFile = optarg;
                // "--password-file=" gives an empty name, which elsewhere means that the option
                // was not given; without this check the password would be asked on the terminal
                // instead.
                if (options.passwordFile.empty()) {
                    error = FillIn(Tr("option '%1' needs a file name"), {"--password-file"});
                    return false;
                }
                break;
            case 'h':
                options.bHelp = true;
                break;
            case 'V':
                options.bVersion = true;
                break;
            default: {
                // The refused element: a long option has been stepped over, a short one may
                // still be current.
                const int at = optind > previous ? optind - 1 : previous;
                // For "--bogus" as the first argument optind goes from 0 to 2, so at is 1. For
                // "-xr" in that place optind is only 1, at is 0 and arg stays null, which
                // RefusalText takes as a short option.
                const char* arg =
                    at > 0 && at < argc ? argv[static_cast<std::size_t>(at)] : nullptr;
                error = RefusalText(arg, optopt, c == ':');
                return false;
            }
        }
    }
    // By default getopt_long has moved the operands behind the options in their order, so "a -v b"
    // leaves a and b here.
    for (int i = optind; i < argc; ++i) {
        options.files.emplace_back(argv[static_cast<std::size_t>(i)]);
    }
    // Runs last because its rules read the file list as well as the options.
    error = Conflict(options, bEncrypt, bDecrypt);
    return error.empty();
}

namespace {

// Where the descriptions of --help's options start.
constexpr std::size_t kHelpColumn = 26;

// An option's line of --help: its names as they are (never translated), its description in
// the user's language, each further line of it under the first.
std::string HelpOption(const char* names, const char* description) {
    std::string line(names);
    // "  -e, --encrypt" has 15 characters and gets 11 spaces. "      --password-file FILE" has 26,
    // so it gets the minimum of 2 and its description starts further right. The test also keeps
    // the unsigned subtraction from wrapping for longer names.
    line.append(line.size() + 2 > kHelpColumn ? 2 : kHelpColumn - line.size(), ' ');
    for (const char c : Tr(description)) {
        line += c;
        // The indent follows each line feed, so a description must not end in one; the last line
        // feed is added below.
        if (c == '\n') {
            line.append(kHelpColumn, ' ');
        }
    }
    return line + "\n";
}

}  // namespace

// Paragraphs are translated whole through Tr. Option descriptions are only marked with N_, since
// HelpOption does the lookup and has to indent the translated lines, whose breaks may differ from
// the English ones.
std::string HelpText() {
    return Tr("Usage: zeltrane-cli [OPTION]... [FILE]...\n"
              "Encrypt or decrypt each FILE with a password, in the order given.\n"
              "A FILE whose name ends in .zlt is decrypted into its name without the suffix;\n"
              "any other FILE is encrypted into its name with .zlt appended.\n"
              "With -e or -d and no FILE, or FILE -, standard input is transformed onto\n"
              "standard output.\n") +
           "\n" + Tr("The password is read from the terminal, twice, without echo.\n") + "\n" +
           HelpOption("  -e, --encrypt",
                      N_("encrypt every FILE; a name ending in .zlt is left alone")) +
           HelpOption("  -d, --decrypt",
                      N_("decrypt only names ending in .zlt; others are left alone")) +
           HelpOption("  -r, --recursive",
                      N_("walk each folder given (needs -e or -d): every regular\n"
                         "file of the direction, sorted by name; symbolic links\n"
                         "and special files are skipped")) +
           HelpOption("  -f, --overwrite", N_("replace existing outputs without asking")) +
           HelpOption("      --delete-sources",
                      N_("delete each FILE once its output is safely written")) +
           HelpOption("      --strong", N_("encrypt in the strong format (needs Zeltrane 2.1)")) +
           HelpOption("      --classic",
                      N_("read every .zlt FILE as classic, also one whose first\n"
                         "bytes look like a damaged strong file")) +
           HelpOption("  -t, --test", N_("check each strong FILE with the password: every chunk\n"
                                         "authenticated, nothing written or deleted")) +
           HelpOption("  -l, --list",
                      N_("tell each FILE's format, its key derivation's limits and\n"
                         "its sizes; no password is asked")) +
           HelpOption("  -q, --quiet", N_("show no progress line")) +
           HelpOption("  -v, --verbose", N_("tell each file done, and a summary at the end")) +
           HelpOption("      --password-fd N",
                      N_("read the password as one line from file descriptor N")) +
           HelpOption("      --password-file FILE",
                      N_("read the password as the first line of FILE")) +
           HelpOption("  -h, --help", N_("show this help and exit")) +
           HelpOption("  -V, --version", N_("show the version and exit")) +
           HelpOption("      --", N_("take every later argument as a FILE")) + "\n" +
           Tr("The classic format keeps out a casual reader and is what older programs open;\n"
              "the strong one (--strong) protects the file and tells a wrong password. A .zlt\n"
              "FILE is decrypted in the format it is in; one whose first bytes are a damaged\n"
              "strong header is refused as damaged, never decrypted as classic (--classic\n"
              "reads it as classic all the same).\n") +
           "\n" +
           Tr("A password line ends at a line feed or a carriage return and line feed; a\n"
              "password with a NUL byte is refused. An existing output is replaced only after\n"
              "the question on the terminal is answered y or yes; when standard input is not a\n"
              "terminal it is kept, and that FILE fails, unless --overwrite is given. Outputs\n"
              "keep their source's permission bits and times (and, for root, owner and group).\n") +
           "\n" +
           Tr("Exit status: 0 when every FILE was processed, 1 when any failed, was left alone,\n"
              "was not overwritten or kept its source against --delete-sources, 2 for a usage or\n"
              "password error (also a password that reads the same backwards for classic\n"
              "encryption). A stop signal (Ctrl+C) ends the program by that signal.\n");
}

// Nothing is added after the notice, so the line end that closes the output has to be part of it.
std::string VersionText() {
    return std::string("zeltrane-cli ") + ZELTRANE_VERSION + "\n" + ZELTRANE_COPYING_NOTICE;
}

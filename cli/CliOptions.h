#pragma once

#include <string>
#include <vector>

// What the command line asked for.
struct SCliOptions {
    bool bHelp = false;
    bool bVersion = false;
    bool bOverwrite = false;      // replace existing outputs without asking
    bool bDeleteSources = false;  // delete each source once its output is safely written
    bool bQuiet = false;          // no progress line
    bool bStrong = false;         // encrypt in the strong format
    int passwordFd = -1;          // read the password from this descriptor; -1: the terminal
    std::vector<std::string> files;
};

// Parses the arguments after the program's name. Options may come anywhere before "--";
// everything after "--" is a file. False with a one-line reason in error for a usage error
// (an unknown option, a bad or missing descriptor, no file when one is needed).
[[nodiscard]] bool ParseCliOptions(const std::vector<std::string>& args, SCliOptions& options,
                                   std::string& error);

// The text of --help and of --version, each ending in a line feed.
std::string HelpText();
std::string VersionText();

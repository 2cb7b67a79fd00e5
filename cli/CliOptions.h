#pragma once

#include <string>
#include <vector>

#include "cipher/TargetName.h"  // EDirection

// What the command line asked for.
struct SCliOptions {
    bool bHelp = false;
    bool bVersion = false;
    EDirection direction = EDirection::kByName;
    bool bRecursive = false;      // walk the folders given
    bool bOverwrite = false;      // replace existing outputs without asking
    bool bDeleteSources = false;  // delete each source once its output is safely written
    bool bQuiet = false;          // no progress line
    bool bVerbose = false;        // a line per file and a summary
    bool bStrong = false;         // encrypt in the strong format
    bool bClassic = false;        // read every .zlt file as classic, whatever its first bytes
    bool bTest = false;           // -t: check each strong file with the password, write nothing
    bool bList = false;           // -l: tell each file's format and sizes, no password
    int passwordFd = -1;          // read the password from this descriptor; -1: see below
    std::string passwordFile;     // read it from this file; empty: the terminal
    std::vector<std::string> files;

    // True when standard input is to be transformed onto standard output.
    bool IsFilter() const { return files.empty() || (files.size() == 1 && files[0] == "-"); }
};

// Parses the arguments after the program's name with getopt_long: options anywhere before
// "--", long options abbreviated as long as they stay unambiguous, "-" a file like any other
// (standard input). False with a one-line reason in error for a usage error.
[[nodiscard]] bool ParseCliOptions(const std::vector<std::string>& args, SCliOptions& options,
                                   std::string& error);

// The text of --help and of --version, each ending in a line feed.
std::string HelpText();
std::string VersionText();

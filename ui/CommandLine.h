#pragma once

#include <string>
#include <vector>

// What the command line asks for: start the window with files in its list, or print the help
// or the version, or refuse a command line it does not understand. Follows QCommandLineParser's
// conventions (-h/--help, -v/--version, clustered short options, "--" ends the options), but
// works on the argument bytes, so that a file name that is not valid text stays exactly as given.
enum class ECommandAction {
    kStart,   // run the window with m_files in its list
    kPrint,   // print m_text on standard output and end with m_nExitCode (0)
    kRefuse,  // print m_text on standard error and end with m_nExitCode
};

struct SCommandLine {
    ECommandAction m_action = ECommandAction::kStart;
    std::vector<std::string> m_files;  // full paths, in the order given
    std::string m_text;                // what to print, ending in a newline
    int m_nExitCode = 0;
};

// args without the program's own name. A relative file name is made full against
// currentFolder, byte for byte and without tidying ("a/../b" stays); an empty currentFolder
// means it is unknown, and then only full paths can be taken.
SCommandLine ParseCommandLine(const std::vector<std::string>& args,
                              const std::string& currentFolder);

// The process's current folder, empty when it cannot be told (removed, unreadable).
std::string CurrentFolder();

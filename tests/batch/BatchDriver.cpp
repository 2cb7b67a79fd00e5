// Runs one batch over the paths given, with the scripted window, and prints what it saw:
//   batch_driver [--ask] [--delete] [--strong] [--password=TEXT] [--verify=TEXT] [--answers=YN...]
//   PATH...
// One line per message box: "MESSAGE <caption> <text>" with line feeds written as \n, each
// followed by "REASON <reason>" (empty when none), then one line "LEFT <path>" per entry still
// listed, then "UNSCRIPTED <count>".
#include <cstdio>
#include <string>
#include <string_view>

#include "batch/BatchRun.h"
#include "tests/batch/CScriptedHost.h"

namespace {

std::string Escaped(const std::string& text) {
    std::string out;
    for (const char c : text) {
        if (c == '\n') {
            out += "\\n";
        } else if (c == '\\') {
            out += "\\\\";
        } else {
            out += c;
        }
    }
    return out;
}

}  // namespace

int main(int argc, char** argv) {
    CScriptedHost host;
    host.m_bAskOverwrite = false;
    host.m_password = "Tr0ub4dor&3";
    bool verifyGiven = false;
    bool options = true;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (options && arg == "--") {
            options = false;
        } else if (options && arg == "--ask") {
            host.m_bAskOverwrite = true;
        } else if (options && arg == "--delete") {
            host.m_bDeleteSources = true;
        } else if (options && arg == "--strong") {
            host.m_bStrong = true;
        } else if (options && arg.starts_with("--password=")) {
            host.m_password = arg.substr(11);
        } else if (options && arg.starts_with("--verify=")) {
            host.m_verify = arg.substr(9);
            verifyGiven = true;
        } else if (options && arg.starts_with("--answers=")) {
            for (const char answer : arg.substr(10)) {
                host.m_answers.push_back(answer != 'N');
            }
        } else {
            host.AddPath(std::string(arg));
        }
    }
    if (!verifyGiven) {
        host.m_verify = host.m_password;
    }

    RunBatch(host);

    for (const SMessage& message : host.m_messages) {
        std::printf("MESSAGE %s %s\n", message.caption.c_str(), Escaped(message.text).c_str());
        std::printf("REASON %s\n", Escaped(message.reason).c_str());
    }
    for (const std::string& path : host.m_paths) {
        std::printf("LEFT %s\n", path.c_str());
    }
    std::printf("UNSCRIPTED %d\n", host.m_nUnscriptedQuestions);
    return 0;
}

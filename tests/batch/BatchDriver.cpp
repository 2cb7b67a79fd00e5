// Runs one batch over the paths given, with the scripted window, and prints what it saw:
//   batch_driver [--ask] [--delete] [--strong] [--password=TEXT] [--verify=TEXT] [--answers=YN...]
//   [--workers=N] [--stop-after-reports=N] [--append-at-report=N:PATH] [--peak-memory] PATH...
// One line per message box: "MESSAGE <caption> <text>" with line feeds written as \n, each
// followed by "REASON <reason>" (empty when none), then one line "LEFT <path>" per entry still
// listed, then "UNSCRIPTED <count>". --workers runs with that many workers (default: as the
// program does); --stop-after-reports presses Cancel once that many progress reports came;
// --append-at-report appends a byte to PATH when report N comes (a file changed while it is
// read); --peak-memory ends with "PEAK_RSS_KIB <the run's peak resident memory>".
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <optional>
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
    host.m_bRecordReports = false;
    bool verifyGiven = false;
    bool options = true;
    std::optional<unsigned> workers;
    bool peakMemory = false;
    std::size_t appendAt = 0;
    std::string appendTo;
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
        } else if (options && arg.starts_with("--workers=")) {
            workers = static_cast<unsigned>(std::strtoul(argv[i] + 10, nullptr, 10));
        } else if (options && arg.starts_with("--stop-after-reports=")) {
            host.m_stopAfterReports = std::strtoul(argv[i] + 21, nullptr, 10);
        } else if (options && arg.starts_with("--append-at-report=")) {
            const std::string_view reportAndPath = arg.substr(19);
            appendAt = std::strtoul(std::string(reportAndPath).c_str(), nullptr, 10);
            appendTo = std::string(reportAndPath.substr(reportAndPath.find(':') + 1));
        } else if (options && arg == "--peak-memory") {
            peakMemory = true;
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

    if (!appendTo.empty()) {
        host.m_onProgress = [&](const SBatchProgress&) {
            if (host.m_nReports == appendAt) {
                std::ofstream(appendTo, std::ios::binary | std::ios::app) << 'x';
            }
        };
    }

    if (workers) {
        RunBatch(host, *workers);
    } else {
        RunBatch(host);
    }

    for (const SMessage& message : host.m_messages) {
        std::printf("MESSAGE %s %s\n", message.caption.c_str(), Escaped(message.text).c_str());
        std::printf("REASON %s\n", Escaped(message.reason).c_str());
    }
    for (const std::string& path : host.m_paths) {
        std::printf("LEFT %s\n", path.c_str());
    }
    std::printf("UNSCRIPTED %d\n", host.m_nUnscriptedQuestions);
    // The peak of this program's own memory (getrusage would count the process it was forked
    // from before the exec).
    std::ifstream status("/proc/self/status");
    for (std::string line; peakMemory && std::getline(status, line);) {
        if (line.starts_with("VmHWM:")) {
            std::printf("PEAK_RSS_KIB %lu\n", std::strtoul(line.c_str() + 6, nullptr, 10));
        }
    }
    return 0;
}

// bench_batch --make FOLDER COUNT SIZE   makes COUNT files of SIZE random bytes in FOLDER
// bench_batch [--delete|--overwrite] FOLDER
//                                        runs one batch over every file of FOLDER not ending
//                                        in ".zlt", in name order: ask before overwriting on,
//                                        delete sources off (as a fresh window starts); or
//                                        delete sources on; or ask off, replacing outputs
// Exits 1 when the run showed any message or left any entry.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "batch/BatchRun.h"
#include "tests/batch/CScriptedHost.h"

namespace {

bool MakeFiles(const std::string& folder, unsigned long count, unsigned long size) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    std::mt19937 generator(1);
    std::string bytes(size, '\0');
    for (unsigned long i = 0; i < count; ++i) {
        for (char& byte : bytes) {
            byte = static_cast<char>(generator() & 0xFFu);
        }
        char name[32];
        std::snprintf(name, sizeof name, "/file%06lu.bin", i);
        std::ofstream file(folder + name, std::ios::binary | std::ios::trunc);
        file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        if (!file) {
            return false;
        }
    }
    return true;
}

int RunOver(const std::string& folder, bool deleteSources, bool overwrite) {
    std::vector<std::string> paths;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        std::string path = entry.path().string();
        if (!path.ends_with(".zlt")) {
            paths.push_back(std::move(path));
        }
    }
    std::sort(paths.begin(), paths.end());

    CScriptedHost host;
    host.m_password = host.m_verify = "Tr0ub4dor&3";
    host.m_bAskOverwrite = !overwrite;
    host.m_bDeleteSources = deleteSources;
    host.m_bRecordReports = false;
    for (const std::string& path : paths) {
        host.AddPath(path);
    }
    RunBatch(host);

    if (!host.m_messages.empty() || !host.m_paths.empty() || paths.empty()) {
        std::fprintf(stderr, "bench_batch: %zu files, %zu messages, %zu entries left\n",
                     paths.size(), host.m_messages.size(), host.m_paths.size());
        return 1;
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 5 && std::string(argv[1]) == "--make") {
        return MakeFiles(argv[2], std::strtoul(argv[3], nullptr, 10),
                         std::strtoul(argv[4], nullptr, 10))
                   ? 0
                   : 1;
    }
    if (argc == 2) {
        return RunOver(argv[1], false, false);
    }
    if (argc == 3 && std::string(argv[1]) == "--delete") {
        return RunOver(argv[2], true, false);
    }
    if (argc == 3 && std::string(argv[1]) == "--overwrite") {
        return RunOver(argv[2], false, true);
    }
    std::fprintf(stderr,
                 "usage: bench_batch [--delete|--overwrite] FOLDER | bench_batch --make FOLDER "
                 "COUNT SIZE\n");
    return 2;
}

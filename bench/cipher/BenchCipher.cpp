// Transforms one file with a password through the program's own streams and engine, and
// prints the time taken. "make" writes a file of pseudo-random bytes to transform; "run" goes
// through the Run command (whole-or-nothing output, progress reported after every block, a
// stop polled) and writes INPUT.zlt.
//
//   bench_cipher make PATH SIZE
//   bench_cipher INPUT OUTPUT PASSWORD
//   bench_cipher run INPUT PASSWORD

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "batch/BatchRun.h"
#include "cipher/FileStreams.h"
#include "cipher/StreamCipher.h"
#include "tests/batch/CScriptedHost.h"

namespace {

int Make(const std::string& path, unsigned long long size) {
    COutputStream output;
    if (!output.Open(path)) {
        std::fprintf(stderr, "cannot create %s\n", path.c_str());
        return 1;
    }
    std::vector<unsigned char> block(kStreamBufferSize);
    std::uint64_t state = 0x9E3779B97F4A7C15ull;
    for (unsigned long long left = size; left > 0;) {
        for (unsigned char& byte : block) {
            state = state * 6364136223846793005ull + 1442695040888963407ull;
            byte = static_cast<unsigned char>(state >> 56);
        }
        const std::size_t take =
            left < block.size() ? static_cast<std::size_t>(left) : block.size();
        if (!output.Write(block.data(), take)) {
            std::fprintf(stderr, "cannot write %s\n", path.c_str());
            return 1;
        }
        left -= take;
    }
    return output.Close() ? 0 : 1;
}

int Run(const std::string& inputPath, const std::string& outputPath, const char* password) {
    const auto start = std::chrono::steady_clock::now();
    CInputStream input;
    COutputStream output;
    CStreamCipher cipher;
    if (!input.Open(inputPath) || !output.Open(outputPath)) {
        std::fprintf(stderr, "cannot open %s or %s\n", inputPath.c_str(), outputPath.c_str());
        return 1;
    }
    if (!cipher.SetPassword(std::string_view(password)) || !cipher.SetStreams(&input, &output)) {
        std::fprintf(stderr, "cannot set up the cipher\n");
        return 1;
    }
    const bool bDone = cipher.Transform();
    const bool bClosed = output.Close();
    input.Close();
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    if (!bDone || !bClosed) {
        std::fprintf(stderr, "transform failed\n");
        return 1;
    }
    std::printf("%.6f s\n", seconds);
    return 0;
}

int RunCommand(const std::string& inputPath, const char* password) {
    const auto start = std::chrono::steady_clock::now();
    CScriptedHost host;
    host.m_password = host.m_verify = password;
    host.m_bAskOverwrite = false;
    host.m_bDeleteSources = false;
    host.m_bRecordReports = false;  // as cheap as a window that keeps the last figures
    host.AddPath(inputPath);
    RunBatch(host);
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    if (!host.m_messages.empty() || !host.m_paths.empty() || host.m_nReports < 2) {
        std::fprintf(stderr, "run failed\n");
        return 1;
    }
    std::printf("%.6f s\n", seconds);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 4 && std::string(argv[1]) == "run") {
        return RunCommand(argv[2], argv[3]);
    }
    if (argc == 4 && std::string(argv[1]) == "make") {
        return Make(argv[2], std::strtoull(argv[3], nullptr, 0));
    }
    if (argc == 4) {
        return Run(argv[1], argv[2], argv[3]);
    }
    std::fprintf(stderr,
                 "usage: bench_cipher make PATH SIZE\n       bench_cipher INPUT OUTPUT PASSWORD\n"
                 "       bench_cipher run INPUT PASSWORD\n");
    return 2;
}

// The strong format's costs, one at a time:
//   bench_strong derive            one key derivation with the default limits; prints seconds
//   bench_strong encrypt IN OUT    derives, then encrypts IN into OUT through the file streams;
//   bench_strong decrypt IN OUT    prints "derive <s> transform <s>"
#include <chrono>
#include <cstdio>
#include <cstring>
#include <string>

#include "cipher/FileStreams.h"
#include "cipher/StrongCipher.h"
#include "cipher/StrongFormat.h"
#include "cipher/StrongKeys.h"

namespace {

using Clock = std::chrono::steady_clock;

double Since(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

constexpr char kPassword[] = "bench password";

int Derive() {
    CStrongKeys keys;
    if (!keys.SetPassword(kPassword, std::strlen(kPassword))) {
        return 1;
    }
    SStrongHeader header;
    const auto start = Clock::now();
    if (keys.EncryptionKey(header) == nullptr) {
        std::fprintf(stderr, "the derivation failed\n");
        return 1;
    }
    std::printf("%.4f\n", Since(start));
    return 0;
}

int Transform(bool bEncrypt, const std::string& from, const std::string& to) {
    CInputStream input;
    COutputStream output;
    if (!input.Open(from) || !output.Open(to)) {
        std::fprintf(stderr, "cannot open %s or %s\n", from.c_str(), to.c_str());
        return 1;
    }
    CStrongKeys keys;
    if (!keys.SetPassword(kPassword, std::strlen(kPassword))) {
        return 1;
    }
    // The key first, so that the transform is timed on its own.
    auto start = Clock::now();
    SStrongHeader header;
    if (bEncrypt) {
        static_cast<void>(keys.EncryptionKey(header));
    } else {
        unsigned char bytes[kStrongMaxHeaderSize];
        CInputStream peek;
        if (!peek.Open(from) || ParseStrongHeader(bytes, peek.Read(bytes, sizeof bytes), header) !=
                                    EHeaderCheck::kValid) {
            std::fprintf(stderr, "%s is not a strong file\n", from.c_str());
            return 1;
        }
        static_cast<void>(keys.KeyFor(header));
    }
    const double derive = Since(start);
    start = Clock::now();
    CStrongCipher cipher(keys);
    if (!cipher.SetStreams(&input, &output) || !(bEncrypt ? cipher.Encrypt() : cipher.Decrypt()) ||
        !output.Close()) {
        std::fprintf(stderr, "the transform failed (%d)\n", static_cast<int>(cipher.Result()));
        return 1;
    }
    std::printf("derive %.4f transform %.4f\n", derive, Since(start));
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 2 && std::strcmp(argv[1], "derive") == 0) {
        return Derive();
    }
    if (argc == 4 &&
        (std::strcmp(argv[1], "encrypt") == 0 || std::strcmp(argv[1], "decrypt") == 0)) {
        return Transform(argv[1][0] == 'e', argv[2], argv[3]);
    }
    std::fprintf(stderr, "usage: bench_strong derive | encrypt IN OUT | decrypt IN OUT\n");
    return 2;
}

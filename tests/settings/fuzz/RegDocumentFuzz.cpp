// libFuzzer entry: any bytes as a settings file.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "DocumentChecks.h"

// An abort is what libFuzzer records as a crash, keeping the input; the message on standard error
// says which check failed.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string broken = CheckDocument(std::string_view(reinterpret_cast<const char*>(data), size));
    if (!broken.empty()) {
        std::fprintf(stderr, "settings file check failed: %s\n", broken.c_str());
        std::abort();
    }
    return 0;
}

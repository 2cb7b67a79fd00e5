// A small program over the settings store, so that tests can run it as another user, under
// strace with injected failures, in a namespace with a full filesystem, or twice at once.
//   restore                  prints "open left top ask delete"
//   write NAME HEX TYPE      writes the bytes; exit 0 stored, 1 refused, 2 key not open
//   hammer NAME COUNT        writes NAME1 = 1 .. NAMEcount = COUNT, each followed by
//                            "Position"; exit 0 if every write stored (a write that gave up
//                            waiting for the other writer's lock is tried again)
//   save L T ASK DEL MIN KNOWN   what the window's close does; exit 0, or 2 key not open
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "settings/SettingsKey.h"
#include "settings/WindowSettings.h"

namespace {

bool FromHex(const char* text, std::vector<unsigned char>& bytes) {
    std::size_t n = std::strlen(text);
    if (n % 2 != 0) {
        return false;
    }
    for (std::size_t i = 0; i < n; i += 2) {
        char pair[3] = {text[i], text[i + 1], 0};
        char* end = nullptr;
        unsigned long b = std::strtoul(pair, &end, 16);
        if (*end != 0) {
            return false;
        }
        bytes.push_back(static_cast<unsigned char>(b));
    }
    return true;
}

// Two writers hammering one lock can keep the other waiting past the lock's time limit on a
// loaded machine; that refusal is by design (a closing window must not hang), and is no lost
// or torn write, which is what the hammer looks for.
bool WriteWithRetry(CSettingsKey& key, const char* name, const void* data, uint32_t size) {
    for (int attempt = 0; attempt < 10; ++attempt) {
        if (key.WriteValue(name, data, size, REG_NONE)) {
            return true;
        }
    }
    return false;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        return 64;
    }
    std::string command = argv[1];
    CSettingsKey key(kSettingsSubKey);
    if (command == "restore" && argc == 2) {
        SWindowSettings s = RestoreSettings(key);
        std::printf("%d %d %d %u %u\n", key.IsOpen() ? 1 : 0, s.m_nLeft, s.m_nTop,
                    s.m_nAskOverwrite, s.m_nDeleteSources);
        return 0;
    }
    if (command == "write" && argc == 5) {
        std::vector<unsigned char> bytes;
        if (!FromHex(argv[3], bytes)) {
            return 64;
        }
        if (!key.IsOpen()) {
            return 2;
        }
        uint32_t type = static_cast<uint32_t>(std::strtoul(argv[4], nullptr, 0));
        return key.WriteValue(argv[2], bytes.data(), static_cast<uint32_t>(bytes.size()), type) ? 0
                                                                                                : 1;
    }
    if (command == "save" && argc == 8) {
        if (!key.IsOpen()) {
            return 2;
        }
        SWindowSettings s;
        s.m_nLeft = static_cast<int32_t>(std::strtol(argv[2], nullptr, 10));
        s.m_nTop = static_cast<int32_t>(std::strtol(argv[3], nullptr, 10));
        s.m_nAskOverwrite = static_cast<uint32_t>(std::strtoul(argv[4], nullptr, 10));
        s.m_nDeleteSources = static_cast<uint32_t>(std::strtoul(argv[5], nullptr, 10));
        SaveSettings(key, s, std::strcmp(argv[6], "1") == 0, std::strcmp(argv[7], "1") == 0);
        return 0;
    }
    if (command == "hammer" && argc == 4) {
        if (!key.IsOpen()) {
            return 2;
        }
        uint32_t count = static_cast<uint32_t>(std::strtoul(argv[3], nullptr, 10));
        bool all = true;
        for (uint32_t i = 1; i <= count; ++i) {
            unsigned char n[4] = {static_cast<unsigned char>(i), static_cast<unsigned char>(i >> 8),
                                  static_cast<unsigned char>(i >> 16),
                                  static_cast<unsigned char>(i >> 24)};
            unsigned char position[8] = {n[0], n[1], n[2], n[3], n[0], n[1], n[2], n[3]};
            const std::string name = argv[2] + std::to_string(i);
            all = WriteWithRetry(key, name.c_str(), n, 4) && all;
            all = WriteWithRetry(key, "Position", position, 8) && all;
        }
        return all ? 0 : 1;
    }
    return 64;
}

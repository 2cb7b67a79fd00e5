#include "settings/WindowSettings.h"

#include "settings/SettingsKey.h"

namespace {

uint32_t LoadLe32(const unsigned char* p) {
    return static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8 |
           static_cast<uint32_t>(p[2]) << 16 | static_cast<uint32_t>(p[3]) << 24;
}

void StoreLe32(unsigned char* p, uint32_t n) {
    for (int i = 0; i < 4; ++i) {
        p[i] = static_cast<unsigned char>(n >> (8 * i));
    }
}

// A value counts only when it could be read, is of type REG_NONE and has exactly its size.
std::unique_ptr<unsigned char[]> ReadAccepted(CSettingsKey& key, const char* name,
                                              uint32_t expectedSize) {
    uint32_t size = 0;
    uint32_t type = 0;
    std::unique_ptr<unsigned char[]> block = key.ReadValue(name, size, type);
    if (!block || size != expectedSize || type != REG_NONE) {
        return nullptr;
    }
    return block;
}

}  // namespace

SWindowSettings RestoreSettings(CSettingsKey& key) {
    SWindowSettings settings;
    if (auto block = ReadAccepted(key, "Position", 8)) {
        settings.m_nLeft = static_cast<int32_t>(LoadLe32(block.get()));
        settings.m_nTop = static_cast<int32_t>(LoadLe32(block.get() + 4));
    }
    if (auto block = ReadAccepted(key, "OverwriteFiles", 4)) {
        settings.m_nAskOverwrite = LoadLe32(block.get());
    }
    if (auto block = ReadAccepted(key, "DeleteSources", 4)) {
        settings.m_nDeleteSources = LoadLe32(block.get());
    }
    return settings;
}

void SaveSettings(CSettingsKey& key, const SWindowSettings& settings, bool bMinimized,
                  bool bPositionKnown) {
    // A minimized window keeps the last position at which it was closed while shown.
    if (!bMinimized && bPositionKnown) {
        unsigned char position[8];
        StoreLe32(position, static_cast<uint32_t>(settings.m_nLeft));
        StoreLe32(position + 4, static_cast<uint32_t>(settings.m_nTop));
        (void)key.WriteValue("Position", position, sizeof position, REG_NONE);
    }
    unsigned char state[4];
    StoreLe32(state, settings.m_nAskOverwrite);
    (void)key.WriteValue("OverwriteFiles", state, sizeof state, REG_NONE);
    StoreLe32(state, settings.m_nDeleteSources);
    (void)key.WriteValue("DeleteSources", state, sizeof state, REG_NONE);
}

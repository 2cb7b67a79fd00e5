/*
 * Turns the window's settings into fixed-size little-endian byte blocks and back, going through a
 * CSettingsKey for storage. Restoring starts from the struct's defaults and overwrites a field
 * only when its block passes ReadAccepted, and each such read loads and parses the settings file
 * anew. Saving encodes all the fields into local buffers first, then hands the chosen ones to a
 * single WriteValues call.
 */
#include "settings/WindowSettings.h"

#include <cstddef>

#include "settings/SettingsKey.h"

namespace {

uint32_t LoadLe32(const unsigned char* p) {
    // Each byte is widened before its shift, so a high top byte never lands in a signed int's sign
    // bit. Bytes 2C 01 00 00 give 44 + 256 = 300.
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
    // The exact size match is what lets callers decode at offsets 0 and 4 without a bounds check
    // of their own.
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
    if (auto block = ReadAccepted(key, "Size", 8)) {
        settings.m_nWidth = static_cast<int32_t>(LoadLe32(block.get()));
        settings.m_nHeight = static_cast<int32_t>(LoadLe32(block.get() + 4));
    }
    if (auto block = ReadAccepted(key, "OverwriteFiles", 4)) {
        settings.m_nAskOverwrite = LoadLe32(block.get());
    }
    if (auto block = ReadAccepted(key, "DeleteSources", 4)) {
        settings.m_nDeleteSources = LoadLe32(block.get());
    }
    if (auto block = ReadAccepted(key, "StrongEncryption", 4)) {
        settings.m_nStrongEncryption = LoadLe32(block.get());
    }
    return settings;
}

void SaveSettings(CSettingsKey& key, const SWindowSettings& settings, bool bMinimized,
                  bool bPositionKnown) {
    unsigned char position[8];
    // Negative coordinates survive the unsigned cast: -8 is stored as F8 FF FF FF and
    // RestoreSettings casts it back to -8.
    StoreLe32(position, static_cast<uint32_t>(settings.m_nLeft));
    StoreLe32(position + 4, static_cast<uint32_t>(settings.m_nTop));
    unsigned char size[8];
    StoreLe32(size, static_cast<uint32_t>(settings.m_nWidth));
    StoreLe32(size + 4, static_cast<uint32_t>(settings.m_nHeight));
    unsigned char ask[4];
    StoreLe32(ask, settings.m_nAskOverwrite);
    unsigned char remove[4];
    StoreLe32(remove, settings.m_nDeleteSources);
    unsigned char strong[4];
    StoreLe32(strong, settings.m_nStrongEncryption);
    // Entries only point into the buffers above, which must therefore live until WriteValues
    // returns. Five is the most that can be filled; count tells how many were.
    SSettingsValue values[5];
    std::size_t count = 0;
    // A minimized window keeps the last position at which it was closed while shown.
    if (!bMinimized && bPositionKnown) {
        values[count++] = {"Position", position, sizeof position, REG_NONE};
    }
    // One non-positive dimension drops the whole pair, and a "Size" already in the file then
    // stays.
    if (!bMinimized && settings.m_nWidth > 0 && settings.m_nHeight > 0) {
        values[count++] = {"Size", size, sizeof size, REG_NONE};
    }
    values[count++] = {"OverwriteFiles", ask, sizeof ask, REG_NONE};
    values[count++] = {"DeleteSources", remove, sizeof remove, REG_NONE};
    values[count++] = {"StrongEncryption", strong, sizeof strong, REG_NONE};
    // All of them in one rewrite, so that they are saved together or not at all.
    (void)key.WriteValues({values, count});
}

#pragma once

#include <cstdint>

class CSettingsKey;

// The key both the window's start and its close open.
inline constexpr char kSettingsSubKey[] = "Software\\Zeltrane";

// What the main window keeps from one run to the next: the top-left corner of its frame in
// screen pixels, the check states of its three option boxes, as stored (not range-checked), and
// the size the user gave the window.
struct SWindowSettings {
    int32_t m_nLeft = 0;
    int32_t m_nTop = 0;
    uint32_t m_nAskOverwrite = 1;      // "OverwriteFiles": ask before overwriting
    uint32_t m_nDeleteSources = 0;     // "DeleteSources"
    uint32_t m_nStrongEncryption = 0;  // "StrongEncryption": encrypt in the strong format
    // "Size", laid out as "Position": width, then height, in pixels; 0 and 0 when none is
    // stored. The window judges whether it is large enough.
    int32_t m_nWidth = 0;
    int32_t m_nHeight = 0;
};

// Reads the five values; each one that is missing, of another size or not of type REG_NONE
// gives its default by itself (position 0,0; ask 1; delete 0; strong 0; size 0,0). A closed key
// gives all five.
SWindowSettings RestoreSettings(CSettingsKey& key);

// Writes "Position" (unless the window is minimized or its position is not known, as on
// Wayland), "Size" (unless the window is minimized or no size is given), then
// "OverwriteFiles", "DeleteSources" and "StrongEncryption", all of type REG_NONE, in one rewrite
// of the file. A failed write is not reported; the stored values then stay as they were.
void SaveSettings(CSettingsKey& key, const SWindowSettings& settings, bool bMinimized,
                  bool bPositionKnown = true);

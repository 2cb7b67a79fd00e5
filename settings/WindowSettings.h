#pragma once

#include <cstdint>

class CSettingsKey;

// The key both the window's start and its close open.
inline constexpr char kSettingsSubKey[] = "Software\\Zeltrane";

// What the main window keeps from one run to the next: the top-left corner of its frame in
// screen pixels, the check states of its two option boxes, as stored (not range-checked), and
// the size the user gave the window.
struct SWindowSettings {
    int32_t m_nLeft = 0;
    int32_t m_nTop = 0;
    uint32_t m_nAskOverwrite = 1;   // "OverwriteFiles": ask before overwriting
    uint32_t m_nDeleteSources = 0;  // "DeleteSources"
    // "Size", laid out as "Position": width, then height, in pixels; 0 and 0 when none is
    // stored. The window judges whether it is large enough.
    int32_t m_nWidth = 0;
    int32_t m_nHeight = 0;
};

// Reads the four values; each one that is missing, of another size or not of type REG_NONE
// gives its default by itself (position 0,0; ask 1; delete 0; size 0,0). A closed key gives
// all four.
SWindowSettings RestoreSettings(CSettingsKey& key);

// Writes "Position" (unless the window is minimized or its position is not known, as on
// Wayland), "Size" (unless the window is minimized or no size is given), then
// "OverwriteFiles", then "DeleteSources", all of type REG_NONE, in one rewrite of the file. A
// failed write is not reported; the stored values then stay as they were.
void SaveSettings(CSettingsKey& key, const SWindowSettings& settings, bool bMinimized,
                  bool bPositionKnown = true);

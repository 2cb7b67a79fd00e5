#pragma once

#include <cstdint>

// A rectangle in screen pixels; right and bottom lie just outside it.
struct SScreenRect {
    int64_t left = 0;
    int64_t top = 0;
    int64_t right = 0;
    int64_t bottom = 0;
};

// Where the window opens: its frame moved to the stored top-left corner, then pushed back onto
// the display, right and bottom edges first, so that when the window is larger than the
// display its top-left corner still lies on it. The frame keeps its size. An edge exactly on
// the display's border stays. Stored positions may be any 32-bit values; nothing overflows.
SScreenRect PlaceWindow(const SScreenRect& frame, int32_t x, int32_t y, const SScreenRect& display);

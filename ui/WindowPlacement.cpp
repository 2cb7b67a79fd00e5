/*
 * Shifts a copy of the frame by offsets, each correction starting from the edges the last one
 * left.
 */
#include "ui/WindowPlacement.h"

namespace {

void Offset(SScreenRect& r, int64_t dx, int64_t dy) {
    r.left += dx;
    r.right += dx;
    r.top += dy;
    r.bottom += dy;
}

}  // namespace

SScreenRect PlaceWindow(const SScreenRect& frame, int32_t x, int32_t y,
                        const SScreenRect& display) {
    SScreenRect r = frame;
    // The 64-bit edges widen x and y before the subtraction.
    Offset(r, x - r.left, y - r.top);
    if (r.right > display.right) {
        Offset(r, display.right - r.right, 0);
    }
    if (r.bottom > display.bottom) {
        Offset(r, 0, display.bottom - r.bottom);
    }
    // A 2000-wide frame put at 0 on a display spanning 0 to 1920 arrives here at -80 and returns
    // to 0.
    if (r.left < display.left) {
        Offset(r, display.left - r.left, 0);
    }
    if (r.top < display.top) {
        Offset(r, 0, display.top - r.top);
    }
    return r;
}

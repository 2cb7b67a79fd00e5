/*
 * Checks how PlaceWindow moves a window's rectangle to a stored corner and pulls it back where it
 * would leave the display. A table of sizes, stored corners and wanted corners feeds one
 * parameterised test on a display that starts at 0, 0. A separate test uses a display further
 * right, where a clamp to 0 instead of the display's own left edge would show.
 */
#include <gtest/gtest.h>

#include <climits>
#include <ostream>
#include <string>

#include "tests/support/TestName.h"
#include "ui/WindowPlacement.h"

namespace {

struct SPlacementCase {
    const char* name;
    int64_t width;
    int64_t height;
    int32_t x;
    int32_t y;
    int64_t wantLeft;
    int64_t wantTop;
};
// Rows show by their name in test lists and failures.
void PrintTo(const SPlacementCase& c, std::ostream* os) {
    *os << c.name;
}

// A 1024 x 768 display, a window of 500 x 220 unless the case says otherwise.
const SPlacementCase kCases[] = {
    {"first start", 500, 220, 0, 0, 0, 0},
    {"stored inside", 500, 220, 120, 80, 120, 80},
    {"beyond bottom right", 500, 220, 2000, 1500, 1024 - 500, 768 - 220},
    {"left of the display", 500, 220, -300, 50, 0, 50},
    {"above the display", 500, 220, 40, -4, 40, 0},
    {"frame slightly off top left", 500, 220, -4, -4, 0, 0},
    {"right edge exactly on W", 500, 220, 1024 - 500, 10, 1024 - 500, 10},
    {"right edge one past W", 500, 220, 1024 - 499, 10, 1024 - 500, 10},
    {"bottom edge exactly on H", 500, 220, 10, 768 - 220, 10, 768 - 220},
    {"wider than the display", 1500, 220, 300, 10, 0, 10},
    {"wider, stored far left", 1500, 220, -900, 10, 0, 10},
    {"taller than the display", 500, 900, 10, 300, 10, 0},
    {"extreme stored values", 500, 220, INT32_MAX, INT32_MIN, 1024 - 500, 0},
    {"extreme stored values reversed", 500, 220, INT32_MIN, INT32_MAX, 0, 768 - 220},
};

class WindowPlacement : public testing::TestWithParam<SPlacementCase> {};

TEST_P(WindowPlacement, OpensOnTheDisplayAtItsSize) {
    const SPlacementCase& c = GetParam();
    // Where the window stands before placement must not matter.
    const SScreenRect frame{37, 91, 37 + c.width, 91 + c.height};
    // The right and bottom edges are exclusive: a left of 524 with width 500 ends at 1024 and
    // stays, while 525 is pulled back to 524.
    const SScreenRect display{0, 0, 1024, 768};

    const SScreenRect r = PlaceWindow(frame, c.x, c.y, display);

    EXPECT_EQ(r.left, c.wantLeft);
    EXPECT_EQ(r.top, c.wantTop);
    // The size is kept even where it does not fit: a width of 1500 stays 1500 from left 0 and runs
    // past the display.
    EXPECT_EQ(r.right - r.left, c.width);
    EXPECT_EQ(r.bottom - r.top, c.height);
}

INSTANTIATE_TEST_SUITE_P(Table, WindowPlacement, testing::ValuesIn(kCases), SByCaseName());

TEST(WindowPlacementOnSecondScreen, KeepsToThatScreensEdges) {
    // A second screen to the right of the first one.
    const SScreenRect display{1024, 0, 1024 + 800, 600};
    const SScreenRect frame{0, 0, 500, 220};

    EXPECT_EQ(PlaceWindow(frame, 1100, 100, display).left, 1100);
    // 1700 + 500 = 2200 passes the right edge at 1824, so left becomes 1324; likewise 500 + 220 =
    // 720 passes 600, so top becomes 380.
    EXPECT_EQ(PlaceWindow(frame, 1700, 500, display).left, 1024 + 800 - 500);
    EXPECT_EQ(PlaceWindow(frame, 1700, 500, display).top, 600 - 220);
    EXPECT_EQ(PlaceWindow(frame, 900, 10, display).left, 1024);
}

}  // namespace

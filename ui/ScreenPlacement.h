#pragma once

#include <QRect>
#include <QString>
#include <cstdint>

#include "WindowPlacement.h"

// Whether the window system lets a program read and set its window's position: Wayland does
// neither, so there the window's stored position is neither applied nor overwritten.
bool PlatformKnowsWindowPositions(const QString& platformName);

// A widget rectangle in the placement's terms.
SScreenRect ScreenRectOf(const QRect& r);

// The full geometry (not the available area) of the screen that holds the point (x, y), else
// of the primary screen; an empty rectangle when there is no screen at all.
SScreenRect DisplayRectFor(int32_t x, int32_t y);

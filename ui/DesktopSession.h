#pragma once

// Whether a window can be shown: an X11 or Wayland session is named, or the user chose a Qt
// platform (offscreen tests do). Each argument is the variable's value, null when unset.
bool HasDesktopSession(const char* display, const char* waylandDisplay, const char* qtPlatform);

// The one line a start without a desktop session prints.
inline constexpr const char* kNoDesktopMessage =
    "Zeltrane is a desktop program and needs a desktop session (neither DISPLAY nor "
    "WAYLAND_DISPLAY is set).";

#pragma once

#include <functional>
#include <string>

#include "batch/MessageText.h"

// Whether the window can be shown, decided before Qt starts: Qt aborts with a message about
// reinstalling plugins when no display of the platforms it tries can be reached. Which platforms
// Qt tries follows its own rule: QT_QPA_PLATFORM when set (a ';'-separated list), else Wayland
// when WAYLAND_DISPLAY is set or the session is a Wayland one, then X11.

// Whether a session is named at all: an X11 or Wayland display, or a Qt platform the user chose
// (offscreen tests do). Each argument is the variable's value, null when unset.
bool HasDesktopSession(const char* display, const char* waylandDisplay, const char* qtPlatform);

// The variables Qt reads to choose its platform; each is the value, null when unset.
struct SSessionVariables {
    const char* m_pszDisplay = nullptr;         // DISPLAY
    const char* m_pszWaylandDisplay = nullptr;  // WAYLAND_DISPLAY
    const char* m_pszQtPlatform = nullptr;      // QT_QPA_PLATFORM
    const char* m_pszSessionType = nullptr;     // XDG_SESSION_TYPE
};

// The variables of this process.
SSessionVariables SessionVariablesNow();

enum class EDisplayKind { kX11, kWayland };

// Whether a display of that kind, as the variables name it, accepts a connection now.
using DisplayProbe = std::function<bool(EDisplayKind)>;
bool CanConnectToDisplay(EDisplayKind kind);

// Empty when Qt can start (a platform it tries is reachable, or is not a display of X11 or
// Wayland, such as offscreen); otherwise the one line to print, naming what could not be reached.
std::string StartProblem(const SSessionVariables& variables, const DisplayProbe& canConnect);

// The one line a start without a desktop session prints.
inline constexpr const char* kNoDesktopMessage =
    ZT_("StartMessages",
        "Zeltrane is a desktop program and needs a desktop session (neither DISPLAY nor "
        "WAYLAND_DISPLAY is set).");

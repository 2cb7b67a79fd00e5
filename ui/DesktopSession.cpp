/*
 * Probes the displays Qt would try, in the same order, and words the failure when none answers.
 * StartProblem first rules out a start where no session is named, then takes the names from
 * PlatformsTried and asks canConnect about each display. The first one that answers, or a platform
 * that is neither X11 nor Wayland, ends the search with an empty result. Describe words each
 * failure, and the wordings are joined into one line.
 */
#include "DesktopSession.h"

#include <wayland-client.h>
#include <xcb/xcb.h>

#include <algorithm>
#include <cstdlib>
#include <string_view>
#include <vector>

#include "batch/MessageText.h"

namespace {

bool IsSet(const char* value) {
    return value != nullptr && *value != '\0';
}

bool IsWaylandSession(const SSessionVariables& variables) {
    return variables.m_pszSessionType != nullptr &&
           std::string_view(variables.m_pszSessionType) == "wayland";
}

// Qt's plugin names in the order it tries them.
std::vector<std::string> PlatformsTried(const SSessionVariables& variables) {
    std::vector<std::string> platforms;
    if (IsSet(variables.m_pszQtPlatform)) {
        std::string_view list(variables.m_pszQtPlatform);
        // Each round takes the text up to the next ';' and drops it with its separator. The last
        // entry has no separator, so min keeps remove_prefix within the text. "wayland-egl;xcb"
        // gives wayland-egl, then xcb.
        while (!list.empty()) {
            const std::string_view entry = list.substr(0, list.find(';'));
            platforms.emplace_back(entry.substr(0, entry.find(':')));  // without its arguments
            list.remove_prefix(std::min(list.size(), entry.size() + 1));
        }
        return platforms;
    }
    // Qt asks only whether WAYLAND_DISPLAY and DISPLAY are set, not whether they are empty.
    if (variables.m_pszWaylandDisplay != nullptr || IsWaylandSession(variables)) {
        platforms.emplace_back("wayland");
    }
    // Qt tries X11 last in any case; without DISPLAY it cannot connect, so it is not named.
    if (IsSet(variables.m_pszDisplay) || platforms.empty()) {
        platforms.emplace_back("xcb");
    }
    return platforms;
}

std::string Describe(EDisplayKind kind, const SSessionVariables& variables) {
    if (kind == EDisplayKind::kWayland) {
        // Without WAYLAND_DISPLAY the Wayland library tries "wayland-0".
        const char* name =
            variables.m_pszWaylandDisplay ? variables.m_pszWaylandDisplay : "wayland-0";
        return FillIn(
            LookUpMessage(ZT_("StartMessages", "the Wayland display \"%1\" (WAYLAND_DISPLAY)")),
            {name});
    }
    if (!IsSet(variables.m_pszDisplay)) {
        return LookUpMessage(ZT_("StartMessages", "an X11 display (DISPLAY is not set)"));
    }
    return FillIn(LookUpMessage(ZT_("StartMessages", "the X11 display \"%1\" (DISPLAY)")),
                  {variables.m_pszDisplay});
}

}  // namespace

// An empty variable names no session here, although PlatformsTried takes an empty WAYLAND_DISPLAY
// as set.
bool HasDesktopSession(const char* display, const char* waylandDisplay, const char* qtPlatform) {
    return IsSet(display) || IsSet(waylandDisplay) || IsSet(qtPlatform);
}

// The pointers lead into the environment itself and are not copies, so changing these variables
// later can leave them invalid.
SSessionVariables SessionVariablesNow() {
    return {std::getenv("DISPLAY"), std::getenv("WAYLAND_DISPLAY"), std::getenv("QT_QPA_PLATFORM"),
            std::getenv("XDG_SESSION_TYPE")};
}

bool CanConnectToDisplay(EDisplayKind kind) {
    // The same calls Qt's plugins make, with the same variables.
    if (kind == EDisplayKind::kWayland) {
        wl_display* display = wl_display_connect(nullptr);
        if (display == nullptr) {
            return false;
        }
        wl_display_disconnect(display);
        return true;
    }
    // xcb_connect does not return null on failure: the error is read from the connection, and even
    // a failed one must be passed to xcb_disconnect to be freed.
    xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
    const bool connected = xcb_connection_has_error(connection) == 0;
    xcb_disconnect(connection);
    return connected;
}

std::string StartProblem(const SSessionVariables& variables, const DisplayProbe& canConnect) {
    // A session type of wayland is enough to go on without the other variables, since the display
    // may still answer under its default name.
    if (!HasDesktopSession(variables.m_pszDisplay, variables.m_pszWaylandDisplay,
                           variables.m_pszQtPlatform) &&
        !IsWaylandSession(variables)) {
        return LookUpMessage(kNoDesktopMessage);
    }
    std::string unreachable;
    for (const std::string& platform : PlatformsTried(variables)) {
        EDisplayKind kind;
        if (platform == "xcb") {
            kind = EDisplayKind::kX11;
        } else if (platform.starts_with("wayland")) {
            // The prefix also takes in names such as wayland-egl, which need the same kind of
            // display.
            kind = EDisplayKind::kWayland;
        } else {
            return {};  // offscreen, vnc and the like: Qt reports its own troubles there
        }
        if (canConnect(kind)) {
            return {};
        }
        // Joins the failures in the order tried. With Wayland and then X11 unreachable, the first
        // description becomes %1 and the second %2 of "%1 nor %2"; a third would take that whole
        // text as its %1.
        unreachable = unreachable.empty() ? Describe(kind, variables)
                                          : FillIn(LookUpMessage(ZT_("StartMessages", "%1 nor %2")),
                                                   {unreachable, Describe(kind, variables)});
    }
    return FillIn(LookUpMessage(ZT_("StartMessages", "Zeltrane cannot reach %1.")), {unreachable});
}

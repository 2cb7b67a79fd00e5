// Whether the window can start, decided before Qt: which displays Qt would try, in its order,
// and the one line when none can be reached; then the real program with no display at all and
// with displays that are named but not there.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <ostream>
#include <string>
#include <vector>

#include "ZeltraneVersion.h"
#include "tests/support/CTempFolder.h"
#include "tests/support/RunProgram.h"
#include "ui/DesktopSession.h"

namespace {

// The variables of one environment and the answers each display would give. In the variables
// nullptr means unset; the first two are DISPLAY and WAYLAND_DISPLAY, as the expected messages
// show.
struct SSessionCase {
    const char* name;
    SSessionVariables variables;
    bool x11Reachable;
    bool waylandReachable;
    std::vector<EDisplayKind> probed;  // in the order asked
    std::string problem;               // empty: Qt may start
};

// Names the case in test listings instead of dumping its bytes.
void PrintTo(const SSessionCase& c, std::ostream* os) {
    *os << c.name;
}

class CStartProblem : public ::testing::TestWithParam<SSessionCase> {};

// The callback takes the place of real connections: it notes which display was asked for and
// answers from the row. Comparing the notes as a list also catches a probe too many, such as
// asking for X11 after Wayland has answered.
TEST_P(CStartProblem, TriesDisplaysInQtsOrder) {
    const SSessionCase& c = GetParam();
    std::vector<EDisplayKind> probed;
    const std::string problem = StartProblem(c.variables, [&](EDisplayKind kind) {
        probed.push_back(kind);
        return kind == EDisplayKind::kX11 ? c.x11Reachable : c.waylandReachable;
    });
    EXPECT_EQ(problem, c.problem);
    EXPECT_EQ(probed, c.probed);
}

constexpr auto kX = EDisplayKind::kX11;
constexpr auto kW = EDisplayKind::kWayland;

// Wayland is tried before X11 when both are named, and the first display reached ends the search.
// A chosen platform replaces that order: "xcb" asks for X11 alone, even with DISPLAY unset, and
// "wayland-egl;xcb" asks for Wayland and then X11. What follows the colon in
// "offscreen:configfile=/x.json" is an argument of the platform. A platform that needs neither
// display, such as offscreen or vnc, leaves no problem to report, even after Wayland failed.
// NothingSet has both displays reachable and still fails, because without a variable nothing is
// probed.
INSTANTIATE_TEST_SUITE_P(
    Cases, CStartProblem,
    ::testing::Values(
        SSessionCase{"NothingSet", {}, true, true, {}, kNoDesktopMessage},
        SSessionCase{"EmptyIsUnset", {"", "", "", ""}, true, true, {}, kNoDesktopMessage},
        SSessionCase{"X11Reachable", {":0", nullptr, nullptr, nullptr}, true, false, {kX}, ""},
        SSessionCase{"X11Unreachable",
                     {":7", nullptr, nullptr, nullptr},
                     false,
                     true,
                     {kX},
                     "Zeltrane cannot reach the X11 display \":7\" (DISPLAY)."},
        SSessionCase{"WaylandReachable", {nullptr, "w-1", nullptr, nullptr}, false, true, {kW}, ""},
        SSessionCase{"WaylandUnreachable",
                     {nullptr, "w-1", nullptr, nullptr},
                     true,
                     false,
                     {kW},
                     "Zeltrane cannot reach the Wayland display \"w-1\" (WAYLAND_DISPLAY)."},
        SSessionCase{"WaylandFirstWhenBoth", {":0", "w-1", nullptr, nullptr}, true, true, {kW}, ""},
        SSessionCase{"FallsBackToX11", {":0", "w-1", nullptr, nullptr}, true, false, {kW, kX}, ""},
        SSessionCase{"NeitherReachable",
                     {":0", "w-1", nullptr, nullptr},
                     false,
                     false,
                     {kW, kX},
                     "Zeltrane cannot reach the Wayland display \"w-1\" (WAYLAND_DISPLAY) nor "
                     "the X11 display \":0\" (DISPLAY)."},
        SSessionCase{"WaylandSessionWithoutItsVariable",
                     {nullptr, nullptr, nullptr, "wayland"},
                     true,
                     false,
                     {kW},
                     "Zeltrane cannot reach the Wayland display \"wayland-0\" (WAYLAND_DISPLAY)."},
        SSessionCase{"ChosenPlatformOnly", {":0", "w-1", "xcb", nullptr}, true, true, {kX}, ""},
        SSessionCase{"ChosenX11WithoutDisplay",
                     {nullptr, "w-1", "xcb", nullptr},
                     false,
                     true,
                     {kX},
                     "Zeltrane cannot reach an X11 display (DISPLAY is not set)."},
        SSessionCase{"ChosenListInItsOrder",
                     {":0", "w-1", "wayland-egl;xcb", nullptr},
                     true,
                     false,
                     {kW, kX},
                     ""},
        SSessionCase{"OffscreenNeedsNoDisplay",
                     {nullptr, nullptr, "offscreen:configfile=/x.json", nullptr},
                     false,
                     false,
                     {},
                     ""},
        SSessionCase{"OtherPlatformAfterAnUnreachableOne",
                     {nullptr, "w-1", "wayland;vnc", nullptr},
                     false,
                     false,
                     {kW},
                     ""}),
    [](const auto& row) { return std::string(row.param.name); });

// The real program, with only the variables given (and PATH).
SRunResult RunWith(const std::string& variables, const std::string& args,
                   const std::string& stderrTo = "&1") {
    // The outer shell expands $PATH before env clears everything else, so the test's own DISPLAY
    // or Qt settings can't leak in. Variables and arguments are pasted in as shell text, so a
    // caller has to quote values with spaces or special characters. With the default "&1" the
    // error stream joins the output.
    return RunShell(
        "env -i PATH=\"$PATH\" " + variables + " '" + ZELTRANE_EXE + "' " + args + " 2>" + stderrTo,
        ECapture::kOutput);
}

TEST(Program, HelpAndVersionNeedNoDisplay) {
    // The error stream is thrown away here, so the text can only have come from standard output.
    const SRunResult version = RunWith("", "--version", "/dev/null");
    EXPECT_EQ(version.exitCode, 0);
    EXPECT_TRUE(version.output.starts_with("zeltrane " ZELTRANE_VERSION "\n"
                                           "Copyright (C) 2026 The Zeltrane developers\n"
                                           "License GPLv3+: GNU GPL version 3 or later"))
        << version.output;
    EXPECT_NE(version.output.find("There is NO WARRANTY"), std::string::npos);
    // A display that is named but presumably absent must not matter either, nor the file beside
    // the option.
    const SRunResult help = RunWith("DISPLAY=:9999", "-h file", "/dev/null");
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_TRUE(help.output.starts_with("Usage: zeltrane [options] [file...]\n")) << help.output;
    const SRunResult unknown = RunWith("", "--no-such-option");
    EXPECT_EQ(unknown.exitCode, 2);
    EXPECT_EQ(unknown.output,
              "zeltrane: unknown option '--no-such-option' (zeltrane --help lists the options)\n");
}

// Runs the real program against displays that don't answer. Errors are merged into the output and
// compared exactly, so one extra line from Qt or a library fails a row.
TEST(Program, UnreachableDisplaysGiveOneLineNotAnAbort) {
    CTempFolder runtime;  // an XDG_RUNTIME_DIR with no compositor's socket in it
    ASSERT_FALSE(runtime.Root().empty());
    // The XDG rules want this folder open to its owner only. A complaint about another mode would
    // end up in the compared output.
    ASSERT_EQ(::chmod(runtime.Root().c_str(), 0700), 0);
    // A display number with no server: no socket of that number in /tmp/.X11-unix.
    int number = 4711;
    struct stat st {};
    // stat succeeds while a socket of that number exists, so a taken 4711 moves on to 4712, up to
    // the first free number.
    while (::stat(("/tmp/.X11-unix/X" + std::to_string(number)).c_str(), &st) == 0) {
        ++number;
    }
    const std::string x11 = ":" + std::to_string(number);
    // The single quotes keep the path one word when RunWith hands it to the shell.
    const std::string runtimeDir = "XDG_RUNTIME_DIR='" + runtime.Root() + "'";
    struct SCase {
        std::string variables;
        std::string line;
    };
    // In order: X11 alone, Wayland alone, both, X11 chosen without a DISPLAY, and nothing set at
    // all. The Wayland rows need the empty runtime folder, since a relative display name is looked
    // up there.
    const SCase cases[] = {
        {"DISPLAY=" + x11, "Zeltrane cannot reach the X11 display \"" + x11 + "\" (DISPLAY).\n"},
        {runtimeDir + " WAYLAND_DISPLAY=wayland-none",
         "Zeltrane cannot reach the Wayland display \"wayland-none\" (WAYLAND_DISPLAY).\n"},
        {runtimeDir + " WAYLAND_DISPLAY=wayland-none DISPLAY=" + x11,
         "Zeltrane cannot reach the Wayland display \"wayland-none\" (WAYLAND_DISPLAY) nor the "
         "X11 display \"" +
             x11 + "\" (DISPLAY).\n"},
        {"QT_QPA_PLATFORM=xcb", "Zeltrane cannot reach an X11 display (DISPLAY is not set).\n"},
        {"", std::string(kNoDesktopMessage) + "\n"},
    };
    for (const SCase& c : cases) {
        // A file is named as well, so the display is checked on the path that would open a window
        // with files.
        const SRunResult run = RunWith(c.variables, "/some/file");
        EXPECT_EQ(run.exitCode, 1) << c.variables << " (an abort is -1)";
        EXPECT_EQ(run.output, c.line) << c.variables;
    }
}

}  // namespace

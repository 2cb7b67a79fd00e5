// The window on a headless Wayland compositor (weston): it comes up on Qt's Wayland platform,
// not through X11, ends cleanly, and leaves the stored position alone, since Wayland neither
// tells nor sets a window's position. (Whether the program tried to place the window cannot be
// seen from here: Qt's Wayland platform ignores a move. What it saves can.)
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include <QApplication>
#include <QCheckBox>
#include <QWindow>
#include <chrono>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

#include "WindowScript.h"
#include "tests/support/CTempFolder.h"
#include "tests/support/RunProgram.h"
#include "tests/support/TestFiles.h"
#include "ui/FileCipherDlg.h"
#include "ui/ProgramStart.h"

extern char** environ;

namespace {

constexpr const char* kSocket = "zeltrane-test-0";

// Polls until predicate holds or about seconds pass.
template <class Predicate>
bool PollFor(Predicate predicate, int seconds) {
    for (int i = 0; i < seconds * 50; ++i) {
        if (predicate()) {
            return true;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return predicate();
}

// Starts argv with this process's environment, its output and errors to log; 0 on failure.
// It is killed when the test's process ends, however that ends.
pid_t Spawn(const std::vector<std::string>& command, const std::string& log) {
    std::vector<std::string> args = {"setpriv", "--pdeathsig", "KILL", "--"};
    args.insert(args.end(), command.begin(), command.end());
    std::vector<char*> argv;
    for (const std::string& arg : args) {
        argv.push_back(const_cast<char*>(arg.c_str()));
    }
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_adddup2(&actions, 1, 2);
    pid_t pid = 0;
    const int failed = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    return failed == 0 ? pid : 0;
}

// Whether a server listens on the Unix socket at path.
bool TakesConnections(const std::string& path) {
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    if (path.size() >= sizeof address.sun_path) {
        return false;
    }
    path.copy(address.sun_path, path.size());
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) {
        return false;
    }
    const bool taken =
        ::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    ::close(fd);
    return taken;
}

void Stop(pid_t pid) {
    if (pid > 0) {
        ::kill(pid, SIGTERM);
        ::waitpid(pid, nullptr, 0);
    }
}

// Whether a window titled title is on the X11 display (found by its WM_NAME, at any depth a
// window manager's frames put it).
bool HasX11WindowTitled(const std::string& display, const std::string& title) {
    xcb_connection_t* connection = xcb_connect(display.c_str(), nullptr);
    bool found = false;
    if (xcb_connection_has_error(connection) == 0) {
        std::vector<xcb_window_t> windows = {
            xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root};
        while (!windows.empty() && !found) {
            const xcb_window_t window = windows.back();
            windows.pop_back();
            xcb_get_property_reply_t* name = xcb_get_property_reply(
                connection,
                xcb_get_property(connection, 0, window, XCB_ATOM_WM_NAME, XCB_ATOM_ANY, 0, 64),
                nullptr);
            if (name != nullptr) {
                const auto* bytes = static_cast<const char*>(xcb_get_property_value(name));
                found = std::string(bytes, static_cast<std::size_t>(
                                               xcb_get_property_value_length(name))) == title;
                std::free(name);
            }
            xcb_query_tree_reply_t* tree =
                xcb_query_tree_reply(connection, xcb_query_tree(connection, window), nullptr);
            if (tree != nullptr) {
                const xcb_window_t* children = xcb_query_tree_children(tree);
                windows.insert(windows.end(), children,
                               children + xcb_query_tree_children_length(tree));
                std::free(tree);
            }
        }
    }
    xcb_disconnect(connection);
    return found;
}

// A headless weston of the test's own, and a session that names only it: no X11 display.
class CWaylandTest : public ::testing::Test {
protected:
    virtual bool WithXwayland() const { return false; }

    void SetUp() override {
        // X11 servers put their sockets in /tmp/.X11-unix, which systemd makes at boot; a
        // container may lack it, and only root may make it (as systemd does).
        struct stat st {};
        if (WithXwayland() && ::stat("/tmp/.X11-unix", &st) != 0) {
            if (::getuid() != 0) {
                GTEST_SKIP()
                    << "no /tmp/.X11-unix for Xwayland's socket, and only root may make it";
            }
            m_bX11Folder =
                ::mkdir("/tmp/.X11-unix", 01777) == 0 && ::chmod("/tmp/.X11-unix", 01777) == 0;
        }
        ASSERT_TRUE(HaveProgram("weston")) << "weston is not installed (scripts/test installs it)";
        ASSERT_FALSE(m_runtime.Root().empty());
        ASSERT_FALSE(m_config.Root().empty());
        ASSERT_EQ(::chmod(m_runtime.Root().c_str(), 0700), 0);
        ::setenv("XDG_RUNTIME_DIR", m_runtime.Root().c_str(), 1);
        ::setenv("XDG_CONFIG_HOME", m_config.Root().c_str(), 1);
        for (const char* name : {"DISPLAY", "QT_QPA_PLATFORM", "XDG_SESSION_TYPE"}) {
            ::unsetenv(name);
        }
        ::unsetenv("WAYLAND_DISPLAY");  // weston itself must not nest in another compositor
        std::vector<std::string> weston = {"weston", "--backend=headless-backend.so",
                                           std::string("--socket=") + kSocket, "--no-config",
                                           "--idle-time=0"};
        if (WithXwayland()) {
            weston.push_back("--xwayland");  // started when the first X11 client connects
        }
        m_weston = Spawn(weston, m_runtime.Path("weston.log"));
        ASSERT_NE(m_weston, 0);
        // The socket's file comes with its bind, before weston listens: a client is let in
        // once a connection is taken.
        ASSERT_TRUE(PollFor([&] { return TakesConnections(m_runtime.Path(kSocket)); }, 20))
            << ReadFile(m_runtime.Path("weston.log"));
        ::setenv("WAYLAND_DISPLAY", kSocket, 1);
    }
    void TearDown() override { Stop(m_weston); }

    std::string SettingsPath() const { return m_config.Path("zeltrane/settings.reg"); }

    CTempFolder m_runtime;
    CTempFolder m_config;
    pid_t m_weston = 0;
    bool m_bX11Folder = true;  // false when /tmp/.X11-unix was missing and could not be made
};

// A stored position of (300, 200), asking before overwriting, not deleting sources.
const std::string kStored =
    "REGEDIT4\n\n[HKEY_CURRENT_USER\\Software\\Zeltrane]\n"
    "\"Position\"=hex(0):2c,01,00,00,c8,00,00,00\n"
    "\"OverwriteFiles\"=hex(0):01,00,00,00\n"
    "\"DeleteSources\"=hex(0):00,00,00,00\n\n";

// The program's start and end in a child of the test: on Wayland the program ends its process
// itself once the window is closed. The child writes the platform it saw to platformFile.
[[noreturn]] void ShowAndCloseTheWindow(const std::string& platformFile) {
    CWindowScript script;
    script.Then([&](QWidget* modal) {
        auto* dlg = qobject_cast<CFileCipherDlg*>(modal);
        if (dlg == nullptr || dlg->windowHandle() == nullptr || !dlg->windowHandle()->isExposed()) {
            return false;
        }
        WriteFile(platformFile, QGuiApplication::platformName().toStdString());
        // A change that must be saved, to see that the close did save.
        for (QCheckBox* box : dlg->findChildren<QCheckBox*>()) {
            if (!box->isChecked()) {
                box->setChecked(true);
            }
        }
        dlg->close();  // as the close box does
        return true;
    });
    std::string program = "zeltrane";
    char* argv[] = {program.data(), nullptr};
    const int status = ZeltraneMain(1, argv);
    // Returned: not on Wayland, or the window never shown.
    std::_Exit(status == 0 ? 3 : status);
}

TEST_F(CWaylandTest, ComesUpOnWaylandEndsCleanlyAndLeavesThePositionAlone) {
    MakeFolder(m_config.Path("zeltrane"));
    ASSERT_TRUE(WriteFile(SettingsPath(), kStored));
    const std::string platformFile = m_runtime.Path("platform");

    EXPECT_EXIT(ShowAndCloseTheWindow(platformFile), ::testing::ExitedWithCode(0), "");

    ASSERT_TRUE(FileExists(platformFile)) << "the window was never shown";
    EXPECT_EQ(ReadFile(platformFile), "wayland");
    const std::string saved = ReadFile(SettingsPath());
    EXPECT_NE(saved.find("\"Position\"=hex(0):2c,01,00,00,c8,00,00,00\n"), std::string::npos)
        << saved;
    EXPECT_NE(saved.find("\"DeleteSources\"=hex(0):01,00,00,00\n"), std::string::npos) << saved;
}

// The program itself picks Wayland from the session, names its desktop entry and draws.
TEST_F(CWaylandTest, TheProgramShowsItsWindowThroughWayland) {
    ::setenv("WAYLAND_DEBUG", "client", 1);  // the protocol the program speaks, on its stderr
    const std::string log = m_runtime.Path("zeltrane.log");
    const pid_t program = Spawn({ZELTRANE_EXE}, log);
    ::unsetenv("WAYLAND_DEBUG");
    ASSERT_NE(program, 0);
    const bool drawn = PollFor(
        [&] {
            const std::string said = ReadFile(log);
            return said.find(".set_app_id(\"io.github.zeltrane.Zeltrane\")") != std::string::npos &&
                   said.find(".attach(wl_buffer@") != std::string::npos;
        },
        20);
    int status = 0;
    const bool stillRunning = ::waitpid(program, &status, WNOHANG) == 0;
    Stop(program);
    EXPECT_TRUE(drawn) << ReadFile(log);
    EXPECT_TRUE(stillRunning) << "ended early with status " << status;
    EXPECT_EQ(ReadFile(m_runtime.Path("zeltrane.log")).find("xcb"), std::string::npos);
}

// Both variables set, the Wayland one naming no compositor: Qt's own fallback to X11 (here
// weston's Xwayland) still happens, and the window comes up there.
class CXwaylandTest : public CWaylandTest {
protected:
    bool WithXwayland() const override { return true; }
};

TEST_F(CXwaylandTest, AnUnreachableWaylandDisplayFallsBackToX11) {
    ASSERT_TRUE(HaveProgram("Xwayland")) << "Xwayland is not installed (scripts/test installs it)";
    ASSERT_TRUE(m_bX11Folder) << ReadFile(m_runtime.Path("weston.log"));
    std::string display;
    ASSERT_TRUE(PollFor(
        [&] {
            const std::string said = ReadFile(m_runtime.Path("weston.log"));
            const std::string mark = "xserver listening on display ";
            const std::size_t at = said.find(mark);
            if (at == std::string::npos) {
                return false;
            }
            display = said.substr(at + mark.size(), said.find('\n', at) - at - mark.size());
            return true;
        },
        20))
        << ReadFile(m_runtime.Path("weston.log"));
    ::setenv("DISPLAY", display.c_str(), 1);
    ::setenv("WAYLAND_DISPLAY", "wayland-nobody-listens", 1);
    const std::string log = m_runtime.Path("zeltrane.log");
    const pid_t program = Spawn({ZELTRANE_EXE}, log);
    ASSERT_NE(program, 0);
    const bool shown = PollFor([&] { return HasX11WindowTitled(display, "Zeltrane"); }, 20);
    int status = 0;
    const bool stillRunning = ::waitpid(program, &status, WNOHANG) == 0;
    Stop(program);
    EXPECT_TRUE(shown) << ReadFile(log);
    EXPECT_TRUE(stillRunning) << "ended early with status " << status << ": " << ReadFile(log);
    EXPECT_EQ(ReadFile(log).find("Zeltrane cannot reach"), std::string::npos) << ReadFile(log);
}

}  // namespace

#include <QApplication>
#include <cstdio>
#include <cstdlib>

#include "DesktopSession.h"
#include "FileCipherApp.h"

int main(int argc, char** argv) {
    // Without a session Qt would abort with a message about plugins; say what is missing.
    if (!HasDesktopSession(std::getenv("DISPLAY"), std::getenv("WAYLAND_DISPLAY"),
                           std::getenv("QT_QPA_PLATFORM"))) {
        std::fprintf(stderr, "%s\n", kNoDesktopMessage);
        return EXIT_FAILURE;
    }
    QApplication app(argc, argv);
    // Lets the desktop match the window to its menu entry and icon (Wayland has no other way).
    QGuiApplication::setDesktopFileName(QStringLiteral("zeltrane"));
    theApp.InitInstance();
    return EXIT_SUCCESS;
}

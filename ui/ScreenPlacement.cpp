#include "ScreenPlacement.h"

#include <QGuiApplication>
#include <QScreen>

bool PlatformKnowsWindowPositions(const QString& platformName) {
    return !platformName.startsWith(QStringLiteral("wayland"));
}

SScreenRect DisplayRectFor(int32_t x, int32_t y) {
    QScreen* screen = QGuiApplication::screenAt(QPoint(x, y));
    if (screen == nullptr) {
        screen = QGuiApplication::primaryScreen();
    }
    if (screen == nullptr) {
        return {};
    }
    const QRect g = screen->geometry();
    return {g.left(), g.top(), int64_t{g.left()} + g.width(), int64_t{g.top()} + g.height()};
}

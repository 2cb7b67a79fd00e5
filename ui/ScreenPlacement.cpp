/*
 * Turns Qt's screens and rectangles into the placement's own rectangle type.
 */
#include "ScreenPlacement.h"

#include <QGuiApplication>
#include <QScreen>

bool PlatformKnowsWindowPositions(const QString& platformName) {
    return !platformName.startsWith(QStringLiteral("wayland"));
}

// The right and bottom edges lie one past the last pixel, unlike QRect::right(): left 10 and width
// 100 give 110.
SScreenRect ScreenRectOf(const QRect& r) {
    return {r.left(), r.top(), int64_t{r.left()} + r.width(), int64_t{r.top()} + r.height()};
}

SScreenRect DisplayRectFor(int32_t x, int32_t y) {
    QScreen* screen = QGuiApplication::screenAt(QPoint(x, y));
    if (screen == nullptr) {
        screen = QGuiApplication::primaryScreen();
    }
    if (screen == nullptr) {
        return {};
    }
    return ScreenRectOf(screen->geometry());
}

#include "WrappedPath.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QPoint>
#include <QScreen>
#include <QStringList>

QString PathInLines(const QString& path, const QFontMetrics& metrics, int width) {
    QStringList lines;
    QString line;
    // The pieces a line may end after: each name with the '/' that follows it.
    qsizetype at = 0;
    while (at < path.size()) {
        qsizetype end = path.indexOf(u'/', at);
        end = end < 0 ? path.size() : end + 1;
        QString piece = path.mid(at, end - at);
        at = end;
        if (!line.isEmpty() && metrics.horizontalAdvance(line + piece) > width) {
            lines.push_back(line);
            line.clear();
        }
        line += piece;
        // A single name wider than the line: cut it where it reaches the width.
        while (line.size() > 1 && metrics.horizontalAdvance(line) > width) {
            qsizetype fits = 1;
            while (fits < line.size() && metrics.horizontalAdvance(line.left(fits + 1)) <= width) {
                ++fits;
            }
            lines.push_back(line.left(fits));
            line.remove(0, fits);
        }
    }
    if (!line.isEmpty() || lines.isEmpty()) {
        lines.push_back(line);
    }
    return lines.join(u'\n');
}

int TipWidthAt(const QPoint& global) {
    const QScreen* screen = QGuiApplication::screenAt(global);
    if (screen == nullptr) {
        screen = QGuiApplication::primaryScreen();
    }
    return screen != nullptr ? screen->availableGeometry().width() * 2 / 3 : 640;
}

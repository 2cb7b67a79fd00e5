#pragma once

#include <QString>

class QFontMetrics;
class QPoint;

// path in lines no wider than width in metrics, each broken after a '/' (inside a name only
// where that name alone is wider), so that a tooltip or a box with a long path fits the
// screen instead of running off it.
QString PathInLines(const QString& path, const QFontMetrics& metrics, int width);

// The width a tooltip shown at the global point may take: two thirds of that screen's.
int TipWidthAt(const QPoint& global);

/*
 * Scales dialog units to pixels by a font's base units. FromFont measures them, and MapDialogRect
 * sends each value through MulDiv, so all four round alike.
 */
#include "DialogUnits.h"

#include <QFont>
#include <QFontMetrics>
#include <cstdint>

CDialogUnits::CDialogUnits(int baseX, int baseY) : m_nBaseX(baseX), m_nBaseY(baseY) {}

CDialogUnits CDialogUnits::FromFont(const QFont& font) {
    const QFontMetrics metrics(font);
    // The average width is that of the 52 letters, rounded as the old dialog manager did.
    const int advance = metrics.horizontalAdvance(
        QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"));
    // Rounds the average in whole numbers: an advance of 390 gives 15, and (15 + 1) / 2 is 8, for
    // 7.5.
    return CDialogUnits((advance / 26 + 1) / 2, metrics.height());
}

QRect CDialogUnits::MapDialogRect(int x, int y, int cx, int cy) const {
    return QRect(MulDiv(x, m_nBaseX, 4), MulDiv(y, m_nBaseY, 8), MulDiv(cx, m_nBaseX, 4),
                 MulDiv(cy, m_nBaseY, 8));
}

int CDialogUnits::MulDiv(int a, int b, int c) {
    const std::int64_t product = static_cast<std::int64_t>(a) * b;
    const bool negative = (product < 0) != (c < 0);
    const std::int64_t magnitude = product < 0 ? -product : product;
    const std::int64_t divisor = c < 0 ? -static_cast<std::int64_t>(c) : c;
    // Half the divisor is added before dividing: 7 * 6 / 4 becomes (42 + 2) / 4 = 11, for 10.5.
    const std::int64_t rounded = (magnitude + divisor / 2) / divisor;
    return static_cast<int>(negative ? -rounded : rounded);
}

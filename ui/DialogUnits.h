#pragma once

#include <QRect>

class QFont;

// Converts dialog units to pixels for one dialog font: a horizontal unit is a quarter of the
// font's average character width, a vertical unit an eighth of its height. Never fails.
class CDialogUnits {
public:
    // Base units in pixels, as the font gives them (FromFont) or directly.
    CDialogUnits(int baseX, int baseY);
    static CDialogUnits FromFont(const QFont& font);

    int BaseX() const { return m_nBaseX; }
    int BaseY() const { return m_nBaseY; }

    // The rectangle x, y, cx, cy (dialog units) in pixels, each value rounded to nearest.
    QRect MapDialogRect(int x, int y, int cx, int cy) const;

    // a * b / c rounded to nearest, halves away from zero; c must not be 0.
    static int MulDiv(int a, int b, int c);

private:
    int m_nBaseX;
    int m_nBaseY;
};

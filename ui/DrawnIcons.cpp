/*
 * Paints padlock and eye icons from shapes. Each public function wraps one drawing function in a
 * CDrawnIconEngine, which the QIcon then owns. When the icon is shown, the engine picks a colour
 * from the application's palette, fits a square into the given rectangle and calls the drawing
 * function; requests for a pixmap end in the same paint. Points are given through At as fractions
 * of that square, so one set of numbers serves every size.
 */
#include "DrawnIcons.h"

#include <QGuiApplication>
#include <QIconEngine>
#include <QPainter>
#include <QPainterPath>
#include <QPalette>
#include <QPixmap>

namespace {

using Draw = void (*)(QPainter& painter, const QRectF& r, const QColor& colour);

class CDrawnIconEngine : public QIconEngine {
public:
    explicit CDrawnIconEngine(Draw draw) : m_draw(draw) {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State) override {
        // The text's colour where the icon stands: on a selected row the selection's text.
        const QPalette palette = QGuiApplication::palette();
        // The palette is read at each paint, so an icon painted after a change of palette takes
        // the new colours.
        const QColor colour =
            mode == QIcon::Disabled   ? palette.color(QPalette::Disabled, QPalette::Text)
            : mode == QIcon::Selected ? palette.color(QPalette::Active, QPalette::HighlightedText)
                                      : palette.color(QPalette::Active, QPalette::Text);
        // The drawing functions leave their own pen and brush set; save and restore give the
        // caller's painter back unchanged.
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing);
        // A square in the middle of the rectangle, a little inside it.
        const qreal side = std::min(rect.width(), rect.height());
        const QRectF square(rect.x() + (rect.width() - side) / 2,
                            rect.y() + (rect.height() - side) / 2, side, side);
        // A 32 by 16 rectangle gives a square of side 16, starting 8 from the left; a margin of 1
        // on each side leaves 14 by 14.
        m_draw(*painter, square.adjusted(side / 16, side / 16, -side / 16, -side / 16), colour);
        painter->restore();
    }

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return scaledPixmap(size, mode, state, 1);
    }

    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state,
                         qreal scale) override {
        QPixmap image(size * scale);
        // A new QPixmap holds undefined pixels, and the icon covers only some of them.
        image.fill(Qt::transparent);
        {
            QPainter painter(&image);
            paint(&painter, QRect(QPoint(0, 0), image.size()), mode, state);
        }
        // Set only after painting: with the ratio already set, the painter would scale its
        // coordinates, and a rectangle of image.size() would reach past the edges.
        image.setDevicePixelRatio(scale);
        return image;
    }

    QIconEngine* clone() const override { return new CDrawnIconEngine(m_draw); }
    QString key() const override { return QStringLiteral("zeltrane-drawn"); }
    bool isNull() override { return false; }

private:
    Draw m_draw;
};

// (0, 0) is the top left corner of r and (1, 1) the bottom right, so a smaller y lies higher.
QPointF At(const QRectF& r, qreal x, qreal y) {
    return QPointF(r.left() + x * r.width(), r.top() + y * r.height());
}

// A padlock: the body below, the shackle above it. Closed, the shackle stands on the body
// with both legs in it; open, it is swung out to the right, one leg in the body and the other
// in the air beside it, so that the two differ in outline, not in a pixel or two.
void DrawLock(QPainter& painter, const QRectF& r, const QColor& colour, bool open) {
    const qreal w = r.width();
    painter.setPen(QPen(colour, w * 0.12, Qt::SolidLine, Qt::FlatCap));
    painter.setBrush(Qt::NoBrush);
    QPainterPath shackle;
    if (open) {
        shackle.moveTo(At(r, 0.56, 0.5));
        shackle.lineTo(At(r, 0.56, 0.26));
        // The arc runs clockwise from the left of its box over the top to the right, both ends at
        // height 0.23. The free leg then stops at 0.32, clear of the body's top at 0.48.
        shackle.arcTo(QRectF(At(r, 0.56, 0.04), At(r, 0.94, 0.42)), 180, -180);
        shackle.lineTo(At(r, 0.94, 0.32));
    } else {
        shackle.moveTo(At(r, 0.3, 0.5));
        shackle.lineTo(At(r, 0.3, 0.3));
        shackle.arcTo(QRectF(At(r, 0.3, 0.08), At(r, 0.7, 0.48)), 180, -180);
        shackle.lineTo(At(r, 0.7, 0.5));
    }
    // Drawn before the body: a leg that enters it ends at 0.5, just below the body's top edge, so
    // the body covers the flat end and no gap shows.
    painter.drawPath(shackle);
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour);
    const QRectF body = open ? QRectF(At(r, 0.06, 0.48), At(r, 0.7, 0.96))
                             : QRectF(At(r, 0.14, 0.46), At(r, 0.86, 0.96));
    painter.drawRoundedRect(body, w * 0.08, w * 0.08);
}

void DrawClosedLock(QPainter& painter, const QRectF& r, const QColor& colour) {
    DrawLock(painter, r, colour, false);
}

void DrawOpenLock(QPainter& painter, const QRectF& r, const QColor& colour) {
    DrawLock(painter, r, colour, true);
}

void DrawEyeShape(QPainter& painter, const QRectF& r, const QColor& colour) {
    painter.setPen(QPen(colour, r.width() * 0.08));
    painter.setBrush(Qt::NoBrush);
    QPainterPath lids;
    lids.moveTo(At(r, 0.02, 0.5));
    // A quadratic curve rises only halfway to its control point: the upper lid peaks at 0.26, not
    // 0.02, and the lower one reaches 0.74.
    lids.quadTo(At(r, 0.5, 0.02), At(r, 0.98, 0.5));
    lids.quadTo(At(r, 0.5, 0.98), At(r, 0.02, 0.5));
    painter.drawPath(lids);
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour);
    painter.drawEllipse(At(r, 0.5, 0.5), r.width() * 0.15, r.height() * 0.15);
}

void DrawEye(QPainter& painter, const QRectF& r, const QColor& colour) {
    DrawEyeShape(painter, r, colour);
}

void DrawStruckEye(QPainter& painter, const QRectF& r, const QColor& colour) {
    DrawEyeShape(painter, r, colour);
    // The stroke comes last, so that it lies over the eye.
    painter.setPen(QPen(colour, r.width() * 0.09, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(At(r, 0.12, 0.9), At(r, 0.88, 0.1));
}

}  // namespace

QIcon EncryptIcon() {
    return QIcon(new CDrawnIconEngine(DrawClosedLock));
}

QIcon DecryptIcon() {
    return QIcon(new CDrawnIconEngine(DrawOpenLock));
}

QIcon ShowTextIcon() {
    return QIcon(new CDrawnIconEngine(DrawEye));
}

QIcon HideTextIcon() {
    return QIcon(new CDrawnIconEngine(DrawStruckEye));
}

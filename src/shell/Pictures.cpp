// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/Pictures.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QTransform>

namespace Pictures {

namespace {

// Pip positions on a 3 x 3 lattice, per face.
const QList<QPointF> &pips(int face)
{
    // Index 0 has no pips. Coordinates are lattice cells 0..2 with (1,1) the centre, so face 6 is
    // two columns of three.
    static const QList<QPointF> layouts[7] = {
        {},
        {{1, 1}},
        {{0, 0}, {2, 2}},
        {{0, 0}, {1, 1}, {2, 2}},
        {{0, 0}, {2, 0}, {0, 2}, {2, 2}},
        {{0, 0}, {2, 0}, {1, 1}, {0, 2}, {2, 2}},
        {{0, 0}, {2, 0}, {0, 1}, {2, 1}, {0, 2}, {2, 2}},
    };
    // Out-of-range faces are clamped: 0 or less draws no pips, and 7 or more draws six.
    return layouts[qBound(0, face, 6)];
}

// One downward or upward arrow centred in rect.
void arrow(QPainter &painter, const QRectF &rect, bool down)
{
    // The shaft is 32% of the width and the head 42% of the height. In a 100 by 100 rect the shaft
    // runs from x 34 to 66, and the head starts 58 below the top.
    const qreal w = rect.width();
    const qreal shaft = w * 0.16;
    const qreal headHeight = rect.height() * 0.42;
    const qreal cx = rect.center().x();
    // drawn pointing down; the up arrow is its mirror image
    const qreal headTop = rect.bottom() - headHeight;
    QPainterPath path;
    path.moveTo(cx - shaft, rect.top());
    path.lineTo(cx + shaft, rect.top());
    path.lineTo(cx + shaft, headTop);
    path.lineTo(rect.right(), headTop);
    path.lineTo(cx, rect.bottom());
    path.lineTo(rect.left(), headTop);
    path.lineTo(cx - shaft, headTop);
    path.closeSubpath();
    // The transform sends y to top + bottom - y, turning the arrow over inside the same rect.
    if (!down)
        path = QTransform(1, 0, 0, -1, 0, rect.top() + rect.bottom()).map(path);
    painter.drawPath(path);
}

} // namespace

void paintDie(QPainter &painter, const QRectF &rect, int face, bool kept, bool enabled)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    // The die is a square on the shorter side, with its body 86% of that and centred. A 100 by 60
    // rect gives side 60, a body of 51.6 and corners of radius 9.6.
    const qreal side = qMin(rect.width(), rect.height());
    QRectF body(0, 0, side * 0.86, side * 0.86);
    body.moveCenter(rect.center());
    const qreal radius = side * 0.16;

    if (kept) {
        // the keeping frame: a bright ring around the die
        QRectF ring = body.adjusted(-side * 0.06, -side * 0.06, side * 0.06, side * 0.06);
        painter.setPen(QPen(QColor(255, 196, 0), side * 0.045));
        painter.setBrush(Qt::NoBrush);
        painter.drawRoundedRect(ring, radius * 1.25, radius * 1.25);
    }

    // a soft shadow, then the ivory body with a light top-left sheen
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0, 0, 0, 70));
    painter.drawRoundedRect(body.translated(side * 0.025, side * 0.035), radius, radius);
    QLinearGradient gradient(body.topLeft(), body.bottomRight());
    gradient.setColorAt(0, QColor(255, 255, 252));
    gradient.setColorAt(1, QColor(226, 222, 210));
    painter.setBrush(gradient);
    painter.setPen(QPen(QColor(90, 86, 80), side * 0.018));
    painter.drawRoundedRect(body, radius, radius);

    const qreal pipRadius = side * 0.075;
    // Pips sit one step apart, with the step 29% of the body. The origin is the centre minus one
    // step each way, so cell (1,1) lands on the centre. For a 51.6 body the step is about 15 and
    // the pip radius 4.5.
    const qreal step = body.width() * 0.29;
    const QPointF origin = body.center() - QPointF(step, step);
    painter.setPen(Qt::NoPen);
    // Only face 1 gets a red pip.
    painter.setBrush(face == 1 ? QColor(178, 24, 32) : QColor(28, 28, 32));
    for (const QPointF &p : pips(face))
        painter.drawEllipse(origin + p * step, pipRadius, pipRadius);

    if (!enabled) {
        // dice that cannot be kept now look slightly washed out
        painter.setBrush(QColor(255, 255, 255, 80));
        painter.drawRoundedRect(body, radius, radius);
    }
    painter.restore();
}

void paintDieSlot(QPainter &painter, const QRectF &rect)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    const qreal side = qMin(rect.width(), rect.height());
    // The slot uses the same body size and corner radius as paintDie, so an empty slot takes
    // exactly a die's place.
    QRectF body(0, 0, side * 0.86, side * 0.86);
    body.moveCenter(rect.center());
    painter.setPen(QPen(QColor(255, 255, 255, 90), side * 0.02, Qt::DashLine));
    painter.setBrush(QColor(0, 0, 0, 25));
    painter.drawRoundedRect(body, side * 0.16, side * 0.16);
    painter.restore();
}

void paintColumnArrows(QPainter &painter, const QRectF &rect, ColumnKind kind, const QColor &color)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    // arrow() fills with the brush set here and draws no outline.
    painter.setPen(Qt::NoPen);
    painter.setBrush(color);
    const qreal w = rect.width();
    const qreal h = rect.height();
    switch (kind) {
    case ColumnKind::Down:
        arrow(painter, rect, true);
        break;
    case ColumnKind::Up:
        arrow(painter, rect, false);
        break;
    case ColumnKind::Free: {
        // Each Free arrow takes 62% of the width, shifted 12% outward. For w 50 the down arrow
        // spans -6 to 25 and the up arrow 25 to 56 from the left edge, meeting in the middle.
        const qreal half = w * 0.62;
        arrow(painter, QRectF(rect.left() - w * 0.12, rect.top(), half, h), true);
        arrow(painter, QRectF(rect.right() - half + w * 0.12, rect.top(), half, h), false);
        break;
    }
    case ColumnKind::Middle:
        // Middle stacks an up arrow in the top 48% over a down arrow in the bottom 48%, leaving a
        // 4% gap.
        arrow(painter, QRectF(rect.left(), rect.top(), w, h * 0.48), false);
        arrow(painter, QRectF(rect.left(), rect.top() + h * 0.52, w, h * 0.48), true);
        break;
    default:
        break;
    }
    painter.restore();
}

void paintTwoDice(QPainter &painter, const QRectF &rect)
{
    // Both dice are 62% of the shorter side, one at the top left and one at the bottom right. In a
    // square they overlap: in 100 by 100 they share 38..62 each way, with the six drawn on top.
    const qreal side = qMin(rect.width(), rect.height()) * 0.62;
    paintDie(painter, QRectF(rect.left(), rect.top(), side, side), 5, false, true);
    paintDie(painter, QRectF(rect.right() - side, rect.bottom() - side, side, side), 6, false, true);
}

QIcon appIcon()
{
    // the icon installed for the desktop, built into the program
    QIcon icon;
    // Each size gets its own file from the resources, and QIcon picks among them by the requested
    // size.
    for (int size : {16, 22, 24, 32, 48, 64, 128, 256})
        icon.addFile(QStringLiteral(":/icons/%1/zarn.png").arg(size), QSize(size, size));
    return icon;
}

} // namespace Pictures

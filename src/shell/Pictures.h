// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "rules/SheetLayout.h"

#include <QColor>
#include <QIcon>
#include <QRectF>

class QPainter;

// The program's pictures, drawn as vectors so they stay sharp at any size.
namespace Pictures {

// A die showing `face` (1..6) inside `rect`; `kept` draws the keeping frame.
void paintDie(QPainter &painter, const QRectF &rect, int face, bool kept, bool enabled);
// An empty place where a die has not been thrown yet.
void paintDieSlot(QPainter &painter, const QRectF &rect);
// The arrows above a column: down, down and up, up, or up above down.
void paintColumnArrows(QPainter &painter, const QRectF &rect, ColumnKind kind, const QColor &color);
// Two dice, for the About window.
void paintTwoDice(QPainter &painter, const QRectF &rect);
// The program's own icon (data/icons), for its windows.
QIcon appIcon();

} // namespace Pictures

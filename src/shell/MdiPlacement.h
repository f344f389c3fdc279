// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPoint>
#include <QRect>

class QMdiArea;
class QMdiSubWindow;

// The multiple-document area scrolls to every child. The game places its
// windows in the whole area, as if it were not scrolled; these turn such a
// place into one on screen and scroll a window into view.
namespace MdiPlacement {

// How far the area is scrolled: a point of the whole area lies this much
// further right and down than where it shows.
QPoint scrolled(const QMdiArea *area);

// Puts `window` at `inArea`, a rectangle of the whole area.
void place(QMdiArea *area, QMdiSubWindow *window, const QRect &inArea);

// Where `inArea`, a rectangle of the whole area, goes when moved across the
// least that shows it whole in the view as the area is scrolled now; one wider
// than the view shows its left edge. Its height is left to scrolling.
QRect shiftedAcrossIntoView(const QMdiArea *area, const QRect &inArea);

// Scrolls the area the least that shows `window` whole; a window larger than
// the view shows its top left corner.
void bringIntoView(QMdiArea *area, QMdiSubWindow *window);

} // namespace MdiPlacement

// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/MdiPlacement.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScrollBar>

namespace {

// The least move of a span [low, high] that brings it inside [viewLow, viewHigh];
// when it cannot fit, its low end wins.
int shiftInto(int low, int high, int viewLow, int viewHigh)
{
    // First the high end is pulled back inside; if that pushes the low end out, the low end wins.
    // For the span 100..400 in the view 0..250, a shift of 150 would put the low end at -50, so
    // the shift becomes 100 and the span starts at 0; a span starting left of the view gets a
    // negative shift.
    int shift = 0;
    if (high > viewHigh)
        shift = high - viewHigh;
    if (low - shift < viewLow)
        shift = low - viewLow;
    return shift;
}

} // namespace

QPoint MdiPlacement::scrolled(const QMdiArea *area)
{
    return QPoint(area->horizontalScrollBar()->value(), area->verticalScrollBar()->value());
}

void MdiPlacement::place(QMdiArea *area, QMdiSubWindow *window, const QRect &inArea)
{
    // Area coordinates less the scroll give the child's place in the viewport.
    window->setGeometry(inArea.translated(-scrolled(area)));
}

QRect MdiPlacement::shiftedAcrossIntoView(const QMdiArea *area, const QRect &inArea)
{
    const QRect view = area->viewport()->rect().translated(scrolled(area));
    return inArea.translated(-shiftInto(inArea.left(), inArea.right(), view.left(), view.right()), 0);
}

void MdiPlacement::bringIntoView(QMdiArea *area, QMdiSubWindow *window)
{
    if (!window || !window->isVisible() || window->isMaximized())
        return;
    const QRect view = area->viewport()->rect();
    const QRect shown = window->geometry();
    QScrollBar *across = area->horizontalScrollBar();
    QScrollBar *down = area->verticalScrollBar();
    // Window geometry is in viewport coordinates, so adding the shift to the scroll value moves
    // the view by that much.
    across->setValue(across->value() + shiftInto(shown.left(), shown.right(), view.left(), view.right()));
    down->setValue(down->value() + shiftInto(shown.top(), shown.bottom(), view.top(), view.bottom()));
}

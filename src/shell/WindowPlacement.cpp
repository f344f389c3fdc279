// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/WindowPlacement.h"

#include <QGuiApplication>
#include <QLayout>
#include <QScreen>
#include <QWidget>

#include <algorithm>

void placeCentredOn(QWidget *window, const QWidget *anchor)
{
    // A missing window or anchor does nothing, and a window already visible keeps the place the
    // player gave it.
    if (!window || !anchor || window->isVisible())
        return;
    // a window sized by its layout knows its size only once the layout ran
    if (QLayout *layout = window->layout())
        layout->activate();
    QRect placed(QPoint(), window->size());
    placed.moveCenter(anchor->geometry().center());
    if (const QScreen *screen = anchor->screen()) {
        const QRect area = screen->availableGeometry();
        // The window is kept inside the available area; `right() + 1` is used because QRect's
        // right edge is inclusive. For example, an area from 0 to 1919, a width of 800 and a left
        // of 1500 give min(1500, 1120) = 1120. When the window is wider than the area, max() puts
        // it at the left edge.
        placed.moveLeft(std::max(area.left(), std::min(placed.left(), area.right() + 1 - placed.width())));
        placed.moveTop(std::max(area.top(), std::min(placed.top(), area.bottom() + 1 - placed.height())));
    }
    window->move(placed.topLeft());
}

void sizeWithin(QWidget *window, const QWidget *anchor, int width, int height)
{
    const QScreen *screen = anchor->screen() ? anchor->screen() : QGuiApplication::primaryScreen();
    const QRect room = screen->availableGeometry();
    // The width is kept 40 pixels under the available room and the height 100 pixels under, for
    // the frame. A larger request is cut down; a smaller one is kept as it is.
    window->resize(std::min(width, room.width() - 40), std::min(height, room.height() - 100));
}

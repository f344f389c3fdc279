// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/WindowPlacement.h"

#include <QLayout>
#include <QScreen>
#include <QWidget>

#include <algorithm>

void placeCentredOn(QWidget *window, const QWidget *anchor)
{
    if (!window || !anchor || window->isVisible())
        return;
    // a window sized by its layout knows its size only once the layout ran
    if (QLayout *layout = window->layout())
        layout->activate();
    QRect placed(QPoint(), window->size());
    placed.moveCenter(anchor->geometry().center());
    if (const QScreen *screen = anchor->screen()) {
        const QRect area = screen->availableGeometry();
        placed.moveLeft(std::max(area.left(), std::min(placed.left(), area.right() + 1 - placed.width())));
        placed.moveTop(std::max(area.top(), std::min(placed.top(), area.bottom() + 1 - placed.height())));
    }
    window->move(placed.topLeft());
}

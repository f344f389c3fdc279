// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QWidget;

// Where a window of its own (About, Help) appears when it opens: centred on
// the window it belongs to and within that screen, rather than wherever the
// window manager puts a new window (often a corner, over the menu bar). A
// window already open stays where the player has it.
void placeCentredOn(QWidget *window, const QWidget *anchor);

// Sizes a window of its own as large as the anchor's screen allows, up to
// what it needs, leaving room for its frame.
void sizeWithin(QWidget *window, const QWidget *anchor, int width, int height);

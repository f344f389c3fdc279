// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "play/WindowParts.h"

#include <QRect>

// The models place and size windows in twips, 15 to a logical pixel, as the
// layouts of the game were drawn.
constexpr int TwipsPerPixel = 15;

constexpr int toPixels(int twips) { return twips / TwipsPerPixel; }

inline QRect toPixels(int left, int top, int width, int height)
{
    return QRect(toPixels(left), toPixels(top), toPixels(width), toPixels(height));
}

inline QRect toPixels(const Geometry &g) { return toPixels(g.left, g.top, g.width, g.height); }

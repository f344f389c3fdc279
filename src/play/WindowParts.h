// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// A push button as the models see it.
struct Button {
    QString caption;
    bool visible = true;
    bool enabled = true;
};

// Position and size of a window, in twips (15 per logical pixel).
struct Geometry {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
};

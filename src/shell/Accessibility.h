// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>

class QAccessibleEvent;

// Lets assistive technology read the painted parts of the program: the sheets
// as tables of cells and the dice as checkable buttons. Installed once, before
// the first window is asked for; further calls do nothing.
void installAccessibility();

// Whether anyone hears what the windows tell: a screen reader, or a listener.
// The windows make their news only then, as a game changes thousands of times.
bool assistiveTechnologyListening();
// Tells assistive technology of a change, and the listener when there is one.
void tellAssistiveTechnology(QAccessibleEvent *event);
// A listener that hears every change told, with or without a screen reader
// (tests listen where the platform has none); an empty one stops listening.
void setAccessibilityListener(std::function<void(QAccessibleEvent *)> listener);

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QElapsedTimer>
#include <QTimer>

#include <functional>

// Runs an action at most once a frame: at once when it last ran a frame or
// more ago, else once at the end of the frame, however many times it was
// asked for meanwhile. Games the computer plays at full speed change many
// times a frame; the screen need only show the last of them.
class FramePacer {
public:
    static constexpr int FrameMs = 16;

    explicit FramePacer(std::function<void()> action);

    // The action is wanted: now, or at the end of the frame.
    void request();
    // The action is wanted now, whenever it ran last; one still due is not run again.
    void runNow();
    bool pending() const { return m_timer.isActive(); }

private:
    std::function<void()> m_action;
    QTimer m_timer;
    QElapsedTimer m_lastRun;
};

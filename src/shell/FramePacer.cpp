// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/FramePacer.h"

#include <utility>

FramePacer::FramePacer(std::function<void()> action)
    : m_action(std::move(action))
{
    m_timer.setSingleShot(true);
    m_timer.setTimerType(Qt::PreciseTimer);
    // The timer is the context object, so the connection ends with the timer.
    QObject::connect(&m_timer, &QTimer::timeout, &m_timer, [this] { runNow(); });
}

void FramePacer::request()
{
    if (m_timer.isActive())
        return; // the end of the frame takes this change along
    // Never having run counts as a full frame ago, so the first request runs at once; having run
    // 10 ms ago, the timer waits the remaining 6 ms.
    const qint64 since = m_lastRun.isValid() ? m_lastRun.elapsed() : FrameMs;
    if (since >= FrameMs)
        runNow();
    else
        m_timer.start(int(FrameMs - since));
}

void FramePacer::runNow()
{
    m_timer.stop();
    m_lastRun.start();
    m_action();
}

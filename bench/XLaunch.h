// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Starts a program on the X display and times it until its first top-level
// window is mapped, watching the root window's own events: no polling, the
// same clock for every program measured.

#include <QString>
#include <QStringList>

#include <sys/types.h>

class XLaunch {
public:
    XLaunch();
    ~XLaunch();
    XLaunch(const XLaunch &) = delete;
    XLaunch &operator=(const XLaunch &) = delete;

    // False when no X display can be reached (DISPLAY unset or dead).
    bool connected() const { return m_connection != nullptr; }

    struct Run {
        bool mapped = false;
        double mapMs = 0;     // from just before the program was started until its window was mapped
        long peakKb = -1;     // VmHWM once `settleMs` have passed after the map
        long residentKb = -1; // VmRSS at the same moment
    };

    // Starts `program` in `workDir`, waits for the map (at most `timeoutMs`),
    // lets it run `settleMs` longer, reads its memory and ends it.
    Run run(const QString &program, const QString &workDir, int settleMs, int timeoutMs = 20000);

private:
    struct xcb_connection_t *m_connection = nullptr;
    unsigned m_root = 0;
};

// SPDX-License-Identifier: GPL-3.0-or-later
#include "XLaunch.h"

#include "BenchSupport.h"

#include <QElapsedTimer>
#include <QThread>

#include <xcb/xcb.h>

#include <csignal>
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

// Handed to posix_spawn so the program inherits this process's environment, DISPLAY included.
extern char **environ;

XLaunch::XLaunch()
{
    xcb_connection_t *c = xcb_connect(nullptr, nullptr);
    // On failure m_connection stays null, so connected() is false and run() returns a Run with
    // mapped false.
    if (xcb_connection_has_error(c)) {
        xcb_disconnect(c);
        return;
    }
    m_connection = c;
    xcb_screen_t *screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
    m_root = screen->root;
    // Substructure events on the root report the mapping of its children, which are the top-level
    // windows of every client.
    const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(c, m_root, XCB_CW_EVENT_MASK, &mask);
    xcb_flush(c);
}

XLaunch::~XLaunch()
{
    if (m_connection)
        xcb_disconnect(m_connection);
}

XLaunch::Run XLaunch::run(const QString &program, const QString &workDir, int settleMs, int timeoutMs)
{
    Run result;
    if (!m_connection)
        return result;
    // events of earlier runs are of no interest
    while (xcb_generic_event_t *old = xcb_poll_for_event(m_connection))
        free(old);

    const QByteArray path = program.toLocal8Bit();
    const QByteArray dir = workDir.toLocal8Bit();
    char *argv[] = {const_cast<char *>(path.constData()), nullptr};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addchdir_np(&actions, dir.constData());
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);

    QElapsedTimer clock;
    // The clock starts before the spawn, so mapMs includes the time to start the process.
    clock.start();
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, path.constData(), &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0)
        return result;

    const int fd = xcb_get_file_descriptor(m_connection);
    while (!result.mapped && clock.elapsed() < timeoutMs) {
        pollfd p{fd, POLLIN, 0};
        // Waits at most 50 ms, so the timeout is checked at least that often even when no events
        // arrive.
        poll(&p, 1, 50);
        while (xcb_generic_event_t *event = xcb_poll_for_event(m_connection)) {
            // The high bit only marks events sent by another client, so masking it accepts those
            // too.
            if ((event->response_type & 0x7f) == XCB_MAP_NOTIFY) {
                auto *map = reinterpret_cast<xcb_map_notify_event_t *>(event);
                // Override-redirect windows such as menus and tooltips are skipped; only the first
                // map sets mapMs.
                if (map->event == m_root && !map->override_redirect && !result.mapped) {
                    result.mapped = true;
                    result.mapMs = double(clock.nsecsElapsed()) / 1e6;
                }
            }
            free(event);
        }
    }
    if (result.mapped) {
        QThread::msleep(settleMs);
        result.peakKb = Bench::statusKb(pid, "VmHWM");
        result.residentKb = Bench::statusKb(pid, "VmRSS");
    }
    // Runs whether or not a window appeared. The program gets 200 ms to exit on SIGTERM, then
    // SIGKILL and a blocking wait reap it.
    kill(pid, SIGTERM);
    int status = 0;
    if (waitpid(pid, &status, WNOHANG) == 0) {
        QThread::msleep(200);
        if (waitpid(pid, &status, WNOHANG) == 0) {
            kill(pid, SIGKILL);
            waitpid(pid, &status, 0);
        }
    }
    return result;
}

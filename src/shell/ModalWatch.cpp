// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/ModalWatch.h"

#include "play/ComputerTurns.h"

#include <QCoreApplication>
#include <QEvent>
#include <QWidget>

ModalWatch::ModalWatch(ComputerTurns &computers)
    : m_computers(computers)
{
    // A filter on the application sees the events of every object, windows included.
    QCoreApplication::instance()->installEventFilter(this);
}

ModalWatch::~ModalWatch()
{
    // One resume for each pause still held by an open waiting window.
    for (qsizetype i = 0; i < m_open.size(); ++i)
        m_computers.resume();
}

bool ModalWatch::eventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type type = event->type();
    // Other events pass untouched; the filter never consumes any event.
    if (type != QEvent::Show && type != QEvent::Hide)
        return false;
    auto *widget = qobject_cast<QWidget *>(watched);
    if (!widget || !widget->isWindow())
        return false;
    if (type == QEvent::Show) {
        // A window shown again while it is already counted does not pause a second time.
        if (widget->isModal() && !m_open.contains(widget)) {
            // a window deleted while it shows sends no hide
            m_open.insert(widget, connect(widget, &QObject::destroyed, this, [this](QObject *window) { closed(window); }));
            m_computers.pause();
        }
    } else if (!widget->isVisible()) { // a minimised window is hidden but still open
        closed(widget);
    }
    return false;
}

void ModalWatch::closed(QObject *window)
{
    const auto open = m_open.constFind(window);
    // A window that is not counted, such as a hidden non-modal one or one already closed, resumes
    // nothing.
    if (open == m_open.constEnd())
        return;
    disconnect(*open);
    m_open.erase(open);
    m_computers.resume();
}

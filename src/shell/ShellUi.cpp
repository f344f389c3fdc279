// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/ShellUi.h"

#include <QApplication>
#include <QDebug>

void ShellUi::beep()
{
    QApplication::beep();
}

void ShellUi::message(const QString &text, const QString &title)
{
    // A message with no follow-up.
    messageThen(text, title, {});
}

void ShellUi::messageThen(const QString &text, const QString &title, std::function<void()> then)
{
    // With a sink set, the sink takes the message and the follow-up; otherwise it is logged and
    // the follow-up runs at once.
    if (m_sink) {
        m_sink(text, title, std::move(then));
        return;
    }
    qInfo().noquote() << title << ":" << text;
    if (then)
        then();
}

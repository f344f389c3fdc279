// SPDX-License-Identifier: GPL-3.0-or-later
#include "net/WaitWindow.h"

#include "net/NetPlay.h"
#include "play/Game.h"

void WaitWindow::show(const QString &statusCaption)
{
    ChangeGuard guard(g);
    caption = statusCaption;
    lblStatus = text(Text::Waiting, Language::English);
    // Cleared so a fresh wait does not carry the previous attempt's failure.
    failed = false;
    visible = true;
}

void WaitWindow::hide()
{
    ChangeGuard guard(g);
    visible = false;
}

void WaitWindow::showFailure(const QString &text)
{
    ChangeGuard guard(g);
    lblStatus = text;
    failed = true;
}

void WaitWindow::cmdCancel_Click()
{
    ChangeGuard guard(g);
    // A click while hidden does nothing, so waitCancelled runs once per showing.
    if (!visible)
        return;
    hide();
    m_net.waitCancelled();
}

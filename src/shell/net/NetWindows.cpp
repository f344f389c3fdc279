// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/net/NetWindows.h"

#include "net/NetPlay.h"
#include "play/Game.h"
#include "shell/MdiPlacement.h"
#include "shell/Twips.h"
#include "shell/net/NetLogView.h"
#include "shell/net/TalkView.h"
#include "shell/net/WaitView.h"

#include <QMdiArea>
#include <QMdiSubWindow>

namespace {


// Shows a dialog centred over the owner's top-level window. A dialog that is already visible is
// left alone, so refresh can call this on every model change without moving the dialog or taking
// the focus again.
void showOver(QWidget *dialog, QWidget *owner)
{
    if (dialog->isVisible())
        return;
    // The dialog is sized before centring, so rect() gives the size it will be shown at.
    dialog->adjustSize();
    // With no owner the dialog appears wherever the window system puts it.
    if (owner)
        dialog->move(owner->window()->geometry().center() - dialog->rect().center());
    dialog->show();
    dialog->activateWindow();
}

} // namespace

// The two dialogs are children of dialogParent so they float over it. The chat view starts with no
// parent and becomes a sub-window of the MDI area.
NetWindows::NetWindows(Game &game, NetPlay &net, QMdiArea *mdi, QWidget *dialogParent)
    : QObject(dialogParent)
    , m_game(game)
    , m_net(net)
    , m_mdi(mdi)
    , m_netLog(new NetLogView(game, net, dialogParent))
    , m_wait(new WaitView(game, net, dialogParent))
    , m_talk(new TalkView(game, net))
{
    // the chat window is loaded, hidden, with the program
    m_talkWindow = m_mdi->addSubWindow(m_talk, Qt::SubWindow | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                                                   | Qt::WindowMinMaxButtonsHint);
    // Showing the chat sub-window must not activate it; the checks below also restore the sheet
    // that was active.
    m_talkWindow->setAttribute(Qt::WA_ShowWithoutActivating);
    m_talkWindow->hide();
    // Every Game::changed brings all three windows back in line with the NetPlay model. The call
    // at the end applies the model's state at startup.
    connect(&m_game, &Game::changed, this, &NetWindows::refresh);
    connect(m_netLog, &NetLogView::helpRequested, this, &NetWindows::helpRequested);
    connect(m_talk, &TalkView::helpRequested, this, &NetWindows::helpRequested);
    refresh();
}

NetWindows::~NetWindows()
{
    // m_talkWindow is a QPointer, so a sub-window already destroyed with the MDI area reads as
    // null and is not deleted twice.
    if (m_talkWindow)
        delete m_talkWindow.data();
}

QMdiSubWindow *NetWindows::talkWindow() const
{
    return m_talkWindow;
}

void NetWindows::refresh()
{
    QWidget *owner = m_mdi;
    m_netLog->refresh();
    if (m_net.frmNetLog.visible)
        showOver(m_netLog, owner);
    else if (m_netLog->isVisible())
        m_netLog->hide();

    m_wait->refresh();
    if (m_net.frmWait.visible)
        showOver(m_wait, owner);
    else if (m_wait->isVisible())
        m_wait->hide();

    // Once the chat sub-window is gone, only the two dialogs are kept in line.
    if (!m_talkWindow)
        return;
    m_talk->refresh();
    m_talkWindow->setWindowTitle(m_net.frmTalk.caption);
    const bool wanted = m_net.frmTalk.visible();
    if (wanted && !m_talkWindow->isVisible()) {
        // The model's geometry is applied only on the first show; after that the window reopens
        // where the user left it.
        if (!m_talkPlaced) {
            MdiPlacement::place(m_mdi, m_talkWindow, toPixels(m_net.frmTalk.geometry));
            m_talkPlaced = true;
        }
        // the chat shows beside the game without taking the keyboard from it
        QMdiSubWindow *active = m_mdi->activeSubWindow();
        m_talkWindow->show();
        // Activation goes back to the sheet that had it, unless nothing was active or the chat
        // window itself was.
        if (active && active != m_talkWindow)
            m_mdi->setActiveSubWindow(active);
    } else if (!wanted && m_talkWindow->isVisible()) {
        m_talkWindow->hide();
    }
}

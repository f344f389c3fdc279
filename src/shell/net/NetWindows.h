// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QPointer>
#include <QRect>

class Game;
class NetPlay;
class NetLogView;
class QMdiArea;
class QMdiSubWindow;
class TalkView;
class WaitView;

// Shows the network windows as their models ask: the settings and wait
// dialogs over the main window, and the chat window among the sheets.
class NetWindows : public QObject {
    Q_OBJECT

public:
    NetWindows(Game &game, NetPlay &net, QMdiArea *mdi, QWidget *dialogParent);
    ~NetWindows() override;

    NetLogView *netLog() const { return m_netLog; }
    WaitView *wait() const { return m_wait; }
    TalkView *talk() const { return m_talk; }
    QMdiSubWindow *talkWindow() const;

    void refresh();

Q_SIGNALS:
    void helpRequested(int context);

private:
    Game &m_game;
    NetPlay &m_net;
    QMdiArea *m_mdi;
    NetLogView *m_netLog;
    WaitView *m_wait;
    TalkView *m_talk;
    QPointer<QMdiSubWindow> m_talkWindow;
    bool m_talkPlaced = false;
};

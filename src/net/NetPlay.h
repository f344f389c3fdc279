// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "net/Connection.h"
#include "net/MessageDispatcher.h"
#include "net/NetLogDialog.h"
#include "net/TalkWindow.h"
#include "net/WaitWindow.h"
#include "play/Ui.h"

#include <QObject>

#include <memory>

class Game;

// The network side of one game: its settings, wait and chat windows, the
// connection and the dispatcher, and the start of a network game. Each step of
// the start resumes on an event: the settings dialog's answer, the connection
// made, the variant received. Nothing waits in a loop of its own.
//
// Creating it makes the game's new-game procedure come here when a network
// game is asked for.
class NetPlay : public QObject, public NetworkStarter {
    Q_OBJECT

public:
    enum class Phase {
        Idle,            // no network game is being set up or played
        Settings,        // frmNetLog is shown
        Connecting,      // frmWait: the server waits for its clients, a client for its number
        AwaitingVariant, // frmWait: a client has its number and waits for "NoC" and "NoD"
        Playing,         // connected; names, turns and chat flow
    };

    explicit NetPlay(Game &game, QObject *parent = nullptr);
    ~NetPlay() override;

    Phase phase() const { return m_phase; }
    Connection *Network() const { return m_network.get(); }
    MessageDispatcher &dispatcher() { return m_dispatcher; }

    // Called by the new-game procedure: shows the settings dialog.
    void beginNetworkGame() override;

    // The windows' answers.
    void settingsAccepted(bool isServer, const QString &address);
    void settingsCancelled();
    void waitCancelled();

private:
    void onConnected();
    void onFailed(const NetFailure &failure);
    void onLost(int player, const NetFailure &failure);
    void variantArrived(Variant variant);
    void variantUnplayable(const NetFailure &failure);
    void playHere();
    void dropNetwork();

    Game &g;

public:
    NetLogDialog frmNetLog;
    WaitWindow frmWait;
    TalkWindow frmTalk;

private:
    MessageDispatcher m_dispatcher;
    std::unique_ptr<Connection> m_network;
    Phase m_phase = Phase::Idle;
};

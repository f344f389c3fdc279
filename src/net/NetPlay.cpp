// SPDX-License-Identifier: GPL-3.0-or-later
#include "net/NetPlay.h"

#include "net/MoveCodec.h"
#include "play/Game.h"

namespace {

// The variant of the options: 4 columns unless option 2, 5 dice only with option 0.

} // namespace

NetPlay::NetPlay(Game &game, QObject *parent)
    : QObject(parent)
    , g(game)
    , frmNetLog(game, *this)
    , frmWait(game, *this)
    , frmTalk(game)
    , m_dispatcher(game, frmTalk)
{
    g.networkStarter = this;
}

NetPlay::~NetPlay()
{
    if (m_network && g.Network == m_network.get())
        g.Network = nullptr;
    m_network.reset();
    if (g.networkStarter == this)
        g.networkStarter = nullptr;
}

void NetPlay::beginNetworkGame()
{
    ChangeGuard guard(g);
    // The connections of an earlier network game close now.
    dropNetwork();
    frmWait.visible = false;
    m_phase = Phase::Settings;
    frmNetLog.show();
}

void NetPlay::settingsAccepted(bool isServer, const QString &address)
{
    ChangeGuard guard(g);
    g.setNetworkGame(true);
    dropNetwork();

    m_network = std::make_unique<Connection>();
    Connection *network = m_network.get();
    network->setPort(quint16(qBound(0, frmNetLog.port, 65535)));
    network->setPlayers(g.state.PlayerCount);
    connect(network, &Connection::connected, this, &NetPlay::onConnected);
    connect(network, &Connection::failed, this, &NetPlay::onFailed);
    connect(network, &Connection::lost, this, &NetPlay::onLost);
    m_dispatcher.setNetwork(network);
    network->setDispatcher(&m_dispatcher);

    m_phase = Phase::Connecting;
    frmWait.show(isServer ? text(Text::ServerStatus, Language::English) : text(Text::ClientStatus, Language::English));
    if (!network->PrepareNetwork(isServer, address)) {
        frmWait.showFailure(network->failure().text(g.language()));
        return;
    }
    network->Connect();
}

void NetPlay::settingsCancelled()
{
    ChangeGuard guard(g);
    playHere();
}

void NetPlay::waitCancelled()
{
    ChangeGuard guard(g);
    frmWait.visible = false;
    dropNetwork();
    playHere();
}

void NetPlay::onConnected()
{
    ChangeGuard guard(g);
    if (m_phase != Phase::Connecting || !g.state.NetworkGame) {
        // The player went on without the network in the meantime.
        dropNetwork();
        m_phase = Phase::Idle;
        return;
    }
    g.Network = m_network.get();
    if (!m_network->isServer()) {
        // The number is known; the sheets wait for the server's variant.
        m_phase = Phase::AwaitingVariant;
        m_dispatcher.expectVariant([this](Variant variant) { variantArrived(variant); },
                                   [this](const NetFailure &failure) { variantUnplayable(failure); });
        // the server checks that this copy's game has its number of players
        m_network->sendText(MoveCodec::playerCount(g.state.PlayerCount));
        return;
    }
    frmWait.hide();
    m_phase = Phase::Playing;
    const Variant variant = g.state.ColumnsOption;
    m_network->sendText(MoveCodec::columns(columnsOf(variant)));
    m_network->sendText(MoveCodec::dice(diceOf(variant)));
    g.startVariant(variant);
}

void NetPlay::variantArrived(Variant variant)
{
    ChangeGuard guard(g);
    frmWait.hide();
    m_phase = Phase::Playing;
    g.startVariant(variant);
}

void NetPlay::variantUnplayable(const NetFailure &failure)
{
    ChangeGuard guard(g);
    // Nothing can be played with this server: the connection goes, and the
    // wait window says why until the player gives up on the network.
    dropNetwork();
    frmWait.showFailure(failure.text(g.language()));
}

void NetPlay::onFailed(const NetFailure &failure)
{
    ChangeGuard guard(g);
    if (m_phase == Phase::Connecting || m_phase == Phase::AwaitingVariant)
        frmWait.showFailure(failure.text(g.language()));
}

void NetPlay::onLost(int player, const NetFailure &failure)
{
    ChangeGuard guard(g);
    if (m_phase == Phase::AwaitingVariant) {
        // the server's closing, which follows its word, has nothing to add
        dropNetwork();
        frmWait.showFailure(failure.text(g.language()));
        return;
    }
    // Once the game is over (or no longer a network game) nothing is lost.
    if (m_phase != Phase::Playing || !g.isNetworkGame() || g.state.GameOver)
        return;
    // Without one of its players the game cannot go on anywhere. The server
    // tells the other copies who went away and closes its connections; and
    // nothing here waits any longer for what will not come.
    if (m_network->isServer())
        m_network->sendText(MoveCodec::playerLeft(player));
    dropNetwork();
    m_phase = Phase::Idle;
    if (g.frmNames.visible) {
        g.frmNames.visible = false;
        g.frmNames.Form_Unload();
    }
    g.state.phase.stage = TurnPhase::Stage::Stopped;
    g.ui.message(failure.text(g.language()), text(Text::NetFailureTitle, Language::English));
}

void NetPlay::playHere()
{
    m_phase = Phase::Idle;
    g.setNetworkGame(false);
    g.startVariant(g.state.ColumnsOption);
}

void NetPlay::dropNetwork()
{
    if (!m_network)
        return;
    if (g.Network == m_network.get())
        g.Network = nullptr;
    m_dispatcher.setNetwork(nullptr);
    m_network->disconnect(this);
    m_network->Clear();
    // It may be further up the stack (a dispatch that started a new game).
    m_network.release()->deleteLater();
}

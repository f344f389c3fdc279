// SPDX-License-Identifier: GPL-3.0-or-later
#include "play/Game.h"

#include "play/TurnControls.h"

#include <QMetaMethod>

Game::Game(Ui &ui, DiceSource &diceSource, QObject *parent)
    : QObject(parent)
    , percent(*this)
    , sums(*this)
    , turn(*this)
    , dice(*this)
    , decisions(*this)
    , undo(*this)
    , newGame(*this)
    , frmOptions(*this)
    , frmNames(*this)
    , computers(*this)
    , advisor(*this)
    , ui(ui)
    , diceSource(diceSource)
{
}

Game::~Game() = default;

QString Game::paddedName(int player) const
{
    const QString &name = PlayerNames[player];
    return name.size() == NameWidth ? name : name.leftJustified(NameWidth, u' ', true);
}

void Game::captionDiceWindow(int player)
{
    frmDices.caption = tr(Text::DiceCaption) + paddedName(player);
}

void Game::connectNotify(const QMetaMethod &signal)
{
    if (signal == QMetaMethod::fromSignal(&Game::changed))
        ++m_changeListeners;
}

void Game::disconnectNotify(const QMetaMethod &signal)
{
    // A wholesale disconnection (an invalid method) may not have involved
    // changed(): it takes nothing off, since a count too high merely emits for nobody.
    if (signal == QMetaMethod::fromSignal(&Game::changed) && m_changeListeners > 0)
        --m_changeListeners;
}

bool Game::isLocalPlayer(int player) const
{
    return Network && Network->player() == player;
}

void Game::tellName(const QString &name)
{
    if (isNetworkGame() && Network)
        Network->sendName(name);
}

void Game::tellNameConfirmed()
{
    if (isNetworkGame() && Network)
        Network->sendNameConfirmed();
}

void Game::requestFocus(Focus target)
{
    m_focus = target;
    ++m_focusSerial;
}

void Game::showTurn()
{
    showControls(*this);
}

/*
 * Constructs every part with *this and keeps the Ui and dice source by reference; the helpers pad
 * names to 20 characters, test whether a seat is this computer's, send over the network and record
 * focus requests.
 */
#include "rules/Game.h"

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
    , store(*this)
    , ui(ui)
    , diceSource(diceSource)
{
}

Game::~Game() = default;

QString Game::paddedName(int player) const
{
    const QString &name = PlayerNames[player];
    return name.size() == 20 ? name : name.leftJustified(20, u' ', true);
}

bool Game::isLocalPlayer(int player) const
{
    return Network && Network->player() == player;
}

void Game::send(const QString &message)
{
    if (isNetworkGame() && Network)
        Network->SendData(message);
}

void Game::requestFocus(Focus target)
{
    m_focus = target;
    // The serial changes on each call, so two requests for the same target can be told apart.
    ++m_focusSerial;
}

// SPDX-License-Identifier: GPL-3.0-or-later
#include "play/Game.h"

#include "play/Advisor.h"
#include "play/ComputerTurns.h"
#include "play/Decisions.h"
#include "play/DiceFlow.h"
#include "play/KeyboardCursor.h"
#include "play/NewGameFlow.h"
#include "play/Percentages.h"
#include "play/Sums.h"
#include "play/TurnControls.h"
#include "play/TurnFlow.h"
#include "play/UndoFlow.h"

#include <QMetaMethod>

#include <utility>

struct Game::Procedures {
    explicit Procedures(Game &game)
        : percent(game)
        , sums(game)
        , turn(game)
        , dice(game)
        , decisions(game)
        , undo(game)
        , newGame(game)
        , computers(game)
        , advisor(game)
    {
    }

    Percentages percent;
    Sums sums;
    TurnFlow turn;
    DiceFlow dice;
    Decisions decisions;
    UndoFlow undo;
    NewGameFlow newGame;
    ComputerTurns computers;
    Advisor advisor;
};

Game::Game(Ui &ui, DiceSource &diceSource, QObject *parent)
    : QObject(parent)
    , m_procedures(std::make_unique<Procedures>(*this))
    , percent(m_procedures->percent)
    , sums(m_procedures->sums)
    , turn(m_procedures->turn)
    , dice(m_procedures->dice)
    , decisions(m_procedures->decisions)
    , undo(m_procedures->undo)
    , newGame(m_procedures->newGame)
    , computers(m_procedures->computers)
    , advisor(m_procedures->advisor)
    , frmOptions(*this)
    , frmNames(*this)
    , ui(ui)
    , diceSource(diceSource)
{
}

Game::~Game() = default;

bool Game::localTurnOf(int player) const
{
    return (!isNetworkGame() || isLocalPlayer(player)) && !frmNames.visible && !frmOptions.visible
        && (!computers.isComputer(player) || computers.acting());
}

void Game::changeDone()
{
    if (!std::exchange(m_onlyDiceKept, false)) {
        showTurn(); // the windows show what the turn now offers
        computers.kick(); // a computer may have the turn now
    }
    // Emitting costs even with nobody listening, and a headless game has nobody.
    if (m_changeListeners > 0)
        Q_EMIT changed();
}

QString Game::paddedName(int player) const
{
    const QString &name = PlayerNames[player];
    return name.size() == NameWidth ? name : name.leftJustified(NameWidth, u' ', true);
}

void Game::captionDiceWindow(int player)
{
    if (player < 0 || player > MaxPlayers)
        return;
    std::optional<DiceCaption> &made = m_diceCaptions[size_t(player)];
    if (!made || made->language != language() || made->name != PlayerNames[player])
        made = DiceCaption{tr(Text::DiceCaption) + paddedName(player), PlayerNames[player], language()};
    if (frmDices.caption.constData() != made->caption.constData())
        frmDices.caption = made->caption;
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
    const TurnControls shown = showControls(*this);
    // when the grid starts to wait for a cell, the keyboard cursor goes to one Enter can take
    const int p = state.CurrentPlayer;
    const bool gridWaits = p >= 1 && p <= sheetCount() && shown.grid[size_t(p)] && !checkInProgress();
    if (gridWaits && !m_gridWaited)
        KeyboardCursor::placeOnWritableCell(*this);
    m_gridWaited = gridWaits;
}

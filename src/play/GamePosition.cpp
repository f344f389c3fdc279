// SPDX-License-Identifier: GPL-3.0-or-later
#include "play/GamePosition.h"

#include "play/Game.h"
#include "play/UndoFlow.h"

#include <algorithm>

// Copies the state, the dice window, the undo's before-write and the record by value; the sheets
// are copied one by one, since the game holds them through unique_ptr.
GamePosition::GamePosition(const Game &game)
    : m_state(game.state)
    , m_dice(game.frmDices)
    , m_beforeWrite(game.undo.beforeWrite())
    , m_record(game.record)
{
    m_sheets.reserve(game.Sheets.size());
    for (const auto &sheet : game.Sheets)
        m_sheets.push_back(*sheet);
}

bool GamePosition::restoreTo(Game &game) const
{
    // Both checks run before the ChangeGuard exists, so a refusal changes nothing and announces no
    // change.
    if (game.Sheets.size() != m_sheets.size())
        return false;
    for (size_t i = 0; i < m_sheets.size(); ++i) {
        if (game.Sheets[i]->kind() != m_sheets[i].kind())
            return false;
    }
    ChangeGuard guard(game);
    // a hint asked meanwhile was seen all the same: going back does not unask it
    bool hintTaken[MaxPlayers + 1];
    // The hints taken now are saved before the state is overwritten and are then ORed back in.
    std::copy(std::begin(game.state.hintTaken), std::end(game.state.hintTaken), hintTaken);
    game.state = m_state;
    for (int p = 0; p <= MaxPlayers; ++p)
        game.state.hintTaken[p] = game.state.hintTaken[p] || hintTaken[p];
    game.frmDices = m_dice;
    for (size_t i = 0; i < m_sheets.size(); ++i)
        *game.Sheets[i] = m_sheets[i];
    game.undo.setBeforeWrite(m_beforeWrite);
    game.record = m_record;
    return true;
}

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/Engine.h"
#include "play/DecisionStamp.h"
#include "play/EngineWorker.h"
#include "texts/Texts.h"

class Game;

// The Hint entry of the Game menu: what the engine would do now in the human
// player's turn, marked on the dice or the sheet and said in the dice window's
// message line. It changes nothing of the game. In the background the hint
// shows when the engine's answer comes, if the turn still stands where it was asked.
class Advisor {
public:
    explicit Advisor(Game &game) : g(game), m_worker(engine::rowWorth(), EngineWorker::Answers::ChoiceAndAlternative) {}

    void mnuGameHint_Click();
    // Decisions on a thread of their own (the program), or at once (the default).
    void setBackground(bool background) { m_worker.setBackground(background); }
    bool background() const { return m_worker.background(); }
    EngineWorker &worker() { return m_worker; }
    // `player` asked for a hint, here or on his own copy of a network game:
    // his total stays out of the best-score lists.
    void noteHintTaken(int player);

    // The hint shown last, while the position it was given for still stands:
    // the move, and with it the best other move.
    const engine::Action *current() const;
    const engine::Advice *currentAdvice() const;
    bool dieMarked(int die) const;
    bool cellMarked(int player, int row, int col) const;

    // The advice in plain words: the move and the sheet's expected final total
    // after it, against the best other move and its total.
    QString describe(const engine::Advice &advice, Language language) const;
    // The language changed: a hint on the message line is said again in the
    // new one. False when the line holds no hint.
    bool retell(Language from, Language to);

private:
    quint64 position() const;
    // A hint can be given now: a person's turn under way here, with no Check
    // armed or previewing (the sheet then shows a cell that is not written).
    bool offered() const;
    // The engine's answer for the position `asked`, at the moment `stamp`, has come.
    void show(const engine::Advice &hint, quint64 asked, const DecisionStamp &stamp);
    // One move in a few words ("write Full (free)", "keep 6 6, throw").
    QString moveWords(const engine::Action &action, Language language) const;

    Game &g;
    EngineWorker m_worker;
    engine::Advice m_hint;
    quint64 m_position = 0; // 0: no hint shown
};

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "play/ComputerPlayer.h"
#include "play/GameState.h"

#include <QTimer>

class Game;

// Plays the turns of the computer seats of a local game: after every outside
// event it looks whether a computer has the turn and, after a pause a person
// can follow, takes its next step (at instant speed a whole turn, with no pause).
// While a computer plays, nobody else's input reaches the game. In the
// background (the program) the engine decides on a thread of its own, and the
// step is taken when its answer comes, if the game still stands where it was asked.
class ComputerTurns {
public:
    explicit ComputerTurns(Game &game);

    // The pause before each step at a speed.
    static int pauseMs(ComputerSpeed speed);
    // A person's write can be taken back until the next player's first throw:
    // a computer's first throw waits at least this long after it, at any speed.
    static constexpr int UndoGraceMs = 1500;
    // The pause before the step now due: the speed's, or the grace a person's
    // write leaves for Undo.
    int nextPauseMs() const;

    bool isComputer(int player) const
    {
        return player >= 1 && player <= MaxPlayers && m_state.computerSeat[player];
    }
    // What a computer's sheet says under its grid, in the game's language; empty for a person.
    QString sheetLabel(int player) const;
    bool anyComputer() const;
    // True while the computer's own step runs: its input is let through.
    bool acting() const { return m_acting; }
    bool waiting() const { return m_timer.isActive(); }
    // The engine decides the step due now, in the background.
    bool thinking() const { return m_player.thinking(); }

    // Decisions on a thread of their own (the program), or at once (the default).
    void setBackground(bool background) { m_player.worker().setBackground(background); }
    bool background() const { return m_player.worker().background(); }
    // The player that takes the computers' steps (tests and benchmarks look into it).
    ComputerPlayer &player() { return m_player; }
    // How long the step waiting now was scheduled to wait (-1: none waits).
    int scheduledMs() const { return m_timer.isActive() ? m_timer.interval() : -1; }

    // A window that waits for the player's answer is open (a message box,
    // Save As, the print dialog): behind it the game stays as the player
    // last saw it, so no step is taken until every such window has closed.
    // Each pause is ended by one resume.
    void pause();
    void resume();
    bool paused() const { return m_pauses > 0; }

    // Looks whether a computer has the turn and schedules its next step.
    void kick();
    // The next step now (the timer's tick; tests call it directly).
    void stepNow();

private:
    quint64 signature() const;

    Game &g;
    const GameState &m_state; // the game's, read on every move
    ComputerPlayer m_player;
    QTimer m_timer;
    bool m_acting = false;
    int m_pauses = 0;
    quint64 m_stalledAt = 0; // the position a step could not act in, not tried again
};

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "play/GameRecord.h"
#include "texts/Texts.h"

#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

class Game;
class RecordReplay;

// Steps through the record of a game, move by move, on a game of its own:
// at every position the sheets and dice are what they were at that point of
// the game. The game the record came from is never touched. A move is what
// the players did at once: a throw, an announcement, a write (with the press
// of Write before it), an undo.
class ReplayModel {
public:
    // `names` are the players' names as the captions show them (1 first);
    // a player without one is called by number.
    explicit ReplayModel(const GameRecord &record, const QStringList &names = {});
    ~ReplayModel();
    ReplayModel(const ReplayModel &) = delete;
    ReplayModel &operator=(const ReplayModel &) = delete;

    // Position 0 is the start of the game, moves() the position after the last move.
    int moves() const { return int(m_stops.size()) - 1; }
    int position() const { return m_position; }
    // The record stops playing part way (a record that does not fit its
    // game): the moves up to there are shown.
    bool broken() const { return m_broken; }

    // Puts the game at a position (clamped to the ones there are).
    void goTo(int position);
    void first() { goTo(0); }
    void back() { goTo(m_position - 1); }
    void forward() { goTo(m_position + 1); }
    void last() { goTo(moves()); }

    // The position at which the entry at `entry` of the record was about to
    // be played: where the player stood when he made that move.
    int positionBefore(int entry) const;
    // The entries of the record that move `move` (1..moves()) played.
    int firstEntryOf(int move) const { return m_stops[size_t(move - 1)]; }
    int endEntryOf(int move) const { return m_stops[size_t(move)]; }

    // The game as it stood at the position. Going back plays the record
    // again on a new game: what keeps the game must take it again when the
    // generation changes.
    const Game &game() const;
    int generation() const { return m_generation; }
    const GameRecord &record() const { return m_record; }
    QString playerName(int player) const;

    // What move `move` was, in words ("Ana throws [4] [4] 1 6 2"); at
    // position 0, that the game starts.
    QString describe(int move, Language language) const;

private:
    QString describeEntry(int index, bool takenBackShown, Language language) const;
    void restart();

    GameRecord m_record;
    QStringList m_names;
    std::unique_ptr<RecordReplay> m_replay;
    std::vector<int> m_stops; // entries played at each position
    int m_position = 0;
    int m_generation = 0;
    bool m_broken = false;
};

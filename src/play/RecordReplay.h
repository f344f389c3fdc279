// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "play/GameRecord.h"
#include "play/SavedPosition.h"

#include <memory>

class Game;
struct Move;

// Plays a record again on a game of its own, from a fresh start: every throw
// shows the faces the record gives it and keeps the dice it says were kept.
// The replaying game records as it goes, and must record exactly what the
// record holds; the game the record came from is not touched.
class RecordReplay {
public:
    explicit RecordReplay(const GameRecord &record);
    ~RecordReplay();
    RecordReplay(const RecordReplay &) = delete;
    RecordReplay &operator=(const RecordReplay &) = delete;

    // Plays the next entry of the record (with the entries the game makes of
    // it by itself: the write an announced third throw ends in). False, and
    // nothing more is played, when the rules do not allow it there.
    bool step();
    // Plays the rest; true when the whole record was played and the game
    // recorded the same, undone marks included.
    bool playToEnd();

    bool atEnd() const { return m_next >= m_source.size(); }
    bool failed() const { return m_failed; }
    int played() const { return m_next; }
    const Game &game() const;

private:
    bool playEntry(const RecordEntry &entry);
    bool follows(const Move &move, int player);

    struct Table;
    std::unique_ptr<Table> m_table;
    GameRecord m_source;
    int m_next = 0;
    bool m_failed = false;
};

// Whether two positions have the same players, variant, turn and cells.
bool sameSheets(const SavedPosition &a, const SavedPosition &b);
// Whether `record` is a whole game that plays to `position` (its sheets and turn).
bool replaysTo(const GameRecord &record, const SavedPosition &position);

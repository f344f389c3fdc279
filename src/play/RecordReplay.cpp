// SPDX-License-Identifier: GPL-3.0-or-later
#include "play/RecordReplay.h"

#include "play/DiceSource.h"
#include "play/Game.h"
#include "play/Move.h"
#include "play/NewGameFlow.h"

#include <array>

namespace {

// Nobody watches a replay: no beep, no box, and what waits for a box goes on.
class SilentUi : public Ui {
public:
    void beep() override {}
    void message(const QString &, const QString &) override {}
    // The continuation runs at once, so any flow that waits for a message to be read goes on
    // without one.
    void messageThen(const QString &, const QString &, std::function<void()> then) override { then(); }
};

// The faces of the throw being replayed, die by die as the game asks for them.
class RecordedFaces : public DiceSource {
public:
    // Loading resets the read position, so each throw starts from its first recorded face.
    void load(const int *faces, int count)
    {
        for (int i = 0; i < count; ++i)
            m_faces[size_t(i)] = faces[i];
        m_count = count;
        m_at = 0;
    }
    // True only when exactly the loaded faces were asked for. For example, with 3 loaded, asking 2
    // or 4 times gives false.
    bool used() const { return m_at == m_count; }
    int nextFace() override
    {
        if (m_at >= m_count) {
            ++m_at; // asked for more than the record gave: used() says so
            return 1;
        }
        return m_faces[size_t(m_at++)];
    }

private:
    std::array<int, MaxDice> m_faces{};
    int m_count = 0;
    int m_at = 0;
};

} // namespace

// ui and faces are declared before game, so they exist before game is built from them.
struct RecordReplay::Table {
    SilentUi ui;
    RecordedFaces faces;
    Game game{ui, faces};
};

RecordReplay::RecordReplay(const GameRecord &record)
    : m_table(std::make_unique<Table>())
    , m_source(record)
{
    Game &g = m_table->game;
    if (!record.started()) {
        m_failed = true;
        return;
    }
    // The names dialog would wait for input. With statistics on, NewGame runs straight through to
    // finishNewGame.
    g.menu.optionsStatistics = true; // no names are asked for
    g.state.PendingPlayerCount = record.players();
    g.state.ColumnsOption = record.variant();
    g.newGame.NewGame();
}

RecordReplay::~RecordReplay() = default;

const Game &RecordReplay::game() const
{
    return m_table->game;
}

bool RecordReplay::follows(const Move &move, int player)
{
    Game &g = m_table->game;
    // A rejected move is never applied, so a failed entry leaves the game as it was.
    if (g.judge(move, player) != Game::Verdict::Allowed)
        return false;
    g.apply(move);
    return true;
}

bool RecordReplay::playEntry(const RecordEntry &entry)
{
    Game &g = m_table->game;
    GameState &s = g.state;
    const int player = entry.player();
    switch (entry.kind()) {
    case RecordEntry::Kind::Throw: {
        std::array<int, MaxDice> thrown{};
        int count = 0;
        // Each die is kept or released to match the record. Only the dice left free take recorded
        // faces, in order. For example, with 6 dice and 2 kept, 4 faces are loaded and the throw
        // must use all 4.
        for (int die = 0; die < s.dice(); ++die) {
            if (s.KeptDice[die] != entry.kept(die) && !follows(Move::keep(die), player))
                return false;
            if (!entry.kept(die))
                thrown[size_t(count++)] = entry.face(die);
            else if (s.DiceValues[die] != entry.face(die))
                return false; // a kept die shows the face it was kept with
        }
        m_table->faces.load(thrown.data(), count);
        return follows(Move::throwDice(), player) && m_table->faces.used();
    }
    case RecordEntry::Kind::Announce:
        // The recorded announcement is reached by the assign move followed by the announce move.
        return follows(Move::assign(), player) && follows(Move::announce(entry.row(), entry.col()), player);
    case RecordEntry::Kind::WritePress: {
        const int before = g.record.size();
        if (!follows(Move::pressWrite(), player))
            return false;
        // If the press recorded a write by itself, it is done. Otherwise the source's next entry,
        // a write or an undo, is played now, and step then checks both entries. With no next
        // entry, the press fails.
        if (g.record.size() > before || m_next + 1 >= m_source.size())
            return g.record.size() > before; // an announced turn is written at once
        // the write or the undo the press was entered with
        const RecordEntry next = m_source.at(m_next + 1);
        if (next.kind() == RecordEntry::Kind::Write)
            return follows(Move::write(next.row(), next.col()), player);
        return next.kind() == RecordEntry::Kind::Undo && follows(Move::undo(), next.player());
    }
    case RecordEntry::Kind::Write:
        return follows(Move::write(entry.row(), entry.col()), player);
    case RecordEntry::Kind::Undo:
        return follows(Move::undo(), player);
    case RecordEntry::Kind::Resume:
        // Resuming needs every player's sheet to be present.
        if (g.sheetCount() != s.PlayerCount)
            return false;
        g.resume(savedPositionOf(g));
        return true;
    }
    return false;
}

bool RecordReplay::step()
{
    if (m_failed || atEnd())
        return false;
    const GameRecord &made = m_table->game.record;
    // An entry is played only if the game has not already recorded it while playing the entry
    // before.
    if (made.size() <= m_next && !playEntry(m_source.at(m_next))) {
        m_failed = true;
        return false;
    }
    // what the game entered of it must be what the record holds there
    if (made.size() <= m_next || made.size() > m_source.size() || made.cut()) {
        m_failed = true;
        return false;
    }
    // Every entry the play produced is compared with the source, and m_next moves past all of
    // them. For example, a press at index 5 that also records its write moves m_next to 7.
    for (; m_next < made.size(); ++m_next) {
        if (!made.at(m_next).sameEvent(m_source.at(m_next))) {
            m_failed = true;
            return false;
        }
    }
    return true;
}

bool RecordReplay::playToEnd()
{
    while (!atEnd())
        if (!step())
            return false;
    // The final check compares whole entry lists, so undone marks must match as well.
    return !m_failed && m_table->game.record.entries() == m_source.entries();
}

bool sameSheets(const SavedPosition &a, const SavedPosition &b)
{
    // Players, variant and turn must match before any cell is compared. Cells are then checked for
    // each player, row and column of a's variant.
    if (a.PlayerCount != b.PlayerCount || a.variant != b.variant || a.CurrentPlayer != b.CurrentPlayer)
        return false;
    for (int p = 0; p < a.PlayerCount; ++p)
        for (int r = 0; r < SheetRows; ++r)
            for (int c = 0; c < a.columns(); ++c)
                if (!(a.players[p].cells[r][c] == b.players[p].cells[r][c]))
                    return false;
    return true;
}

bool replaysTo(const GameRecord &record, const SavedPosition &position)
{
    // A record that is not complete is refused without being replayed.
    if (!record.complete())
        return false;
    RecordReplay replay(record);
    return replay.playToEnd() && sameSheets(savedPositionOf(replay.game()), position);
}

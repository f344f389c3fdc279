// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "rules/SheetLayout.h"
#include "rules/Variant.h"

#include <QByteArray>
#include <QByteArrayView>

#include <optional>
#include <vector>

// One thing that happened in a game, packed into 32 bits:
//   bits 0-2   kind
//   bits 3-4   player - 1
//   bit  5     undone: a later undo took it back
//   bits 8-13  a throw: the dice kept before it (bit d for die d)
//   bits 14-31 a throw: the faces after it, three bits a die
//   bits 8-12  an announcement or a write: the row; bits 13-15 the column
class RecordEntry {
public:
    enum class Kind : quint8 {
        Throw,      // the dice not kept were thrown
        Announce,   // a row of the announce column was announced
        WritePress, // Write was pressed, before the third throw
        Write,      // the dice went into a cell
        Undo,       // the last decision was taken back (it is marked undone)
        Resume,     // the game was opened from a file: the turn under way starts afresh
    };

    static RecordEntry thrown(int player, unsigned keptMask, const int *faces, int dice);
    static RecordEntry announced(int player, int row, int col) { return cell(Kind::Announce, player, row, col); }
    static RecordEntry writePressed(int player) { return of(Kind::WritePress, player); }
    static RecordEntry wrote(int player, int row, int col) { return cell(Kind::Write, player, row, col); }
    static RecordEntry undid(int player) { return of(Kind::Undo, player); }
    static RecordEntry resumed() { return of(Kind::Resume, 1); }

    Kind kind() const { return Kind(m_bits & 7u); }
    int player() const { return int((m_bits >> 3) & 3u) + 1; }
    bool undone() const { return (m_bits & UndoneBit) != 0; }
    unsigned keptMask() const { return (m_bits >> 8) & 0x3Fu; }
    bool kept(int die) const { return (keptMask() >> die) & 1u; }
    int face(int die) const { return int((m_bits >> (14 + 3 * die)) & 7u); }
    int row() const { return int((m_bits >> 8) & 0x1Fu); }
    int col() const { return int((m_bits >> 13) & 7u); }

    void markUndone() { m_bits |= UndoneBit; }
    // The same event, whether or not it was taken back since.
    bool sameEvent(RecordEntry other) const { return (m_bits | UndoneBit) == (other.m_bits | UndoneBit); }
    quint32 bits() const { return m_bits; }
    static RecordEntry fromBits(quint32 bits) { return RecordEntry(bits); }
    bool operator==(const RecordEntry &) const = default;

private:
    static constexpr quint32 UndoneBit = 1u << 5;
    explicit RecordEntry(quint32 bits) : m_bits(bits) {}
    static RecordEntry of(Kind kind, int player) { return RecordEntry(quint32(kind) | quint32((player - 1) & 3) << 3); }
    static RecordEntry cell(Kind kind, int player, int row, int col)
    {
        return RecordEntry(of(kind, player).m_bits | quint32(row & 0x1F) << 8 | quint32(col & 7) << 13);
    }
    quint32 m_bits = 0;
};

// Everything that happened in one game, in order, the same on every copy of a
// network game: throws with the dice kept and the faces that came up,
// announcements, presses of Write, writes and undos. A press of Write is
// entered when the other copies learn of it, with the write or the undo that
// follows it. Looks that change nothing (Check, its preview, Assign before
// the announcement it leads to, a die kept without a throw after it) are not
// entries: the other copies never hear of them, and the throws carry the dice kept.
class GameRecord {
public:
    // A game long enough to need more is one of endless undos: the record
    // stops there, and says so, rather than grow without end.
    static constexpr int MaxEntries = 15000;

    // A new game of `players` in `variant` starts: the record of its first move on.
    void begin(Variant variant, int players);
    // A record that cannot tell the game from its start: an opened game without one.
    void clear() { *this = {}; }

    void add(RecordEntry entry)
    {
        if (m_entries.size() < size_t(MaxEntries))
            m_entries.push_back(entry);
        else
            m_cut = true;
    }
    void thrown(int player, const bool *kept, const int *faces, int dice);
    // Marks the last decision of `kind` (an announcement or a write) undone
    // and enters the undo; a press of Write taken back is entered as it goes.
    void undid(int player, RecordEntry::Kind kind);

    // The record follows the game from its start, whole.
    bool complete() const { return m_started && !m_cut; }
    bool started() const { return m_started; }
    bool cut() const { return m_cut; }
    Variant variant() const { return m_variant; }
    int players() const { return m_players; }
    const std::vector<RecordEntry> &entries() const { return m_entries; }
    int size() const { return int(m_entries.size()); }
    const RecordEntry &at(int i) const { return m_entries[size_t(i)]; }
    bool operator==(const GameRecord &) const = default;

    // The compact form a saved game stores: the variant and the number of
    // players, then each entry in as few bytes as its kind needs (a throw 4,
    // a cell 2, the others 1). Only a complete record has one.
    QByteArray compact() const;
    // Reads the compact form back; nothing when it is malformed anywhere
    // (its length, a kind, a player, a face, a cell, too many entries).
    // Whether the entries can be played is for a replay to say.
    static std::optional<GameRecord> fromCompact(QByteArrayView bytes);

private:
    std::vector<RecordEntry> m_entries;
    Variant m_variant = Variant::FourSix;
    int m_players = 0;
    bool m_started = false;
    bool m_cut = false;
};

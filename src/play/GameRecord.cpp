// SPDX-License-Identifier: GPL-3.0-or-later
#include "play/GameRecord.h"

#include "rules/SheetRows.h"

namespace {

// The bytes of an entry in the compact form: its low bytes, as many as the kind needs.
int compactSize(RecordEntry::Kind kind)
{
    // The low bytes an entry needs. A throw's faces reach bit 31, so it takes 4 bytes. A cell's
    // column ends at bit 15, so it takes 2. Kind, player and the undone bit all sit in the first
    // byte.
    switch (kind) {
    case RecordEntry::Kind::Throw: return 4;
    case RecordEntry::Kind::Announce:
    case RecordEntry::Kind::Write: return 2;
    case RecordEntry::Kind::WritePress:
    case RecordEntry::Kind::Undo:
    case RecordEntry::Kind::Resume: return 1;
    }
    // Only reached for a value outside the enum.
    return 0;
}

// Kinds 6 and 7 still fit the three kind bits, so fromCompact must reject them by this bound.
constexpr int LastKind = int(RecordEntry::Kind::Resume);

bool sound(RecordEntry entry, Variant variant, int players)
{
    // player() always decodes to 1..4, so this check only rejects seats beyond the game's player
    // count.
    if (entry.player() > players)
        return false;
    switch (entry.kind()) {
    case RecordEntry::Kind::Throw:
        for (int die = 0; die < MaxDice; ++die) {
            const int face = entry.face(die);
            const bool inGame = die < diceOf(variant);
            // Dice in play must show 1..6. Dice beyond the variant must read face 0 and not kept.
            // For example, with five dice, die 5 must be all zero.
            if (inGame ? face < 1 || face > 6 : face != 0 || entry.kept(die))
                return false;
        }
        return !entry.undone();
    case RecordEntry::Kind::Announce:
    case RecordEntry::Kind::Write:
        // The row must be a scoring row up to ZarnRow, and the column must lie inside the
        // variant's columns.
        return entry.row() <= ZarnRow && !isSumRow(entry.row()) && entry.col() < columnsOf(variant);
    case RecordEntry::Kind::WritePress:
        return true;
    case RecordEntry::Kind::Undo:
        return !entry.undone();
    case RecordEntry::Kind::Resume:
        // resumed() always makes Resume with player 1, so any other player means the bytes are
        // malformed.
        return entry.player() == 1 && !entry.undone();
    }
    return false;
}

} // namespace

RecordEntry RecordEntry::thrown(int player, unsigned keptMask, const int *faces, int dice)
{
    // The kept mask is cut to six bits and each face to three, so a stray value cannot spill into
    // the next field.
    quint32 bits = of(Kind::Throw, player).m_bits | quint32(keptMask & 0x3Fu) << 8;
    for (int die = 0; die < dice; ++die)
        bits |= quint32(faces[die] & 7) << (14 + 3 * die);
    return RecordEntry(bits);
}

void GameRecord::begin(Variant variant, int players)
{
    m_entries.clear();
    m_entries.reserve(1024); // a whole game without undos takes about as many
    m_variant = variant;
    m_players = players;
    m_started = true;
    // Clears the cut flag, so a new game's record is complete again.
    m_cut = false;
}

void GameRecord::thrown(int player, const bool *kept, const int *faces, int dice)
{
    // one pass over the dice: a throw is entered thousands of times a game
    quint32 bits = quint32(RecordEntry::Kind::Throw) | quint32(player - 1) << 3;
    for (int die = 0; die < dice; ++die)
        bits |= quint32(kept[die]) << (8 + die) | quint32(faces[die]) << (14 + 3 * die);
    add(RecordEntry::fromBits(bits));
}

void GameRecord::undid(int player, RecordEntry::Kind kind)
{
    // The press is entered already marked undone, directly before its undo entry.
    if (kind == RecordEntry::Kind::WritePress) {
        // the other copies learn of the press only now
        RecordEntry press = RecordEntry::writePressed(player);
        press.markUndone();
        add(press);
    } else {
        // Marks the newest entry of that kind not yet undone. When none is found, only the undo
        // itself is entered.
        for (auto it = m_entries.rbegin(); it != m_entries.rend(); ++it) {
            if (it->kind() == kind && !it->undone()) {
                it->markUndone();
                break;
            }
        }
    }
    add(RecordEntry::undid(player));
}

QByteArray GameRecord::compact() const
{
    // An incomplete record yields an empty array.
    if (!complete())
        return {};
    QByteArray bytes;
    bytes.reserve(2 + 4 * qsizetype(m_entries.size()));
    bytes.append(char(variantIndex(m_variant)));
    bytes.append(char(m_players));
    for (const RecordEntry entry : m_entries) {
        const quint32 bits = entry.bits();
        // Low byte first. For example, a write of player 1 at row 3, column 2 has bits 0x4303 and
        // gives bytes 0x03, 0x43.
        for (int i = 0; i < compactSize(entry.kind()); ++i)
            bytes.append(char(quint8(bits >> (8 * i))));
    }
    return bytes;
}

std::optional<GameRecord> GameRecord::fromCompact(QByteArrayView bytes)
{
    if (bytes.size() < 2)
        return std::nullopt;
    const int variant = quint8(bytes[0]);
    const int players = quint8(bytes[1]);
    if (variant > variantIndex(Variant::SixSix) || players < 1 || players > MaxPlayers)
        return std::nullopt;
    GameRecord record;
    record.begin(variantAt(variant), players);
    qsizetype at = 2;
    while (at < bytes.size()) {
        const quint8 first = quint8(bytes[at]);
        // Bits 6 and 7 of a first byte are unused by every kind, so any set bit there marks the
        // bytes as malformed.
        if ((first & 0xC0u) != 0 || (first & 7u) > LastKind || record.size() == MaxEntries)
            return std::nullopt;
        const int length = compactSize(RecordEntry::Kind(first & 7u));
        // The entry's kind needs more bytes than remain.
        if (bytes.size() - at < length)
            return std::nullopt;
        quint32 bits = 0;
        for (int i = 0; i < length; ++i)
            bits |= quint32(quint8(bytes[at + i])) << (8 * i);
        at += length;
        const RecordEntry entry = RecordEntry::fromBits(bits);
        if (!sound(entry, record.variant(), players))
            return std::nullopt;
        // The entry bypasses add(): the MaxEntries check above stands in for it, so a read record
        // is never cut.
        record.m_entries.push_back(entry);
    }
    return record;
}

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "rules/SheetLayout.h"
#include "store/FileAccess.h"

#include <QByteArray>
#include <QList>
#include <QString>

// One group of players in "duel.sco" and their wins: 88 bytes, no header,
//   four 20-byte names (plain, padded with blanks; 20 zero bytes for a name
//   never entered), four 16-bit wins, little-endian.
struct DuelRecord {
    QByteArray Names[MaxPlayers + 1]; // 1..4
    int Wins[MaxPlayers + 1] = {};    // 1..4
};

constexpr int DuelRecordSize = 88;
// Far more groups than anyone plays with; a longer file is not ours, so a
// full file takes no new group.
constexpr int MaxDuelRecords = 100000;
constexpr qint64 MaxDuelFileSize = qint64(DuelRecordSize) * MaxDuelRecords;

QByteArray encodeDuelRecord(const DuelRecord &record);

// Whole records only and no negative count of wins; `records` is filled only
// when the file is sound.
MaybeProblem decodeDuelFile(const QByteArray &bytes, QList<DuelRecord> &records);

// The number (from 1) of the record that holds the four names, in any order
// of slots, or -1. DuelOrder(j) tells which player (1..4) sits in slot j.
int FindDuelRecord(const QList<DuelRecord> &records, const QByteArray (&names)[MaxPlayers + 1],
                   int (&DuelOrder)[MaxPlayers + 1]);

// A line of the duel list: the names of the used slots joined by " : ", " = ",
// and their wins joined the same way, each with a sign position (" 3").
QString duelListLine(const DuelRecord &record);

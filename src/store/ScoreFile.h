// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "rules/SheetLayout.h"
#include "rules/Variant.h"
#include "store/FileAccess.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>

// One best-score list in memory, entry 0 being the best. A list file
// ("zscore1.sco" .. "zscore3.sco") holds exactly ten records, no header:
//   16 x C cells column by column (EncodeCell of the number with a sign
//   position), the name (20 bytes through FlipName), the total (plain),
//   the date (20 bytes, plain);
// C is 6 for the 6-column variant and 4 otherwise: 170 or 234 bytes a record.
struct ScoreList {
    static constexpr int Entries = 10;

    int columns = 4;
    int ScoreCells[Entries][MaxColumns][SheetRows] = {}; // entry, column, row
    QString ScoreNames[Entries];                         // as PlayerNames holds them
    int ScoreTotals[Entries] = {};
    QString ScoreDates[Entries]; // 20 characters with their padding
};

constexpr int scoreColumns(Variant variant) { return columnsOf(variant); }
constexpr int scoreRecordSize(int columns) { return 32 * columns + 42; }
constexpr int scoreFileSize(int columns) { return ScoreList::Entries * scoreRecordSize(columns); }

// "zscore", the digit of the variant, ".sco".
QString ScoreFileName(Variant variant);

// The ten "Nobody" entries of a reset, with total 0, every cell empty and
// `date` as their date.
ScoreList resetScoreList(int columns, const QString &date);

// The date of a game's entry: the system's full month name, the day in two
// digits and the year ("December 05, 2026"), padded to 20 characters.
QString scoreDateText(const QDate &date);
// The date of a reset entry: the system's short date and time, cut or padded
// to 20 characters.
QString resetDateText(const QDateTime &moment);

QByteArray encodeScoreList(const ScoreList &list);

// Checks the length (exactly ten records of `columns` columns), every cell and
// every total before `list` is filled. A stored 0 and an empty cell read the
// same (0). The zero marker never stands for 0 in a list (a 0 is stored as
// " 0", like an empty cell), so it reads as the -1 it was written for.
MaybeProblem decodeScoreList(const QByteArray &bytes, int columns, ScoreList &list);

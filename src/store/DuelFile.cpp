// SPDX-License-Identifier: GPL-3.0-or-later
#include "store/DuelFile.h"

#include "texts/CodePage.h"

#include <QDataStream>
#include <QIODevice>

#include <algorithm>

namespace {

// A count of 0 or more takes a blank where a sign would go: 3 gives " 3" and -2 gives "-2".
QString winsText(int wins)
{
    return wins < 0 ? QString::number(wins) : QStringLiteral(" ") + QString::number(wins);
}

QString trimmedName(const QByteArray &field)
{
    return nameFromField(field).trimmed();
}

} // namespace

QByteArray encodeDuelRecord(const DuelRecord &record)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out.setByteOrder(QDataStream::LittleEndian);
    for (int i = 1; i <= MaxPlayers; ++i) {
        // A name shorter than the 20-byte field is filled out with zero bytes, and a longer one is
        // cut.
        const QByteArray name = record.Names[i].leftJustified(NameFieldSize, '\0', true);
        out.writeRawData(name.constData(), NameFieldSize);
    }
    for (int i = 1; i <= MaxPlayers; ++i)
        out << qint16(std::clamp(record.Wins[i], 0, 32767));
    return bytes;
}

MaybeProblem decodeDuelFile(const QByteArray &bytes, QList<DuelRecord> &result)
{
    // A size that is not a whole number of records is refused. An empty file decodes to no
    // records.
    if (bytes.size() % DuelRecordSize != 0)
        return FileProblem{Text::DuelFileLength, {QString::number(bytes.size())}};
    QList<DuelRecord> records;
    QDataStream in(bytes);
    in.setByteOrder(QDataStream::LittleEndian);
    // n counts from 1 so that a problem can name the record it found.
    for (qsizetype n = 1; n <= bytes.size() / DuelRecordSize; ++n) {
        DuelRecord record;
        for (int i = 1; i <= MaxPlayers; ++i) {
            record.Names[i] = QByteArray(NameFieldSize, '\0');
            in.readRawData(record.Names[i].data(), NameFieldSize);
        }
        for (int i = 1; i <= MaxPlayers; ++i) {
            qint16 wins = 0;
            in >> wins;
            // A negative count rejects the whole file, and result is left as it was.
            if (wins < 0)
                return FileProblem{Text::DuelFileWins, {QString::number(n), QString::number(wins)}};
            record.Wins[i] = wins;
        }
        records.append(record);
    }
    // result is replaced only once every record has decoded.
    result = records;
    return std::nullopt;
}

int FindDuelRecord(const QList<DuelRecord> &records, const QByteArray (&names)[MaxPlayers + 1],
                   int (&DuelOrder)[MaxPlayers + 1])
{
    for (qsizetype rec = 0; rec < records.size(); ++rec) {
        const DuelRecord &record = records[rec];
        // The order is cleared for each record, so the slots claimed for a record that fails are
        // not kept.
        std::fill(std::begin(DuelOrder), std::end(DuelOrder), 0);
        int matched = 0;
        for (int i = 1; i <= MaxPlayers; ++i) {
            for (int j = 1; j <= MaxPlayers; ++j) {
                // Each player takes the first unclaimed slot with the same name bytes, so two
                // equal names cannot share one slot. Players A, B, C, D against slots B, A, D, C
                // give DuelOrder 2, 1, 4, 3 for slots 1 to 4.
                if (DuelOrder[j] == 0 && record.Names[j] == names[i]) {
                    DuelOrder[j] = i;
                    ++matched;
                    break;
                }
            }
        }
        // Only a record holding all four names counts as found.
        if (matched == MaxPlayers)
            return int(rec + 1);
    }
    std::fill(std::begin(DuelOrder), std::end(DuelOrder), 0); // no partial match of the last record
    return -1;
}

QString duelListLine(const DuelRecord &record)
{
    // Slot 1 is always listed, even with no name in it.
    QString names = trimmedName(record.Names[1]);
    QString wins = winsText(record.Wins[1]);
    for (int i = 2; i <= MaxPlayers; ++i) {
        if (record.Names[i].startsWith('\0'))
            continue; // a slot no name was ever entered for
        names += QStringLiteral(" : ") + trimmedName(record.Names[i]);
        wins += QStringLiteral(" : ") + winsText(record.Wins[i]);
    }
    // Names "Ann" and "Bob" with 3 and 1 wins and two empty slots give "Ann : Bob =  3 :  1".
    return names + QStringLiteral(" = ") + wins;
}

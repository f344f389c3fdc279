// SPDX-License-Identifier: GPL-3.0-or-later
#include "store/ScoreFile.h"

#include "rules/SheetRows.h"
#include "store/Scrambling.h"
#include "texts/CodePage.h"

#include <QDataStream>
#include <QIODevice>
#include <QLocale>

#include <algorithm>

namespace {

// Together with the 16 × C two-byte cells, the 20-byte name and the 2-byte total, this gives
// scoreRecordSize, 32 × C + 42 bytes.
constexpr int DateFieldSize = 20;
QString number(int value) { return QString::number(value); }

// Some locales put a no-break or narrow space into dates and times; the file
// has a single byte per character, so they become plain blanks.
QString dateField(QString text)
{
    // Any whitespace character, tabs included, becomes a plain blank; the text is then cut or
    // padded to exactly 20 characters.
    for (QChar &ch : text)
        if (ch.isSpace())
            ch = u' ';
    return text.leftJustified(DateFieldSize, u' ', true);
}

} // namespace

QString ScoreFileName(Variant variant)
{
    return QStringLiteral("zscore%1.sco").arg(variantNumber(variant));
}

ScoreList resetScoreList(int columns, const QString &date)
{
    ScoreList list;
    list.columns = columns;
    for (int i = 0; i < ScoreList::Entries; ++i) {
        // Cells and totals keep their zero defaults; only names and dates need filling.
        list.ScoreNames[i] = QStringLiteral("Nobody").leftJustified(NameFieldSize);
        // The reset date is cut or padded the same way as dateField does, but its spaces are not
        // replaced.
        list.ScoreDates[i] = date.leftJustified(DateFieldSize, u' ', true);
    }
    return list;
}

QString scoreDateText(const QDate &date)
{
    return dateField(QLocale().toString(date, QStringLiteral("MMMM dd, yyyy")));
}

QString resetDateText(const QDateTime &moment)
{
    return dateField(QLocale().toString(moment, QLocale::ShortFormat));
}

// Each of the ten entries is written in order; list.columns sets the record size. Cells go through
// scrambleNumber, so a 0 is stored as CellMask, the same as an empty cell.
QByteArray encodeScoreList(const ScoreList &list)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out.setByteOrder(QDataStream::LittleEndian);
    for (int i = 0; i < ScoreList::Entries; ++i) {
        for (int c = 0; c < list.columns; ++c)
            for (int r = 0; r < SheetRows; ++r)
                out << scrambleNumber(list.ScoreCells[i][c][r]);
        const QByteArray name = FlipName(nameField(list.ScoreNames[i]));
        out.writeRawData(name.constData(), int(name.size()));
        // A total outside 16 bits is stored at the nearer limit.
        out << qint16(std::clamp(list.ScoreTotals[i], -32768, 32767));
        // The date is padded to 20 characters before the conversion, so the field keeps its fixed
        // width.
        const QByteArray date = toSingleByte(list.ScoreDates[i].leftJustified(DateFieldSize, u' ', true));
        out.writeRawData(date.constData(), int(date.size()));
    }
    return bytes;
}

MaybeProblem decodeScoreList(const QByteArray &bytes, int columns, ScoreList &result)
{
    // For example, 4 columns need 10 × (128 + 42) = 1700 bytes; any other length is refused before
    // reading.
    const int expected = scoreFileSize(columns);
    if (bytes.size() != expected)
        return FileProblem{Text::ScoreFileLength, {number(int(bytes.size())), number(expected)}};

    QDataStream in(bytes);
    in.setByteOrder(QDataStream::LittleEndian);
    ScoreList list;
    list.columns = columns;
    for (int i = 0; i < ScoreList::Entries; ++i) {
        for (int c = 0; c < columns; ++c) {
            for (int r = 0; r < SheetRows; ++r) {
                qint16 stored = 0;
                in >> stored;
                const int value = unscrambleNumber(stored);
                // Each cell is unscrambled and then checked against its own row's range; the
                // problem gives the entry, value, row and column, all counting from 1.
                if (!sheetRow(r).range.contains(value))
                    return FileProblem{Text::ScoreFileCell,
                                       {number(i + 1), number(value), number(r + 1), number(c + 1)}};
                list.ScoreCells[i][c][r] = value;
            }
        }
        // The name bytes are flipped back before nameFromField turns them into text.
        QByteArray name(NameFieldSize, '\0');
        in.readRawData(name.data(), NameFieldSize);
        list.ScoreNames[i] = nameFromField(FlipName(name));
        qint16 total = 0;
        in >> total;
        if (!totalRange(columns).contains(total))
            return FileProblem{Text::ScoreFileTotal, {number(i + 1), number(total)}};
        list.ScoreTotals[i] = total;
        QByteArray date(DateFieldSize, '\0');
        in.readRawData(date.data(), DateFieldSize);
        list.ScoreDates[i] = fromSingleByte(date);
    }
    // `result` is assigned only after all ten entries have passed, so on any problem the caller's
    // list is left as it was.
    result = list;
    return std::nullopt;
}

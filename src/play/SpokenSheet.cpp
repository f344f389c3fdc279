// SPDX-License-Identifier: GPL-3.0-or-later
#include "play/SpokenSheet.h"

#include "play/Game.h"
#include "play/SheetWindow.h"

Text SpokenSheet::rowName(int row)
{
    // Indexed by row number, one entry for each sheet row; the sum rows and the difference use
    // spoken words rather than their header labels.
    static constexpr Text names[SheetRows] = {
        Text::RowName0, Text::RowName1, Text::RowName2, Text::RowName3, Text::RowName4, Text::RowName5,
        Text::SpokenUpperSum, Text::RowName7, Text::RowName8, Text::SpokenDifference,
        // the hint's "kentu" is the word as an object; a header names the row
        Text::SpokenStraight, Text::RowName11, Text::RowName12, Text::RowName13,
        Text::SpokenLowerSum, Text::SpokenColumnTotal,
    };
    // A row out of range is clamped, so −1 reads as the first row's name and a row past the end as
    // the column total's.
    return names[qBound(0, row, SheetRows - 1)];
}

Text SpokenSheet::columnName(ColumnKind kind)
{
    switch (kind) {
    case ColumnKind::Down: return Text::ColumnDown;
    case ColumnKind::Free: return Text::ColumnFree;
    case ColumnKind::Up: return Text::ColumnUp;
    case ColumnKind::Middle: return Text::ColumnMiddle;
    case ColumnKind::Announce: return Text::ColumnAnnounce;
    case ColumnKind::Hand: return Text::ColumnHand;
    }
    // Reached only by a value outside the listed kinds, which is then read as the free column.
    return Text::ColumnFree;
}

QString SpokenSheet::columnHeader(ColumnKind kind, Language language)
{
    QString name = text(columnName(kind), language);
    // Only the first character is raised; an empty text is returned unchanged.
    if (!name.isEmpty())
        name[0] = name[0].toUpper();
    return name;
}

QString SpokenSheet::cellContent(const SheetWindow &sheet, int row, int col, bool actsNow, Language language)
{
    // Reads through the Check preview, so the listener hears the number drawn over the grid, not
    // the cell underneath it.
    const Cell cell = sheet.shownCell(row, col);
    QString content;
    switch (cell.kind()) {
    case Cell::Kind::Empty: content = text(Text::SpokenEmpty, language); break;
    case Cell::Kind::Number: content = QString::number(cell.value()); break;
    case Cell::Kind::Crossed: content = text(Text::SpokenCrossed, language); break;
    case Cell::Kind::Announced: content = text(Text::SpokenAnnounced, language); break;
    }
    return actsNow ? filledText(Text::SpokenWritable, language, {content}) : content;
}

QString SpokenSheet::cellPlace(int columns, int row, int col, Language language)
{
    return filledText(Text::SpokenCellPlace, language,
                      {text(rowName(row), language), text(columnName(columnKind(columns, col)), language)});
}

QString SpokenSheet::die(const Game &game, int index)
{
    const Language language = game.language();
    const QString number = QString::number(index + 1);
    const int face = game.state.DiceValues[index];
    const DieImage &image = game.frmDices.User_Dice[index];
    // A face below 1 or a hidden die gives only its number: index 2 is read as "die 3".
    if (face < 1 || !image.visible)
        return filledText(Text::SpokenDie, language, {number});
    const QString shows = filledText(Text::SpokenDieShows, language, {number, QString::number(face)});
    // The kept mark wraps the whole "shows" phrase, so a kept die is spoken with its face first
    // and the mark after it.
    return game.state.KeptDice[index] ? filledText(Text::SpokenDieKept, language, {shows}) : shows;
}

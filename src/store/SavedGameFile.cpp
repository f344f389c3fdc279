// SPDX-License-Identifier: GPL-3.0-or-later
#include "store/SavedGameFile.h"

#include "play/RecordReplay.h"
#include "store/ReachablePosition.h"
#include "rules/SheetRows.h"
#include "store/Scrambling.h"
#include "texts/CodePage.h"

#include <QDataStream>
#include <QIODevice>

#include <algorithm>

namespace {

// Clamps rather than wraps, so 40000 is stored as 32767.
qint16 toInt16(int value) { return qint16(std::clamp(value, -32768, 32767)); }

QString number(int value) { return QString::number(value); }

// A -1 Difference or ColumnTotal is stored like the zero marker. Where its
// sources in the same column are all there and give -1, that is what it was.
void restoreMinusOne(SavedGame::Player &player, int noc)
{
    auto value = [&](int row, int col) { return player.cells[row][col].value(); };
    auto filled = [&](int row, int col) { return !player.cells[row][col].isEmpty(); };
    const Cell zero = Cell::number(0);
    for (int c = 0; c < noc; ++c) {
        // For example, Max 20, Min 21 and Ones 1 give (20 − 21) × 1 = −1, so the stored zero
        // becomes −1. Without all three sources filled, the zero stays.
        if (player.cells[Difference][c] == zero && filled(Max, c) && filled(Min, c) && filled(Ones, c)
            && (value(Max, c) - value(Min, c)) * value(Ones, c) == -1)
            player.cells[Difference][c] = Cell::number(-1);
        // Runs after the Difference of the same column is restored, so its sum sees −1 and not
        // zero.
        if (player.cells[ColumnTotal][c] == zero && filled(UpperSum, c) && filled(Difference, c)
            && filled(LowerSum, c) && value(UpperSum, c) + value(Difference, c) + value(LowerSum, c) == -1)
            player.cells[ColumnTotal][c] = Cell::number(-1);
    }
}

} // namespace

// The fields come first, then a trailer holding each player's seat marks and the compact record.
// encodeTrailer is also given the field bytes.
QByteArray encodeSavedGame(const SavedGame &game)
{
    const QByteArray fields = encodeSavedGameFields(game);
    Trailer trailer;
    for (int p = 0; p < game.PlayerCount; ++p)
        trailer.seats[p] = game.players[p].marks;
    trailer.record = game.record.compact(); // empty unless it tells the game from its start
    return fields + encodeTrailer(trailer, game.PlayerCount, fields);
}

// The layout is five little-endian 16-bit header words (players, tag, columns, tag, dice). Then,
// for each player, every cell column by column and row by row, the flipped name field and the
// total. Last come the current player and the counter. decodeSavedGame reads back in this same
// order.
QByteArray encodeSavedGameFields(const SavedGame &game)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out.setByteOrder(QDataStream::LittleEndian);
    out << qint16(game.PlayerCount) << qint16(IntegerTag) << qint16(game.columns()) << qint16(IntegerTag)
        << qint16(game.dice());
    for (int p = 0; p < game.PlayerCount; ++p) {
        const SavedGame::Player &player = game.players[p];
        for (int c = 0; c < game.columns(); ++c) {
            for (int r = 0; r < SheetRows; ++r) {
                out << EncodeCell(player.cells[r][c]);
            }
        }
        const QByteArray name = FlipName(nameField(player.name));
        out.writeRawData(name.constData(), int(name.size()));
        out << toInt16(player.total);
    }
    out << qint16(game.CurrentPlayer) << toInt16(game.SaveLoadCount);
    return bytes;
}

// Checks run in file order, and the first problem found is returned. `result` is assigned only
// when all checks pass. Both out-pointers may be null.
MaybeProblem decodeSavedGame(const QByteArray &bytes, SavedGame &result, TrailerFault *trailerFault, bool *recordDropped)
{
    const int size = int(bytes.size());
    // The smallest file is one player with four columns. Checking this first ensures that the five
    // header words can be read.
    if (size < savedGameSize(1, 4))
        return FileProblem{Text::FileTooShort, {number(size), number(savedGameSize(1, 4))}};

    QDataStream in(bytes);
    in.setByteOrder(QDataStream::LittleEndian);
    qint16 header[5];
    for (qint16 &field : header)
        in >> field;
    const int playerCount = header[0], noc = header[2], nod = header[4];
    if (playerCount < 1 || playerCount > MaxPlayers)
        return FileProblem{Text::SavedGamePlayers, {number(playerCount)}};
    // The offsets are in bytes: word 1 is at offset 2 and word 3 at offset 6.
    for (int offset : {2, 6})
        if (header[offset / 2] != IntegerTag)
            return FileProblem{Text::SavedGameTag, {number(offset), number(header[offset / 2])}};
    if (noc != 4 && noc != 6)
        return FileProblem{Text::SavedGameColumns, {number(noc)}};
    if (nod != 5 && nod != 6)
        return FileProblem{Text::SavedGameDice, {number(nod)}};
    // Allowed are four columns with five or six dice, or six columns with six dice.
    if (noc == 6 && nod == 5)
        return FileProblem{Text::SavedGameVariant, {}};
    // Anything past `needed` bytes is the trailer.
    const int needed = savedGameSize(playerCount, noc);
    if (size < needed)
        return FileProblem{Text::FileTooShort, {number(size), number(needed)}};

    SavedGame game;
    game.PlayerCount = playerCount;
    game.variant = variantOf(noc, nod);
    for (int p = 0; p < playerCount; ++p) {
        SavedGame::Player &player = game.players[p];
        for (int c = 0; c < noc; ++c) {
            for (int r = 0; r < SheetRows; ++r) {
                qint16 stored = 0;
                in >> stored;
                Cell cell = DecodeCell(stored);
                if (!cell.isEmpty() && !sheetRow(r).range.contains(cell.value()))
                    return FileProblem{Text::SavedGameCell,
                                       {number(p + 1), number(cell.value()), number(r + 1), number(c + 1)}};
                // A stored zero in a combination row stands for a crossed-out cell.
                if (cell == Cell::number(0) && isCombinationRow(r))
                    cell = Cell::crossed();
                player.cells[r][c] = cell;
            }
        }
        // Runs after the player's whole sheet is read, since it compares rows of the same column.
        restoreMinusOne(player, noc);
        QByteArray name(NameFieldSize, '\0');
        in.readRawData(name.data(), NameFieldSize);
        // decode applies FlipName again before nameFromField.
        player.name = nameFromField(FlipName(name));
        qint16 total = 0;
        in >> total;
        if (!totalRange(noc).contains(total))
            return FileProblem{Text::SavedGameTotal, {number(p + 1), number(total)}};
        player.total = total;
    }
    qint16 currentPlayer = 0, saveLoadCount = 0;
    in >> currentPlayer >> saveLoadCount;
    if (currentPlayer < 1 || currentPlayer > playerCount)
        return FileProblem{Text::SavedGameCurrentPlayer, {number(currentPlayer), number(playerCount)}};
    if (saveLoadCount < 0 || saveLoadCount > MaxSaveLoadCount)
        return FileProblem{Text::SavedGameCounter, {number(saveLoadCount)}};
    game.CurrentPlayer = currentPlayer;
    game.SaveLoadCount = saveLoadCount;
    // Runs only here, since checkReachable needs every field already in its range.
    if (MaybeProblem problem = checkReachable(game))
        return problem;

    Trailer trailer;
    // Any trailer fault marks every seat unknown, and the position still loads.
    const TrailerFault fault = decodeTrailer(bytes.mid(needed), playerCount, bytes.left(needed), trailer);
    for (int p = 0; p < playerCount; ++p)
        game.players[p].marks = fault == TrailerFault::None ? trailer.seats[p] : SeatMarks{.seatUnknown = true};
    if (trailerFault)
        *trailerFault = fault;
    bool dropped = false;
    if (fault == TrailerFault::None && !trailer.record.isEmpty()) {
        std::optional<GameRecord> record = GameRecord::fromCompact(trailer.record);
        // The record is kept only when it parses, matches the variant and player count, and
        // replays to exactly this position. Otherwise it is reported as dropped.
        if (record && record->variant() == game.variant && record->players() == playerCount && replaysTo(*record, game))
            game.record = std::move(*record);
        else
            dropped = true;
    }
    if (recordDropped)
        *recordDropped = dropped;
    result = game;
    return std::nullopt;
}

#include "net/MessageDispatcher.h"

#include "rules/ColumnRules.h"
#include "play/Game.h"

// Which messages the dispatcher lets through: a message reaches the game only
// when it comes from the copy whose player it concerns and the game could
// have produced it itself.

namespace {

// A row the player writes into (not a sum).
bool isPlayerRow(int row)
{
    return row >= Ones && row <= ZarnRow && !isSumRow(row);
}

// Names and chat lines are shown as they come; control characters have no place in them.
bool printable(const QString &text)
{
    for (QChar c : text) {
        if (c.unicode() < 0x20 || c.unicode() == 0x7f || (c.unicode() >= 0x80 && c.unicode() <= 0x9f))
            return false;
    }
    return true;
}

} // namespace

int MessageDispatcher::previousPlayer() const
{
    const int current = g.state.CurrentPlayer;
    return current == 1 ? g.state.PlayerCount : current - 1;
}

bool MessageDispatcher::isWriteUndo(const NetMessage &message) const
{
    const GameState &s = g.state;
    return message.kind == NetMessage::Kind::Und && message.value == 0
        && s.lastDecision.kind != LastDecision::Kind::WritePressed && s.lastDecision.col != announceColumn(s.NoC);
}

int MessageDispatcher::actor(const NetMessage &message) const
{
    switch (message.kind) {
    case NetMessage::Kind::Txt:
    case NetMessage::Kind::COk:
        return g.frmNames.NameIndex;
    case NetMessage::Kind::Und:
        return isWriteUndo(message) ? previousPlayer() : g.state.CurrentPlayer;
    default:
        return g.state.CurrentPlayer;
    }
}

bool MessageDispatcher::rightSender(int actor, int fromPlayer) const
{
    if (actor < 1 || actor > g.state.PlayerCount)
        return false;
    const int me = g.Network->player();
    // The server knows each client's socket; a client hears everything from the
    // server and can only refuse what would be its own player's doing.
    if (g.Network->isServer())
        return fromPlayer == actor && fromPlayer != me;
    return actor != me;
}

bool MessageDispatcher::gameRunning() const
{
    const GameState &s = g.state;
    return !awaitingVariant() && g.frmDices.loaded && !g.frmNames.visible && !s.GameOver
        && s.CurrentPlayer >= 1 && s.CurrentPlayer <= s.PlayerCount && g.sheetCount() == s.PlayerCount
        && !s.CheckMode && !g.turn.checkTimerActive();
}

bool MessageDispatcher::validThrow(const NetMessage &message) const
{
    const GameState &s = g.state;
    if (message.text.size() != s.NoD || s.ThrowNumber > 3 || s.announcement.isArmed())
        return false;
    for (int i = 0; i < s.NoD; ++i) {
        const QChar c = message.text.at(i);
        if (c < u'1' || c > u'6')
            return false;
        // a kept die is not thrown: it shows the face it was kept with
        if (s.KeptDice[i] && c.digitValue() != s.DiceValues[i])
            return false;
    }
    return true;
}

bool MessageDispatcher::validAnnouncement(const NetMessage &message) const
{
    const GameState &s = g.state;
    // Between the first and the second throw, once per turn, into the announce column.
    return s.ThrowNumber == 2 && s.announcement.isNone() && message.col == announceColumn(s.NoC)
        && isPlayerRow(message.row) && IsCellWritable(g.currentSheet().griMain, message.row, message.col);
}

bool MessageDispatcher::validWrite(const NetMessage &message) const
{
    const GameState &s = g.state;
    const Grid &grid = g.currentSheet().griMain;
    const int row = message.row, col = message.col;
    if (s.ThrowNumber < 2 || !isPlayerRow(row) || col >= s.NoC)
        return false;
    if (s.announcement.hasRow()) {
        // an announced turn ends in the announced cell
        return row == s.announcement.row() && col == announceColumn(s.NoC) && grid.at(row, col).isAnnounced();
    }
    return IsCellWritable(grid, row, col)
        && columnRule(grid, s.NoC, row, col, s.announcement, s.ThrowNumber) == ClickOutcome::Write;
}

bool MessageDispatcher::validUndo(const NetMessage &message) const
{
    const GameState &s = g.state;
    if (message.value == 1) // Write taken back: Write is there after the first and second throw
        return s.announcement.isNone() && s.ThrowNumber >= 2 && s.ThrowNumber <= 3;
    const LastDecision &last = s.lastDecision;
    if (message.value != 0 || last.kind == LastDecision::Kind::WritePressed || !isPlayerRow(last.row) || last.col < 0
        || last.col >= s.NoC)
        return false;
    if (last.col == announceColumn(s.NoC)) {
        // an announcement, until the next throw
        return s.announcement == Announcement::of(last.row) && s.ThrowNumber == 2
            && g.currentSheet().griMain.at(last.row, last.col).isAnnounced();
    }
    // the last write, until the next player's first throw
    const SheetWindow &writer = g.sheet(previousPlayer());
    return s.ThrowNumber == 1 && writer.cmdUndo.visible && writer.griMain.filled(last.row, last.col);
}

bool MessageDispatcher::accepts(const NetMessage &message, int fromPlayer) const
{
    if (!g.isNetworkGame() || !g.Network)
        return false;
    const bool server = g.Network->isServer();
    const GameState &s = g.state;

    switch (message.kind) {
    case NetMessage::Kind::Start:
        return false; // only the connection reads it, before anything else
    case NetMessage::Kind::NoC:
    case NetMessage::Kind::NoD:
        // any digit: one this program cannot play is told, not waited past
        return !server && awaitingVariant();
    case NetMessage::Kind::Mes:
        return printable(message.text);
    case NetMessage::Kind::Txt:
        return !awaitingVariant() && printable(message.text) && rightSender(actor(message), fromPlayer);
    case NetMessage::Kind::COk:
        return !awaitingVariant() && g.frmNames.visible && rightSender(actor(message), fromPlayer);
    case NetMessage::Kind::Thr:
    case NetMessage::Kind::Mar:
    case NetMessage::Kind::Ass:
    case NetMessage::Kind::Wri:
    case NetMessage::Kind::Und:
        break;
    }

    if (!gameRunning() || !rightSender(actor(message), fromPlayer))
        return false;
    switch (message.kind) {
    case NetMessage::Kind::Thr:
        return validThrow(message);
    case NetMessage::Kind::Mar:
        // a die of this game, once the turn's first throw is on the table
        return message.value < s.NoD && s.ThrowNumber >= 2;
    case NetMessage::Kind::Ass:
        return validAnnouncement(message);
    case NetMessage::Kind::Wri:
        return validWrite(message);
    case NetMessage::Kind::Und:
        return validUndo(message);
    default:
        return false;
    }
}

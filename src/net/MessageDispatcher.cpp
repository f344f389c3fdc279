#include "net/MessageDispatcher.h"

#include "net/NetLog.h"
#include "net/TalkWindow.h"
#include "net/clsNetwork.h"
#include "rules/CellText.h"
#include "rules/ColumnRules.h"
#include "rules/Game.h"

#include <QScopeGuard>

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

// The actions of a turn, which only the player who has it (or the writer,
// taking his write back) may take.
bool isTurnAction(const NetMessage &message)
{
    switch (message.kind) {
    case NetMessage::Kind::Thr:
    case NetMessage::Kind::Mar:
    case NetMessage::Kind::Ass:
    case NetMessage::Kind::Wri:
    case NetMessage::Kind::Und:
        return true;
    default:
        return false;
    }
}

} // namespace

MessageDispatcher::MessageDispatcher(Game &game, TalkWindow &talk)
    : g(game)
    , m_talk(talk)
{
}

void MessageDispatcher::setNetwork(clsNetwork *network)
{
    m_network = network;
    m_variantArrived = {};
    m_variantUnplayable = {};
    m_announcedColumns.reset();
    m_announcedDice.reset();
    m_beforeOwnAction.reset();
    ++m_session;
}

void MessageDispatcher::expectVariant(std::function<void()> arrived, std::function<void()> unplayable)
{
    m_announcedColumns.reset();
    m_announcedDice.reset();
    m_variantArrived = std::move(arrived);
    m_variantUnplayable = std::move(unplayable);
}

void MessageDispatcher::DispatchMessages(QByteArray &msg, int fromPlayer)
{
    ChangeGuard guard(g);
    const int session = m_session;
    // Read with a cursor and cut once at the end: a long read of small
    // messages costs no more than its length.
    qsizetype done = 0;
    const auto consume = qScopeGuard([&] { msg.remove(0, done); });
    while (done < msg.size()) {
        NetMessage message;
        qsizetype used = 0;
        const int dice = g.state.NoD == 5 ? 5 : 6;
        const auto cut = MessageCodec::cutMessage(QByteArrayView(msg).sliced(done), dice, message, used);
        if (cut == MessageCodec::Cut::Incomplete) {
            keepShownPartOfChat(msg, done);
            return;
        }
        if (cut == MessageCodec::Cut::Skipped) {
            ++m_dropped;
            qCDebug(lcNet) << "unreadable bytes from player" << fromPlayer << msg.mid(done, used);
            done += used;
            continue;
        }
        done += used;
        if (message.kind == NetMessage::Kind::Mes && message.text.size() > TalkWindow::MaxLine) {
            // only the start of a long line is shown, and only that is passed on
            message.text.truncate(TalkWindow::MaxLine);
            message.raw = MessageCodec::encode(QStringLiteral("mes") + message.text + QStringLiteral("\r"));
        }
        if (!accepts(message, fromPlayer) && !crossedOwnAction(message, fromPlayer)) {
            ++m_dropped;
            qCDebug(lcNet) << "refused from player" << fromPlayer << message.raw;
            continue;
        }
        if (isTurnAction(message))
            m_beforeOwnAction.reset(); // the server's word on the turn: nothing crossed
        // Every other copy sees what the server accepted, exactly once.
        if (m_network && g.Network && g.Network->isServer())
            m_network->relay(message.raw, fromPlayer);
        execute(message);
        if (session != m_session)
            return; // a new game started meanwhile; the rest belonged to the old one
    }
}

void MessageDispatcher::keepShownPartOfChat(QByteArray &msg, qsizetype from)
{
    // A chat line may be long and come slowly; it is read up to its end, but
    // what the chat window would not show is not kept meanwhile.
    static constexpr QByteArrayView token("mes");
    const qsizetype keep = from + token.size() + TalkWindow::MaxLine;
    if (msg.size() > keep && QByteArrayView(msg).sliced(from).startsWith(token))
        msg.truncate(keep);
}

void MessageDispatcher::beforeOwnAction()
{
    const GameState &s = g.state;
    if (!g.Network || g.Network->isServer() || g.sheetCount() != s.PlayerCount || s.CurrentPlayer < 1
        || s.CurrentPlayer > s.PlayerCount)
        return;
    // The turn has passed, nobody has thrown, and the writer may still undo.
    if (s.ThrowNumber == 1 && g.sheet(previousPlayer()).cmdUndo.visible)
        m_beforeOwnAction.emplace(g);
}

bool MessageDispatcher::crossedOwnAction(const NetMessage &message, int fromPlayer)
{
    if (!m_beforeOwnAction || !isTurnAction(message))
        return false;
    // Refused here, but was it the server's answer to a moment this copy has
    // since left? Then the server kept the other copy's action and refused
    // ours: this copy goes back to that moment and follows the server.
    const GamePosition now(g);
    if (!m_beforeOwnAction->restoreTo(g))
        return false;
    if (!accepts(message, fromPlayer)) {
        now.restoreTo(g);
        return false;
    }
    m_beforeOwnAction.reset();
    qCInfo(lcNet) << "own action crossed by" << message.raw << "on its way to the server; taken back";
    // Our undo came too late for the next player's throw, or our throw too
    // late for the previous player's undo.
    const Text told = message.kind == NetMessage::Kind::Und ? Text::NetThrowTakenBack : Text::NetTooLateToChange;
    g.ui.message(g.tr(told), text(Text::NetFailureTitle, Language::English));
    return true;
}

int MessageDispatcher::previousPlayer() const
{
    const int current = g.state.CurrentPlayer;
    return current == 1 ? g.state.PlayerCount : current - 1;
}

bool MessageDispatcher::isWriteUndo(const NetMessage &message) const
{
    const GameState &s = g.state;
    return message.kind == NetMessage::Kind::Und && message.value == 0 && s.LastWriteRow >= 0
        && s.LastWriteCol != announceColumn(s.NoC);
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
    return !awaitingVariant() && g.frmDices.loaded && !g.frmNames.visible && s.GameOver == 0
        && s.CurrentPlayer >= 1 && s.CurrentPlayer <= s.PlayerCount && g.sheetCount() == s.PlayerCount
        && s.CheckMode == 0 && !g.turn.checkTimerActive();
}

bool MessageDispatcher::validThrow(const NetMessage &message) const
{
    const GameState &s = g.state;
    if (message.text.size() != s.NoD || s.ThrowNumber > 3 || s.AnnouncedRow == AnnouncementArmed)
        return false;
    for (int i = 0; i < s.NoD; ++i) {
        const QChar c = message.text.at(i);
        if (c < u'1' || c > u'6')
            return false;
        // a kept die is not thrown: it shows the face it was kept with
        if (s.KeptDice[i] != 0 && c.digitValue() != s.DiceValues[i])
            return false;
    }
    return true;
}

bool MessageDispatcher::validAnnouncement(const NetMessage &message) const
{
    const GameState &s = g.state;
    // Between the first and the second throw, once per turn, into the announce column.
    return s.ThrowNumber == 2 && s.AnnouncedRow == -1 && message.col == announceColumn(s.NoC)
        && isPlayerRow(message.row) && IsCellWritable(g.currentSheet().griMain, message.row, message.col);
}

bool MessageDispatcher::validWrite(const NetMessage &message) const
{
    const GameState &s = g.state;
    const Grid &grid = g.currentSheet().griMain;
    const int row = message.row, col = message.col;
    if (s.ThrowNumber < 2 || !isPlayerRow(row) || col >= s.NoC)
        return false;
    if (s.AnnouncedRow >= Ones && s.AnnouncedRow <= ZarnRow) {
        // an announced turn ends in the announced cell
        return row == s.AnnouncedRow && col == announceColumn(s.NoC) && grid.at(row, col) == AnnouncedText;
    }
    return IsCellWritable(grid, row, col)
        && columnRule(grid, s.NoC, row, col, s.AnnouncedRow, s.ThrowNumber) == ClickOutcome::Write;
}

bool MessageDispatcher::validUndo(const NetMessage &message) const
{
    const GameState &s = g.state;
    if (message.value == 1) // Write taken back: Write is there after the first and second throw
        return s.AnnouncedRow == -1 && s.ThrowNumber >= 2 && s.ThrowNumber <= 3;
    if (message.value != 0 || !isPlayerRow(s.LastWriteRow) || s.LastWriteCol < 0 || s.LastWriteCol >= s.NoC)
        return false;
    if (s.LastWriteCol == announceColumn(s.NoC)) {
        // an announcement, until the next throw
        return s.AnnouncedRow == s.LastWriteRow && s.ThrowNumber == 2
            && g.currentSheet().griMain.at(s.LastWriteRow, s.LastWriteCol) == AnnouncedText;
    }
    // the last write, until the next player's first throw
    const SheetWindow &writer = g.sheet(previousPlayer());
    return s.ThrowNumber == 1 && writer.cmdUndo.visible && writer.griMain.filled(s.LastWriteRow, s.LastWriteCol);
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

void MessageDispatcher::replayThrow(const QString &digits)
{
    GameState &s = g.state;
    g.dice.ShowDices(digits);
    g.sheet(previousPlayer()).cmdUndo.visible = false;
    // As on the thrower's copy: a later throw makes an announcement final, and
    // the count of throws is kept so that an undo here returns to the same throw.
    if (s.ThrowNumber > 1) {
        g.currentSheet().cmdUndo.visible = false;
        // After an announced number row the thrower keeps the new dice of that
        // number by itself. Only the server tells the others about it ("mar"),
        // so a client's keeping is repeated here to show the same frames.
        if (s.CurrentPlayer != 1)
            g.dice.keepAnnouncedFaces(false);
    }
    ++s.ThrowNumber;
    s.LastThrowNumber = s.ThrowNumber;
}

void MessageDispatcher::variantPart(std::optional<int> &part, int value)
{
    part = value;
    const std::optional<int> columns = m_announcedColumns, dice = m_announcedDice;
    // 4 columns with 5 or 6 dice, 6 columns with 6 dice: nothing else is a game
    const bool playable = (!columns || *columns == 4 || *columns == 6) && (!dice || *dice == 5 || *dice == 6)
        && !(columns == 6 && dice == 5);
    if (playable && !(columns && dice))
        return; // the other half is still to come
    m_announcedColumns.reset();
    m_announcedDice.reset();
    const auto arrived = std::exchange(m_variantArrived, {});
    const auto unplayable = std::exchange(m_variantUnplayable, {});
    if (!playable) {
        unplayable();
        return;
    }
    g.state.NoC = *columns;
    g.state.NoD = *dice;
    arrived();
}

void MessageDispatcher::execute(const NetMessage &message)
{
    ChangeGuard guard(g);
    GameState &s = g.state;
    switch (message.kind) {
    case NetMessage::Kind::Start:
        break;
    case NetMessage::Kind::NoC:
        variantPart(m_announcedColumns, message.value);
        break;
    case NetMessage::Kind::NoD:
        variantPart(m_announcedDice, message.value);
        break;
    case NetMessage::Kind::Txt:
        if (m_network)
            m_network->setMessage(message.text);
        if (g.frmNames.visible)
            g.frmNames.txtName_Change(message.text);
        break;
    case NetMessage::Kind::COk:
        g.frmNames.cmdOK_Click();
        break;
    case NetMessage::Kind::Thr:
        replayThrow(message.text);
        break;
    case NetMessage::Kind::Mar:
        s.KeptDice[message.value] = 1 - s.KeptDice[message.value];
        g.frmDices.User_Dice[message.value].borderStyle = s.KeptDice[message.value];
        break;
    case NetMessage::Kind::Ass: {
        Grid &grid = g.currentSheet().griMain;
        grid.Row = message.row;
        grid.Col = message.col;
        s.AnnouncedRow = AnnouncementArmed;
        g.turn.griMain_Click();
        break;
    }
    case NetMessage::Kind::Wri: {
        Grid &grid = g.currentSheet().griMain;
        grid.Row = message.row;
        grid.Col = message.col;
        g.turn.WriteResult();
        if (g.frmDices.loaded && g.isLocalPlayer(s.CurrentPlayer))
            g.frmDices.enabled = true;
        break;
    }
    case NetMessage::Kind::Und:
        if (message.value == 1)
            s.LastWriteRow = -1;
        g.undo.UndoDecision(0);
        break;
    case NetMessage::Kind::Mes:
        m_talk.receive(message.text);
        break;
    }
}

// SPDX-License-Identifier: GPL-3.0-or-later
#include "net/MessageDispatcher.h"

#include "net/Connection.h"
#include "net/MoveCodec.h"
#include "net/NetLog.h"
#include "net/TalkWindow.h"
#include "play/Advisor.h"
#include "play/Game.h"
#include "rules/SheetLayout.h"

#include <QScopeGuard>


namespace {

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

// Messages the server passes on: what a player did, said, is named or asked
// for. The other notices are between the server and one copy.
bool isPassedOn(const NetMessage &message)
{
    return message.kind != NetMessage::Kind::Gone && message.kind != NetMessage::Kind::Of;
}

} // namespace

MessageDispatcher::MessageDispatcher(Game &game, TalkWindow &talk)
    : g(game)
    , m_talk(talk)
{
}

void MessageDispatcher::setNetwork(Connection *network)
{
    m_network = network;
    m_variantArrived = {};
    m_variantUnplayable = {};
    m_announcedColumns.reset();
    m_announcedDice.reset();
    m_beforeOwnAction.reset();
    ++m_session;
}

void MessageDispatcher::expectVariant(std::function<void(Variant)> arrived,
                                      std::function<void(const NetFailure &)> unplayable)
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
        const int dice = g.state.dice() == 5 ? 5 : 6;
        const auto cut = MessageCodec::cutMessage(QByteArrayView(msg).sliced(done), dice, message, used);
        if (cut == MessageCodec::Cut::Incomplete) {
            keepUsablePartOfText(msg, done);
            return;
        }
        if (cut == MessageCodec::Cut::Skipped) {
            ++m_dropped;
            qCDebug(lcNet) << "unreadable bytes from player" << fromPlayer << msg.mid(done, used);
            done += used;
            continue;
        }
        done += used;
        cutLongText(message);
        if (!accepts(message, fromPlayer) && !crossedOwnAction(message, fromPlayer)) {
            ++m_dropped;
            qCDebug(lcNet) << "refused from player" << fromPlayer << message.raw;
            continue;
        }
        if (isTurnAction(message))
            m_beforeOwnAction.reset(); // the server's word on the turn: nothing crossed
        // Every other copy sees what the server accepted, exactly once.
        if (m_network && g.Network && g.Network->isServer() && isPassedOn(message))
            m_network->relay(message.raw, fromPlayer);
        execute(message, fromPlayer);
        if (session != m_session)
            return; // a new game started meanwhile; the rest belonged to the old one
    }
}

void MessageDispatcher::keepUsablePartOfText(QByteArray &msg, qsizetype from)
{
    // A chat line or a name may be long and come slowly; it is read up to its
    // end, but what would be cut from it is not kept meanwhile.
    const QByteArrayView unfinished = QByteArrayView(msg).sliced(from);
    for (const auto &[token, usable] : {std::pair{QByteArrayView("mes"), TalkWindow::MaxLine},
                                        std::pair{QByteArrayView("txt"), NameWidth}}) {
        const qsizetype keep = from + token.size() + usable;
        if (msg.size() > keep && unfinished.startsWith(token)) {
            msg.truncate(keep);
            return;
        }
    }
}

void MessageDispatcher::cutLongText(NetMessage &message)
{
    // Only the start of a long chat line is shown, and a name is stored in a
    // field of its own width; only that much is used and passed on.
    if (message.kind == NetMessage::Kind::Mes && message.text.size() > TalkWindow::MaxLine) {
        message.text.truncate(TalkWindow::MaxLine);
        message.raw = MessageCodec::encode(MoveCodec::chatLine(message.text));
    } else if (message.kind == NetMessage::Kind::Txt && message.text.size() > NameWidth) {
        message.text.truncate(NameWidth);
        message.raw = MessageCodec::encode(MoveCodec::nameText(message.text));
    }
}

void MessageDispatcher::beforeOwnAction()
{
    const GameState &s = g.state;
    if (!g.Network || g.Network->isServer() || g.sheetCount() != s.PlayerCount || s.CurrentPlayer < 1
        || s.CurrentPlayer > s.PlayerCount)
        return;
    // The turn has passed, nobody has thrown, and the writer may still undo.
    if (s.ThrowNumber == 1 && s.phase.undoPlayer == previousPlayer())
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

void MessageDispatcher::variantPart(std::optional<int> &part, int value)
{
    part = value;
    const std::optional<int> columns = m_announcedColumns, dice = m_announcedDice;
    // 4 columns with 5 or 6 dice, 6 columns with 6 dice: nothing else is a game
    const bool playable = (!columns || *columns == 4 || *columns == 6) && (!dice || *dice == 5 || *dice == 6)
        && !(columns == 6 && dice == 5);
    if (playable && !(columns && dice))
        return; // the other half is still to come
    if (!playable) {
        variantFails({Text::NetBadVariant, {}});
        return;
    }
    m_announcedColumns.reset();
    m_announcedDice.reset();
    m_variantUnplayable = {};
    const auto arrived = std::exchange(m_variantArrived, {});
    arrived(variantOf(*columns, *dice));
}

void MessageDispatcher::variantFails(const NetFailure &failure)
{
    m_announcedColumns.reset();
    m_announcedDice.reset();
    m_variantArrived = {};
    const auto unplayable = std::exchange(m_variantUnplayable, {});
    unplayable(failure);
}

void MessageDispatcher::playerCountOf(int fromPlayer, int players)
{
    // Every copy must build the same sheets and ask the same names: a game
    // of another number of players cannot start with this one.
    const int ours = g.state.PlayerCount;
    if (players == ours)
        return;
    const QString theirs = QString::number(players);
    if (fromPlayer == 0)
        variantFails({Text::NetPlayersDiffer, {QString::number(ours), theirs}});
    else if (m_network)
        m_network->refuse(fromPlayer, {Text::NetPeerPlayersDiffer, {QString::number(fromPlayer), theirs, QString::number(ours)}});
}

void MessageDispatcher::execute(const NetMessage &message, int fromPlayer)
{
    ChangeGuard guard(g);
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
        if (g.frmNames.visible)
            g.frmNames.txtName_Change(message.text);
        break;
    case NetMessage::Kind::COk:
        g.frmNames.cmdOk_Click();
        break;
    case NetMessage::Kind::Thr:
    case NetMessage::Kind::Mar:
    case NetMessage::Kind::Ass:
    case NetMessage::Kind::Wri:
    case NetMessage::Kind::Und:
        if (const std::optional<Move> move = MoveCodec::decode(message))
            g.apply(*move);
        break;
    case NetMessage::Kind::Mes:
        m_talk.receive(message.text);
        break;
    case NetMessage::Kind::Gone:
        if (m_network)
            m_network->playerLeft(message.value);
        break;
    case NetMessage::Kind::Of:
        playerCountOf(fromPlayer, message.value);
        break;
    case NetMessage::Kind::Help:
        g.advisor.noteHintTaken(message.value);
        break;
    }
}

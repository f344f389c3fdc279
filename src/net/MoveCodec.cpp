// SPDX-License-Identifier: GPL-3.0-or-later
#include "net/MoveCodec.h"

#include "rules/SheetLayout.h"

namespace MoveCodec {

// Gives the wire text of a move; the kinds that stay on this copy fall through to an empty string.
// For example, an announce of row 12, column 3 gives "ass12c3".
QString encode(const Move &move)
{
    switch (move.kind) {
    case Move::Kind::Throw: {
        QString text = QStringLiteral("thr");
        for (const int face : move.faces) {
            // The faces are read until the first value outside 1 to 6. With five dice the unused
            // sixth slot is 0, so faces {3,1,6,2,5,0} give "thr31625".
            if (face < 1 || face > 6)
                break; // the dice of the game end here
            text += QChar(u'0' + face);
        }
        return text;
    }
    case Move::Kind::Keep:
        return QStringLiteral("mar%1").arg(move.die);
    case Move::Kind::Announce:
        return QStringLiteral("ass%1c%2").arg(move.row).arg(move.col);
    case Move::Kind::Write:
        return QStringLiteral("wri%1c%2").arg(move.row).arg(move.col);
    case Move::Kind::Undo:
        // The flag travels as one digit: 1 when the undo takes back a pressed Write, otherwise 0.
        return QStringLiteral("und%1").arg(move.takesBackWritePress ? 1 : 0);
    case Move::Kind::Assign:
    case Move::Kind::PressWrite:
    case Move::Kind::Check:
    case Move::Kind::Preview:
        break;
    }
    return {};
}

// The reader cuts the name at its first "~", so a "~" inside the name would end it early.
QString nameText(const QString &name)
{
    // a name is stored in a field of NameWidth characters; more never matters
    return QStringLiteral("txt") + name.left(NameWidth) + QStringLiteral("~");
}

QString nameConfirmed()
{
    return QStringLiteral("cOK");
}

QString chatLine(const QString &line)
{
    // The reader ends the line at its first CR, so the line itself must contain none.
    return QStringLiteral("mes") + line + QStringLiteral("\r");
}

// The reader takes exactly one digit after each of these tokens, so their values are expected to
// be 0 to 9.
QString playerLeft(int player)
{
    return QStringLiteral("Gone%1").arg(player);
}

QString seat(int player)
{
    return QStringLiteral("Start%1").arg(player);
}

QString hintTaken(int player)
{
    return QStringLiteral("Help%1").arg(player);
}

QString playerCount(int players)
{
    return QStringLiteral("Of%1").arg(players);
}

QString columns(int count)
{
    return QStringLiteral("NoC%1").arg(count);
}

QString dice(int count)
{
    return QStringLiteral("NoD%1").arg(count);
}

std::optional<Move> decode(const NetMessage &message)
{
    switch (message.kind) {
    case NetMessage::Kind::Thr: {
        // the codec has checked the digits: one per die of the game
        std::array<int, MaxDice> faces{};
        // At most MaxDice digits are read, and the other slots stay 0. That 0 is where encode
        // stops, so a five-digit throw round-trips.
        for (qsizetype i = 0; i < message.text.size() && i < MaxDice; ++i)
            faces[size_t(i)] = message.text.at(i).digitValue();
        return Move::thrown(faces);
    }
    case NetMessage::Kind::Mar:
        return Move::keep(message.value);
    case NetMessage::Kind::Ass:
        return Move::announce(message.row, message.col);
    case NetMessage::Kind::Wri:
        return Move::write(message.row, message.col);
    case NetMessage::Kind::Und:
        // Any other digit gives no move, and execute then changes nothing.
        if (message.value != 0 && message.value != 1)
            return {};
        return Move::undo(message.value == 1);
    default:
        return {};
    }
}

} // namespace MoveCodec

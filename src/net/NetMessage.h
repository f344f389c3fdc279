// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

// One message of the wire protocol, cut from the bytes a peer sent. The shape
// has been checked (tokens, digits, separators); whether the values make sense
// for the game is the dispatcher's business.
struct NetMessage {
    enum class Kind {
        Start, // "Start" d: the server tells a client its player number
        NoC,   // "NoC" d: number of columns
        NoD,   // "NoD" d: number of dice
        Txt,   // "txt" name "~": the name being typed
        COk,   // "cOK": the name is confirmed
        Thr,   // "thr" and one digit per die: the faces after a throw
        Mar,   // "mar" d: a die kept or released
        Ass,   // "ass" R "c" C: a row announced
        Wri,   // "wri" R "c" C: a write
        Und,   // "und" d: the last decision taken back
        Mes,   // "mes" line CR: a chat line
        // Notices beyond the documented messages (docs/protocol.md). No byte
        // of theirs can begin a documented message, so a peer that reads only
        // those skips them whole.
        Gone,  // "Gone" d: the server tells its clients that player d's copy went away
        Of,    // "Of" d: the number of players a copy's game is set up for
        Help,  // "Help" d: player d asked for a hint
    };

    Kind kind = Kind::Mes;
    int value = 0;   // the digit of Start, NoC, NoD, mar, und, Gone, Of and Help
    int row = 0;     // ass, wri
    int col = 0;     // ass, wri
    QString text;    // the name of txt, the line of mes (without its CR), the digits of thr
    QByteArray raw;  // the message exactly as it came, for the relay
};

// Splits a stream of messages. There are no separators on the wire: each
// message is known by its token and the length of its arguments, so a message
// that has not fully arrived yet is left in the buffer for the next read.
namespace MessageCodec {

enum class Cut {
    Message,    // a whole message was taken off the front
    Incomplete, // the front is the beginning of a message; wait for more bytes
    Skipped,    // bytes that cannot start a message were dropped
};

// Reads one message (or a run of unusable bytes) at the front of `data`.
// `dice` is the number of digits a "thr" carries. `used` is how many bytes the
// message or the unusable run took (0 when incomplete).
Cut cutMessage(QByteArrayView data, int dice, NetMessage &message, qsizetype &used);

// The same, taking what was read off the front of `buffer`; `skipped`
// receives the dropped bytes.
Cut cutMessage(QByteArray &buffer, int dice, NetMessage &message, QByteArray *skipped = nullptr);

// The bytes of a message as it goes on the wire (single-byte characters).
QByteArray encode(const QString &message);
QString decode(QByteArrayView bytes);

} // namespace MessageCodec

// SPDX-License-Identifier: GPL-3.0-or-later
#include "net/NetMessage.h"

#include "texts/CodePage.h"

#include <array>

namespace MessageCodec {

namespace {

struct Token {
    const char *text;
    NetMessage::Kind kind;
};

const std::array<Token, 14> Tokens{{
    {"Start", NetMessage::Kind::Start},
    {"NoC", NetMessage::Kind::NoC},
    {"NoD", NetMessage::Kind::NoD},
    {"txt", NetMessage::Kind::Txt},
    {"cOK", NetMessage::Kind::COk},
    {"thr", NetMessage::Kind::Thr},
    {"mar", NetMessage::Kind::Mar},
    {"ass", NetMessage::Kind::Ass},
    {"wri", NetMessage::Kind::Wri},
    {"und", NetMessage::Kind::Und},
    {"mes", NetMessage::Kind::Mes},
    {"Gone", NetMessage::Kind::Gone},
    {"Of", NetMessage::Kind::Of},
    {"Help", NetMessage::Kind::Help},
}};

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// How the arguments after a token turned out.
enum class Args { Complete, Incomplete, Malformed };

// One decimal digit.
Args digitArg(QByteArrayView b, qsizetype at, int &value, qsizetype &end)
{
    if (b.size() <= at)
        return Args::Incomplete;
    if (!isDigit(b.at(at)))
        return Args::Malformed;
    value = b.at(at) - '0';
    end = at + 1;
    return Args::Complete;
}

// A row of one or two digits, the letter "c" and a column of one digit.
Args cellArgs(QByteArrayView b, qsizetype at, int &row, int &col, qsizetype &end)
{
    qsizetype i = at;
    int digits = 0;
    row = 0;
    while (i < b.size() && isDigit(b.at(i))) {
        if (++digits > 2)
            return Args::Malformed;
        row = row * 10 + (b.at(i) - '0');
        ++i;
    }
    if (i == b.size())
        return Args::Incomplete;
    if (digits == 0 || b.at(i) != 'c')
        return Args::Malformed;
    return digitArg(b, i + 1, col, end);
}

// Everything up to a terminator, which is dropped with the text.
Args terminatedArg(QByteArrayView b, qsizetype at, char terminator, QString &text, qsizetype &end)
{
    const qsizetype stop = b.indexOf(terminator, at);
    if (stop < 0)
        return Args::Incomplete;
    text = decode(b.sliced(at, stop - at));
    end = stop + 1;
    return Args::Complete;
}

Args diceArgs(QByteArrayView b, qsizetype at, int dice, QString &digits, qsizetype &end)
{
    for (qsizetype i = at; i < at + dice; ++i) {
        if (i >= b.size())
            return Args::Incomplete;
        if (!isDigit(b.at(i)))
            return Args::Malformed;
    }
    digits = decode(b.sliced(at, dice));
    end = at + dice;
    return Args::Complete;
}

Args parseArgs(QByteArrayView b, qsizetype at, int dice, NetMessage &m, qsizetype &end)
{
    switch (m.kind) {
    case NetMessage::Kind::Start:
    case NetMessage::Kind::NoC:
    case NetMessage::Kind::NoD:
    case NetMessage::Kind::Mar:
    case NetMessage::Kind::Und:
    case NetMessage::Kind::Gone:
    case NetMessage::Kind::Of:
    case NetMessage::Kind::Help:
        return digitArg(b, at, m.value, end);
    case NetMessage::Kind::COk:
        end = at;
        return Args::Complete;
    case NetMessage::Kind::Txt:
        return terminatedArg(b, at, '~', m.text, end);
    case NetMessage::Kind::Mes:
        return terminatedArg(b, at, '\r', m.text, end);
    case NetMessage::Kind::Thr:
        return diceArgs(b, at, dice, m.text, end);
    case NetMessage::Kind::Ass:
    case NetMessage::Kind::Wri:
        return cellArgs(b, at, m.row, m.col, end);
    }
    return Args::Malformed;
}

// Where the next message could start: the first byte after the front that begins a token.
qsizetype nextTokenStart(QByteArrayView b)
{
    for (qsizetype i = 1; i < b.size(); ++i) {
        for (const Token &token : Tokens)
            if (b.at(i) == token.text[0])
                return i;
    }
    return b.size();
}

} // namespace

Cut cutMessage(QByteArrayView data, int dice, NetMessage &message, qsizetype &used)
{
    used = 0;
    if (data.isEmpty())
        return Cut::Incomplete;

    bool couldStartToken = false;
    for (const Token &token : Tokens) {
        const QByteArrayView name(token.text);
        if (data.size() < name.size()) {
            couldStartToken = couldStartToken || name.startsWith(data);
            continue;
        }
        if (!data.startsWith(name))
            continue;

        NetMessage m;
        m.kind = token.kind;
        qsizetype end = 0;
        switch (parseArgs(data, name.size(), dice, m, end)) {
        case Args::Incomplete:
            return Cut::Incomplete;
        case Args::Malformed:
            // The token is dropped; the search for the next message starts after it.
            used = name.size();
            return Cut::Skipped;
        case Args::Complete:
            m.raw = data.first(end).toByteArray();
            message = std::move(m);
            used = end;
            return Cut::Message;
        }
    }
    if (couldStartToken)
        return Cut::Incomplete;
    used = nextTokenStart(data);
    return Cut::Skipped;
}

Cut cutMessage(QByteArray &buffer, int dice, NetMessage &message, QByteArray *skipped)
{
    qsizetype used = 0;
    const Cut cut = cutMessage(QByteArrayView(buffer), dice, message, used);
    if (skipped)
        *skipped = cut == Cut::Skipped ? buffer.left(used) : QByteArray();
    buffer.remove(0, used);
    return cut;
}

// One byte a character, in the code page of our files, so that the letters of
// Serbian names (č ć đ š ž) cross the wire as they are stored.
QByteArray encode(const QString &message)
{
    return toSingleByte(message);
}

QString decode(QByteArrayView bytes)
{
    return fromSingleByte(bytes.toByteArray());
}

} // namespace MessageCodec

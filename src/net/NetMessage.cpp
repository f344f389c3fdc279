#include "net/NetMessage.h"

#include <array>

namespace MessageCodec {

namespace {

struct Token {
    const char *text;
    NetMessage::Kind kind;
};

const std::array<Token, 11> Tokens{{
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
}};

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// How the arguments after a token turned out.
enum class Args { Complete, Incomplete, Malformed };

// One decimal digit.
Args digitArg(const QByteArray &b, qsizetype at, int &value, qsizetype &end)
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
Args cellArgs(const QByteArray &b, qsizetype at, int &row, int &col, qsizetype &end)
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
Args terminatedArg(const QByteArray &b, qsizetype at, char terminator, QString &text, qsizetype &end)
{
    const qsizetype stop = b.indexOf(terminator, at);
    if (stop < 0)
        return Args::Incomplete;
    text = decode(b.mid(at, stop - at));
    end = stop + 1;
    return Args::Complete;
}

Args diceArgs(const QByteArray &b, qsizetype at, int dice, QString &digits, qsizetype &end)
{
    for (qsizetype i = at; i < at + dice; ++i) {
        if (i >= b.size())
            return Args::Incomplete;
        if (!isDigit(b.at(i)))
            return Args::Malformed;
    }
    digits = decode(b.mid(at, dice));
    end = at + dice;
    return Args::Complete;
}

Args parseArgs(const QByteArray &b, qsizetype at, int dice, NetMessage &m, qsizetype &end)
{
    switch (m.kind) {
    case NetMessage::Kind::Start:
    case NetMessage::Kind::NoC:
    case NetMessage::Kind::NoD:
    case NetMessage::Kind::Mar:
    case NetMessage::Kind::Und:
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

void drop(QByteArray &buffer, qsizetype count, QByteArray *skipped)
{
    if (skipped)
        *skipped = buffer.left(count);
    buffer.remove(0, count);
}

} // namespace

Cut cutMessage(QByteArray &buffer, int dice, NetMessage &message, QByteArray *skipped)
{
    if (buffer.isEmpty())
        return Cut::Incomplete;

    bool couldStartToken = false;
    for (const Token &token : Tokens) {
        const QByteArrayView name(token.text);
        if (buffer.size() < name.size()) {
            couldStartToken = couldStartToken || name.startsWith(QByteArrayView(buffer));
            continue;
        }
        if (!buffer.startsWith(name))
            continue;

        NetMessage m;
        m.kind = token.kind;
        qsizetype end = 0;
        switch (parseArgs(buffer, name.size(), dice, m, end)) {
        case Args::Incomplete:
            return Cut::Incomplete;
        case Args::Malformed:
            // The token is dropped; the search for the next message starts after it.
            drop(buffer, name.size(), skipped);
            return Cut::Skipped;
        case Args::Complete:
            m.raw = buffer.left(end);
            buffer.remove(0, end);
            message = std::move(m);
            return Cut::Message;
        }
    }
    if (couldStartToken)
        return Cut::Incomplete;
    drop(buffer, 1, skipped);
    return Cut::Skipped;
}

QByteArray encode(const QString &message)
{
    return message.toLatin1();
}

QString decode(const QByteArray &bytes)
{
    return QString::fromLatin1(bytes);
}

} // namespace MessageCodec

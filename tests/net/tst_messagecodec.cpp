// SPDX-License-Identifier: GPL-3.0-or-later
#include "net/MoveCodec.h"
#include "net/NetMessage.h"
#include "net/ServerAddress.h"

#include <QTest>

namespace {

// Builds the text that the expected lists in this file use: single-digit kinds print `value`, txt,
// thr and mes print `text` (thr's dice as digits), and ass and wri print `row` then `col`.
QString describe(const NetMessage &m)
{
    using K = NetMessage::Kind;
    switch (m.kind) {
    case K::Start: return QStringLiteral("Start %1").arg(m.value);
    case K::NoC: return QStringLiteral("NoC %1").arg(m.value);
    case K::NoD: return QStringLiteral("NoD %1").arg(m.value);
    case K::Txt: return QStringLiteral("txt [%1]").arg(m.text);
    case K::COk: return QStringLiteral("cOK");
    case K::Thr: return QStringLiteral("thr %1").arg(m.text);
    case K::Mar: return QStringLiteral("mar %1").arg(m.value);
    case K::Ass: return QStringLiteral("ass %1 %2").arg(m.row).arg(m.col);
    case K::Wri: return QStringLiteral("wri %1 %2").arg(m.row).arg(m.col);
    case K::Und: return QStringLiteral("und %1").arg(m.value);
    case K::Mes: return QStringLiteral("mes [%1]").arg(m.text);
    case K::Gone: return QStringLiteral("Gone %1").arg(m.value);
    case K::Of: return QStringLiteral("Of %1").arg(m.value);
    case K::Help: return QStringLiteral("Help %1").arg(m.value);
    }
    // Reached only for a kind outside the listed cases; the empty string then fails any comparison
    // with an expected list.
    return {};
}

// Cuts everything whole off `buffer`; runs of dropped bytes show as "skip [...]".
QStringList cutAll(QByteArray &buffer, int dice)
{
    // Each entry is either a message from describe or one "skip [...]" entry that stands for a
    // whole run of dropped bytes.
    QStringList out;
    QByteArray skippedRun;
    // Consecutive Skipped results pile up in skippedRun and come out as a single entry just before
    // the next message. So "thr12x45mar1" gives one "skip [thr12x45]" rather than several pieces.
    auto flush = [&] {
        if (!skippedRun.isEmpty())
            out << QStringLiteral("skip [%1]").arg(QString::fromLatin1(skippedRun));
        skippedRun.clear();
    };
    // The guard bounds the loop, so a cutMessage that never answers Incomplete cannot hang the
    // test.
    for (int guard = 0; guard < 100000; ++guard) {
        NetMessage m;
        QByteArray skipped;
        // cutMessage removes what it cuts from `buffer`; the `tail` column checks what is left.
        const auto cut = MessageCodec::cutMessage(buffer, dice, m, &skipped);
        // Incomplete leaves the unfinished bytes in `buffer` for the next read and ends this pass.
        if (cut == MessageCodec::Cut::Incomplete)
            break;
        if (cut == MessageCodec::Cut::Skipped) {
            skippedRun += skipped;
            continue;
        }
        flush();
        out << describe(m);
        // A message must keep the bytes it came from; an empty raw adds an entry that no expected
        // list contains.
        if (m.raw.isEmpty())
            out << QStringLiteral("empty raw");
    }
    // A final flush is needed for garbage at the very end, as in "thr123456" with five dice, which
    // ends in "skip [6]".
    flush();
    return out;
}

} // namespace

// Tests the cutting of a byte stream into messages, the byte encoding of text, the notices
// MoveCodec builds and the parsing of a typed server address.
class TestMessageCodec : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void cuts_data();
    void cuts();
    void rawIsTheMessageAsSent();
    void anySplitGivesTheSameMessages_data();
    void anySplitGivesTheSameMessages();
    void floodWithoutSeparatorStaysIncomplete();
    void noticesPassDocumentedReaders();
    void serverAddress_data();
    void serverAddress();
};

void TestMessageCodec::cuts_data()
{
    // `dice` is the count of digits thr must carry; `tail` is what cutAll must leave in the
    // buffer.
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<int>("dice");
    QTest::addColumn<QStringList>("messages");
    QTest::addColumn<QByteArray>("tail");

    using L = QStringList;
    // whole messages
    QTest::newRow("thr, five dice") << QByteArray("thr35126") << 5 << L{"thr 35126"} << QByteArray();
    QTest::newRow("thr, six dice, then mar") << QByteArray("thr123456mar2") << 6 << L{"thr 123456", "mar 2"} << QByteArray();
    // With five dice thr takes exactly five digits, so the "6" after them begins no token and is
    // dropped.
    QTest::newRow("thr carries NoD digits only") << QByteArray("thr123456") << 5 << L{"thr 12345", "skip [6]"} << QByteArray();
    QTest::newRow("wri two-digit row") << QByteArray("wri12c3") << 6 << L{"wri 12 3"} << QByteArray();
    QTest::newRow("wri one-digit row, und after") << QByteArray("wri5c0und0") << 6 << L{"wri 5 0", "und 0"} << QByteArray();
    QTest::newRow("ass") << QByteArray("ass3c3") << 5 << L{"ass 3 3"} << QByteArray();
    QTest::newRow("NoC and NoD glued") << QByteArray("NoC6NoD6") << 6 << L{"NoC 6", "NoD 6"} << QByteArray();
    QTest::newRow("Start before the variant") << QByteArray("Start2NoC4NoD5") << 6 << L{"Start 2", "NoC 4", "NoD 5"} << QByteArray();
    QTest::newRow("txt then cOK") << QByteArray("txtAnn~cOK") << 6 << L{"txt [Ann]", "cOK"} << QByteArray();
    QTest::newRow("txt with an empty name") << QByteArray("txt~") << 6 << L{"txt []"} << QByteArray();
    QTest::newRow("txt single-byte letters") << QByteArray("txt\xe9va~") << 6 << L{QStringLiteral("txt [\u00e9va]")} << QByteArray();
    QTest::newRow("two chat lines, one empty") << QByteArray("meshello there\rmes\r") << 6 << L{"mes [hello there]", "mes []"} << QByteArray();
    QTest::newRow("und 1") << QByteArray("und1") << 6 << L{"und 1"} << QByteArray();
    QTest::newRow("mar with any digit (range is checked later)") << QByteArray("mar9") << 6 << L{"mar 9"} << QByteArray();
    QTest::newRow("a seat, the count of players, the variant")
        << QByteArray("Start2Of3NoC4NoD5") << 6 << L{"Start 2", "Of 3", "NoC 4", "NoD 5"} << QByteArray();
    QTest::newRow("a player gone, then chat") << QByteArray("Gone3meshi\r") << 6 << L{"Gone 3", "mes [hi]"} << QByteArray();
    QTest::newRow("a hint between two moves") << QByteArray("mar2Help2wri0c1") << 6 << L{"mar 2", "Help 2", "wri 0 1"} << QByteArray();
    // Help takes a digit like Gone and Of; with a letter the whole "Helpx" is dropped, and reading
    // resumes at "und0".
    QTest::newRow("Help with a letter") << QByteArray("Helpxund0") << 6 << L{"skip [Helpx]", "und 0"} << QByteArray();

    // unfinished: kept for the next read
    QTest::newRow("empty") << QByteArray() << 6 << L{} << QByteArray();
    // Two of five dice digits are not enough to decide, so nothing is cut and all five bytes wait.
    QTest::newRow("thr short") << QByteArray("thr12") << 5 << L{} << QByteArray("thr12");
    QTest::newRow("wri token only") << QByteArray("wri") << 6 << L{} << QByteArray("wri");
    QTest::newRow("wri row only") << QByteArray("wri12") << 6 << L{} << QByteArray("wri12");
    QTest::newRow("wri without column") << QByteArray("wri12c") << 6 << L{} << QByteArray("wri12c");
    QTest::newRow("txt without ~") << QByteArray("txtAnn") << 6 << L{} << QByteArray("txtAnn");
    QTest::newRow("mes without CR") << QByteArray("mesno end") << 6 << L{} << QByteArray("mesno end");
    QTest::newRow("half a token") << QByteArray("No") << 6 << L{} << QByteArray("No");
    QTest::newRow("half of Start") << QByteArray("Sta") << 6 << L{} << QByteArray("Sta");
    QTest::newRow("Gone without its digit") << QByteArray("Gone") << 6 << L{} << QByteArray("Gone");
    // "cO" could still become cOK, so it stays in the buffer rather than being dropped.
    QTest::newRow("whole then half") << QByteArray("mar1cO") << 6 << L{"mar 1"} << QByteArray("cO");

    // unreadable: dropped, and the next message is found
    QTest::newRow("unknown token") << QByteArray("xyzmar1") << 6 << L{"skip [xyz]", "mar 1"} << QByteArray();
    // Neither "THR" nor "noc" is a token, so the whole input is one dropped run and nothing is
    // left.
    QTest::newRow("tokens are case-sensitive") << QByteArray("THR12345noc4") << 5 << L{"skip [THR12345noc4]"} << QByteArray();
    QTest::newRow("letter among the dice") << QByteArray("thr12x45mar1") << 5 << L{"skip [thr12x45]", "mar 1"} << QByteArray();
    // A row has at most two digits; with a third digit, the bytes up to "und1" are dropped.
    QTest::newRow("three-digit row") << QByteArray("wri123c1und1") << 6 << L{"skip [wri123c1]", "und 1"} << QByteArray();
    QTest::newRow("wri without c") << QByteArray("wri12mar1") << 6 << L{"skip [wri12]", "mar 1"} << QByteArray();
    QTest::newRow("wri letter for column") << QByteArray("wri1cxcOK") << 6 << L{"skip [wri1cx]", "cOK"} << QByteArray();
    QTest::newRow("ass without row") << QByteArray("assc3mar0") << 6 << L{"skip [assc3]", "mar 0"} << QByteArray();
    QTest::newRow("mar without digit") << QByteArray("marxund0") << 6 << L{"skip [marx]", "und 0"} << QByteArray();
    QTest::newRow("Gone with a letter") << QByteArray("Gonexund0") << 6 << L{"skip [Gonex]", "und 0"} << QByteArray();
    QTest::newRow("NoC without digit") << QByteArray("NoC-NoD6") << 6 << L{"skip [NoC-]", "NoD 6"} << QByteArray();
    // The explicit length 7 is needed because the literal begins with a NUL byte, which would
    // otherwise end it at length 0.
    QTest::newRow("binary bytes") << QByteArray("\x00\xff\x01mar3", 7) << 6 << L{QStringLiteral("skip [%1]").arg(QString::fromLatin1(QByteArray("\x00\xff\x01", 3))), "mar 3"} << QByteArray();
}

// cutAll changes its buffer, so it works on a copy of the input.
void TestMessageCodec::cuts()
{
    QFETCH(QByteArray, input);
    QFETCH(int, dice);
    QFETCH(QStringList, messages);
    QFETCH(QByteArray, tail);

    QByteArray buffer = input;
    QCOMPARE(cutAll(buffer, dice), messages);
    QCOMPARE(buffer, tail);
}

void TestMessageCodec::rawIsTheMessageAsSent()
{
    // Five dice, so "thr35126" carries exactly its five digits.
    QByteArray buffer("Start3thr35126wri12c3txt\xe9~meshi\r");
    QList<QByteArray> raws;
    NetMessage m;
    // The loop stops at the first result that is not a whole message; here that is Incomplete on
    // the emptied buffer.
    while (MessageCodec::cutMessage(buffer, 5, m) == MessageCodec::Cut::Message)
        raws << m.raw;
    // raw keeps the token and any terminator exactly as received, including the "~" after a name
    // and the "\r" after a chat line.
    QCOMPARE(raws, (QList<QByteArray>{"Start3", "thr35126", "wri12c3", "txt\xe9~", "meshi\r"}));
    // é is encoded as the single byte 0xE9, not as a multi-byte sequence.
    QCOMPARE(MessageCodec::encode(QStringLiteral("txt\u00e9va~")), QByteArray("txt\xe9va~"));
    QCOMPARE(MessageCodec::decode(QByteArray("\xe9")), QStringLiteral("\u00e9"));
    // the letters of Serbian names take the bytes our files give them
    QCOMPARE(MessageCodec::encode(QStringLiteral("txt\u0160i\u0107\u017e~")), QByteArray("txt\x8ai\xe6\x9e~"));
    QCOMPARE(MessageCodec::decode(QByteArray("\x8ai\xe6\x9e")), QStringLiteral("\u0160i\u0107\u017e"));
}

void TestMessageCodec::anySplitGivesTheSameMessages_data()
{
    // The third stream mixes valid moves with "zz", a 0xFF byte and a thr with all six dice.
    QTest::addColumn<QByteArray>("stream");
    QTest::addColumn<int>("dice");
    QTest::newRow("a turn") << QByteArray("thr35126mar1mar3thr35626ass4c3thr55556wri4c3") << 5;
    QTest::newRow("names and chat") << QByteArray("NoC6NoD6txtA~txtAn~txtAnn~cOKmesgood luck\r") << 6;
    QTest::newRow("undo and garbage") << QByteArray("wri12c0und0zzwri10c1und1\xffthr123456") << 6;
}

void TestMessageCodec::anySplitGivesTheSameMessages()
{
    QFETCH(QByteArray, stream);
    QFETCH(int, dice);

    QByteArray whole = stream;
    // The stream cut in one piece is the reference; an empty buffer afterwards shows that every
    // stream ends on whole messages or dropped bytes.
    const QStringList expected = cutAll(whole, dice);
    QVERIFY(whole.isEmpty());

    // Two reads, split at every position: what arrives first is cut, the tail
    // waits, and the second read completes it.
    for (qsizetype at = 0; at <= stream.size(); ++at) {
        // `at` runs from 0 through the full size, so splits that leave either read empty are
        // tested as well.
        QByteArray buffer = stream.left(at);
        QStringList got = cutAll(buffer, dice);
        buffer += stream.mid(at);
        got += cutAll(buffer, dice);
        // skipped runs may be reported in two pieces; compare with them joined
        QStringList joined;
        for (const QString &item : std::as_const(got)) {
            // Merges two adjacent skip entries: chopped(1) removes the closing "]", and mid(6)
            // removes "skip [". For example, "skip [z]" and "skip [z]" become "skip [zz]".
            if (!joined.isEmpty() && item.startsWith(u"skip") && joined.last().startsWith(u"skip"))
                joined.last() = joined.last().chopped(1) + item.mid(6);
            else
                joined << item;
        }
        QVERIFY2(joined == expected, qPrintable(QStringLiteral("split at %1: %2").arg(at).arg(joined.join(u", "))));
        // The second read must consume everything, including what the first read left waiting.
        QVERIFY(buffer.isEmpty());
    }

    // And one byte at a time.
    QByteArray buffer;
    QStringList got;
    // Each byte is added and cutAll is run at once, so each message is cut the moment its last
    // byte arrives.
    for (char c : stream) {
        buffer += c;
        got += cutAll(buffer, dice);
    }
    // Fed a byte at a time, dropped bytes may be grouped differently, so only whether anything was
    // dropped is compared; the messages themselves must match exactly.
    QCOMPARE(got.filter(QStringLiteral("skip")).isEmpty(), expected.filter(QStringLiteral("skip")).isEmpty());
    QStringList gotMessages = got, expectedMessages = expected;
    gotMessages.removeIf([](const QString &s) { return s.startsWith(u"skip"); });
    expectedMessages.removeIf([](const QString &s) { return s.startsWith(u"skip"); });
    QCOMPARE(gotMessages, expectedMessages);
}

void TestMessageCodec::floodWithoutSeparatorStaysIncomplete()
{
    // A name that never ends is not a message; the dispatcher keeps only the part a name holds.
    QByteArray buffer = "txt" + QByteArray(100000, 'a');
    NetMessage m;
    // Without its "~" the name is never complete. cutMessage drops none of it: all 3 + 100000
    // bytes remain, and bounding them is left to the caller.
    QCOMPARE(MessageCodec::cutMessage(buffer, 6, m), MessageCodec::Cut::Incomplete);
    QCOMPARE(buffer.size(), 100003);
}

void TestMessageCodec::noticesPassDocumentedReaders()
{
    // A reader that knows only the documented messages drops every byte that
    // cannot begin one of them. No byte of a notice can, so such a reader
    // skips a notice whole and reads the documented message behind it.
    const QList<QByteArray> documented{"Start", "NoC", "NoD", "txt", "cOK", "thr", "mar", "ass", "wri", "und", "mes"};
    // Players 1 to 9 keep each notice to a single digit, which is what Gone, Of and Help carry.
    for (int player = 1; player <= 9; ++player) {
        const QList<QPair<QString, QString>> notices{
            {MoveCodec::playerLeft(player), QStringLiteral("Gone %1").arg(player)},
            {MoveCodec::playerCount(player), QStringLiteral("Of %1").arg(player)},
            {MoveCodec::hintTaken(player), QStringLiteral("Help %1").arg(player)}};
        for (const auto &[text, read] : notices) {
            const QByteArray notice = MessageCodec::encode(text);
            // Every byte of the encoded notice is compared with the first byte of each documented
            // token: S, N, t, c, m, a, w and u.
            for (const char byte : notice)
                for (const QByteArray &token : documented)
                    QVERIFY2(byte != token.front(), notice.constData());
            // and this reader takes it for what it is
            QByteArray buffer = notice;
            // This codec does know the notices, and each one must come out as exactly one message,
            // with nothing dropped.
            QCOMPARE(cutAll(buffer, 6), QStringList{read});
        }
    }
}

void TestMessageCodec::serverAddress_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("valid");
    // badPort separates a malformed port from a malformed or missing host; in both cases valid is
    // false.
    QTest::addColumn<bool>("badPort");
    QTest::addColumn<QString>("host");
    QTest::addColumn<int>("port");

    QTest::newRow("dotted, default port") << "192.168.0.2" << true << false << "192.168.0.2" << 1001;
    QTest::newRow("name with port") << "zarnhost:2001" << true << false << "zarnhost" << 2001;
    QTest::newRow("blanks around") << "  zarnhost  " << true << false << "zarnhost" << 1001;
    QTest::newRow("bracketed IPv6 with port") << "[::1]:5000" << true << false << "::1" << 5000;
    QTest::newRow("bare IPv6") << "::1" << true << false << "::1" << 1001;
    // 70000 is above the largest TCP port, 65535, so the address is refused with badPort set.
    QTest::newRow("port out of range") << "zarnhost:70000" << false << true << "zarnhost" << 0;
    QTest::newRow("port zero") << "zarnhost:0" << false << true << "zarnhost" << 0;
    QTest::newRow("port not a number") << "zarnhost:abc" << false << true << "zarnhost" << 0;
    QTest::newRow("colon, no port") << "zarnhost:" << false << true << "zarnhost" << 0;
    // An empty entry or a blank inside the host makes the address invalid without blaming the
    // port.
    QTest::newRow("empty") << "" << false << false << "" << 0;
    QTest::newRow("blank inside") << "zarn host" << false << false << "zarn host" << 0;
    QTest::newRow("port only") << ":2001" << false << false << "" << 0;
}

void TestMessageCodec::serverAddress()
{
    QFETCH(QString, typed);
    QFETCH(bool, valid);
    QFETCH(bool, badPort);
    QFETCH(QString, host);
    QFETCH(int, port);

    // 1001 is the port used when none is typed, as the rows with "default port" and "blanks
    // around" expect.
    const ServerAddress a = ServerAddress::parse(typed, 1001);
    QCOMPARE(a.valid, valid);
    QCOMPARE(a.badPort, badPort);
    QCOMPARE(a.host, host);
    // The port is compared only for valid addresses; invalid rows leave it unspecified.
    if (valid)
        QCOMPARE(int(a.port), port);
}

// Runs the tests under a QCoreApplication, with no GUI.
QTEST_GUILESS_MAIN(TestMessageCodec)
#include "tst_messagecodec.moc"

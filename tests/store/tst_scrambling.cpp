// SPDX-License-Identifier: GPL-3.0-or-later
#include "store/Scrambling.h"
#include "texts/CodePage.h"

#include <QTest>

// Tests how cells are stored as 16-bit values XORed with CellMask, how name fields are flipped and
// written as 20 single bytes, and that both mappings survive a round trip. Cell is registered as a
// metatype so data rows can carry it, and the QTest::toString specialisation prints a failing cell
// as its kind number and value. Each _data slot feeds its rows to the slot of the same name
// without that suffix.
Q_DECLARE_METATYPE(Cell)

namespace QTest {
// QTest calls this when a QCOMPARE of two cells fails; qstrdup returns a heap copy that QTest
// frees afterwards.
template <> inline char *toString(const Cell &cell)
{
    return qstrdup(qPrintable(QStringLiteral("%1 %2").arg(int(cell.kind())).arg(cell.value())));
}
} // namespace QTest

// How cells and names are disguised in the files, and the single-byte names.
class ScramblingTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void encodeCell_data()
    {
        QTest::addColumn<Cell>("cell");
        QTest::addColumn<int>("stored");
        const int mask = CellMask;
        // Cast to qint16, ~mask is the stored form of a written zero, so it differs from mask
        // itself, which marks an empty cell; crossed cells and -1 also store this marker.
        const int zeroMarker = int(qint16(~mask));
        QTest::newRow("empty") << Cell() << mask;
        QTest::newRow("written zero") << Cell::number(0) << zeroMarker;
        QTest::newRow("crossed, a written zero") << Cell::crossed() << zeroMarker;
        QTest::newRow("announced, like empty") << Cell::announced() << mask;
        QTest::newRow("number") << Cell::number(25) << (25 ^ mask);
        QTest::newRow("negative") << Cell::number(-3) << (-3 ^ mask);
        QTest::newRow("minus one, like zero") << Cell::number(-1) << zeroMarker;
        QTest::newRow("largest total") << Cell::number(3252) << (3252 ^ mask);
        // 40000 does not fit in qint16, so it is held at 32767 before the mask is applied.
        QTest::newRow("beyond 16 bits, held at the edge") << Cell::number(40000) << (32767 ^ mask);
    }

    void encodeCell()
    {
        QFETCH(Cell, cell);
        QFETCH(int, stored);
        QCOMPARE(int(EncodeCell(cell)), stored);
    }

    void decodeCell_data()
    {
        QTest::addColumn<int>("stored");
        QTest::addColumn<Cell>("cell");
        const int mask = CellMask;
        QTest::newRow("mask") << mask << Cell();
        QTest::newRow("zero marker") << int(qint16(~mask)) << Cell::number(0);
        QTest::newRow("25") << (25 ^ mask) << Cell::number(25);
        QTest::newRow("negative") << (-8 ^ mask) << Cell::number(-8);
        QTest::newRow("135") << (135 ^ mask) << Cell::number(135);
    }

    void decodeCell()
    {
        QFETCH(int, stored);
        QFETCH(Cell, cell);
        QCOMPARE(DecodeCell(qint16(stored)), cell);
    }

    void everyStoredValueDecodesAndEncodesBack()
    {
        // whatever a file holds, reading and writing it again keeps the stored value
        for (int v = -32768; v <= 32767; ++v) {
            QCOMPARE(int(EncodeCell(DecodeCell(qint16(v)))), v);
            QCOMPARE(int(scrambleNumber(unscrambleNumber(qint16(v)))), v);
        }
    }

    void flipName()
    {
        const QByteArray abc = nameField(QStringLiteral("abc"));
        const QByteArray flipped = FlipName(abc);
        QCOMPARE(quint8(flipped[0]), quint8(158));
        QCOMPARE(quint8(flipped[1]), quint8(157));
        QCOMPARE(quint8(flipped[2]), quint8(156));
        // FlipName is its own inverse, so flipping a field twice gives back the original bytes.
        QCOMPARE(FlipName(flipped), abc);
        QCOMPARE(FlipName(nameField(QString(20, u' '))), QByteArray(20, char(223)));
    }

    void namesTakeOneBytePerCharacter_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("field");
        QTest::newRow("plain") << "Ana" << QByteArray("Ana").leftJustified(20);
        QTest::newRow("serbian latin") << QStringLiteral("Đorđe Šćepanović Žič")
                                        << QByteArray("\xD0or\xF0" "e \x8A\xE6" "epanovi\xE6 \x8E" "i\xE8");
        QTest::newRow("cut to 20") << QStringLiteral("A name that is far too long")
                                   << QByteArray("A name that is far t");
        // Each character outside the code page becomes '?', and the field is still padded with
        // spaces to 20 bytes.
        QTest::newRow("not in the code page") << QStringLiteral("Ж\u4E2D") << QByteArray("??").leftJustified(20);
        // A name never entered gives 20 zero bytes, not spaces.
        QTest::newRow("never entered") << QString() << QByteArray(20, '\0');
    }

    void namesTakeOneBytePerCharacter()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, field);
        QCOMPARE(nameField(name), field);
        // Rows with '?' are skipped because the lost characters cannot be read back; any other
        // name reads back padded or cut to 20 characters.
        if (!field.contains('?'))
            QCOMPARE(nameFromField(field), name.isEmpty() ? QString() : name.leftJustified(20, u' ', true));
    }

    void everyByteReadsAndWritesBack()
    {
        QByteArray all;
        for (int b = 0; b < 256; ++b)
            all.append(char(b));
        // Every byte value from 0 to 255 must survive turning into text and back.
        QCOMPARE(toSingleByte(fromSingleByte(all)), all);
    }
};

QTEST_APPLESS_MAIN(ScramblingTest)
#include "tst_scrambling.moc"

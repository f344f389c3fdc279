#include "store/Scrambling.h"
#include "texts/CodePage.h"

#include <QTest>

// How cells and names are disguised in the files, and the single-byte names.
class ScramblingTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void encodeCell_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("stored");
        const int mask = CellMask;
        QTest::newRow("empty") << "" << mask;
        QTest::newRow("zero marker") << "0" << int(qint16(~mask));
        QTest::newRow("crossed") << "///" << mask;
        QTest::newRow("announced") << "A!" << mask;
        QTest::newRow("number") << "25" << (25 ^ mask);
        QTest::newRow("blank-led number") << " 25" << (25 ^ mask);
        QTest::newRow("blank-led zero") << " 0" << mask;
        QTest::newRow("negative") << "-3" << (-3 ^ mask);
        QTest::newRow("largest total") << "3252" << (3252 ^ mask);
    }

    void encodeCell()
    {
        QFETCH(QString, text);
        QFETCH(int, stored);
        QCOMPARE(int(EncodeCell(text)), stored);
    }

    void decodeCell_data()
    {
        QTest::addColumn<int>("stored");
        QTest::addColumn<QString>("text");
        const int mask = CellMask;
        QTest::newRow("mask") << mask << "";
        QTest::newRow("zero marker") << int(qint16(~mask)) << "0";
        QTest::newRow("25") << (25 ^ mask) << " 25";
        QTest::newRow("negative") << (-8 ^ mask) << "-8";
        QTest::newRow("135") << (135 ^ mask) << " 135";
    }

    void decodeCell()
    {
        QFETCH(int, stored);
        QFETCH(QString, text);
        QCOMPARE(DecodeCell(qint16(stored)), text);
    }

    void everyStoredValueDecodesAndEncodesBack()
    {
        // whatever a file holds, reading and writing it again keeps the stored value
        for (int v = -32768; v <= 32767; ++v)
            QCOMPARE(int(EncodeCell(DecodeCell(qint16(v)))), v);
    }

    void flipName()
    {
        const QByteArray abc = nameField(QStringLiteral("abc"));
        const QByteArray flipped = FlipName(abc);
        QCOMPARE(quint8(flipped[0]), quint8(158));
        QCOMPARE(quint8(flipped[1]), quint8(157));
        QCOMPARE(quint8(flipped[2]), quint8(156));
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
        QTest::newRow("not in the code page") << QStringLiteral("Ж\u4E2D") << QByteArray("??").leftJustified(20);
        QTest::newRow("never entered") << QString() << QByteArray(20, '\0');
    }

    void namesTakeOneBytePerCharacter()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, field);
        QCOMPARE(nameField(name), field);
        if (!field.contains('?'))
            QCOMPARE(nameFromField(field), name.isEmpty() ? QString() : name.leftJustified(20, u' ', true));
    }

    void everyByteReadsAndWritesBack()
    {
        QByteArray all;
        for (int b = 0; b < 256; ++b)
            all.append(char(b));
        QCOMPARE(toSingleByte(fromSingleByte(all)), all);
    }
};

QTEST_APPLESS_MAIN(ScramblingTest)
#include "tst_scrambling.moc"

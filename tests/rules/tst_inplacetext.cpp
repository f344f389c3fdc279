#include "rules/InPlaceText.h"

#include <QTest>

// Texts rewritten in their own buffers must come out as plain assignment
// would make them, whether the buffer is shared, too small, or the source.
class InPlaceTextTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void assignsLikeAnAssignment()
    {
        QString owned = QStringLiteral("a longer text");
        owned.detach(); // a buffer of its own, not the literal's
        const QChar *buffer = owned.constData();
        assignInPlace(owned, u"short");
        QCOMPARE(owned, QStringLiteral("short"));
        QCOMPARE(owned.constData(), buffer); // no new buffer for a shorter text

        QString shared = QStringLiteral("one");
        const QString copy = shared;
        assignInPlace(shared, u"two");
        QCOMPARE(shared, QStringLiteral("two"));
        QCOMPARE(copy, QStringLiteral("one")); // the other holder keeps its text

        QString small = QStringLiteral("ab");
        small.squeeze();
        assignInPlace(small, u"a good deal longer than two");
        QCOMPARE(small, QStringLiteral("a good deal longer than two"));
    }

    void aPieceOfItselfIsCopiedOutFirst()
    {
        QString text = QStringLiteral("abcdef");
        text.detach();
        assignInPlace(text, QStringView(text).mid(3));
        QCOMPARE(text, QStringLiteral("def"));

        QString caption = QStringLiteral("xyz");
        caption.detach();
        assignJoined(caption, {u"<", QStringView(caption), u">", QStringView(caption).left(1)});
        QCOMPARE(caption, QStringLiteral("<xyz>x"));
    }

    void joinsParts()
    {
        QString caption;
        assignJoined(caption, {u"Throw dices, ", u"Ana", QStringView(u"    ").left(2)});
        QCOMPARE(caption, QStringLiteral("Throw dices, Ana  "));
        assignJoined(caption, {u"Kockice baca ", u"Bo"});
        QCOMPARE(caption, QStringLiteral("Kockice baca Bo"));
        assignJoined(caption, {});
        QCOMPARE(caption, QString());
    }
};

QTEST_GUILESS_MAIN(InPlaceTextTest)
#include "tst_inplacetext.moc"

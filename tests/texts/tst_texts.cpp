#include "texts/Texts.h"

#include <QTest>

// The one text table: a name without wording would show as an empty caption
// or message box, in one language only, with nothing to tell why.
class TextsTest : public QObject {
    Q_OBJECT

private slots:
    void everyTextHasBothLanguages()
    {
        for (int id = 0; id < int(Text::Count); ++id) {
            const QString english = text(Text(id), Language::English);
            const QString serbian = text(Text(id), Language::Serbian);
            QVERIFY2(!english.isEmpty(), qPrintable(QStringLiteral("no English wording for text %1").arg(id)));
            QVERIFY2(!serbian.isEmpty(), qPrintable(QStringLiteral("no Serbian wording for text %1").arg(id)));
            // placeholders must match, or .arg() fills the wrong blank in one language
            for (int n = 1; n <= 5; ++n) {
                const QString mark = QLatin1Char('%') + QString::number(n);
                QCOMPARE(serbian.contains(mark), english.contains(mark));
            }
        }
    }

    void unknownNamesAreEmpty()
    {
        QCOMPARE(text(Text::Count, Language::English), QString());
        QCOMPARE(text(Text(-1), Language::Serbian), QString());
    }
};

QTEST_GUILESS_MAIN(TextsTest)
#include "tst_texts.moc"

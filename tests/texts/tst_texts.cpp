// SPDX-License-Identifier: GPL-3.0-or-later
#include "texts/Texts.h"

#include <QTest>

// The one text table: a name without wording would show as an empty caption
// or message box, in one language only, with nothing to tell why.
class TextsTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void everyTextHasBothLanguages()
    {
        for (int id = 0; id < int(Text::Count); ++id) {
            const QString english = text(Text(id), Language::English);
            const QString serbian = text(Text(id), Language::Serbian);
            QVERIFY2(!english.isEmpty(), qPrintable(QStringLiteral("no English wording for text %1").arg(id)));
            QVERIFY2(!serbian.isEmpty(), qPrintable(QStringLiteral("no Serbian wording for text %1").arg(id)));
            // placeholders must match, or .arg() fills the wrong blank in one language
            for (int n = 1; n <= 9; ++n) {
                const QString mark = QLatin1Char('%') + QString::number(n);
                QCOMPARE(serbian.contains(mark), english.contains(mark));
                // filledText fills five blanks: a sixth would reach the player as "%6"
                if (n > 5)
                    QVERIFY2(!english.contains(mark),
                             qPrintable(QStringLiteral("text %1 has more blanks than filledText fills").arg(id)));
            }
        }
    }

    void argumentsAreFilledInOnePass()
    {
        // a '%' inside a host name or the system's reason is not a placeholder
        QCOMPARE(filledText(Text::NetConnectFailed, Language::English, {"a%2b", "1001", "100% gone"}),
                 QStringLiteral("The connection to a%2b, port 1001, failed: 100% gone."));
        QCOMPARE(filledText(Text::NetServerLost, Language::Serbian, {}), text(Text::NetServerLost, Language::Serbian));
    }

    void unknownNamesAreEmpty()
    {
        QCOMPARE(text(Text::Count, Language::English), QString());
        QCOMPARE(text(Text(-1), Language::Serbian), QString());
    }
};

QTEST_GUILESS_MAIN(TextsTest)
#include "tst_texts.moc"

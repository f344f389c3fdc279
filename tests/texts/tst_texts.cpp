// SPDX-License-Identifier: GPL-3.0-or-later
#include "texts/Languages.h"
#include "texts/TextTable.h"
#include "texts/Texts.h"

#include <QFile>
#include <QHash>
#include <QSet>
#include <QTest>
#include <QTranslator>

namespace {

// A field of wording.tsv as the program shows it.
QString unescaped(const QString &field)
{
    QString plain;
    for (qsizetype i = 0; i < field.size(); ++i) {
        if (field[i] != QLatin1Char('\\') || i + 1 == field.size()) {
            plain += field[i];
            continue;
        }
        switch (field[++i].unicode()) {
        case 't': plain += QLatin1Char('\t'); break;
        case 'n': plain += QLatin1Char('\n'); break;
        case 's': plain += QLatin1Char(' '); break;
        default: plain += field[i]; break;
        }
    }
    return plain;
}

// Every text of the table, in one list, so that a check can stop at the first fault.
QList<TextEntry> everyText()
{
    QList<TextEntry> texts;
    forEveryText([&](const TextEntry &entry) { texts << entry; });
    return texts;
}

} // namespace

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

    // The table the program had before its texts came from translation files,
    // kept as it was: every text it held still reads the same, byte for byte,
    // in both languages.
    void everyTextReadsAsBefore()
    {
        QHash<QString, Text> byName;
        for (const TextEntry &entry : everyText())
            byName.insert(QString::fromLatin1(entry.source.name), entry.id);

        QFile file(QStringLiteral(ZARN_TESTS_DIR "/texts/wording.tsv"));
        QVERIFY(file.open(QIODevice::ReadOnly | QIODevice::Text));
        int compared = 0;
        while (!file.atEnd()) {
            const QString line = QString::fromUtf8(file.readLine()).chopped(1);
            if (line.startsWith(QLatin1Char('#')))
                continue;
            const QStringList fields = line.split(QLatin1Char('\t'));
            QCOMPARE(fields.size(), 3);
            QVERIFY2(byName.contains(fields[0]), qPrintable(fields[0] + QStringLiteral(" is gone")));
            const Text id = byName.value(fields[0]);
            QCOMPARE(text(id, Language::English), unescaped(fields[1]));
            QCOMPARE(text(id, Language::Serbian), unescaped(fields[2]));
            ++compared;
        }
        QCOMPARE(compared, 230);
    }

    // Each name appears once in the table and is the key its translations are
    // found by: a name copied onto a second text would give it the first's words.
    void everyNameIsTheKeyOfOneText()
    {
        QSet<int> ids;
        QSet<QByteArray> names;
        for (const TextEntry &entry : everyText()) {
            QVERIFY2(!ids.contains(int(entry.id)), entry.source.name);
            QVERIFY2(!names.contains(entry.source.name), entry.source.name);
            ids.insert(int(entry.id));
            names.insert(entry.source.name);
        }
        QCOMPARE(ids.size(), int(Text::Count));
    }

    // Serbian translates every text: a missing one would show in English in
    // the middle of Serbian, and the test above holds only the older texts.
    void serbianTranslatesEveryText()
    {
        QTranslator serbian;
        QVERIFY(serbian.load(translationResource(Language::Serbian)));
        for (const TextEntry &entry : everyText()) {
            QVERIFY2(!serbian.translate(TextContext, entry.source.english, entry.source.name).isEmpty(),
                     entry.source.name);
        }
    }

    void theProgramCarriesEnglishAndSerbianAlone()
    {
        QVERIFY(furtherLanguages().isEmpty());
        QCOMPARE(languageCode(Language::Serbian), QStringLiteral("sr"));
        // a language the program does not have reads as English
        QCOMPARE(text(Text::ThrowButton, Language(7)), QStringLiteral("Throw!"));
        QCOMPARE(translationResource(Language(7)), QString());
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

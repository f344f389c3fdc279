// SPDX-License-Identifier: GPL-3.0-or-later
#include "ShellFixture.h"
#include "shell/HelpWindow.h"
#include "texts/Languages.h"

#include <QLabel>
#include <QMenu>

// A translation dropped in beside Serbian: this test carries a small
// pseudo-translation (translations/zarn_xx.ts) among its resources, as the
// program would carry a third language's.
class TestLanguages : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void aFurtherTranslationIsALanguage()
    {
        const QList<Language> further = furtherLanguages();
        QCOMPARE(further.size(), 1);
        const Language pseudo = further.first();
        QCOMPARE(languageCode(pseudo), QStringLiteral("xx"));
        QCOMPARE(languageOwnName(pseudo), QStringLiteral("Ƥšéûðö"));
        QCOMPARE(text(Text::ThrowButton, pseudo), QStringLiteral("[Ŧĥŕôŵ!]"));
        // what it leaves out reads in English, and the two languages the program has are untouched
        QCOMPARE(text(Text::WriteButton, pseudo), QStringLiteral("Write"));
        QCOMPARE(text(Text::ThrowButton, Language::Serbian), QStringLiteral("Bacaj!"));
        QCOMPARE(text(Text::ThrowButton, Language::English), QStringLiteral("Throw!"));
        // it has no help file of its own, so its help is the English one
        QCOMPARE(HelpWindow::helpFileName(pseudo), QStringLiteral("Zarn_xx.hlp"));
        const QString helpDir = QFINDTESTDATA("../../help");
        QCOMPARE(QFileInfo(HelpWindow::helpFileFor(helpDir, pseudo)).fileName(), QStringLiteral("Zarn.hlp"));
    }

    void theLanguageMenuOffersItAndItRecaptions()
    {
        ShellFixture f;
        QMenu *languages = f.window.menu(MainMenu::mnuLanguage);
        QCOMPARE(languages->actions().size(), 3);
        QAction *pseudo = languages->actions().last();
        QCOMPARE(pseudo->objectName(), QStringLiteral("mnuLanguage_xx"));
        QCOMPARE(pseudo->text(), QStringLiteral("Ƥšéûðö"));
        QVERIFY(pseudo->isCheckable() && !pseudo->isChecked());
        f.throwDice({2, 2, 5, 5, 5, 1});
        QCOMPARE(f.diceView()->lblTalk()->text(), QStringLiteral("Choose dices to keep"));

        pseudo->trigger();
        QVERIFY(pseudo->isChecked());
        QVERIFY(!f.window.action(MainMenu::mnuEnglish)->isChecked());
        QVERIFY(!f.window.action(MainMenu::mnuSerbian)->isChecked());
        QCOMPARE(f.window.menu(MainMenu::mnuGame)->title(), QStringLiteral("[&Ĝâɱé]"));
        QCOMPARE(f.window.action(MainMenu::mnuGameNew)->text(), QStringLiteral("&New"));
        QCOMPARE(f.diceView()->cmdThrow()->text(), QStringLiteral("[Ŧĥŕôŵ!]"));
        QCOMPARE(f.diceView()->parentWidget()->windowTitle(),
                 QStringLiteral("Ŧĥŕôŵ ðîçéš, ") + f.game.PlayerNames[1]);
        QCOMPARE(f.sheet()->cmdCheck()->text(), QStringLiteral("[Çĥéçķ]"));
        // the message line says what it said, in the new language, and back again
        QCOMPARE(f.diceView()->lblTalk()->text(), QStringLiteral("[Çĥôôšé ðîçéš ţô ķééþ]"));

        f.window.action(MainMenu::mnuSerbian)->trigger();
        QVERIFY(!pseudo->isChecked());
        QCOMPARE(f.diceView()->lblTalk()->text(), QStringLiteral("Koje kockice ostaviti?"));
        QCOMPARE(f.diceView()->cmdThrow()->text(), QStringLiteral("Bacaj!"));
        // the name of a language in its own words stays whatever the language in force
        QCOMPARE(pseudo->text(), QStringLiteral("Ƥšéûðö"));
    }
};

QTEST_MAIN(TestLanguages)
#include "tst_languages.moc"

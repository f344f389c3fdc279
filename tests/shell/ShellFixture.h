// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "FakeUi.h"
#include "ScriptedDiceSource.h"
#include "play/Game.h"
#include "shell/DiceView.h"
#include "shell/NamesDialogView.h"
#include "shell/SheetView.h"
#include "shell/ZarnApp.h"
#include "shell/ZarnWindow.h"

#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

// The program as it is put together, with scripted dice and a recording Ui,
// started in a directory of its own and past the names dialog.
struct ShellFixture {
    FakeUi ui;
    ScriptedDiceSource dice;
    QTemporaryDir startupDir;
    ZarnApp app{ui, dice};
    Game &game = app.game;
    Store &store = app.store;
    ZarnWindow &window = app.window;

    explicit ShellFixture(const QStringList &names = {QStringLiteral("Ana")})
    {
        app.start(startupDir.path());
        enterNames(names);
    }

    // Types each name into the names dialog and presses its OK.
    void enterNames(const QStringList &names)
    {
        for (const QString &name : names) {
            QLineEdit *edit = window.namesDialog()->txtName();
            edit->selectAll();
            QTest::keyClicks(edit, name);
            QTest::mouseClick(window.namesDialog()->cmdOK(), Qt::LeftButton);
        }
    }

    SheetView *sheet(int player = 1) { return window.sheetViews().value(player - 1); }
    DiceView *diceView() { return window.diceView(); }

    void throwDice(const QList<int> &faces)
    {
        dice.push(faces);
        QTest::mouseClick(diceView()->cmdThrow(), Qt::LeftButton);
    }
    void clickCell(int row, int col, int player = 1)
    {
        QTest::mouseClick(sheet(player), Qt::LeftButton, {}, sheet(player)->cellGeometry(row, col).center());
    }
    QMdiSubWindow *subWindowOf(QWidget *widget) { return qobject_cast<QMdiSubWindow *>(widget->parentWidget()); }
};

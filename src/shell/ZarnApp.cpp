// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/ZarnApp.h"

#include "play/Advisor.h"
#include "play/ComputerTurns.h"
#include "play/Remembered.h"
#include "shell/Accessibility.h"
#include "shell/ModalWatch.h"
#include "shell/ShellUi.h"
#include "shell/net/NetWindows.h"
#include "texts/Texts.h"

#include <QDir>

// The general constructor builds everything first; only the desktop's setup follows.
ZarnApp::ZarnApp(ShellUi &ui, DiceSource &dice, Remembered *remembered)
    : ZarnApp(static_cast<Ui &>(ui), dice, remembered)
{
    m_shellUi = &ui;
    // the desktop program: the engine thinks on threads of its own, and the
    // windows never wait for it
    game.computers.setBackground(true);
    game.advisor.setBackground(true);
    // The lambda captures `this`, so the destructor must empty the sink before the window it calls
    // goes away.
    ui.setMessageSink([this](const QString &text, const QString &title, std::function<void()> then) {
        window.showMessage(text, title, std::move(then));
    });
}

// Members are built in the order the header declares them: store and net take the game, so the
// game must come before them.
ZarnApp::ZarnApp(Ui &ui, DiceSource &dice, Remembered *remembered)
    : game(ui, dice)
    , store(game)
    , net(game)
    , window(game, store)
    , netWindows(new NetWindows(game, net, window.mdiArea(), &window))
    , m_modalWatch(std::make_unique<ModalWatch>(game.computers))
{
    installAccessibility();
    game.remembered = remembered;
    // Help asked for from the network windows opens in the main window's help.
    QObject::connect(netWindows, &NetWindows::helpRequested, &window, &ZarnWindow::showHelp);
}

ZarnApp::~ZarnApp()
{
    // The window goes before the Ui: nothing may reach it any more.
    if (m_shellUi)
        m_shellUi->setMessageSink({});
}

void ZarnApp::start(const QString &startupDir, const QString &fallbackDir, const QString &dataDir)
{
    // Without a data directory, finished games are not kept for the statistics.
    if (!dataDir.isEmpty())
        store.statistics.keepIn(dataDir);
    window.show();
    // The warning about a refused settings file is raised after the main window is shown and
    // before the first game starts.
    if (game.remembered && !game.remembered->refusedFile().isEmpty())
        game.ui.message(filledText(Text::SettingsNotOrdinary, game.language(),
                                   {QDir::toNativeSeparators(game.remembered->refusedFile())}),
                        QStringLiteral("Zarn"));
    // Attaches the best-score and duel files and starts the first game.
    window.start(startupDir, fallbackDir);
}

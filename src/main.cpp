#include "dice/DiceSource.h"
#include "net/NetPlay.h"
#include "rules/Game.h"
#include "rules/Remembered.h"
#include "shell/Pictures.h"
#include "shell/ShellUi.h"
#include "shell/ZarnWindow.h"
#include "shell/net/NetWindows.h"

#include <QApplication>
#include <QDir>
#include <QStandardPaths>
#include <QStyleFactory>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Zarn"));
    QApplication::setApplicationVersion(QStringLiteral(ZARN_VERSION));
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QApplication::setWindowIcon(Pictures::appIcon());

    ShellUi ui;
    RandomDiceSource dice; // seeded from the clock, once per run
    Game game(ui, dice);
    Remembered remembered; // the player's names, server and game folder of earlier runs
    game.remembered = &remembered;
    NetPlay net(game); // network games: settings, connection, chat
    ZarnWindow window(game);
    auto *netWindows = new NetWindows(game, net, window.mdiArea(), &window);
    QObject::connect(netWindows, &NetWindows::helpRequested, &window, &ZarnWindow::showHelp);
    ui.setMessageSink([&window](const QString &text, const QString &title, std::function<void()> then) {
        window.showMessage(text, title, std::move(then));
    });

    window.show();
    window.start(QDir::currentPath(), QStandardPaths::writableLocation(QStandardPaths::AppDataLocation));
    const int status = app.exec();
    ui.setMessageSink({}); // the window goes before the Ui: nothing may reach it any more
    return status;
}

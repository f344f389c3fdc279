// SPDX-License-Identifier: GPL-3.0-or-later
#include "play/DiceSource.h"
#include "play/Remembered.h"
#include "shell/Pictures.h"
#include "shell/ShellUi.h"
#include "shell/ZarnApp.h"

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
    Remembered remembered; // the player's names, server and game folder of earlier runs
    ZarnApp zarn(ui, dice, &remembered);
    // the per-user data folder takes the score files when the start folder
    // cannot be written, and always keeps the statistics
    const QString dataDir = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    zarn.start(QDir::currentPath(), dataDir, dataDir);
    return app.exec();
}

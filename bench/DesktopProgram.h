// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "play/DiceSource.h"
#include "shell/Pictures.h"
#include "shell/ShellUi.h"
#include "shell/ZarnApp.h"
#include "shell/ZarnWindow.h"

#include <QApplication>
#include <QStyleFactory>
#include <QTest>

#include <cstdio>

// The desktop program as src/main.cpp builds it, with a fixed seed, for the
// benchmarks that play through its windows. Make it after the QApplication.
struct DesktopProgram {
    explicit DesktopProgram(quint32 seed) : dice(seed), zarn(ui, dice)
    {
        QApplication::setApplicationName(QStringLiteral("Zarn"));
        QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
        QApplication::setWindowIcon(Pictures::appIcon());
    }

    // Starts it with its files in `folder`; false, said on stderr, when the
    // main window never shows.
    bool start(const QString &folder)
    {
        zarn.start(folder);
        if (QTest::qWaitForWindowExposed(&zarn.window))
            return true;
        std::fprintf(stderr, "the main window was not shown\n");
        return false;
    }

    ShellUi ui;
    RandomDiceSource dice;
    ZarnApp zarn;
};

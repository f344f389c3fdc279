// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/ZarnWindow.h"

#include "play/Game.h"
#include "play/ReplayModel.h"
#include "shell/ReplayWindow.h"
#include "shell/WindowPlacement.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWindow>

// The replay of the game on the table, in a window of its own beside the
// main window; it plays a copy of the record, so the game goes on untouched.

void ZarnWindow::showReplay(int position)
{
    if (!m_menu.canReplay())
        return;
    if (!m_replay) {
        m_replay = new ReplayWindow(nullptr);
        connect(m_replay, &ReplayWindow::helpRequested, this, &ZarnWindow::showHelp);
        // the replay speaks the language of the game's menus
        connect(&m_game, &Game::changed, m_replay, [this] {
            if (m_replay->language() != m_game.language())
                m_replay->setLanguage(m_game.language());
        });
        // as large as the screen allows, up to what the sheets need
        const QRect screen = (windowHandle() && windowHandle()->screen() ? windowHandle()->screen()
                                                                          : QGuiApplication::primaryScreen())
                                 ->availableGeometry();
        m_replay->resize(qMin(1100, screen.width() - 40), qMin(900, screen.height() - 60));
    }
    QStringList names;
    for (int p = 1; p <= m_game.sheetCount(); ++p)
        names << m_game.PlayerNames[p];
    m_replay->setLanguage(m_game.language());
    m_replay->open(std::make_unique<ReplayModel>(m_game.record, names), position);
    placeCentredOn(m_replay, this);
    m_replay->show();
    m_replay->raise();
    m_replay->activateWindow();
}

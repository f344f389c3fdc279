// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/ZarnWindow.h"

#include "play/Game.h"
#include "shell/StatisticsWindow.h"
#include "shell/WindowPlacement.h"
#include "store/Store.h"

// Results > Statistics in a window of its own beside the main window. It is
// read again from the database whenever a game was kept or reviewed since.

void ZarnWindow::showStatistics()
{
    if (!m_statistics) {
        m_statistics = new StatisticsWindow(nullptr);
        connect(m_statistics, &StatisticsWindow::helpRequested, this, &ZarnWindow::showHelp);
        sizeWithin(m_statistics, this, 860, 720);
    }
    m_statisticsRevision = -1;
    m_statistics->setLanguage(m_game.language());
    refreshStatistics();
    placeCentredOn(m_statistics, this);
    m_statistics->show();
    m_statistics->raise();
    m_statistics->activateWindow();
}

void ZarnWindow::refreshStatistics()
{
    if (!m_statistics)
        return;
    if (m_statistics->language() != m_game.language())
        m_statistics->setLanguage(m_game.language());
    StatisticsRecorder &recorder = m_store.statistics;
    if (recorder.revision() == m_statisticsRevision || (!m_statistics->isVisible() && m_statisticsRevision >= 0))
        return;
    m_statisticsRevision = recorder.revision();
    m_statistics->show(recorder.read(), recorder.path());
}

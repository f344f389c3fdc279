// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/ZarnWindow.h"

#include "play/Game.h"
#include "shell/MdiPlacement.h"
#include "shell/ScoreWindows.h"
#include "shell/SheetView.h"
#include "shell/Twips.h"
#include "store/Store.h"

#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>

// The best-scores list, the entry sheet opened from it and the duel tally:
// opened, refreshed and closed as their models say.

BestScoresView *ZarnWindow::bestScoresView() const
{
    return m_scoresWindow ? qobject_cast<BestScoresView *>(m_scoresWindow->widget()) : nullptr;
}

SheetView *ZarnWindow::scoreSheetView() const
{
    return m_scoreSheetWindow ? qobject_cast<SheetView *>(m_scoreSheetWindow->widget()) : nullptr;
}

DuelScoresView *ZarnWindow::duelView() const
{
    return m_duelWindow ? qobject_cast<DuelScoresView *>(m_duelWindow->widget()) : nullptr;
}

void ZarnWindow::syncScoreWindows()
{
    // A dropped window is hidden at once, which keeps it out of the Window menu. It is deleted
    // only later, so any event it is handling can finish first. Clearing the pointer makes the
    // next sync see no window.
    auto drop = [](QPointer<QMdiSubWindow> &window) {
        if (window) {
            window->hide();
            window->deleteLater();
            window = nullptr;
        }
    };
    BestScoresWindow &scores = m_store.frmSco;

    // the entry on view: a sheet that takes no clicks
    SheetWindow *entry = scores.loaded ? scores.ScoreSheet.get() : nullptr;
    // When no entry is on view, or a different one is, the old sheet is dropped. The view is first
    // detached from its model, so it no longer refers to the old entry.
    if (!entry || entry != m_scoreSheetModel) {
        if (SheetView *view = scoreSheetView())
            view->setModel(nullptr, 0);
        drop(m_scoreSheetWindow);
        m_scoreSheetModel = nullptr;
    }
    // A new sheet is built only when none exists. m_scoreSheetModel remembers the entry it shows,
    // compared by address, so the next sync keeps the same window.
    if (entry && !m_scoreSheetWindow) {
        auto *view = new SheetView(m_game);
        connect(view, &SheetView::helpRequested, this, &ZarnWindow::showHelp);
        view->setModel(entry, 0);
        m_scoreSheetWindow = addChild(view, false);
        // The entry's geometry is kept in twips and converted to pixels before the window is
        // placed.
        MdiPlacement::place(m_mdi, m_scoreSheetWindow, toPixels(entry->geometry));
        // the entry comes into view, and the list that keeps the focus as far as it fits beside it
        MdiPlacement::bringIntoView(m_mdi, m_scoreSheetWindow);
        m_scoreSheetModel = entry;
    }
    if (SheetView *view = scoreSheetView()) {
        view->refresh();
        // Every sync takes the title and width from the model. The height is left as the window
        // has it.
        m_scoreSheetWindow->setWindowTitle(entry->caption);
        m_scoreSheetWindow->resize(toPixels(entry->geometry.width), m_scoreSheetWindow->height());
    }

    if (scores.loaded && scores.visible) {
        if (!m_scoresWindow) {
            auto *view = new BestScoresView(m_store);
            m_scoresWindow = addChild(view, true);
            MdiPlacement::place(m_mdi, m_scoresWindow, toPixels(scores.geometry));
        }
        bestScoresView()->refresh();
        m_scoresWindow->setWindowTitle(scores.caption);
        // Each new focus request raises the serial. The list is activated once per request, so
        // later refreshes do not pull the focus back to it.
        if (scores.focusSerial() != m_scoresFocusSerial) {
            m_scoresFocusSerial = scores.focusSerial();
            activate(m_scoresWindow);
            bestScoresView()->lstScores()->setFocus();
        }
    } else {
        // A list that is no longer loaded or no longer visible is removed, window and all.
        drop(m_scoresWindow);
    }

    DuelWindow &duel = m_store.frmDuel;
    if (duel.loaded && duel.visible) {
        if (!m_duelWindow) {
            auto *view = new DuelScoresView(m_store);
            connect(view, &DuelScoresView::helpRequested, this, &ZarnWindow::showHelp);
            m_duelWindow = addChild(view, true);
            MdiPlacement::place(m_mdi, m_duelWindow, toPixels(duel.geometry));
            // Unlike the best-scores list, the duel tally is activated only when its window is
            // first created.
            activate(m_duelWindow);
        }
        duelView()->refresh();
        m_duelWindow->setWindowTitle(duel.caption);
    } else {
        drop(m_duelWindow);
    }
}

// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/ZarnWindow.h"

#include "play/Game.h"
#include "play/ReplayModel.h"
#include "shell/ReplayWindow.h"
#include "shell/ReviewWindow.h"
#include "shell/SheetPrinter.h"
#include "shell/WindowPlacement.h"


// The replay and the review of the game on the table, each in a window of its
// own beside the main window; both work on a copy of the record, so the game
// goes on untouched.

namespace {

// Collects the names for sheets 1 to sheetCount. PlayerNames is indexed from 1, so the list's
// index p-1 holds player p.
QStringList namesOf(const Game &game)
{
    QStringList names;
    for (int p = 1; p <= game.sheetCount(); ++p)
        names << game.PlayerNames[p];
    return names;
}

} // namespace

void ZarnWindow::showReplay()
{
    // Nothing opens when the menu model says no replay can be made.
    if (m_menu.canReplay())
        showReplayOf(m_game.record, -1);
}

void ZarnWindow::showReplayOf(const GameRecord &record, int entry)
{
    // The window is created on first use and kept for later requests. It has no parent, so it is a
    // top-level window of its own.
    if (!m_replay) {
        m_replay = new ReplayWindow(nullptr);
        connect(m_replay, &ReplayWindow::helpRequested, this, &ZarnWindow::showHelp);
        // the replay speaks the language of the game's menus
        connect(&m_game, &Game::changed, m_replay, [this] {
            if (m_replay->language() != m_game.language())
                m_replay->setLanguage(m_game.language());
        });
        // The window is sized only when created, so later openings keep whatever size the player
        // gave it.
        sizeWithin(m_replay, this, 1100, 900);
    }
    m_replay->setLanguage(m_game.language());
    // Each opening builds a fresh model from the given record and the current names. The window
    // then owns it.
    auto model = std::make_unique<ReplayModel>(record, namesOf(m_game));
    // An entry of -1 starts the replay at position 0. Any other entry starts it at the position
    // just before that entry was made.
    const int position = entry < 0 ? 0 : model->positionBefore(entry);
    m_replay->open(std::move(model), position);
    placeCentredOn(m_replay, this);
    m_replay->show();
    m_replay->raise();
    m_replay->activateWindow();
}

void ZarnWindow::showReview()
{
    if (!m_menu.canReplay())
        return;
    if (!m_review) {
        m_review = new ReviewWindow(nullptr);
        connect(m_review, &ReviewWindow::helpRequested, this, &ZarnWindow::showHelp);
        // "Show in replay" plays the review's own record, so it works even after the game on the
        // table has moved on.
        connect(m_review, &ReviewWindow::showInReplay, this,
                [this](int entry) { showReplayOf(m_review->record(), entry); });
        connect(m_review, &ReviewWindow::printRequested, this, &ZarnWindow::printReview);
        connect(&m_game, &Game::changed, m_review, [this] {
            if (m_review->language() != m_game.language())
                m_review->setLanguage(m_game.language());
        });
        sizeWithin(m_review, this, 900, 860);
    }
    // The flags are indexed like the game's seats, from 1 to MaxPlayers; index 0 stays false.
    std::array<bool, MaxPlayers + 1> computer{};
    for (int p = 1; p <= MaxPlayers; ++p)
        computer[size_t(p)] = m_game.state.computerSeat[p];
    m_review->setLanguage(m_game.language());
    m_review->open(m_game.record, computer, namesOf(m_game));
    placeCentredOn(m_review, this);
    m_review->show();
    m_review->raise();
    m_review->activateWindow();
}

void ZarnWindow::printReview()
{
    // Without a review window, or when printing returns an empty path, nothing was saved and no
    // message is shown.
    const QString pdf = m_review ? m_review->print(m_printer->pdfFolder()) : QString();
    if (!pdf.isEmpty())
        m_game.ui.message(m_game.tr(Text::ReviewSavedAs).arg(pdf), m_game.tr(Text::PrintTitle));
}

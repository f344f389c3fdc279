// SPDX-License-Identifier: GPL-3.0-or-later
#include "play/OptionsDialog.h"

#include "play/Game.h"
#include "play/NewGameFlow.h"

// Fills the dialog from the current state. Nothing chosen here reaches the game until OK.
void OptionsDialog::show()
{
    ChangeGuard guard(g);
    const Language lang = g.language();
    caption = text(Text::OptionsCaption, lang);
    fraPlayersNumber = text(Text::PlayersFrame, lang);
    lblPlayersNumber = text(Text::PlayersLabel, lang);
    frmNumColumns = text(Text::ColumnsFrame, lang);
    optColsCaption[0] = text(Text::Variant1, lang);
    optColsCaption[1] = text(Text::Variant2, lang);
    optColsCaption[2] = text(Text::Variant3, lang);
    ChosenPlayers = g.state.PlayerCount;
    ChosenColumns = variantIndex(g.state.ColumnsOption);
    lblPlayerNumber = QStringLiteral(" ") + QString::number(ChosenPlayers);
    playersScroll = ChosenPlayers;
    chkNetwork = g.state.NetworkGame;
    fraComputers = text(Text::ComputersFrame, lang);
    // Box i belongs to seat i+1, because the game counts its seats from 1.
    for (int i = 0; i < MaxPlayers; ++i)
        chkComputer[i] = g.computerChoice[i + 1];
    visible = true;
}

void OptionsDialog::playersScroll_Change(int value)
{
    ChangeGuard guard(g);
    // A value outside 1..MaxPlayers is ignored, and the previous choice stays.
    if (value < 1 || value > MaxPlayers)
        return;
    playersScroll = value;
    ChosenPlayers = value;
    lblPlayerNumber = QString::number(value);
}

void OptionsDialog::setNetwork(bool checked)
{
    ChangeGuard guard(g); // the view greys or frees the computer boxes
    chkNetwork = checked;
}

void OptionsDialog::chkComputer_Click(int seat, bool checked)
{
    ChangeGuard guard(g);
    if (seat >= 0 && seat < MaxPlayers)
        chkComputer[seat] = checked;
}

void OptionsDialog::optCols_Click(int index)
{
    ChangeGuard guard(g);
    if (index >= 0 && index <= 2)
        ChosenColumns = index;
}

void OptionsDialog::cmdOk_Click()
{
    ChangeGuard guard(g);
    // While the warning is showing, OK does nothing. This keeps a second click from closing the
    // dialog twice.
    if (!visible || m_warning)
        return;
    GameState &s = g.state;
    // The count is only pending: NewGame applies it, so the running game keeps its players if the
    // new game does not start.
    s.PendingPlayerCount = ChosenPlayers;
    s.ColumnsOption = variantAt(ChosenColumns);
    // A network game needs at least two players. After the warning is read, the network choice is
    // dropped and the dialog is accepted as a local game.
    if (chkNetwork && ChosenPlayers == 1) {
        // The warning belongs to this OK: the dialog stays until it is read,
        // and only then closes and lets the new game start.
        m_warning = true;
        g.ui.messageThen(QStringLiteral("You must increase number of players "), QStringLiteral("Warning"), [this] {
            ChangeGuard guard(g);
            m_warning = false;
            chkNetwork = false;
            g.state.NetworkGame = false;
            accept();
        });
        return;
    }
    s.NetworkGame = chkNetwork;
    accept();
}

void OptionsDialog::accept()
{
    if (!visible)
        return;
    for (int i = 0; i < MaxPlayers; ++i)
        g.computerChoice[i + 1] = chkComputer[i] && computerSeatOpen(i);
    OptionsCancelled = false;
    close();
}

void OptionsDialog::cmdCancel_Click()
{
    ChangeGuard guard(g);
    if (!visible || m_warning)
        return;
    // The flag tells optionsClosed not to start a new game.
    OptionsCancelled = true;
    close();
}

void OptionsDialog::closeBox()
{
    ChangeGuard guard(g);
    // Closes without storing the computer choices and without setting OptionsCancelled.
    if (visible && !m_warning)
        close();
}

void OptionsDialog::close()
{
    // The dialog is hidden before optionsClosed runs, so a further click during the new game's
    // setup is ignored.
    visible = false;
    g.newGame.optionsClosed();
}

// SPDX-License-Identifier: GPL-3.0-or-later
#include "play/DiceFlow.h"

#include "play/Decisions.h"
#include "play/DiceSource.h"
#include "play/Game.h"
#include "play/Move.h"
#include "play/TurnFlow.h"

void DiceFlow::Form_Load()
{
    DiceWindow &w = g.frmDices;
    w = DiceWindow{};
    w.loaded = true;
    w.geometry = {100, 5200, g.state.dice() == 6 ? 8000 : 6900, 2500};
    g.captionDiceWindow(g.state.CurrentPlayer);
    w.applyLanguage(g.language());
    // before the first throw only Throw can be used
    g.state.ThrowNumber = 1;
    g.state.announcement = {};
    g.state.phase = {};
}

void DiceFlow::ensureLoaded()
{
    if (!g.frmDices.loaded)
        Form_Load();
}

void DiceFlow::unloadWindow()
{
    g.frmDices.loaded = false;
}

void DiceFlow::ShowThrowing()
{
    GameState &s = g.state;
    for (int i = 0; i < s.dice(); ++i) {
        if (!s.KeptDice[i]) {
            s.DiceValues[i] = g.diceSource.nextFace();
            g.frmDices.User_Dice[i].visible = true;
        }
    }
    if (g.isNetworkGame()) {
        std::array<int, MaxDice> faces{};
        for (int i = 0; i < s.dice(); ++i)
            faces[size_t(i)] = s.DiceValues[i];
        g.tell(Move::thrown(faces));
    }
}

void DiceFlow::showFaces(std::span<const int> faces)
{
    GameState &s = g.state;
    for (int i = 0; i < s.dice() && i < int(faces.size()); ++i) {
        const int face = faces[size_t(i)];
        if (face < 1 || face > 6)
            continue;
        s.DiceValues[i] = face;
        g.frmDices.User_Dice[i].visible = true;
    }
}

void DiceFlow::User_Dice_Click(int index)
{
    // Dice can be kept only between throws of the player whose turn it is here.
    g.play(Move::keep(index));
}

void DiceFlow::toggleDie(int index)
{
    GameState &s = g.state;
    s.KeptDice[index] = !s.KeptDice[index];
    if (g.isLocalPlayer(s.CurrentPlayer))
        g.tell(Move::keep(index));
}

void DiceFlow::Form_KeyPress(int keyCode)
{
    // "1" keeps or releases die 0, up to the digit of the last die
    if (keyCode > '0' && keyCode <= '0' + g.state.dice())
        User_Dice_Click(keyCode - '1');
}

void DiceFlow::keepAnnouncedFaces(bool tellPeers)
{
    GameState &s = g.state;
    if (!s.announcement.hasRow() || !isNumberRow(s.announcement.row()))
        return;
    for (int i = 0; i < s.dice(); ++i) {
        if (s.DiceValues[i] == s.announcement.row() + 1 && !s.KeptDice[i]) {
            s.KeptDice[i] = true;
            if (tellPeers && g.isNetworkGame() && g.Network && g.Network->isServer())
                g.tell(Move::keep(i));
        }
    }
}

void DiceFlow::cmdThrow_Click()
{
    g.play(Move::throwDice());
}

void DiceFlow::replayThrow(const Move &move)
{
    GameState &s = g.state;
    showFaces(std::span<const int>(move.faces.data(), size_t(s.dice())));
    g.record.thrown(s.CurrentPlayer, s.KeptDice, s.DiceValues, s.dice());
    const int previous = s.CurrentPlayer == 1 ? s.PlayerCount : s.CurrentPlayer - 1;
    if (s.phase.undoPlayer == previous)
        s.phase.undoPlayer = 0; // the previous player's write is final now
    // As on the thrower's copy: a later throw makes an announcement final, and
    // the count of throws is kept so that an undo here returns to the same throw.
    if (s.ThrowNumber > 1) {
        s.phase.assignOffered = false;
        if (s.phase.undoPlayer == s.CurrentPlayer)
            s.phase.undoPlayer = 0;
        // After an announced number row the thrower keeps the new dice of that
        // number by itself. Only the server tells the others about it ("mar"),
        // so a client's keeping is repeated here to show the same frames.
        if (s.CurrentPlayer != 1)
            keepAnnouncedFaces(false);
    } else {
        s.phase.assignOffered = true;
        s.phase.checkOffered = !s.CheckMode;
    }
    ++s.ThrowNumber;
    s.LastThrowNumber = s.ThrowNumber;
    if (s.ThrowNumber > MaxThrows && s.announcement.isNone())
        s.phase.stage = TurnPhase::Stage::ChoosingCell;
}

void DiceFlow::throwDice(const Move &move)
{
    if (move.thrownElsewhere) {
        replayThrow(move);
        return;
    }
    GameState &s = g.state;
    DiceWindow &w = g.frmDices;
    if (g.isNetworkGame() && g.Network)
        g.Network->aboutToAct();
    ShowThrowing();
    g.record.thrown(s.CurrentPlayer, s.KeptDice, s.DiceValues, s.dice());
    w.lblTalkVisible = true;

    if (s.ThrowNumber <= 1) {
        // the previous player's write is final now
        const int previous = s.CurrentPlayer == 1 ? s.PlayerCount : s.CurrentPlayer - 1;
        if (s.phase.undoPlayer == previous)
            s.phase.undoPlayer = 0;
        s.phase.assignOffered = true;
        g.decisions.CheckForcedDecision();
        if (!s.CheckMode)
            s.phase.checkOffered = true;
    } else {
        s.phase.assignOffered = false; // an announcement only between the first and second throw
        if (s.phase.undoPlayer == s.CurrentPlayer)
            s.phase.undoPlayer = 0;
        keepAnnouncedFaces(true);
    }

    ++s.ThrowNumber;
    s.LastThrowNumber = s.ThrowNumber;

    if (s.ThrowNumber <= MaxThrows) {
        if (!s.phase.throwBlocked)
            w.lblTalk = g.tr(Text::ChooseDicesToKeep);
    } else if (!s.announcement.isNone()) {
        g.turn.WriteResult(s.announcement.row(), announceColumn(s.columns())); // into the announced cell
    } else {
        w.lblTalk = g.tr(Text::WhereToWrite);
        s.phase.stage = TurnPhase::Stage::ChoosingCell;
    }
}

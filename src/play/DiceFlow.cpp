#include "play/DiceFlow.h"

#include "play/DiceSource.h"
#include "play/Game.h"

void DiceFlow::Form_Load()
{
    DiceWindow &w = g.frmDices;
    w = DiceWindow{};
    w.loaded = true;
    w.geometry = {100, 5200, g.state.NoD == 6 ? 8000 : 6900, 2500};
    g.captionDiceWindow(g.state.CurrentPlayer);
    w.applyLanguage(g.language());
    // before the first throw only Throw can be used
    w.cmdAssign.enabled = false;
    w.cmdWrite.enabled = false;
    for (DieImage &die : w.User_Dice)
        die.enabled = false;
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
    for (int i = 0; i < s.NoD; ++i) {
        if (!s.KeptDice[i]) {
            s.DiceValues[i] = g.diceSource.nextFace();
            g.frmDices.User_Dice[i].visible = true;
        }
    }
    if (g.isNetworkGame()) {
        QString message = QStringLiteral("thr");
        for (int i = 0; i < s.NoD; ++i)
            message += QChar(u'0' + s.DiceValues[i]);
        g.send(message);
    }
}

void DiceFlow::showFaces(std::span<const int> faces)
{
    GameState &s = g.state;
    for (int i = 0; i < s.NoD && i < int(faces.size()); ++i) {
        const int face = faces[size_t(i)];
        if (face < 1 || face > 6)
            continue;
        s.DiceValues[i] = face;
        g.frmDices.User_Dice[i].visible = true;
    }
}

void DiceFlow::User_Dice_Click(int index)
{
    ChangeGuard guard(g);
    GameState &s = g.state;
    DiceWindow &w = g.frmDices;
    // Dice can be kept only between throws of the player whose turn it is here.
    if (!w.loaded || !w.enabled || index < 0 || index >= s.NoD || !w.User_Dice[index].enabled || !g.localTurn())
        return;
    s.KeptDice[index] = !s.KeptDice[index];
    if (g.isNetworkGame())
        g.send(QStringLiteral("mar") + QChar(u'0' + index));
}

void DiceFlow::Form_KeyPress(int keyCode)
{
    // "1" keeps or releases die 0, up to the digit of the last die
    if (keyCode > '0' && keyCode <= '0' + g.state.NoD)
        User_Dice_Click(keyCode - '1');
}

void DiceFlow::keepAnnouncedFaces(bool tellPeers)
{
    GameState &s = g.state;
    if (!s.announcement.hasRow() || !isNumberRow(s.announcement.row()))
        return;
    for (int i = 0; i < s.NoD; ++i) {
        if (s.DiceValues[i] == s.announcement.row() + 1 && !s.KeptDice[i]) {
            s.KeptDice[i] = true;
            if (tellPeers && g.isNetworkGame() && g.Network && g.Network->isServer())
                g.send(QStringLiteral("mar%1").arg(i));
        }
    }
}

void DiceFlow::cmdThrow_Click()
{
    ChangeGuard guard(g);
    GameState &s = g.state;
    DiceWindow &w = g.frmDices;
    if (!w.loaded || !w.enabled || !w.cmdThrow.enabled || s.GameOver || s.ThrowNumber > MaxThrows
        || !g.localTurn())
        return;

    if (g.isNetworkGame()) {
        if (g.isLocalPlayer(s.CurrentPlayer)) {
            g.Network->aboutToAct();
            ShowThrowing();
        }
    } else {
        ShowThrowing();
    }
    w.lblTalkVisible = true;
    if (s.announcement.isNone())
        w.cmdWrite.enabled = true;

    if (s.ThrowNumber <= 1) {
        // the previous player's write is final now
        const int previous = s.CurrentPlayer == 1 ? s.PlayerCount : s.CurrentPlayer - 1;
        g.sheet(previous).cmdUndo.visible = false;
        if (s.phase.undoPlayer == previous)
            s.phase.undoPlayer = 0;
        w.cmdAssign.enabled = true;
        s.phase.assignOffered = true;
        for (int i = 0; i < s.NoD; ++i)
            w.User_Dice[i].enabled = true;
        g.decisions.CheckForcedDecision();
        if (!s.CheckMode) {
            g.currentSheet().cmdCheck.visible = true;
            s.phase.checkOffered = true;
        }
    } else {
        w.cmdAssign.enabled = false; // an announcement only between the first and second throw
        s.phase.assignOffered = false;
        g.currentSheet().cmdUndo.visible = false;
        if (s.phase.undoPlayer == s.CurrentPlayer)
            s.phase.undoPlayer = 0;
        keepAnnouncedFaces(true);
    }

    ++s.ThrowNumber;
    s.LastThrowNumber = s.ThrowNumber;

    if (s.ThrowNumber <= MaxThrows) {
        if (w.cmdThrow.enabled)
            w.lblTalk = g.tr(Text::ChooseDicesToKeep);
    } else if (!s.announcement.isNone()) {
        w.enabled = false;
        g.turn.WriteResult(s.announcement.row(), announceColumn(s.NoC)); // into the announced cell
    } else {
        w.cmdThrow.enabled = false;
        w.cmdWrite.enabled = false;
        w.lblTalk = g.tr(Text::WhereToWrite);
        w.enabled = false;
        g.currentSheet().griMain.Enabled = true;
        s.phase.stage = TurnPhase::Stage::ChoosingCell;
    }
}

// SPDX-License-Identifier: GPL-3.0-or-later
#include "play/NamesDialog.h"

#include "play/ComputerTurns.h"
#include "play/DiceFlow.h"
#include "play/Game.h"
#include "play/NewGameFlow.h"
#include "play/Remembered.h"

bool NamesDialog::mayType() const
{
    return !g.isNetworkGame() || g.isLocalPlayer(NameIndex);
}

namespace {

// "~" ends a name on the wire, and control characters have no place in one.
QString nameText(QString value)
{
    value.removeIf([](QChar c) { return c == u'~' || c.unicode() < 0x20 || c.unicode() == 0x7f; });
    return value;
}

} // namespace

void NamesDialog::prompt()
{
    lblName = g.tr(Text::EnterPlayerName) + QStringLiteral(" ") + QString::number(NameIndex)
        + g.tr(Text::EnterPlayerNameTail);
    QString offered;
    if (!g.PlayerNames[NameIndex].isEmpty())
        offered = g.paddedName(NameIndex);
    else if (rememberedNames())
        offered = g.remembered->name(NameIndex);
    if (!g.isNetworkGame()) {
        txtName = offered;
        return;
    }
    // Every copy must store the same name: the box shows only what the copy
    // of the player being named puts in it, and that copy tells the others
    // the name it offers, as it tells them every change of the box.
    txtName = g.isLocalPlayer(NameIndex) ? nameText(offered) : QString();
    if (g.isLocalPlayer(NameIndex) && !txtName.isEmpty())
        g.tellName(txtName);
}

bool NamesDialog::rememberedNames() const
{
    // Every copy of a network game must offer the same text for a seat, so the
    // names one computer remembers stay out of it.
    return g.remembered && !g.isNetworkGame();
}

void NamesDialog::show()
{
    ChangeGuard guard(g);
    caption = g.tr(Text::NamesCaption);
    NameIndex = 1;
    offsetLeft = 0;
    visible = true;
    if (!nameComputerSeats())
        return;
    enabled = mayType();
    prompt();
}

bool NamesDialog::nameComputerSeats()
{
    while (NameIndex <= g.state.PlayerCount && g.computers.isComputer(NameIndex))
        takeName(g.tr(Text::ComputerLabel), false); // the seat's remembered name stays for a person
    if (NameIndex <= g.state.PlayerCount) {
        offsetLeft = (NameIndex - 1) * StepTwips; // the dialog stands by the seat it asks for
        return true;
    }
    visible = false;
    Form_Unload();
    g.newGame.finishNewGame();
    return false;
}

void NamesDialog::takeName(const QString &name, bool remember)
{
    g.PlayerNames[NameIndex] = name.leftJustified(NameWidth, u' ', true);
    if (remember && rememberedNames())
        g.remembered->setName(NameIndex, g.PlayerNames[NameIndex]);
    if (NameIndex <= g.sheetCount())
        g.sheet(NameIndex).caption =
            QStringLiteral(" ") + QString::number(NameIndex) + QStringLiteral(" : ") + g.paddedName(NameIndex);
    if (NameIndex == 1) {
        g.dice.ensureLoaded();
        g.captionDiceWindow(1);
    }
    ++NameIndex;
}

void NamesDialog::txtName_Change(const QString &value)
{
    ChangeGuard guard(g);
    txtName = nameText(value);
    if (g.isNetworkGame() && g.isLocalPlayer(NameIndex))
        g.tellName(txtName);
}

void NamesDialog::cmdOk_Click()
{
    ChangeGuard guard(g);
    if (!visible || NameIndex < 1 || NameIndex > g.state.PlayerCount)
        return;
    if (g.isNetworkGame() && g.isLocalPlayer(NameIndex))
        g.tellNameConfirmed();
    takeName(txtName, true);
    if (!nameComputerSeats())
        return;
    enabled = mayType();
    if (enabled)
        g.requestFocus(Focus::None);
    prompt();
}

void NamesDialog::Form_Unload()
{
    NameIndex = 1;
}

/*
 * Asks for each player's name in turn, seat 1 first. show resets to seat 1, and prompt fills the
 * label and the suggested text. txtName_Change filters each edit and echoes it to the peer when
 * this computer owns the seat. cmdOK_Click stores the name, captions that seat's sheet and moves
 * on; after the last seat it hides the dialog and finishes the new game. In a network game only
 * the owning computer may type for a seat.
 */
#include "rules/NamesDialog.h"

#include "rules/Game.h"
#include "rules/Remembered.h"

bool NamesDialog::mayType() const
{
    return !g.isNetworkGame() || g.isLocalPlayer(NameIndex);
}

void NamesDialog::prompt()
{
    lblName = g.tr(Text::EnterPlayerName) + QStringLiteral(" ") + QString::number(NameIndex)
        + g.tr(Text::EnterPlayerNameTail);
    // A name already given is offered again, padded; otherwise the remembered one in a local game,
    // or nothing.
    if (!g.PlayerNames[NameIndex].isEmpty())
        txtName = g.paddedName(NameIndex);
    else
        txtName = rememberedNames() ? g.remembered->name(NameIndex) : QString();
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
    enabled = mayType();
    prompt();
    visible = true;
}

void NamesDialog::txtName_Change(const QString &value)
{
    ChangeGuard guard(g);
    // "~" ends a name on the wire, and control characters have no place in one.
    txtName = value;
    txtName.removeIf([](QChar c) { return c == u'~' || c.unicode() < 0x20 || c.unicode() == 0x7f; });
    if (g.isNetworkGame() && g.isLocalPlayer(NameIndex))
        g.send(QStringLiteral("txt") + txtName + QStringLiteral("~"));
}

void NamesDialog::cmdOK_Click()
{
    ChangeGuard guard(g);
    if (!visible || NameIndex < 1 || NameIndex > g.state.PlayerCount)
        return;
    if (g.isNetworkGame() && g.isLocalPlayer(NameIndex))
        g.send(QStringLiteral("cOK"));
    // Cut or padded to NameWidth: a 25-character name keeps its first 20, and "Ann" gets 17
    // spaces.
    g.PlayerNames[NameIndex] = txtName.leftJustified(NameWidth, u' ', true);
    if (rememberedNames())
        g.remembered->setName(NameIndex, g.PlayerNames[NameIndex]);
    if (NameIndex <= g.sheetCount())
        g.sheet(NameIndex).caption =
            QStringLiteral(" ") + QString::number(NameIndex) + QStringLiteral(" : ") + g.paddedName(NameIndex);
    if (NameIndex == 1) {
        g.dice.ensureLoaded();
        g.captionDiceWindow(1);
    }
    ++NameIndex;
    enabled = mayType();
    if (enabled)
        g.requestFocus(Focus::None);
    if (NameIndex <= g.state.PlayerCount) {
        prompt();
        // offsetLeft grows by StepTwips for each further seat.
        offsetLeft += StepTwips;
        return;
    }
    visible = false;
    Form_Unload();
    g.newGame.finishNewGame();
}

void NamesDialog::Form_Unload()
{
    NameIndex = 1;
}

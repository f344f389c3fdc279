// SPDX-License-Identifier: GPL-3.0-or-later
#include "net/TalkWindow.h"

#include "play/Game.h"
#include "texts/Texts.h"

bool TalkWindow::visible() const
{
    return g.frmTalkVisible;
}

QString TalkWindow::lastLine(const QString &text)
{
    // The text box may break lines with CR LF or with LF alone.
    const qsizetype lastBreak = qMax(text.lastIndexOf(u'\n'), text.lastIndexOf(u'\r'));
    return text.mid(lastBreak + 1);
}

void TalkWindow::txtMe_KeyPress(int keyAscii)
{
    ChangeGuard guard(g);
    if (keyAscii == '&') {
        txtMeSelStart = int(txtMe.size()); // the character goes to the end
        return;
    }
    if (keyAscii != '\r')
        return;
    QString line = lastLine(txtMe).left(MaxLine);
    // Nothing in a line may look like the end of a chat message.
    line.removeIf([](QChar c) { return c.unicode() < 0x20 || c.unicode() == 0x7f; });
    if (g.isNetworkGame() && g.Network)
        g.Network->sendChat(line);
}

void TalkWindow::txtMe_Change(const QString &text)
{
    ChangeGuard guard(g);
    txtMe = text;
    txtMeSelStart = qMin(txtMeSelStart, int(txtMe.size()));
}

void TalkWindow::receive(const QString &line)
{
    ChangeGuard guard(g);
    txtOthers += line + QStringLiteral("\r\n");
    // Cut rarely and by much, so that a flood of lines costs no more than its length.
    if (txtOthers.size() > 2 * MaxHistory) {
        const qsizetype from = txtOthers.indexOf(u'\n', txtOthers.size() - MaxHistory);
        txtOthers.remove(0, from < 0 ? txtOthers.size() - MaxHistory : from + 1);
    }
}

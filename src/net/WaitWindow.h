// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "texts/Texts.h"

#include <QString>

class Game;
class NetPlay;

// The wait window frmWait, shown while the connection is made and, on a
// client, until the server's variant has arrived. When the connection fails
// it says why, and Cancel gives up on the network.
class WaitWindow {
public:
    WaitWindow(Game &game, NetPlay &net) : g(game), m_net(net) {}

    void show(const QString &statusCaption);
    void hide();                         // the awaited event arrived
    void showFailure(const QString &text);
    void cmdCancel_Click();

    bool visible = false;
    QString caption = text(Text::WaitCaption, Language::English);
    QString lblStatus = text(Text::Waiting, Language::English);
    bool failed = false;

private:
    Game &g;
    NetPlay &m_net;
};

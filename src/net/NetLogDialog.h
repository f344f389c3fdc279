// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "texts/Texts.h"

#include <QString>

class Game;
class NetPlay;

// The settings dialog frmNetLog of a network game: server or client, the
// server's address, and the port. OK connects; Cancel plays the game here.
class NetLogDialog {
public:
    NetLogDialog(Game &game, NetPlay &net) : g(game), m_net(net) {}

    static constexpr int HelpContext = 17;

    void show(); // Form_Load and show
    void chkServer_Click(bool checked);
    void cmdOk_Click();
    void cmdCancel_Click();

    bool visible = false;
    QString caption = text(Text::NetLogCaption, Language::English);
    bool chkServer = false;
    QString txtServerAddress;
    bool txtServerAddressEnabled = true;
    // The port the server listens on, and the one a client uses when the
    // address carries none. Kept for the run; 0 lets a server take any free port.
    int port = 1001;

private:
    Game &g;
    NetPlay &m_net;
};

// SPDX-License-Identifier: GPL-3.0-or-later
#include "net/NetLogDialog.h"

#include "net/NetPlay.h"
#include "play/Game.h"
#include "play/Remembered.h"

void NetLogDialog::show()
{
    ChangeGuard guard(g);
    // The game stays out of network mode until OK is accepted, which turns it back on.
    g.setNetworkGame(false);
    chkServer = false;
    txtServerAddress.clear();
    txtServerAddressEnabled = true;
    if (g.remembered) {
        txtServerAddress = g.remembered->serverAddress();
        // A remembered port of 0 counts as none, so the current port stays.
        if (const int remembered = g.remembered->port())
            port = remembered;
    }
    visible = true;
}

void NetLogDialog::chkServer_Click(bool checked)
{
    ChangeGuard guard(g);
    chkServer = checked;
    txtServerAddressEnabled = !checked; // the server needs no address
}

void NetLogDialog::cmdOk_Click()
{
    ChangeGuard guard(g);
    // Once the dialog is closed, a further click does nothing, so the settings are handed on only
    // once.
    if (!visible)
        return;
    visible = false;
    if (g.remembered) {
        if (!chkServer) // a server types no address: the last one stays offered
            g.remembered->setServerAddress(txtServerAddress);
        g.remembered->setPort(port);
    }
    // The remembered values are stored before NetPlay builds the connection with these settings.
    m_net.settingsAccepted(chkServer, txtServerAddress);
}

void NetLogDialog::cmdCancel_Click()
{
    ChangeGuard guard(g);
    if (!visible)
        return;
    visible = false;
    m_net.settingsCancelled();
}

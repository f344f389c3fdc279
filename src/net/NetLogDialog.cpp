#include "net/NetLogDialog.h"

#include "net/NetPlay.h"
#include "rules/Game.h"

void NetLogDialog::show()
{
    ChangeGuard guard(g);
    g.state.NetworkGame = 0;
    chkServer = false;
    txtServerAddress.clear();
    txtServerAddressEnabled = true;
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
    if (!visible)
        return;
    visible = false;
    m_net.settingsAccepted(chkServer ? 1 : 0, txtServerAddress);
}

void NetLogDialog::cmdCancel_Click()
{
    ChangeGuard guard(g);
    if (!visible)
        return;
    visible = false;
    m_net.settingsCancelled();
}

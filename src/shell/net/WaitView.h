// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>

class Game;
class NetPlay;
class QLabel;
class QPushButton;

// The wait window frmWait: "Waiting for connection . . ." while the game is
// being joined, or what went wrong; Cancel plays the game here instead.
class WaitView : public QDialog {
    Q_OBJECT

public:
    WaitView(Game &game, NetPlay &net, QWidget *parent = nullptr);

    void refresh();

    QLabel *lblStatus() const { return m_status; }
    QPushButton *cmdCancel() const { return m_cancel; }

protected:
    void reject() override; // Escape and the close box answer Cancel

private:
    Game &m_game;
    NetPlay &m_net;
    QLabel *m_status;
    QPushButton *m_cancel;
};

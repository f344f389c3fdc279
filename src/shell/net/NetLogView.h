// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>

class Game;
class NetPlay;
class QCheckBox;
class QLineEdit;
class QPushButton;
class QSpinBox;

// The network settings dialog frmNetLog: server or client, the server's
// address (optionally with ":port") and the port. Answers go to its model.
class NetLogView : public QDialog {
    Q_OBJECT

public:
    NetLogView(Game &game, NetPlay &net, QWidget *parent = nullptr);

    void refresh();

    QCheckBox *chkServer() const { return m_server; }
    QLineEdit *txtServerAddress() const { return m_address; }
    QSpinBox *port() const { return m_port; }
    QPushButton *cmdOk() const { return m_ok; }
    QPushButton *cmdCancel() const { return m_cancel; }

Q_SIGNALS:
    void helpRequested(int context);

protected:
    void reject() override; // Escape and the close box answer Cancel
    void keyPressEvent(QKeyEvent *event) override;

private:
    Game &m_game;
    NetPlay &m_net;
    QCheckBox *m_server;
    QLineEdit *m_address;
    QSpinBox *m_port;
    QPushButton *m_ok;
    QPushButton *m_cancel;
    QPushButton *m_help;
};

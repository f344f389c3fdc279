// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QHash>
#include <QObject>

class ComputerTurns;

// Pauses the computer players while any window that waits for the player's
// answer is open (a message box, Save As or Open, the print dialog, the
// options): behind it the game stays as the player last saw it, and a game
// saved from such a window is the position on screen. It sees every window
// of the program as it is shown and hidden.
class ModalWatch : public QObject {
public:
    explicit ModalWatch(ComputerTurns &computers);
    ~ModalWatch() override;

    // The waiting windows open now.
    qsizetype openCount() const { return m_open.size(); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void closed(QObject *window);

    ComputerTurns &m_computers;
    QHash<QObject *, QMetaObject::Connection> m_open; // with the connection that sees it deleted
};

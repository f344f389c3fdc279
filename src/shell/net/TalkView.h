// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

class Game;
class NetPlay;
class QPlainTextEdit;

// The chat window frmTalk: the others' lines above, the local typing below.
// Each key typed into txtMe passes the model's key handler before the box
// inserts it (Enter sends the last line, "&" goes to the end of the text).
class TalkView : public QWidget {
    Q_OBJECT

public:
    TalkView(Game &game, NetPlay &net, QWidget *parent = nullptr);

    static constexpr int HelpContext = 17; // the network game's topic

    void refresh();

    QPlainTextEdit *txtOthers() const { return m_others; }
    QPlainTextEdit *txtMe() const { return m_me; }

Q_SIGNALS:
    void helpRequested(int context);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    Game &m_game;
    NetPlay &m_net;
    QPlainTextEdit *m_others;
    QPlainTextEdit *m_me;
    QString m_shownOthers;
};

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>

class Game;
class QCheckBox;
class QGroupBox;
class QLabel;
class QRadioButton;
class QScrollBar;

// The new-game options dialog frmOptions: number of players, variant, the
// network choice and, below them, the seats the computer plays. Every change goes straight to the dialog's model.
class OptionsDialogView : public QDialog {
    Q_OBJECT

public:
    explicit OptionsDialogView(Game &game, QWidget *parent = nullptr);

    void refresh();

    QScrollBar *playersScroll() const { return m_scroll; }
    QRadioButton *optCols(int index) const { return m_cols[index]; }
    QCheckBox *chkNetwork() const { return m_network; }
    QLabel *lblPlayerNumber() const { return m_number; }
    QCheckBox *chkComputer(int seat) const { return m_computer[seat]; }

Q_SIGNALS:
    void helpRequested(int context);

protected:
    void closeEvent(QCloseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    Game &m_game;
    QGroupBox *m_players;
    QLabel *m_playersLabel;
    QScrollBar *m_scroll;
    QLabel *m_number;
    QGroupBox *m_columns;
    QRadioButton *m_cols[3];
    QCheckBox *m_network;
    QGroupBox *m_computers;
    QCheckBox *m_computer[4];
};

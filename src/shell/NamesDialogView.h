// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>

class Game;
class QLabel;
class QLineEdit;
class QPushButton;

// The player-names dialog frmNames: one name after the other, moving right
// for each player. Typing and OK go to the dialog's model.
class NamesDialogView : public QDialog {
    Q_OBJECT

public:
    explicit NamesDialogView(Game &game, QWidget *parent = nullptr);

    // Where the dialog stands for the first name (it moves right from there),
    // and what it must stay inside, frame and all: the main window and, before
    // all, the screen.
    void setPlace(const QPoint &home, const QRect &mainWindow, const QRect &screen);
    void refresh();

    QLineEdit *txtName() const { return m_name; }
    QPushButton *cmdOK() const { return m_ok; }
    QLabel *lblName() const { return m_label; }

protected:
    void reject() override;

private:
    void place();

    Game &m_game;
    QLabel *m_label;
    QLineEdit *m_name;
    QPushButton *m_ok;
    QPoint m_home;
    QRect m_mainWindow;
    QRect m_screen;
    int m_shownIndex = 0;
};

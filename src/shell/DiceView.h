// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

class Game;
class QLabel;
class QPushButton;
class DieWidget;

// The dice window frmDices: the dice of the current throw, Throw!, Assign and
// Write, and the message line. Digit keys keep dice whichever control has the
// keyboard, as the window previews every key.
class DiceView : public QWidget {
    Q_OBJECT

public:
    explicit DiceView(Game &game, QWidget *parent = nullptr);

    static constexpr int HelpContext = 18;

    void refresh();

    QPushButton *cmdThrow() const { return m_throw; }
    QPushButton *cmdAssign() const { return m_assign; }
    QPushButton *cmdWrite() const { return m_write; }
    QLabel *lblTalk() const { return m_talk; }
    // Throw!, Assign or Write, the first that can be pressed now; none when none can.
    QPushButton *firstPressableButton() const;

    // The keys of the three buttons, which work from anywhere in the main
    // window. Shortcuts rather than access keys in the captions: the captions
    // stay exactly as they are, in both languages.
    static constexpr int ThrowKey = Qt::Key_F5;
    static constexpr int AssignKey = Qt::Key_F6;
    static constexpr int WriteKey = Qt::Key_F7;
    // A button's key: does what its click does when it can be clicked, else beeps.
    void pressByKey(QPushButton *button);
    DieWidget *die(int index) const { return m_dice[index]; }

    QSize sizeHint() const override;

Q_SIGNALS:
    void helpRequested(int context);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    bool previewKey(QKeyEvent *event);
    void layoutControls();
    void announceTalk();
    int designWidth() const;

    Game &m_game;
    QPushButton *m_throw;
    QPushButton *m_assign;
    QPushButton *m_write;
    QLabel *m_talk;
    DieWidget *m_dice[6];
};

// One die picture User_Dice(i): shows the face, the keeping frame, and keeps
// or releases the die when clicked.
class DieWidget : public QWidget {
    Q_OBJECT

public:
    DieWidget(Game &game, int index, QWidget *parent = nullptr);

    const Game &game() const { return m_game; }
    int index() const { return m_index; }
    // Whether a click keeps or releases the die now.
    bool clickable() const;
    // What a click does: keeps or releases the die, or beeps when it cannot.
    void press();
    // Tells assistive technology when what the die shows or its keeping changed.
    void announceChange();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;

private:
    Game &m_game;
    int m_index;
    QString m_spoken; // what assistive technology was last told of the die
};

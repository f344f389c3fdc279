// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "texts/Texts.h"

#include <QWidget>

#include <memory>

class QLabel;
class QPushButton;
class QSlider;
class QGridLayout;
class ReplayModel;
class SheetView;
class ReplayDice;

// Game > Replay: the record of a game played again, move by move, with the
// sheets and dice as they were. First, Back, Forward and Last, the slider and
// the keys Home, Left, Right, End (Page Up and Page Down ten moves) move
// through it. It shows its own game: the game on the table is not touched.
class ReplayWindow : public QWidget {
    Q_OBJECT

public:
    explicit ReplayWindow(QWidget *parent = nullptr);
    ~ReplayWindow() override;

    static constexpr int HelpContext = 22;

    // Shows a replay at one of its positions.
    void open(std::unique_ptr<ReplayModel> model, int position = 0);
    ReplayModel *model() const { return m_model.get(); }
    void goTo(int position);

    void setLanguage(Language language);
    Language language() const { return m_language; }
    QList<SheetView *> sheetViews() const { return m_sheets; }
    QLabel *moveLabel() const { return m_move; }

Q_SIGNALS:
    void helpRequested(int context);

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    void showPosition();
    void placeSheets();

    std::unique_ptr<ReplayModel> m_model;
    Language m_language = Language::English;
    QPushButton *m_first;
    QPushButton *m_back;
    QPushButton *m_forward;
    QPushButton *m_last;
    QSlider *m_slider;
    QLabel *m_move;
    QLabel *m_next;
    QLabel *m_broken;
    ReplayDice *m_dice;
    QWidget *m_sheetArea;
    QGridLayout *m_sheetGrid;
    QList<SheetView *> m_sheets;
    QList<QLabel *> m_names;
    int m_viewsOf = -1; // the replay's generation the sheet views were made for
};

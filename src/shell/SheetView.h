// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "play/SheetWindow.h"

#include <QColor>
#include <QWidget>

class Game;
class QPushButton;

// A player's sheet window (4 or 6 columns): draws its model and hands clicks,
// Enter and the Check and Undo buttons to the game. It keeps no score itself.
class SheetView : public QWidget {
    Q_OBJECT

public:
    SheetView(Game &game, QWidget *parent = nullptr);

    static constexpr int HelpContext = 6;

    // The model drawn, and the player it belongs to (0 for a sheet shown for viewing only).
    void setModel(SheetWindow *sheet, int player);
    SheetWindow *model() const { return m_sheet; }
    int player() const { return m_player; }

    // Takes the model's captions, buttons and enabled state and repaints.
    void refresh();

    // The background behind the sheet and its percentage labels (white while printing).
    QColor paperColor() const { return m_paper; }
    QColor percentLabelColor() const { return m_percentBack; }
    void setPaperColor(const QColor &color);
    void setPercentLabelColor(const QColor &color);

    // Where a cell lies on screen, and which cell a point hits (row -1 for none).
    QRect cellGeometry(int row, int col) const;
    QPoint cellAt(const QPoint &pos) const;
    // Where the caption left of row `row` is drawn, and the room its text takes.
    QRectF rowLabelArea(int row) const;
    QRectF rowLabelInk(int row) const;
    // The same for the caption over a column that has one (Announce, Hand);
    // the ink is empty over a column drawn with arrows.
    QRectF headerArea(int col) const;
    QRectF headerInk(int col) const;

    // What a click on a written cell does; false, and nothing done, when the
    // sheet takes no clicks now or the cell is a sum.
    bool clickCell(int row, int col);
    bool acceptsClicks() const;
    const Game &game() const { return m_game; }

    QPushButton *cmdCheck() const { return m_check; }
    QPushButton *cmdUndo() const { return m_undo; }

    QSize sizeHint() const override;

Q_SIGNALS:
    void helpRequested(int context);

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    void moveCursor(int rowStep, int colStep);
    void layoutButtons();
    // Tells assistive technology which cell the keyboard cursor is on.
    void announceCursor();
    qreal scale() const;
    QRectF toView(const QRect &design) const;
    QFont scaledFont(int twips, bool bold = false) const;
    QFont rowLabelFont(int row) const;
    QString headerCaption(int col) const;
    QFont headerFont(int col) const;

    void paintHeaders(QPainter &painter);
    void paintGrid(QPainter &painter);
    void paintFooter(QPainter &painter);
    void paintPercentages(QPainter &painter);

    Game &m_game;
    SheetWindow *m_sheet = nullptr;
    int m_player = 0;
    QPushButton *m_check;
    QPushButton *m_undo;
    QColor m_paper;
    QColor m_percentBack;
    QPoint m_hover{-1, -1};
    QPoint m_spokenCursor{-1, -1}; // the cell assistive technology was last told of
};

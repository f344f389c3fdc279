// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

class Store;
class QLabel;
class QListWidget;
class QPushButton;

// The best-scores window frmSco: one variant's ten best games, a line opened
// as a sheet for viewing, and the reset of the list.
class BestScoresView : public QWidget {
    Q_OBJECT

public:
    explicit BestScoresView(Store &store, QWidget *parent = nullptr);

    void refresh();
    QListWidget *lstScores() const { return m_list; }
    QPushButton *cmdShow() const { return m_show; }
    QPushButton *cmdReset() const { return m_reset; }
    QPushButton *cmdClose() const { return m_close; }

protected:
    void closeEvent(QCloseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void layoutControls();

    Store &m_store;
    QLabel *m_header;
    QListWidget *m_list;
    QPushButton *m_close;
    QPushButton *m_show;
    QPushButton *m_reset;
    int m_lineHeight = 0;
};

// The duel-scores window frmDuel: one line of wins per group of players.
class DuelScoresView : public QWidget {
    Q_OBJECT

public:
    explicit DuelScoresView(Store &store, QWidget *parent = nullptr);

    static constexpr int HelpContext = 20;

    void refresh();
    QListWidget *lstDuel() const { return m_list; }

Q_SIGNALS:
    void helpRequested(int context);

protected:
    void closeEvent(QCloseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    Store &m_store;
    QListWidget *m_list;
    QPushButton *m_ok;
};

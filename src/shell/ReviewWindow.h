// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "play/GameReview.h"
#include "play/ReviewWorker.h"
#include "texts/Texts.h"

#include <QWidget>

class QLabel;
class QProgressBar;
class QPushButton;
class QTableWidget;
class QTimer;
class QPaintDevice;
class ReviewChart;

// Game > Review: the engine's view of every decision of a game, worked out
// on a thread of its own while a bar shows how far it has come. A table of
// the expected points each player lost, the three costliest decisions (each
// opens its position in the replay) and the chart of the expected totals.
class ReviewWindow : public QWidget {
    Q_OBJECT

public:
    explicit ReviewWindow(QWidget *parent = nullptr);
    ~ReviewWindow() override;

    static constexpr int HelpContext = 22;

    // Reviews the game of `record`; `names` as the captions show them (1 first).
    void open(const GameRecord &record, const std::array<bool, MaxPlayers + 1> &computer, const QStringList &names);
    void setLanguage(Language language);
    Language language() const { return m_language; }

    bool ready() const { return m_review.has_value(); }
    const GameReview *review() const { return m_review ? &*m_review : nullptr; }
    const GameRecord &record() const { return m_record; }
    ReviewWorker &worker() { return m_worker; }
    QProgressBar *progressBar() const { return m_progress; }
    QList<QPushButton *> showButtons() const { return m_showButtons; }

    // Prints the review on the default printer or, where there is none, into
    // a PDF in `pdfFolder`: answers that file's path, or an empty string.
    QString print(const QString &pdfFolder);
    void renderOn(QPaintDevice &device);

Q_SIGNALS:
    // A decision's position is asked for in the replay: the entry of the record it was made at.
    void showInReplay(int entry);
    void printRequested();
    void helpRequested(int context);

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    void showReview();
    QString name(int player) const;

    GameRecord m_record;
    QStringList m_names;
    Language m_language = Language::English;
    std::optional<GameReview> m_review;
    ReviewWorker m_worker;
    QTimer *m_poll;
    QLabel *m_working;
    QProgressBar *m_progress;
    QWidget *m_content;
    QLabel *m_note;
    QTableWidget *m_table;
    QLabel *m_inAll;
    QLabel *m_costliestTitle;
    QList<QLabel *> m_costLines;
    QList<QPushButton *> m_showButtons;
    ReviewChart *m_chart;
    QPushButton *m_print;
    QPushButton *m_close;
};

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "play/StatisticsModel.h"
#include "store/StatisticsRecorder.h"
#include "texts/Texts.h"

#include <QWidget>

class QLabel;
class QPushButton;
class QTableWidget;
class StatisticsChart;

// Results > Statistics: per player name and variant the games played, the
// mean and best total and the points lost per game in review, the computer's
// seats below the people's; and the chart of the totals of the line chosen.
class StatisticsWindow : public QWidget {
    Q_OBJECT

public:
    explicit StatisticsWindow(QWidget *parent = nullptr);

    static constexpr int HelpContext = 23;

    // Shows what was read from the statistics kept in `path`.
    void show(const StatisticsRecorder::Reading &reading, const QString &path);
    using QWidget::show;
    void setLanguage(Language language);
    Language language() const { return m_language; }

    const StatisticsModel &model() const { return m_model; }
    QTableWidget *table() const { return m_table; }
    QLabel *note() const { return m_note; }
    // The line of the model the chart shows; -1 for none.
    int chartedLine() const { return m_charted; }

Q_SIGNALS:
    void helpRequested(int context);

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    void fill();
    void chartRow(int row);
    QString variantName(Variant variant) const;

    StatisticsRecorder::Reading m_reading;
    QString m_path;
    StatisticsModel m_model;
    Language m_language = Language::English;
    QList<int> m_rowLines; // the model's line shown on each row of the table; -1 for a heading
    int m_charted = -1;
    QLabel *m_note;
    QTableWidget *m_table;
    QLabel *m_lostNote;
    StatisticsChart *m_chart;
    QPushButton *m_close;
};

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "play/StatisticsModel.h"
#include "texts/Texts.h"

#include <QWidget>

#include <optional>

// The totals of one line of the statistics, game by game in the order played,
// with their mean dashed across; the dates of the first and the last game
// under the axis. Painted with QPainter.
class StatisticsChart : public QWidget {
    Q_OBJECT

public:
    explicit StatisticsChart(QWidget *parent = nullptr);

    // Shows `line` (none: an empty chart); `variantName` as the table shows it.
    void setLine(const StatisticsModel::Line *line, const QString &variantName, Language language);

    QSize sizeHint() const override { return QSize(640, 280); }
    QSize minimumSizeHint() const override { return QSize(360, 200); }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    std::optional<StatisticsModel::Line> m_line;
    QString m_variantName;
    Language m_language = Language::English;
};

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "texts/Texts.h"

#include <QStringList>
#include <QWidget>

struct GameReview;

// The chart of a review: each player's expected final total at the start of
// each of his turns, as the engine saw it then, ending in what he scored; a
// dashed line marks that score. Painted with QPainter, on screen and on paper.
class ReviewChart : public QWidget {
    Q_OBJECT

public:
    explicit ReviewChart(QWidget *parent = nullptr);

    void setReview(const GameReview *review, const QStringList &names, Language language);
    // Paints the chart into `area` (the widget paints itself with it; printing too).
    void paintChart(QPainter &painter, const QRectF &area) const;
    static QColor playerColor(int player);

    QSize sizeHint() const override { return QSize(640, 320); }
    QSize minimumSizeHint() const override { return QSize(360, 220); }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void paintTitle(QPainter &painter, const QRectF &band) const;

    const GameReview *m_review = nullptr;
    QStringList m_names;
    Language m_language = Language::English;
};

// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/ReviewChart.h"

#include "play/GameReview.h"
#include "shell/ChartAxis.h"

#include <QPainter>
#include <QPainterPath>

#include <cmath>

ReviewChart::ReviewChart(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("ReviewChart"));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

void ReviewChart::setReview(const GameReview *review, const QStringList &names, Language language)
{
    m_review = review;
    m_names = names;
    m_language = language;
    update();
}

QColor ReviewChart::playerColor(int player)
{
    // apart in hue and in lightness, so they part on a grey printout too
    static const QColor colors[] = {QColor(20, 80, 190), QColor(200, 60, 30), QColor(30, 140, 60), QColor(140, 60, 160)};
    return colors[(player - 1) & 3];
}

void ReviewChart::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    paintChart(painter, QRectF(rect()));
}

void ReviewChart::paintTitle(QPainter &painter, const QRectF &band) const
{
    // a title wider than the chart is set smaller, so that it reads whole
    const QString title = text(Text::ReviewChartTitle, m_language);
    QFont font = painter.font();
    while (QFontMetricsF(font).horizontalAdvance(title) > band.width() && font.pixelSize() > 8)
        font.setPixelSize(font.pixelSize() - 1);
    painter.save();
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(band, Qt::AlignCenter,
                     QFontMetricsF(font).elidedText(title, Qt::ElideRight, band.width()));
    painter.restore();
}

void ReviewChart::paintChart(QPainter &painter, const QRectF &area) const
{
    if (!m_review)
        return;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    const GameReview &r = *m_review;
    // the lettering grows with the chart on paper, where the area is counted in
    // the printer's fine dots, but a wide chart on a big screen keeps it in
    // proportion to the width as well
    QFont font = painter.font();
    font.setPixelSize(qMax(9, int(std::min(area.height() / 26, area.width() / 56))));
    painter.setFont(font);
    const QFontMetricsF metrics(font);

    // the range of every line, rounded out to steps of a readable size
    double low = 1e9, high = -1e9;
    int turns = 1;
    for (int p = 0; p < r.players; ++p) {
        for (double v : r.expected[size_t(p)]) {
            low = std::min(low, v);
            high = std::max(high, v);
        }
        turns = std::max(turns, int(r.expected[size_t(p)].size()) - 1);
    }
    if (low > high)
        low = 0, high = 1;
    const ChartAxis axis = ChartAxis::around(low, high, 6);
    low = axis.low;
    high = axis.high;
    const double step = axis.step;

    // below the plot: the turns' numbers, the axis' name, then the legend
    const qreal line = metrics.height();
    const QRectF plot = area.adjusted(metrics.horizontalAdvance(QStringLiteral("00000")) + 10, 1.6 * line,
                                      -metrics.horizontalAdvance(QStringLiteral("000")), -3.6 * line);
    paintTitle(painter, QRectF(area.left(), area.top(), area.width(), 1.4 * line));

    auto at = [&](double turn, double value) {
        return QPointF(plot.left() + plot.width() * turn / turns,
                       plot.bottom() - plot.height() * (value - low) / (high - low));
    };
    // the grid and its numbers
    painter.setPen(QPen(QColor(215, 215, 215), 1));
    for (double v = low; v <= high + step / 2; v += step) {
        const QPointF left = at(0, v);
        painter.drawLine(left, QPointF(plot.right(), left.y()));
    }
    painter.setPen(QColor(70, 70, 70));
    for (double v = low; v <= high + step / 2; v += step) {
        const QPointF left = at(0, v);
        painter.drawText(QRectF(area.left(), left.y() - line / 2, plot.left() - area.left() - 6, line),
                         Qt::AlignRight | Qt::AlignVCenter, QString::number(v, 'f', 0));
    }
    const int turnStep = std::max(1, int(std::ceil(turns / 12.0)));
    for (int t = 0; t <= turns; t += turnStep) {
        const QPointF bottom = at(t, low);
        painter.drawText(QRectF(bottom.x() - 30, plot.bottom() + 2, 60, line), Qt::AlignHCenter | Qt::AlignTop,
                         QString::number(t + 1));
    }
    painter.drawText(QRectF(plot.left(), plot.bottom() + line, plot.width(), line), Qt::AlignCenter,
                     text(Text::ReviewTurnAxis, m_language));
    painter.setPen(QPen(Qt::black, 1));
    painter.drawLine(plot.bottomLeft(), plot.bottomRight());
    painter.drawLine(plot.bottomLeft(), plot.topLeft());

    // a line a player, its final score dashed, and a legend at the foot
    qreal legendX = plot.left();
    for (int p = 1; p <= r.players; ++p) {
        const std::vector<double> &values = r.expected[size_t(p - 1)];
        const QColor color = playerColor(p);
        if (!values.empty()) {
            QPainterPath path(at(0, values[0]));
            for (size_t i = 1; i < values.size(); ++i)
                path.lineTo(at(double(i), values[i]));
            painter.setPen(QPen(color, 2));
            painter.setBrush(Qt::NoBrush);
            painter.drawPath(path);
            if (r.over) {
                painter.setPen(QPen(color, 1.2, Qt::DashLine));
                const QPointF end = at(0, r.finalTotal[size_t(p - 1)]);
                painter.drawLine(end, QPointF(plot.right(), end.y()));
            }
        }
        const QString name = p <= m_names.size() ? m_names[p - 1] : QString::number(p);
        const QString label = QStringLiteral("%1 %2").arg(name).arg(r.finalTotal[size_t(p - 1)]);
        const qreal y = area.bottom() - 0.7 * line;
        painter.setPen(QPen(color, 3));
        painter.drawLine(QPointF(legendX, y), QPointF(legendX + 18, y));
        painter.setPen(Qt::black);
        painter.drawText(QPointF(legendX + 22, y + metrics.ascent() / 2 - 1), label);
        legendX += 22 + metrics.horizontalAdvance(label) + 24;
    }
    painter.restore();
}

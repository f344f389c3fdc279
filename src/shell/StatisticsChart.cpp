// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/StatisticsChart.h"

#include "shell/ChartAxis.h"

#include <QLocale>
#include <QPainter>
#include <QPainterPath>

#include <cmath>

StatisticsChart::StatisticsChart(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("StatisticsChart"));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

void StatisticsChart::setLine(const StatisticsModel::Line *line, const QString &variantName, Language language)
{
    // The line is copied into the optional, so the chart keeps its own data after the caller's
    // list changes; a null pointer clears it.
    m_line = line ? std::optional(*line) : std::nullopt;
    m_variantName = variantName;
    m_language = language;
    // Only schedules a repaint; all the drawing happens in paintEvent.
    update();
}

void StatisticsChart::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    // With nothing to show, the widget stays plain white, with no title or axes.
    if (!m_line || m_line->totals.isEmpty())
        return;
    painter.setRenderHint(QPainter::Antialiasing);
    const StatisticsModel::Line &line = *m_line;
    const QRectF area = QRectF(rect()).adjusted(6, 4, -6, -4);
    QFont font = painter.font();
    // The text size follows the height, kept within 10 to 14 pixels: an area 272 pixels high gives
    // 272 / 22 = 12 pixels.
    font.setPixelSize(qBound(10, int(area.height() / 22), 14));
    painter.setFont(font);
    const QFontMetricsF metrics(font);
    const qreal lineHeight = metrics.height();

    // the range of the totals, rounded out to steps of a readable size
    double low = line.totals.first(), high = low;
    for (int total : line.totals) {
        low = std::min<double>(low, total);
        high = std::max<double>(high, total);
    }
    const ChartAxis axis = ChartAxis::around(low, high, 5);
    low = axis.low;
    high = axis.high;
    const double step = axis.step;
    const int games = int(line.totals.size());

    // The plot leaves room on the left for a five-digit label plus a 10-pixel gap, and on the
    // right for two digits. It also leaves 1.6 lines on top for the title and 2.4 lines below for
    // the game numbers and the row of dates.
    const QRectF plot = area.adjusted(metrics.horizontalAdvance(QStringLiteral("00000")) + 10, 1.6 * lineHeight,
                                      -metrics.horizontalAdvance(QStringLiteral("00")), -2.4 * lineHeight);
    painter.setPen(Qt::black);
    painter.drawText(QRectF(area.left(), area.top(), area.width(), 1.4 * lineHeight), Qt::AlignCenter,
                     filledText(Text::StatisticsChartTitle, m_language, {line.player, m_variantName}));
    // one game alone stands in the middle
    auto at = [&](int game, double value) {
        // Games spread evenly from the left edge to the right: with 5 games, game 2 sits at x = 2
        // / 4 = 0.5, the middle.
        const double x = games == 1 ? 0.5 : double(game) / (games - 1);
        return QPointF(plot.left() + plot.width() * x, plot.bottom() - plot.height() * (value - low) / (high - low));
    };

    painter.setPen(QPen(QColor(215, 215, 215), 1));
    // The bound is half a step past `high`, so rounding that builds up in `v += step` cannot drop
    // the top grid line.
    for (double v = low; v <= high + step / 2; v += step)
        painter.drawLine(QPointF(plot.left(), at(0, v).y()), QPointF(plot.right(), at(0, v).y()));
    painter.setPen(QColor(70, 70, 70));
    for (double v = low; v <= high + step / 2; v += step)
        painter.drawText(QRectF(area.left(), at(0, v).y() - lineHeight / 2, plot.left() - area.left() - 6, lineHeight),
                         Qt::AlignRight | Qt::AlignVCenter, QString::number(v, 'f', 0));
    // At most about twelve game numbers are labelled: 30 games give a step of ceil(2.5) = 3, so
    // games 1, 4, 7 … 28 are labelled.
    const int gameStep = std::max(1, int(std::ceil(games / 12.0)));
    for (int i = 0; i < games; i += gameStep)
        painter.drawText(QRectF(at(i, low).x() - 30, plot.bottom() + 2, 60, lineHeight), Qt::AlignHCenter | Qt::AlignTop,
                         QString::number(i + 1));
    // the dates the games span, under the axis at its ends
    const QLocale locale(m_language == Language::English ? QLocale::English : QLocale::Serbian);
    const QString first = locale.toString(line.when.first().toLocalTime().date(), QLocale::ShortFormat);
    const QString last = locale.toString(line.when.last().toLocalTime().date(), QLocale::ShortFormat);
    const QRectF foot(plot.left(), plot.bottom() + lineHeight, plot.width(), lineHeight);
    painter.drawText(foot, Qt::AlignLeft | Qt::AlignVCenter, first);
    painter.drawText(foot, Qt::AlignCenter, text(Text::StatisticsGameAxis, m_language));
    // One game has one date, so it is shown only once, on the left.
    if (games > 1)
        painter.drawText(foot, Qt::AlignRight | Qt::AlignVCenter, last);
    painter.setPen(QPen(Qt::black, 1));
    painter.drawLine(plot.bottomLeft(), plot.bottomRight());
    painter.drawLine(plot.bottomLeft(), plot.topLeft());

    const QColor color(20, 80, 190);
    painter.setPen(QPen(color, 1.2, Qt::DashLine));
    // The mean uses the same scale as the totals, so the dashed line crosses at its value.
    const qreal meanY = at(0, line.meanTotal).y();
    painter.drawLine(QPointF(plot.left(), meanY), QPointF(plot.right(), meanY));
    QPainterPath path(at(0, line.totals.first()));
    for (int i = 1; i < games; ++i)
        path.lineTo(at(i, line.totals[i]));
    painter.setPen(QPen(color, 2));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(path);
    painter.setBrush(color);
    // Past 60 games the dots shrink, so that neighbouring dots stay apart.
    const qreal dot = games > 60 ? 1.5 : 3;
    for (int i = 0; i < games; ++i)
        painter.drawEllipse(at(i, line.totals[i]), dot, dot);
}

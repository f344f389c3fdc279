// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/StatisticsWindow.h"

#include "shell/Pictures.h"
#include "shell/StatisticsChart.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

// The order must match the header labels in setLanguage and the cells built in fill; ColumnCount
// comes last and so counts the others.
enum Column { PlayerColumn, VariantColumn, GamesColumn, MeanColumn, BestColumn, LostColumn, ColumnCount };

} // namespace

// Every part has this window as its parent and is freed with it; Qt::Window makes the widget a
// window of its own despite that parent.
StatisticsWindow::StatisticsWindow(QWidget *parent)
    : QWidget(parent, Qt::Window)
    , m_note(new QLabel(this))
    , m_table(new QTableWidget(this))
    , m_lostNote(new QLabel(this))
    , m_chart(new StatisticsChart(this))
    , m_close(new QPushButton(this))
{
    setObjectName(QStringLiteral("StatisticsWindow"));
    setWindowIcon(Pictures::appIcon());
    m_note->setObjectName(QStringLiteral("statisticsNote"));
    m_note->setWordWrap(true);
    m_lostNote->setWordWrap(true);
    m_table->setObjectName(QStringLiteral("statisticsTable"));
    m_table->setColumnCount(ColumnCount);
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->setSelectionMode(QAbstractItemView::SingleSelection);
    m_table->verticalHeader()->hide();
    m_table->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    // The player's name takes the spare width; the other columns fit their contents.
    m_table->horizontalHeader()->setSectionResizeMode(PlayerColumn, QHeaderView::Stretch);
    m_close->setObjectName(QStringLiteral("statisticsClose"));

    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(m_close);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_note);
    // The stretch factors give the table three fifths of the spare height and the chart two
    // fifths.
    layout->addWidget(m_table, 3);
    layout->addWidget(m_lostNote);
    layout->addWidget(m_chart, 2);
    layout->addLayout(buttons);

    connect(m_close, &QPushButton::clicked, this, &QWidget::close);
    // Only the new row is taken from the signal's arguments; chartRow maps that row to a line of
    // the model.
    connect(m_table, &QTableWidget::currentCellChanged, this, [this](int row) { chartRow(row); });
    // Sets every text and then runs fill on the still-empty model, so the window is complete
    // before the first show.
    setLanguage(Language::English);
}

void StatisticsWindow::show(const StatisticsRecorder::Reading &reading, const QString &path)
{
    m_reading = reading;
    m_path = path;
    // The model is rebuilt from the games just read, and fill redoes the notes, the table and the
    // chart from it.
    m_model = StatisticsModel(reading.games);
    fill();
}

void StatisticsWindow::setLanguage(Language language)
{
    m_language = language;
    setWindowTitle(text(Text::StatisticsCaption, language));
    m_close->setText(text(Text::StatisticsClose, language));
    m_lostNote->setText(text(Text::StatisticsLostNote, language));
    m_table->setHorizontalHeaderLabels(
        {text(Text::StatisticsPlayerColumn, language), text(Text::StatisticsVariantColumn, language),
         text(Text::StatisticsGamesColumn, language), text(Text::StatisticsMeanColumn, language),
         text(Text::StatisticsBestColumn, language), text(Text::StatisticsLostColumn, language)});
    // Refilling redraws the numbers with the new language's decimal mark, and the variant names
    // and notes in that language.
    fill();
}

QString StatisticsWindow::variantName(Variant variant) const
{
    // The variant names reuse the texts of the best-score menu, picked by variantIndex.
    static constexpr Text names[] = {Text::MenuBestScores1, Text::MenuBestScores2, Text::MenuBestScores3};
    return text(names[variantIndex(variant)], m_language);
}

void StatisticsWindow::fill()
{
    // what went wrong, what is held, what was left out, or that nothing is there yet
    QStringList notes;
    if (m_reading.problem)
        notes << m_reading.problem->message(m_path, m_language);
    if (m_reading.held > 0)
        notes << filledText(Text::StatisticsHeldNote, m_language, {QString::number(m_reading.held)});
    if (m_reading.skipped > 0)
        notes << filledText(Text::StatisticsSkipped, m_language, {QString::number(m_reading.skipped)});
    // The "none yet" note is left out when a problem was reported, because that message already
    // explains the empty table.
    if (m_model.lines().isEmpty() && !m_reading.problem)
        notes << text(Text::StatisticsNone, m_language);
    m_note->setText(notes.join(QLatin1Char('\n')));
    // When there are no notes, the label is hidden and takes no room.
    m_note->setVisible(!notes.isEmpty());

    // The charted line is kept aside first, because the row changes below emit currentCellChanged,
    // and chartRow then overwrites m_charted.
    const int keep = m_charted;
    const QList<StatisticsModel::Line> &lines = m_model.lines();
    m_rowLines.clear();
    // Builds the map from rows to lines. For example, with three lines and firstComputerLine 2 it
    // becomes {0, 1, -1, 2}; when no index equals firstComputerLine, no heading row is added.
    for (int i = 0; i < lines.size(); ++i) {
        if (i == m_model.firstComputerLine())
            m_rowLines << -1; // the heading of the computer's seats
        m_rowLines << i;
    }
    // The heading row can sit elsewhere after a refill, so the span of the old heading must go
    // first.
    m_table->clearSpans();
    m_table->setRowCount(int(m_rowLines.size()));
    // the decimal mark of the language, and no grouping: "1223.5" beside "1366"
    QLocale locale(m_language == Language::English ? QLocale::English : QLocale::Serbian);
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    for (int row = 0; row < m_rowLines.size(); ++row) {
        const int index = m_rowLines[row];
        if (index < 0) {
            auto *heading = new QTableWidgetItem(text(Text::StatisticsComputerSeats, m_language));
            QFont bold = heading->font();
            bold.setBold(true);
            heading->setFont(bold);
            // Enabled but not selectable, so the heading cannot become the selected row.
            heading->setFlags(Qt::ItemIsEnabled);
            m_table->setItem(row, 0, heading);
            // Empty items replace whatever a line left in these cells in an earlier fill.
            for (int c = 1; c < ColumnCount; ++c)
                m_table->setItem(row, c, new QTableWidgetItem);
            m_table->setSpan(row, 0, 1, ColumnCount);
            continue;
        }
        const StatisticsModel::Line &line = lines[index];
        // A dash means no game of the line was reviewed. When only some were, the count follows: a
        // mean of 12.34 with 3 of 5 reviewed shows "12.3 (3)".
        QString lost = QStringLiteral("-");
        if (line.reviewed > 0) {
            lost = locale.toString(line.meanPointsLost, 'f', 1);
            if (line.reviewed < line.games)
                lost += QStringLiteral(" (%1)").arg(line.reviewed);
        }
        const QStringList cells = {line.player, variantName(line.variant), QString::number(line.games),
                                   locale.toString(line.meanTotal, 'f', 1), QString::number(line.bestTotal), lost};
        for (int c = 0; c < ColumnCount; ++c) {
            auto *item = new QTableWidgetItem(cells[c]);
            // The name and variant columns are aligned left; the numbers are aligned right, so
            // their digits line up.
            item->setTextAlignment(c <= VariantColumn ? Qt::AlignLeft | Qt::AlignVCenter : Qt::AlignRight | Qt::AlignVCenter);
            m_table->setItem(row, c, item);
        }
    }
    // the line charted before stays charted when it is still there
    int row = m_rowLines.indexOf(keep >= 0 && keep < lines.size() ? keep : 0);
    if (row < 0 && !lines.isEmpty())
        row = m_rowLines.indexOf(0);
    // With no lines the row stays -1: nothing is selected, and chartRow clears the chart.
    if (row >= 0) {
        m_table->setCurrentCell(row, 0);
        m_table->selectRow(row);
    }
    // Called directly because setCurrentCell emits no signal when the current cell does not
    // change, and the chart still needs the refilled data.
    chartRow(row);
}

void StatisticsWindow::chartRow(int row)
{
    // Both a heading row and a row outside the map give -1.
    const int index = row >= 0 && row < m_rowLines.size() ? m_rowLines[row] : -1;
    if (index < 0) {
        // Choosing the heading keeps the chart as it was; only when nothing is charted yet, or
        // there is no row at all, does the chart empty.
        if (row >= 0 && m_charted >= 0)
            return; // the heading: the chart stays as it was
        m_charted = -1;
        m_chart->setLine(nullptr, QString(), m_language);
        return;
    }
    // The model index is stored, not the row, because the heading row can shift the rows from one
    // fill to the next.
    m_charted = index;
    const StatisticsModel::Line &line = m_model.lines()[index];
    m_chart->setLine(&line, variantName(line.variant), m_language);
}

void StatisticsWindow::keyPressEvent(QKeyEvent *event)
{
    // Escape closes the window like the button does; F1 asks for help on HelpContext; any other
    // key goes to the base class.
    if (event->key() == Qt::Key_Escape)
        close();
    else if (event->key() == Qt::Key_F1)
        Q_EMIT helpRequested(HelpContext);
    else
        QWidget::keyPressEvent(event);
}

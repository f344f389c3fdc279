// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/ReviewWindow.h"

#include "shell/Pictures.h"
#include "shell/ReviewChart.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollArea>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>

namespace {

// Formats a point value with exactly one decimal, rounding, so 12.46 shows as "12.5" and 3 as
// "3.0"; the table, the total line and the cost lines all use it.
QString points(double value)
{
    return QString::number(value, 'f', 1);
}

} // namespace

// m_content is made without a parent; the scroll area takes it over with setWidget below, and
// every label, the table and the chart are children of m_content so that renderOn can paint them
// as one page.
ReviewWindow::ReviewWindow(QWidget *parent)
    : QWidget(parent, Qt::Window)
    , m_poll(new QTimer(this))
    , m_working(new QLabel(this))
    , m_progress(new QProgressBar(this))
    , m_content(new QWidget)
    , m_note(new QLabel(m_content))
    , m_table(new QTableWidget(m_content))
    , m_inAll(new QLabel(m_content))
    , m_costliestTitle(new QLabel(m_content))
    , m_chart(new ReviewChart(m_content))
    , m_print(new QPushButton(this))
    , m_close(new QPushButton(this))
{
    setObjectName(QStringLiteral("ReviewWindow"));
    setWindowIcon(Pictures::appIcon());
    m_progress->setObjectName(QStringLiteral("reviewProgress"));
    // The worker reports progress as a fraction that the poll timer multiplies by 1000, so 0.4375
    // shows as 437 of 1000.
    m_progress->setRange(0, 1000);
    m_print->setObjectName(QStringLiteral("reviewPrint"));
    m_close->setObjectName(QStringLiteral("reviewClose"));
    m_content->setObjectName(QStringLiteral("reviewContent"));
    // The white window colour makes the content look like the printed page.
    m_content->setAutoFillBackground(true);
    QPalette paper = m_content->palette();
    paper.setColor(QPalette::Window, Qt::white);
    m_content->setPalette(paper);

    m_note->setWordWrap(true);
    m_inAll->setWordWrap(true);
    QFont bold = m_costliestTitle->font();
    bold.setBold(true);
    m_costliestTitle->setFont(bold);
    m_table->setObjectName(QStringLiteral("reviewTable"));
    // The table is only for reading: no editing, selection, focus or scroll bars, because
    // showReview fixes its height to fit all rows.
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->setSelectionMode(QAbstractItemView::NoSelection);
    m_table->setFocusPolicy(Qt::NoFocus);
    m_table->verticalHeader()->hide();
    m_table->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    m_table->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_table->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_table->setColumnCount(5);
    m_chart->setMinimumHeight(260);

    auto *content = new QVBoxLayout(m_content);
    content->addWidget(m_note);
    content->addWidget(m_table);
    content->addWidget(m_inAll);
    content->addWidget(m_costliestTitle);
    // There are three fixed rows for the costliest decisions, each a wrapping label with a Show
    // button, named reviewCost1..3 and reviewShow1..3.
    for (int i = 0; i < 3; ++i) {
        auto *line = new QLabel(m_content);
        line->setWordWrap(true);
        line->setObjectName(QStringLiteral("reviewCost%1").arg(i + 1));
        auto *show = new QPushButton(m_content);
        show->setObjectName(QStringLiteral("reviewShow%1").arg(i + 1));
        auto *row = new QHBoxLayout;
        row->addWidget(line, 1);
        row->addWidget(show, 0, Qt::AlignTop);
        content->addLayout(row);
        m_costLines << line;
        m_showButtons << show;
        // The click works the costliest list out again from the current review instead of keeping
        // indices, so it follows whatever review is shown; with no review, or with fewer than i+1
        // costly decisions, nothing is emitted.
        connect(show, &QPushButton::clicked, this, [this, i] {
            if (!m_review)
                return;
            const std::vector<int> worst = m_review->costliest(3);
            if (i < int(worst.size()))
                Q_EMIT showInReplay(m_review->decisions[size_t(worst[size_t(i)])].entry);
        });
    }
    // Stretch factor 1 gives the chart whatever height is left after the fixed parts.
    content->addWidget(m_chart, 1);

    auto *scroll = new QScrollArea(this);
    scroll->setWidget(m_content);
    scroll->setWidgetResizable(true);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(m_print);
    buttons->addWidget(m_close);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_working);
    layout->addWidget(m_progress);
    layout->addWidget(scroll, 1);
    layout->addLayout(buttons);

    // The Print button only emits printRequested; print itself needs a folder for the PDF case.
    connect(m_print, &QPushButton::clicked, this, &ReviewWindow::printRequested);
    connect(m_close, &QPushButton::clicked, this, &QWidget::close);
    m_poll->setInterval(50);
    // The bar is refreshed every 50 ms while the worker runs; the completion callback in open
    // stops the timer.
    connect(m_poll, &QTimer::timeout, this, [this] { m_progress->setValue(int(m_worker.progress() * 1000)); });
    // This fills in every caption; showReview then finds no review yet and shows only the working
    // text and bar.
    setLanguage(Language::English);
}

ReviewWindow::~ReviewWindow()
{
    // The chart holds a pointer into m_review (see showReview), so it is cleared before the review
    // is destroyed with the window.
    m_chart->setReview(nullptr, {}, m_language);
}

// The order matters: the old review is dropped and the chart's pointer to it cleared at once, the
// progress view is shown, and the timer starts before the worker. The worker's callback stops
// polling, stores the review and redraws.
void ReviewWindow::open(const GameRecord &record, const std::array<bool, MaxPlayers + 1> &computer, const QStringList &names)
{
    m_record = record;
    m_names = names;
    m_review.reset();
    m_chart->setReview(nullptr, {}, m_language);
    m_progress->setValue(0);
    showReview();
    m_poll->start();
    m_worker.start(record, computer, [this](const GameReview &review) {
        m_poll->stop();
        m_review = review;
        showReview();
    });
}

QString ReviewWindow::name(int player) const
{
    // Players are numbered from 1. A missing or blank name falls back to the numbered default, so
    // names {"Ann", " "} give "Ann" for player 1 and the filled ReplayPlayer text with "2" for
    // player 2.
    const QString given = player >= 1 && player <= m_names.size() ? m_names[player - 1].trimmed() : QString();
    return given.isEmpty() ? filledText(Text::ReplayPlayer, m_language, {QString::number(player)}) : given;
}

// Every fixed caption is set again and showReview rebuilds the translated content, so this can be
// called at any time, before or after a review exists.
void ReviewWindow::setLanguage(Language language)
{
    m_language = language;
    setWindowTitle(text(Text::ReviewCaption, language));
    m_working->setText(text(Text::ReviewWorking, language));
    m_print->setText(text(Text::ReviewPrint, language));
    m_close->setText(text(Text::ReviewClose, language));
    m_costliestTitle->setText(text(Text::ReviewCostliest, language));
    for (QPushButton *show : m_showButtons)
        show->setText(text(Text::ReviewShow, language));
    m_table->setHorizontalHeaderLabels({text(Text::ReviewPlayerColumn, language), text(Text::ReviewDecisionsColumn, language),
                                        text(Text::ReviewLostColumn, language), text(Text::ReviewPerDecisionColumn, language),
                                        text(Text::ReviewFinalColumn, language)});
    showReview();
}

void ReviewWindow::showReview()
{
    // While the review is being worked out, only the working text and the bar show; the content
    // and the Print button need a finished review.
    const bool done = m_review.has_value();
    m_working->setVisible(!done);
    m_progress->setVisible(!done);
    m_content->setVisible(done);
    m_print->setEnabled(done);
    if (!done)
        return;
    const GameReview &r = *m_review;
    QStringList names;
    for (int p = 1; p <= r.players; ++p)
        names << name(p);
    // The note appears only when the recorded game did not reach its end.
    m_note->setText(r.over ? QString() : text(Text::ReviewNotOver, m_language));
    m_note->setVisible(!r.over);

    m_table->setRowCount(r.players);
    // Only losses of players not run by the computer count towards the total shown in m_inAll.
    double people = 0;
    for (int p = 1; p <= r.players; ++p) {
        const double lost = r.totalLoss(p);
        const int count = r.decisionCount(p);
        if (!r.computer[size_t(p)])
            people += lost;
        const QString who = r.computer[size_t(p)] ? filledText(Text::ReviewComputerMark, m_language, {names[p - 1]})
                                                  : names[p - 1];
        // The computer flags are indexed by player number and the final totals from zero.
        // Per-decision loss is lost/count, 0 with no decisions, so 7.5 over 3 decisions shows
        // "2.5".
        const QStringList cells = {who, QString::number(count), points(lost), points(count ? lost / count : 0),
                                   QString::number(r.finalTotal[size_t(p - 1)])};
        for (int c = 0; c < cells.size(); ++c) {
            auto *item = new QTableWidgetItem(cells[c]);
            // The name column is left aligned and drawn in the player's chart colour so the table
            // and the chart match.
            item->setTextAlignment(c == 0 ? Qt::AlignLeft | Qt::AlignVCenter : Qt::AlignRight | Qt::AlignVCenter);
            if (c == 0)
                item->setForeground(ReviewChart::playerColor(p));
            m_table->setItem(p - 1, c, item);
        }
    }
    // The fixed height is the header plus both frame edges plus every row, so the table never
    // scrolls and the scroll area around the content scrolls instead.
    m_table->resizeRowsToContents();
    int height = m_table->horizontalHeader()->height() + 2 * m_table->frameWidth();
    for (int row = 0; row < m_table->rowCount(); ++row)
        height += m_table->rowHeight(row);
    m_table->setFixedHeight(height);
    m_inAll->setText(filledText(Text::ReviewInAll, m_language, {points(people)}));

    // costliest(3) yields up to three indices into decisions. Missing entries hide their row and
    // button, except that the first line says there was no loss when the list is empty.
    const std::vector<int> worst = r.costliest(3);
    const Variant variant = m_record.variant();
    for (int i = 0; i < 3; ++i) {
        const bool there = i < int(worst.size());
        m_showButtons[i]->setVisible(there);
        if (!there) {
            m_costLines[i]->setText(i == 0 ? text(Text::ReviewNoLoss, m_language) : QString());
            m_costLines[i]->setVisible(i == 0);
            continue;
        }
        const ReviewedDecision &d = r.decisions[size_t(worst[size_t(i)])];
        m_costLines[i]->setVisible(true);
        // Each line reads "1. " followed by who, which turn, the move made and the best move, then
        // the points made, the best expected total and the loss.
        m_costLines[i]->setText(QStringLiteral("%1. ").arg(i + 1)
                                + filledText(Text::ReviewLine, m_language,
                                             {names[d.player - 1], QString::number(d.turn),
                                              moveInWords(d.made, d.dice, variant, m_language),
                                              moveInWords(d.best, d.dice, variant, m_language)})
                                + QLatin1Char(' ')
                                + filledText(Text::ReviewCost, m_language,
                                             {points(d.madeTotal), points(d.best.expectedTotal), points(d.loss)}));
    }
    // The chart keeps a pointer to the stored review; open clears it before the review is
    // replaced.
    m_chart->setReview(&r, names, m_language);
}

void ReviewWindow::renderOn(QPaintDevice &device)
{
    // the content as on screen, on white, scaled to the page's width
    QPainter painter(&device);
    // The page is painted white first because the render call below draws only the children,
    // without the content's window background.
    painter.fillRect(QRect(0, 0, device.width(), device.height()), Qt::white);
    // The margin is 7% of the page width on every side.
    const qreal margin = device.width() * 0.07;
    // The smaller of the two ratios keeps the whole content on the page. With a usable width of
    // 2000 for 800 wide content (2.5) and a usable height of 2800 for 1400 high content (2.0), the
    // factor is 2.0.
    const qreal factor = std::min((device.width() - 2 * margin) / m_content->width(),
                                  (device.height() - 2 * margin) / m_content->height());
    painter.translate(margin, margin);
    painter.scale(factor, factor);
    m_content->render(&painter, QPoint(), QRegion(), QWidget::DrawChildren);
}

// With no review nothing is printed. With a default printer the page goes there and the answer is
// empty; otherwise a PDF is written.
QString ReviewWindow::print(const QString &pdfFolder)
{
    if (!m_review)
        return QString();
    const QPrinterInfo printerInfo = QPrinterInfo::defaultPrinter();
    if (!printerInfo.isNull()) {
        QPrinter printer(printerInfo, QPrinter::HighResolution);
        printer.setDocName(windowTitle());
        renderOn(printer);
        return QString();
    }
    // The time stamp uses hyphens instead of colons so that it can stand in a file name.
    const QString stamp = QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd hh-mm-ss"));
    const QString path = QDir(pdfFolder).filePath(QStringLiteral("Zarn review %1.pdf").arg(stamp));
    {
        QPdfWriter writer(path);
        writer.setPageSize(QPageSize(QPageSize::A4));
        writer.setResolution(300);
        writer.setTitle(windowTitle());
        writer.setCreator(QStringLiteral("Zarn"));
        renderOn(writer);
    }
    // A file of zero bytes, or one that was not made, counts as failure and gives an empty string.
    return QFileInfo(path).size() > 0 ? path : QString();
}

void ReviewWindow::keyPressEvent(QKeyEvent *event)
{
    // Escape closes the window and F1 asks for this window's help context; every other key goes to
    // QWidget.
    if (event->key() == Qt::Key_Escape) {
        close();
        return;
    }
    if (event->key() == Qt::Key_F1) {
        Q_EMIT helpRequested(HelpContext);
        return;
    }
    QWidget::keyPressEvent(event);
}

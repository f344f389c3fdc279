// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/ScoreWindows.h"

#include "shell/Twips.h"
#include "store/Store.h"

#include <QCloseEvent>
#include <QFontDatabase>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace {


// Replaces the lines of a list only when they changed, so the selection stays.
void setLines(QListWidget *list, const QStringList &lines, int lineHeight = 0)
{
    QStringList current;
    for (int i = 0; i < list->count(); ++i)
        current << list->item(i)->text();
    if (current == lines)
        return;
    const QSignalBlocker blocker(list);
    list->clear();
    list->addItems(lines);
    // ten lines fit the list without a scroll bar, as on a plain list box
    if (lineHeight > 0)
        for (int i = 0; i < list->count(); ++i)
            list->item(i)->setSizeHint(QSize(0, lineHeight));
}

QFont listFont(int pixelSize)
{
    // a fixed pitch keeps the totals of the lines one under the other
    QFont font(QStringLiteral("Courier New"));
    font.setFamilies({QStringLiteral("Courier New"), QStringLiteral("Nimbus Mono PS"), QStringLiteral("DejaVu Sans Mono"),
                      QFontDatabase::systemFont(QFontDatabase::FixedFont).family()});
    font.setStyleHint(QFont::TypeWriter);
    font.setFixedPitch(true);
    font.setPixelSize(pixelSize);
    font.setBold(true);
    return font;
}

} // namespace

BestScoresView::BestScoresView(Store &store, QWidget *parent)
    : QWidget(parent)
    , m_store(store)
    , m_header(new QLabel(this))
    , m_list(new QListWidget(this))
    , m_close(new QPushButton(this))
    , m_show(new QPushButton(this))
    , m_reset(new QPushButton(this))
{
    setObjectName(QStringLiteral("frmSco"));
    m_header->setObjectName(QStringLiteral("lblHeader"));
    m_list->setObjectName(QStringLiteral("lstScores"));
    m_close->setObjectName(QStringLiteral("cmdClose"));
    m_show->setObjectName(QStringLiteral("cmdShow"));
    m_reset->setObjectName(QStringLiteral("cmdReset"));
    m_list->setUniformItemSizes(true);
    m_list->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

    // A line is chosen when it is selected, by a click or the arrow keys. The
    // list's current row alone is no choice: it falls on the first line as
    // soon as the list takes the focus.
    connect(m_list, &QListWidget::itemSelectionChanged, this, [this] {
        const QList<QListWidgetItem *> selected = m_list->selectedItems();
        m_store.frmSco.lstScores_Click(selected.isEmpty() ? -1 : m_list->row(selected.first()));
    });
    connect(m_list, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem *item) {
        m_store.frmSco.lstScores_Click(m_list->row(item));
        m_store.frmSco.lstScores_DblClick();
    });
    connect(m_show, &QPushButton::clicked, this, [this] { m_store.frmSco.cmdShow_Click(); });
    connect(m_reset, &QPushButton::clicked, this, [this] { m_store.frmSco.cmdReset_Click(); });
    connect(m_close, &QPushButton::clicked, this, [this] { m_store.frmSco.cmdClose_Click(); });
    layoutControls();
}

void BestScoresView::layoutControls()
{
    m_header->setGeometry(toPixels(240, 135, 4000, 255));
    m_list->setGeometry(toPixels(120, 480, 3945, 2040));
    // the largest type with which all ten lines show at once
    const int available = m_list->height() - 2 * m_list->frameWidth();
    m_lineHeight = available / 10;
    int pixels = 14;
    while (pixels > 8
           && QFontMetrics(listFont(pixels)).tightBoundingRect(QStringLiteral("Nobody 10.gy")).height() > m_lineHeight - 2)
        --pixels;
    m_list->setFont(listFont(pixels));
    for (int i = 0; i < m_list->count(); ++i)
        m_list->item(i)->setSizeHint(QSize(0, m_lineHeight));
    m_close->setGeometry(toPixels(270, 2760, 1095, 375));
    m_show->setGeometry(toPixels(1620, 2760, 1095, 375));
    m_reset->setGeometry(toPixels(2970, 2760, 1005, 375));
}

void BestScoresView::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    layoutControls();
}

void BestScoresView::paintEvent(QPaintEvent *)
{
    // Shape1: a darker plate behind the list, lower and further right
    QPainter painter(this);
    painter.fillRect(toPixels(240, 720, 3975, 1935), QColor(110, 110, 120));
}

void BestScoresView::refresh()
{
    const BestScoresWindow &w = m_store.frmSco;
    setWindowTitle(w.caption);
    m_header->setText(w.lblHeader);
    setLines(m_list, w.lstScores, m_lineHeight);
    const QList<QListWidgetItem *> selected = m_list->selectedItems();
    const int shown = selected.isEmpty() ? -1 : m_list->row(selected.first());
    if (shown != w.ListIndex) {
        const QSignalBlocker blocker(m_list);
        if (w.ListIndex < 0)
            m_list->clearSelection();
        else
            m_list->setCurrentRow(w.ListIndex);
    }
    m_close->setText(w.cmdClose.caption);
    m_show->setText(w.cmdShow.caption);
    m_reset->setText(w.cmdReset.caption);
}

void BestScoresView::closeEvent(QCloseEvent *event)
{
    // the main window removes this window once the list is unloaded
    event->ignore();
    m_store.frmSco.cmdClose_Click();
}

DuelScoresView::DuelScoresView(Store &store, QWidget *parent)
    : QWidget(parent)
    , m_store(store)
    , m_list(new QListWidget(this))
    , m_ok(new QPushButton(this))
{
    setObjectName(QStringLiteral("frmDuel"));
    m_list->setObjectName(QStringLiteral("lstDuel"));
    m_ok->setObjectName(QStringLiteral("cmdOk"));
    m_list->setFont(listFont(13));
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_list, 1);
    layout->addWidget(m_ok, 0, Qt::AlignHCenter);
    m_ok->setMinimumWidth(90);
    connect(m_ok, &QPushButton::clicked, this, [this] { m_store.frmDuel.cmdOk_Click(); });
}

void DuelScoresView::refresh()
{
    const DuelWindow &w = m_store.frmDuel;
    setWindowTitle(w.caption);
    setLines(m_list, w.lstDuel);
    m_ok->setText(w.cmdOk.caption);
}

void DuelScoresView::closeEvent(QCloseEvent *event)
{
    event->ignore();
    m_store.frmDuel.cmdOk_Click();
}

void DuelScoresView::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_F1) {
        Q_EMIT helpRequested(HelpContext);
        return;
    }
    QWidget::keyPressEvent(event);
}

// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/NamesDialogView.h"

#include "play/Game.h"
#include "shell/Twips.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

NamesDialogView::NamesDialogView(Game &game, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
    , m_game(game)
    , m_label(new QLabel(this))
    , m_name(new QLineEdit(this))
    , m_ok(new QPushButton(QStringLiteral("OK"), this))
{
    setObjectName(QStringLiteral("frmNames"));
    setWindowModality(Qt::ApplicationModal);
    m_label->setObjectName(QStringLiteral("lblName"));
    m_name->setObjectName(QStringLiteral("txtName"));
    m_ok->setObjectName(QStringLiteral("cmdOK"));
    m_ok->setDefault(true);
    m_ok->setAutoDefault(true);
    m_name->setMinimumWidth(220);
    QFont labelFont = m_label->font();
    labelFont.setBold(true);
    m_label->setFont(labelFont);

    auto *row = new QHBoxLayout;
    row->addWidget(m_name, 1);
    row->addWidget(m_ok);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_label);
    layout->addLayout(row);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    connect(m_name, &QLineEdit::textEdited, this, [this](const QString &text) { m_game.frmNames.txtName_Change(text); });
    connect(m_ok, &QPushButton::clicked, this, [this] { m_game.frmNames.cmdOk_Click(); });
}

void NamesDialogView::refresh()
{
    const NamesDialog &d = m_game.frmNames;
    setWindowTitle(d.caption);
    m_label->setText(d.lblName);
    if (m_name->text() != d.txtName)
        m_name->setText(d.txtName);
    setEnabled(d.enabled);
    place();
    if (d.visible && d.NameIndex != m_shownIndex) {
        // a new name is asked: the old one is offered, ready to be typed over
        m_shownIndex = d.NameIndex;
        m_name->selectAll();
        if (d.enabled)
            m_name->setFocus();
    }
    if (!d.visible)
        m_shownIndex = 0;
}

namespace {

// Moves `rect` the least that puts it inside `bounds`; one too large for them
// keeps to their left and top edges.
QRect keptInside(QRect rect, const QRect &bounds)
{
    if (!bounds.isValid())
        return rect;
    rect.moveRight(qMin(rect.right(), bounds.right()));
    rect.moveBottom(qMin(rect.bottom(), bounds.bottom()));
    rect.moveLeft(qMax(rect.left(), bounds.left()));
    rect.moveTop(qMax(rect.top(), bounds.top()));
    return rect;
}

} // namespace

void NamesDialogView::setPlace(const QPoint &home, const QRect &mainWindow, const QRect &screen)
{
    m_home = home;
    m_mainWindow = mainWindow;
    m_screen = screen;
    place();
}

void NamesDialogView::place()
{
    // Each name moves the dialog further right, but never out of its bounds:
    // a dialog cut off at the edge could not be answered.
    adjustSize();
    // the window manager's frame, once known; room for a title bar before
    const QRect framed = frameGeometry(), inner = geometry();
    const QSize frame = isVisible() && framed != inner ? framed.size() - inner.size() : QSize(8, 32);
    const QRect wanted(m_home + QPoint(toPixels(m_game.frmNames.offsetLeft), 0), size() + frame);
    move(keptInside(keptInside(wanted, m_mainWindow), m_screen).topLeft()); // a window's place is its frame's
}

void NamesDialogView::reject()
{
    // the names must be given; Escape does not close the dialog
}

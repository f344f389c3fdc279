#include "shell/NamesDialogView.h"

#include "rules/Game.h"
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
    connect(m_ok, &QPushButton::clicked, this, [this] { m_game.frmNames.cmdOK_Click(); });
}

void NamesDialogView::refresh()
{
    const NamesDialog &d = m_game.frmNames;
    setWindowTitle(d.caption);
    m_label->setText(d.lblName);
    if (m_name->text() != d.txtName)
        m_name->setText(d.txtName);
    setEnabled(d.enabled);
    move(m_home + QPoint(toPixels(d.offsetLeft), 0));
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

void NamesDialogView::reject()
{
    // the names must be given; Escape does not close the dialog
}

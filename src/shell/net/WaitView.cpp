// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/net/WaitView.h"

#include "net/NetPlay.h"
#include "play/Game.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

// The title bar keeps only its close box. The dialog is application-modal, so nothing else can be
// used while it is showing.
WaitView::WaitView(Game &game, NetPlay &net, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
    , m_game(game)
    , m_net(net)
    , m_status(new QLabel(this))
    , m_cancel(new QPushButton(text(Text::NetCancelButton, Language::English), this))
{
    setObjectName(QStringLiteral("frmWait"));
    setWindowModality(Qt::ApplicationModal);
    m_status->setObjectName(QStringLiteral("lblStatus"));
    m_cancel->setObjectName(QStringLiteral("cmdCancel"));
    m_status->setWordWrap(true);
    m_status->setFixedWidth(360); // a reason for a failure may take a few lines

    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(m_cancel);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_status);
    layout->addLayout(buttons);

    // The click only tells the model; the dialog hides when the model clears frmWait.visible and
    // NetWindows refreshes.
    connect(m_cancel, &QPushButton::clicked, this, [this] { m_net.frmWait.cmdCancel_Click(); });
}

void WaitView::refresh()
{
    const WaitWindow &w = m_net.frmWait;
    setWindowTitle(w.caption);
    // Sizes are worked out again only when the status text changed.
    if (m_status->text() != w.lblStatus) {
        m_status->setText(w.lblStatus);
        // a wrapped label does not tell the window how tall it wants to be
        m_status->setMinimumHeight(m_status->heightForWidth(m_status->width()));
        adjustSize();
    }
}

void WaitView::reject()
{
    // QDialog::reject is not called, so the dialog stays up until the model hides it.
    m_net.frmWait.cmdCancel_Click();
}

// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/net/NetLogView.h"

#include "net/NetPlay.h"
#include "play/Game.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QVBoxLayout>

// The button and label captions are fixed in English when the dialog is built; refresh updates
// only the title. The window flags give the dialog a title bar and a close button.
NetLogView::NetLogView(Game &game, NetPlay &net, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
    , m_game(game)
    , m_net(net)
    , m_server(new QCheckBox(text(Text::ServerCheck, Language::English), this))
    , m_address(new QLineEdit(this))
    , m_port(new QSpinBox(this))
    , m_ok(new QPushButton(text(Text::NetOkButton, Language::English), this))
    , m_cancel(new QPushButton(text(Text::NetCancelButton, Language::English), this))
    , m_help(new QPushButton(text(Text::NetHelpButton, Language::English), this))
{
    setObjectName(QStringLiteral("frmNetLog"));
    setWindowModality(Qt::ApplicationModal);
    m_server->setObjectName(QStringLiteral("chkServer"));
    m_address->setObjectName(QStringLiteral("txtServerAddress"));
    m_port->setObjectName(QStringLiteral("txtPort"));
    m_ok->setObjectName(QStringLiteral("cmdOk"));
    m_cancel->setObjectName(QStringLiteral("cmdCancel"));
    m_help->setObjectName(QStringLiteral("cmdHelp"));
    m_ok->setDefault(true);
    m_address->setMinimumWidth(220);
    m_address->setPlaceholderText(QStringLiteral("name or address[:port]"));
    // The spin box accepts only 1 to 65535, the valid port numbers, so 0 can never be chosen.
    m_port->setRange(1, 65535);

    auto *form = new QFormLayout;
    form->addRow(text(Text::ServerAddressLabel, Language::English), m_address);
    form->addRow(text(Text::PortLabel, Language::English), m_port);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(m_ok);
    buttons->addWidget(m_cancel);
    buttons->addWidget(m_help);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_server);
    layout->addLayout(form);
    layout->addLayout(buttons);
    // The dialog takes the fixed size its layout asks for and cannot be resized by the player.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    // Each change by the player is written straight into the model's frmNetLog; the widgets keep
    // no values of their own.
    connect(m_server, &QCheckBox::toggled, this, [this](bool on) { m_net.frmNetLog.chkServer_Click(on); });
    // textEdited fires only for the player's typing, not for setText. So the text refresh writes
    // back does not echo into the model, and the address needs no blocker.
    connect(m_address, &QLineEdit::textEdited, this, [this](const QString &text) {
        m_net.frmNetLog.txtServerAddress = text;
    });
    // valueChanged also fires when setValue is called, which is why refresh blocks this box's
    // signals.
    connect(m_port, &QSpinBox::valueChanged, this, [this](int value) { m_net.frmNetLog.port = value; });
    connect(m_ok, &QPushButton::clicked, this, [this] { m_net.frmNetLog.cmdOk_Click(); });
    connect(m_cancel, &QPushButton::clicked, this, [this] { m_net.frmNetLog.cmdCancel_Click(); });
    connect(m_help, &QPushButton::clicked, this, [this] { Q_EMIT helpRequested(NetLogDialog::HelpContext); });
}

void NetLogView::refresh()
{
    const NetLogDialog &d = m_net.frmNetLog;
    setWindowTitle(d.caption);
    // The blockers stop the values set below from being sent back to the model as if the player
    // had made them.
    const QSignalBlocker blockServer(m_server);
    const QSignalBlocker blockPort(m_port);
    m_server->setChecked(d.chkServer);
    // The text is replaced only when it differs, so the cursor does not jump while the player
    // types.
    if (m_address->text() != d.txtServerAddress)
        m_address->setText(d.txtServerAddress);
    m_address->setEnabled(d.txtServerAddressEnabled);
    // The port is set only when it is at least 1. Anything lower would be clamped to 1 and shown
    // as if it had been chosen.
    if (d.port >= 1)
        m_port->setValue(d.port);
}

void NetLogView::keyPressEvent(QKeyEvent *event)
{
    // F1 asks for the same help topic as the Help button, instead of going to the dialog's default
    // key handling.
    if (event->key() == Qt::Key_F1) {
        Q_EMIT helpRequested(NetLogDialog::HelpContext);
        return;
    }
    QDialog::keyPressEvent(event);
}

void NetLogView::reject()
{
    // QDialog::reject is not called, so Escape and the close button do not hide the dialog
    // themselves; they act exactly as Cancel does.
    m_net.frmNetLog.cmdCancel_Click();
}

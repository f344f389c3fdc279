// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/OptionsDialogView.h"

#include "play/Game.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QVBoxLayout>

// Each widget is wired straight to m_game.frmOptions and named after the matching model member
// (chkNetwork, chkComputer0 and so on). The title bar offers only a caption and a close box.
OptionsDialogView::OptionsDialogView(Game &game, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
    , m_game(game)
    , m_players(new QGroupBox(this))
    , m_playersLabel(new QLabel(this))
    , m_scroll(new QScrollBar(Qt::Horizontal, this))
    , m_number(new QLabel(this))
    , m_columns(new QGroupBox(this))
    , m_network(new QCheckBox(QStringLiteral("Network game?"), this))
    , m_computers(new QGroupBox(this))
{
    setObjectName(QStringLiteral("frmOptions"));
    // Application-modal: no other window of the program takes input while the dialog is open.
    setWindowModality(Qt::ApplicationModal);
    m_players->setObjectName(QStringLiteral("fraPlayersNumber"));
    m_playersLabel->setObjectName(QStringLiteral("lblPlayersNumber"));
    m_scroll->setObjectName(QStringLiteral("playersScroll"));
    m_number->setObjectName(QStringLiteral("lblPlayerNumber"));
    m_columns->setObjectName(QStringLiteral("frmNumColumns"));
    m_network->setObjectName(QStringLiteral("chkNetwork"));

    // The scroll bar picks one to four players. A page step of 1 makes a click in the trough move
    // by one player, as the arrows do.
    m_scroll->setRange(1, 4);
    m_scroll->setPageStep(1);
    m_scroll->setMinimumWidth(160);
    // The number beside the scroll bar is bold, 1.4 times the default size, and centred in at
    // least 28 pixels.
    QFont numberFont = m_number->font();
    numberFont.setBold(true);
    numberFont.setPointSizeF(numberFont.pointSizeF() * 1.4);
    m_number->setFont(numberFont);
    m_number->setMinimumWidth(28);
    m_number->setAlignment(Qt::AlignCenter);

    auto *playersLayout = new QVBoxLayout(m_players);
    playersLayout->addWidget(m_playersLabel);
    auto *scrollRow = new QHBoxLayout;
    scrollRow->addWidget(m_scroll, 1);
    scrollRow->addWidget(m_number);
    playersLayout->addLayout(scrollRow);

    auto *columnsLayout = new QVBoxLayout(m_columns);
    // The lambda acts only on toggled(true). Choosing a radio button also emits toggled(false) for
    // the one it unchecks, which would otherwise reach the model as a second click.
    for (int i = 0; i < 3; ++i) {
        m_cols[i] = new QRadioButton(m_columns);
        m_cols[i]->setObjectName(QStringLiteral("optCols%1").arg(i));
        columnsLayout->addWidget(m_cols[i]);
        connect(m_cols[i], &QRadioButton::toggled, this, [this, i](bool on) {
            if (on)
                m_game.frmOptions.optCols_Click(i);
        });
    }

    m_computers->setObjectName(QStringLiteral("fraComputers"));
    auto *computersLayout = new QHBoxLayout(m_computers);
    // Seats are labelled 1 to 4 but passed to the model as 0 to 3, together with the new checked
    // state.
    for (int i = 0; i < 4; ++i) {
        m_computer[i] = new QCheckBox(QString::number(i + 1), m_computers);
        m_computer[i]->setObjectName(QStringLiteral("chkComputer%1").arg(i));
        computersLayout->addWidget(m_computer[i]);
        connect(m_computer[i], &QCheckBox::toggled, this,
                [this, i](bool on) { m_game.frmOptions.chkComputer_Click(i, on); });
    }

    auto *ok = new QPushButton(QStringLiteral("OK"), this);
    auto *cancel = new QPushButton(QStringLiteral("Cancel"), this);
    auto *help = new QPushButton(QStringLiteral("Help"), this);
    ok->setObjectName(QStringLiteral("cmdOk"));
    cancel->setObjectName(QStringLiteral("cmdCancel"));
    help->setObjectName(QStringLiteral("cmdHelp"));
    ok->setDefault(true);

    auto *buttons = new QVBoxLayout;
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    buttons->addWidget(help);
    buttons->addStretch(1);

    auto *left = new QVBoxLayout;
    left->addWidget(m_players);
    left->addWidget(m_columns);
    left->addWidget(m_network);
    left->addWidget(m_computers);
    auto *layout = new QHBoxLayout(this);
    layout->addLayout(left, 1);
    layout->addLayout(buttons);
    // SetFixedSize keeps the dialog at its layout's size hint, so it cannot be resized.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    connect(m_scroll, &QScrollBar::valueChanged, this,
            [this](int value) { m_game.frmOptions.playersScroll_Change(value); });
    connect(m_network, &QCheckBox::toggled, this, [this](bool on) { m_game.frmOptions.setNetwork(on); });
    connect(ok, &QPushButton::clicked, this, [this] { m_game.frmOptions.cmdOk_Click(); });
    connect(cancel, &QPushButton::clicked, this, [this] { m_game.frmOptions.cmdCancel_Click(); });
    // Help bypasses the model and only emits helpRequested with the dialog's help context.
    connect(help, &QPushButton::clicked, this, [this] { Q_EMIT helpRequested(OptionsDialog::HelpContext); });
}

// Copies every shown value back from the model. Each write is done under a QSignalBlocker, so it
// is not sent back to the model as if the user had made it: setting the scroll bar to 3 would
// otherwise call playersScroll_Change(3) again.
void OptionsDialogView::refresh()
{
    const OptionsDialog &d = m_game.frmOptions;
    setWindowTitle(d.caption);
    m_players->setTitle(d.fraPlayersNumber);
    m_playersLabel->setText(d.lblPlayersNumber);
    m_columns->setTitle(d.frmNumColumns);
    m_number->setText(d.lblPlayerNumber);
    {
        const QSignalBlocker blocker(m_scroll);
        m_scroll->setValue(d.playersScroll);
    }
    for (int i = 0; i < 3; ++i) {
        const QSignalBlocker blocker(m_cols[i]);
        m_cols[i]->setText(d.optColsCaption[i]);
        m_cols[i]->setChecked(d.ChosenColumns == i);
    }
    {
        const QSignalBlocker blocker(m_network);
        m_network->setChecked(d.chkNetwork);
    }
    m_computers->setTitle(d.fraComputers);
    for (int i = 0; i < 4; ++i) {
        const QSignalBlocker blocker(m_computer[i]);
        m_computer[i]->setChecked(d.chkComputer[i]);
        // A seat's box may show checked yet be disabled, since checked state and availability come
        // from separate model values.
        m_computer[i]->setEnabled(d.computerSeatOpen(i));
    }
}

void OptionsDialogView::closeEvent(QCloseEvent *event)
{
    // the close box gives no answer: the options stay as they were
    event->ignore();
    // Ignoring the event keeps Qt from closing the dialog itself; the close box is passed to the
    // model as closeBox() instead.
    m_game.frmOptions.closeBox();
}

void OptionsDialogView::keyPressEvent(QKeyEvent *event)
{
    // Escape and the platform's other cancel keys take the Cancel button's path rather than
    // QDialog's own reject(). F1 asks for help, and all other keys, Enter included, go to QDialog.
    if (event->matches(QKeySequence::Cancel)) {
        m_game.frmOptions.cmdCancel_Click();
        return;
    }
    if (event->key() == Qt::Key_F1) {
        Q_EMIT helpRequested(OptionsDialog::HelpContext);
        return;
    }
    QDialog::keyPressEvent(event);
}

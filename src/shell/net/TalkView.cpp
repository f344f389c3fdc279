// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/net/TalkView.h"

#include "net/NetPlay.h"
#include "play/Game.h"

#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextCursor>

TalkView::TalkView(Game &game, NetPlay &net, QWidget *parent)
    : QWidget(parent)
    , m_game(game)
    , m_net(net)
    , m_others(new QPlainTextEdit(this))
    , m_me(new QPlainTextEdit(this))
{
    // The object names match the control names of the model's frmTalk.
    setObjectName(QStringLiteral("frmTalk"));
    m_others->setObjectName(QStringLiteral("txtOthers"));
    m_me->setObjectName(QStringLiteral("txtMe"));
    m_others->setReadOnly(true);
    m_others->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_me->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Tab moves the focus on instead of typing a tab character into the chat line.
    m_me->setTabChangesFocus(true);
    auto *me = new QLabel(text(Text::MeLabel, Language::English), this);
    me->setObjectName(QStringLiteral("Label1"));

    auto *layout = new QGridLayout(this);
    layout->addWidget(m_others, 0, 1);
    layout->addWidget(me, 1, 0, Qt::AlignTop);
    layout->addWidget(m_me, 1, 1);

    // The filter sees txtMe's keys before the box inserts them.
    m_me->installEventFilter(this);
    // Every edit copies the whole typed text into the model.
    connect(m_me, &QPlainTextEdit::textChanged, this, [this] {
        m_net.frmTalk.txtMe_Change(m_me->toPlainText());
    });
}

bool TalkView::eventFilter(QObject *watched, QEvent *event)
{
    // Only Return, Enter and "&" go to the model's key handler; any other key passes straight to
    // the box.
    if (watched == m_me && event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        int keyAscii = 0;
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter)
            keyAscii = '\r';
        else if (key->text() == QStringLiteral("&"))
            keyAscii = '&';
        if (keyAscii != 0) {
            // the handler sees the text and the caret as they are before the key
            TalkWindow &model = m_net.frmTalk;
            // The model's copy of the text and caret is brought up to date before its handler
            // runs, because the handler works on that copy.
            model.txtMe = m_me->toPlainText();
            model.txtMeSelStart = m_me->textCursor().position();
            model.txtMe_KeyPress(keyAscii);
            // If the handler moved the caret, the box follows. The position is clamped to the text
            // length: with "hi" in the box and a model caret of 5, the caret goes to 2.
            if (model.txtMeSelStart != m_me->textCursor().position()) {
                QTextCursor cursor = m_me->textCursor();
                cursor.setPosition(qMin(model.txtMeSelStart, int(m_me->toPlainText().size())));
                m_me->setTextCursor(cursor);
            }
        }
    }
    // The base filter does not consume the key, so the box still handles it after the model's
    // handler has run.
    return QWidget::eventFilter(watched, event);
}

void TalkView::keyPressEvent(QKeyEvent *event)
{
    // F1 asks for the network game's help topic and goes no further.
    if (event->key() == Qt::Key_F1) {
        Q_EMIT helpRequested(HelpContext);
        return;
    }
    QWidget::keyPressEvent(event);
}

void TalkView::refresh()
{
    setWindowTitle(m_net.frmTalk.caption);
    // The log is rebuilt only when its text changed, so an unchanged history does not jump back to
    // the bottom on each refresh.
    if (m_shownOthers != m_net.frmTalk.txtOthers) {
        m_shownOthers = m_net.frmTalk.txtOthers;
        QString shown = m_shownOthers;
        // Line breaks arrive as CRLF: "a\r\nb\r\n" becomes "a\nb" after this line and the chop
        // below.
        shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        if (shown.endsWith(u'\n'))
            shown.chop(1); // each line arrives with its break; no empty line below the last
        m_others->setPlainText(shown);
        // Scrolls to the bottom so the newest line is in view.
        m_others->verticalScrollBar()->setValue(m_others->verticalScrollBar()->maximum());
    }
}

// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/ZarnWindow.h"

#include "shell/HelpWindow.h"
#include "shell/WindowPlacement.h"

#include <QApplication>
#include <QMessageBox>
#include <QTimer>

// What the game asks the window to tell the player, one message box at a
// time after the event that asked, and the help viewer.

void ZarnWindow::showMessage(const QString &text, const QString &title, std::function<void()> then)
{
    m_messages.append({text, title, std::move(then)});
    if (!m_flushPending) {
        m_flushPending = true;
        QTimer::singleShot(0, this, &ZarnWindow::flushMessages);
    }
}

void ZarnWindow::flushMessages()
{
    m_flushPending = false;
    const auto messages = std::exchange(m_messages, {});
    for (const Message &message : messages) {
        const bool warning = message.title == QLatin1String("Warning");
        auto *box = new QMessageBox(warning ? QMessageBox::Warning : QMessageBox::Information, message.title,
                                    message.text, QMessageBox::Ok, this);
        box->setObjectName(QStringLiteral("MessageBox"));
        // a file name such as "<b>x.zrn" is shown as typed, not read as markup
        box->setTextFormat(Qt::PlainText);
        box->setAttribute(Qt::WA_DeleteOnClose);
        box->setWindowModality(Qt::ApplicationModal);
        if (message.then)
            connect(box, &QMessageBox::finished, this, message.then);
        box->open();
    }
}

void ZarnWindow::showHelp(int context)
{
    // A dialog waiting for its answer blocks every window shown before it:
    // help asked for from such a dialog opens modal itself, above it, so that
    // it can be read and closed.
    QWidget *waiting = QApplication::activeModalWidget();
    const Qt::WindowModality modality = waiting && waiting != m_help ? Qt::ApplicationModal : Qt::NonModal;
    if (m_help->windowModality() != modality) {
        m_help->hide(); // modality takes effect when a window is shown
        m_help->setWindowModality(modality);
    }
    placeCentredOn(m_help, this);
    // no help file, no viewer: the request ends quietly
    if (context <= 0)
        m_help->showContents();
    else
        m_help->showTopic(context);
}

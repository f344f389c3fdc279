#include "shell/ShellUi.h"

#include <QApplication>
#include <QDebug>

void ShellUi::beep()
{
    QApplication::beep();
}

void ShellUi::message(const QString &text, const QString &title)
{
    if (m_sink)
        m_sink(text, title);
    else
        qInfo().noquote() << title << ":" << text;
}

// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/HelpWindow.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QPushButton>
#include <QShortcut>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

HelpWindow::HelpWindow(QWidget *parent)
    : QWidget(parent, Qt::Window)
    , m_browser(new QTextBrowser(this))
    , m_file(defaultHelpFile())
{
    setObjectName(QStringLiteral("HelpWindow"));
    setWindowTitle(QStringLiteral("Zarn Help"));
    resize(640, 560);

    auto *contents = new QPushButton(QStringLiteral("&Contents"), this);
    auto *back = new QPushButton(QStringLiteral("&Back"), this);
    auto *forward = new QPushButton(QStringLiteral("&Forward"), this);
    auto *close = new QPushButton(QStringLiteral("Close"), this);
    back->setEnabled(false);
    forward->setEnabled(false);
    auto *bar = new QHBoxLayout;
    bar->addWidget(contents);
    bar->addWidget(back);
    bar->addWidget(forward);
    bar->addStretch(1);
    bar->addWidget(close);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(bar);
    layout->addWidget(m_browser, 1);

    connect(contents, &QPushButton::clicked, this, [this] { open(QString()); });
    connect(back, &QPushButton::clicked, m_browser, &QTextBrowser::backward);
    connect(forward, &QPushButton::clicked, m_browser, &QTextBrowser::forward);
    connect(close, &QPushButton::clicked, this, &QWidget::close);
    // Escape closes it, as it closes the program's dialogs
    connect(new QShortcut(QKeySequence(Qt::Key_Escape), this), &QShortcut::activated, this, &QWidget::close);
    connect(m_browser, &QTextBrowser::backwardAvailable, back, &QWidget::setEnabled);
    connect(m_browser, &QTextBrowser::forwardAvailable, forward, &QWidget::setEnabled);
}

#ifndef ZARN_HELP_FROM_BIN
#define ZARN_HELP_FROM_BIN "../share/zarn"
#endif

QString HelpWindow::defaultHelpFile()
{
    return helpFileFor(QCoreApplication::applicationDirPath());
}

QString HelpWindow::helpFileFor(const QString &programDir)
{
    const QDir dir(programDir);
    const QString beside = dir.filePath(QStringLiteral("Zarn.hlp"));
    if (QFileInfo(beside).isFile())
        return beside;
    const QString installed =
        QDir::cleanPath(dir.filePath(QStringLiteral(ZARN_HELP_FROM_BIN "/Zarn.hlp")));
    // Without either, the file beside the program stays the one asked for: help then shows nothing.
    return QFileInfo(installed).isFile() ? installed : beside;
}

bool HelpWindow::showContents()
{
    return open(QString());
}

bool HelpWindow::showTopic(int context)
{
    return open(QString::number(context));
}

bool HelpWindow::open(const QString &anchor)
{
    if (!QFileInfo(m_file).isFile())
        return false;
    QUrl url = QUrl::fromLocalFile(QFileInfo(m_file).absoluteFilePath());
    if (!anchor.isEmpty())
        url.setFragment(anchor);
    // the file is HTML whatever its name says
    m_browser->setSource(url, QTextDocument::HtmlResource);
    if (anchor.isEmpty())
        m_browser->scrollToAnchor(QStringLiteral("contents"));
    show();
    raise();
    activateWindow();
    return true;
}

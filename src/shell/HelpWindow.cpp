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
    , m_contents(new QPushButton(this))
    , m_back(new QPushButton(this))
    , m_forward(new QPushButton(this))
    , m_close(new QPushButton(this))
{
    setObjectName(QStringLiteral("HelpWindow"));
    m_contents->setObjectName(QStringLiteral("cmdContents"));
    resize(640, 560);
    // Each language's file is looked up once, here; a later change of language only picks a slot.
    const QString programDir = QCoreApplication::applicationDirPath();
    m_files[index(Language::English)] = helpFileFor(programDir, Language::English);
    m_files[index(Language::Serbian)] = helpFileFor(programDir, Language::Serbian);
    for (const Language further : furtherLanguages())
        m_files[index(further)] = helpFileFor(programDir, further);
    // The captions start in English, the language in force until setLanguage.
    caption();

    // Back and forward stay off until the browser reports history through the connections below.
    m_back->setEnabled(false);
    m_forward->setEnabled(false);
    auto *bar = new QHBoxLayout;
    bar->addWidget(m_contents);
    bar->addWidget(m_back);
    bar->addWidget(m_forward);
    bar->addStretch(1);
    bar->addWidget(m_close);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(bar);
    layout->addWidget(m_browser, 1);

    // An empty anchor opens the file at its contents.
    connect(m_contents, &QPushButton::clicked, this, [this] { open(QString()); });
    connect(m_back, &QPushButton::clicked, m_browser, &QTextBrowser::backward);
    connect(m_forward, &QPushButton::clicked, m_browser, &QTextBrowser::forward);
    connect(m_close, &QPushButton::clicked, this, &QWidget::close);
    // Escape closes it, as it closes the program's dialogs
    connect(new QShortcut(QKeySequence(Qt::Key_Escape), this), &QShortcut::activated, this, &QWidget::close);
    connect(m_browser, &QTextBrowser::backwardAvailable, m_back, &QWidget::setEnabled);
    connect(m_browser, &QTextBrowser::forwardAvailable, m_forward, &QWidget::setEnabled);
}

void HelpWindow::caption()
{
    setWindowTitle(text(Text::HelpTitle, m_language));
    m_contents->setText(text(Text::HelpContents, m_language));
    m_back->setText(text(Text::HelpBack, m_language));
    m_forward->setText(text(Text::HelpForward, m_language));
    m_close->setText(text(Text::HelpClose, m_language));
}

#ifndef ZARN_HELP_FROM_BIN
// Relative to the program's folder: a program in prefix/bin finds prefix/share/zarn.
#define ZARN_HELP_FROM_BIN "../share/zarn"
#endif

QString HelpWindow::helpFileName(Language language)
{
    const QString code = languageCode(language);
    // English, or a language without a code, uses Zarn.hlp; any other takes its code, as
    // Zarn_xx.hlp for a code xx.
    if (language == Language::English || code.isEmpty())
        return QStringLiteral("Zarn.hlp");
    return QStringLiteral("Zarn_") + code + QStringLiteral(".hlp");
}

QString HelpWindow::helpFileFor(const QString &programDir, Language language)
{
    const QDir dir(programDir);
    const QString name = helpFileName(language);
    // The search goes beside the program, then to the installed share folder, then to the English
    // file by the same search; the recursion ends because English never recurses.
    const QString beside = dir.filePath(name);
    if (QFileInfo(beside).isFile())
        return beside;
    const QString installed = QDir::cleanPath(dir.filePath(QStringLiteral(ZARN_HELP_FROM_BIN "/") + name));
    if (QFileInfo(installed).isFile())
        return installed;
    if (language != Language::English)
        return helpFileFor(programDir, Language::English);
    // Without either, the file beside the program stays the one asked for: help then shows nothing.
    return beside;
}

void HelpWindow::setHelpFile(const QString &path)
{
    // Every language slot gets the same path, so a change of language keeps that file.
    m_files.fill(path);
}

void HelpWindow::setLanguage(Language language)
{
    // The same language again changes nothing and leaves the page and its history alone.
    if (language == m_language)
        return;
    m_language = language;
    caption();
    // the page on screen is read again in the other language, at its topic;
    // the way back and forth belonged to the other file
    if (isVisible() && !m_browser->source().isEmpty()) {
        // An empty fragment reopens the file at its contents.
        const QString anchor = m_browser->source().fragment();
        m_browser->clearHistory();
        open(anchor);
    }
}

bool HelpWindow::showContents()
{
    return open(QString());
}

bool HelpWindow::showTopic(int context)
{
    // A context number is the page's anchor: 18 opens the file at #18.
    return open(QString::number(context));
}

bool HelpWindow::open(const QString &anchor)
{
    const QString file = helpFile();
    // A missing file answers false before the window is shown.
    if (!QFileInfo(file).isFile())
        return false;
    // A file URL needs the absolute path; the anchor, if any, becomes its fragment.
    QUrl url = QUrl::fromLocalFile(QFileInfo(file).absoluteFilePath());
    if (!anchor.isEmpty())
        url.setFragment(anchor);
    // the file is HTML whatever its name says
    m_browser->setSource(url, QTextDocument::HtmlResource);
    // Without an anchor the page scrolls to the anchor named contents.
    if (anchor.isEmpty())
        m_browser->scrollToAnchor(QStringLiteral("contents"));
    // Raised and activated too, so a help window already open behind others comes forward.
    show();
    raise();
    activateWindow();
    return true;
}

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "texts/Texts.h"

#include <QWidget>

class QPushButton;
class QTextBrowser;

// The help viewer: shows the program's own help file at its contents or at the
// topic of a context number, in the language in force. Without a help file
// nothing happens, silently.
class HelpWindow : public QWidget {
    Q_OBJECT

public:
    explicit HelpWindow(QWidget *parent = nullptr);

    // The help file of a language next to the program (a build folder) or,
    // when there is none, the one of an installed program under the prefix's
    // share folder. A language without a help file of its own reads the English one.
    static QString helpFileName(Language language);
    static QString helpFileFor(const QString &programDir, Language language = Language::English);
    // Shows the help of one file whatever the language, or in one language (a test's own files).
    void setHelpFile(const QString &path);
    void setHelpFile(Language language, const QString &path) { m_files[index(language)] = path; }
    QString helpFile() const { return m_files[index(m_language)]; }

    // The captions and the file follow the language; a page on screen is
    // shown again, at the same topic, from the other language's file.
    void setLanguage(Language language);
    Language language() const { return m_language; }

    // Both answer false, and show nothing, when the file is missing.
    bool showContents();
    bool showTopic(int context);

    QTextBrowser *browser() const { return m_browser; }

private:
    static int index(Language language) { return language == Language::English ? 0 : 1; }
    bool open(const QString &anchor);
    void caption();

    QTextBrowser *m_browser;
    QPushButton *m_contents;
    QPushButton *m_back;
    QPushButton *m_forward;
    QPushButton *m_close;
    QString m_files[2];
    Language m_language = Language::English;
};

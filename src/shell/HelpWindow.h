// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "texts/Languages.h"
#include "texts/Texts.h"

#include <QWidget>

#include <array>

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
    // by language: English, Serbian, then the further languages
    static constexpr std::size_t FileSlots = 2 + MaxFurtherLanguages;
    static std::size_t index(Language language)
    {
        return std::size_t(language) < FileSlots ? std::size_t(language) : 0;
    }
    bool open(const QString &anchor);
    void caption();

    QTextBrowser *m_browser;
    QPushButton *m_contents;
    QPushButton *m_back;
    QPushButton *m_forward;
    QPushButton *m_close;
    std::array<QString, FileSlots> m_files;
    Language m_language = Language::English;
};

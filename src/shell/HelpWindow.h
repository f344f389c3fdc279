// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

class QTextBrowser;

// The help viewer: shows the program's own help file at its contents or at the
// topic of a context number. Without a help file nothing happens, silently.
class HelpWindow : public QWidget {
    Q_OBJECT

public:
    explicit HelpWindow(QWidget *parent = nullptr);

    // The help file next to the program (a build folder) or, when there is
    // none, the one of an installed program under the prefix's share folder.
    static QString defaultHelpFile();
    static QString helpFileFor(const QString &programDir);
    void setHelpFile(const QString &path) { m_file = path; }
    QString helpFile() const { return m_file; }

    // Both answer false, and show nothing, when the file is missing.
    bool showContents();
    bool showTopic(int context);

    QTextBrowser *browser() const { return m_browser; }

private:
    bool open(const QString &anchor);

    QTextBrowser *m_browser;
    QString m_file;
};

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QWidget>

class QLabel;
class QPushButton;

// The picture of an About window: two dice, or the author's "photograph".
class PictureBox : public QWidget {
    Q_OBJECT

public:
    enum class Kind { Dice, Portrait };
    PictureBox(Kind kind, QWidget *parent = nullptr);
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    Kind m_kind;
};

// frmAbout: the picture, the text, a frame around both, Okay and More about me.
class AboutWindow : public QWidget {
    Q_OBJECT

public:
    explicit AboutWindow(QWidget *parent = nullptr);

    // Shows the window (again), and its frame takes the window-text colour.
    void showAbout();
    QColor frameColor() const { return m_frame; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QColor m_frame;
    QWidget *m_author = nullptr;
};

// frmAuthor: a picture, two lines, an empty label and OK.
class AuthorWindow : public QWidget {
    Q_OBJECT

public:
    explicit AuthorWindow(QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;
};

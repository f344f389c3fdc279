// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/AboutWindow.h"

#include "shell/Pictures.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QVBoxLayout>

// The size is fixed to sizeHint, so layouts neither stretch nor shrink the picture.
PictureBox::PictureBox(Kind kind, QWidget *parent)
    : QWidget(parent)
    , m_kind(kind)
{
    setObjectName(QStringLiteral("Picture1"));
    setFixedSize(sizeHint());
}

QSize PictureBox::sizeHint() const
{
    return m_kind == Kind::Dice ? QSize(96, 96) : QSize(120, 150);
}

// The dice picture fills the box less 4 pixels on each side. The portrait is painted in layers
// from back to front, each later shape covering the earlier ones.
void PictureBox::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    if (m_kind == Kind::Dice) {
        Pictures::paintTwoDice(painter, QRectF(rect()).adjusted(4, 4, -4, -4));
        return;
    }
    // a small framed picture: a player at the table, in warm evening light
    QLinearGradient sky(0, 0, 0, height());
    sky.setColorAt(0, QColor(246, 206, 140));
    sky.setColorAt(1, QColor(180, 100, 60));
    painter.fillRect(rect(), sky);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(70, 44, 36));
    // The head is an ellipse centred across and at 36% of the height, with radii of 0.17 and 0.19
    // of the width: about 20 by 23 pixels in the 120-pixel box.
    painter.drawEllipse(QPointF(width() / 2.0, height() * 0.36), width() * 0.17, width() * 0.19);
    QPainterPath body;
    body.moveTo(width() * 0.18, height() * 0.78);
    // The shoulders are a curve from 18% to 82% of the width at 78% of the height. It rises to 59%
    // of the height, halfway to its control point at 40%, and is closed by the straight line along
    // its base.
    body.quadTo(width() * 0.5, height() * 0.40, width() * 0.82, height() * 0.78);
    body.closeSubpath();
    painter.drawPath(body);
    // The table starts at 76% of the height and is painted after the body, so it covers the body's
    // base at 78%.
    painter.fillRect(QRectF(0, height() * 0.76, width(), height() * 0.24), QColor(24, 96, 56));
    Pictures::paintDie(painter, QRectF(width() * 0.22, height() * 0.80, 22, 22), 6, false, true);
    Pictures::paintDie(painter, QRectF(width() * 0.58, height() * 0.82, 22, 22), 5, false, true);
    painter.setPen(QPen(QColor(60, 50, 40), 3));
    painter.setBrush(Qt::NoBrush);
    // A 3-pixel pen is centred on the outline, so the 1.5-pixel inset keeps the whole stroke
    // inside the widget.
    painter.drawRect(QRectF(rect()).adjusted(1.5, 1.5, -1.5, -1.5));
}

// The frame starts in the palette's Mid colour; showAbout turns it to the window text colour.
AboutWindow::AboutWindow(QWidget *parent)
    : QWidget(parent, Qt::Window)
    , m_frame(palette().color(QPalette::Mid))
{
    setObjectName(QStringLiteral("frmAbout"));
    setWindowTitle(QStringLiteral("About ... !"));

    auto *picture = new PictureBox(PictureBox::Kind::Dice, this);
    auto *label = new QLabel(this);
    label->setObjectName(QStringLiteral("lblAbout"));
    label->setTextFormat(Qt::RichText);
    label->setText(QStringLiteral("<p style='font-size:16pt; font-weight:bold'>Zarn</p>"
                                  "<p>The dice game of the score sheets,<br>"
                                  "for one to four players at one table<br>or over the network.</p>"
                                  "<p>Version %1</p>"
                                  "<p>Written by the Zarn developers.<br>"
                                  "Questions and ideas are welcome through the project's issue tracker.</p>"
                                  "<p>Zarn is free software under the GNU General Public License,<br>"
                                  "version 3 or later, and comes with no warranty.</p>")
                       .arg(QStringLiteral(ZARN_VERSION)));
    auto *ok = new QPushButton(QStringLiteral("Okay"), this);
    auto *more = new QPushButton(QStringLiteral("More about me"), this);
    ok->setObjectName(QStringLiteral("cmdOk"));
    more->setObjectName(QStringLiteral("cmdMore"));
    ok->setDefault(true);

    auto *top = new QHBoxLayout;
    top->addWidget(picture, 0, Qt::AlignTop);
    top->addSpacing(12);
    top->addWidget(label, 1);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(more);
    buttons->addWidget(ok);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(24, 24, 24, 16);
    layout->addLayout(top);
    layout->addSpacing(18);
    layout->addLayout(buttons);
    // SetFixedSize keeps the window at its layout's size hint, so the user cannot resize it.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    connect(ok, &QPushButton::clicked, this, &QWidget::close);
    // The author window is made on the first click only and then kept, so later clicks bring the
    // same one forward. As a child with Qt::Window it is a window of its own and is deleted with
    // this one.
    connect(more, &QPushButton::clicked, this, [this] {
        if (!m_author)
            m_author = new AuthorWindow(this);
        m_author->show();
        m_author->raise();
        m_author->activateWindow();
    });
}

void AboutWindow::showAbout()
{
    show();
    raise();
    activateWindow();
    // The colour is set after show, and update repaints the frame in it.
    m_frame = palette().color(QPalette::WindowText);
    update();
}

void AboutWindow::paintEvent(QPaintEvent *)
{
    // Shape1: the frame around the picture and the text
    QPainter painter(this);
    painter.setPen(QPen(m_frame, 1));
    // A stroked QRect covers its size plus the pen width, so this outline spans x 10 to width - 11
    // and y 10 to height - 50. That leaves 10 pixels on each side and 49 below for the buttons.
    painter.drawRect(QRect(10, 10, width() - 21, height() - 60));
}

AuthorWindow::AuthorWindow(QWidget *parent)
    : QWidget(parent, Qt::Window)
{
    setObjectName(QStringLiteral("frmAuthor"));
    setWindowTitle(QStringLiteral("About the author"));
    auto *picture = new PictureBox(PictureBox::Kind::Portrait, this);
    auto *label = new QLabel(this);
    label->setObjectName(QStringLiteral("lblAuthor"));
    auto *ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setObjectName(QStringLiteral("cmdOk"));
    ok->setDefault(true);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(30, 24, 30, 16);
    layout->addWidget(picture, 0, Qt::AlignHCenter);
    layout->addSpacing(16);
    layout->addWidget(label);
    layout->addWidget(ok, 0, Qt::AlignHCenter);
    // The picture alone makes a narrow window, too narrow for its title beside
    // the title bar's icon and buttons: it is widened to show the title whole.
    QFont titleFont = font();
    titleFont.setBold(true);
    const QFontMetrics title(titleFont);
    const QMargins margins = layout->contentsMargins();
    // With a title 120 pixels wide and 16 high, the spacer is 120 + 96 + 24 - 60 = 180, and the
    // window is 240 wide once the two 30-pixel margins are added back.
    layout->addSpacerItem(new QSpacerItem(title.horizontalAdvance(windowTitle()) + 6 * title.height() + 24
                                              - margins.left() - margins.right(),
                                          0, QSizePolicy::Fixed, QSizePolicy::Fixed));
    layout->setSizeConstraint(QLayout::SetFixedSize);
    connect(ok, &QPushButton::clicked, this, &QWidget::close);
}

void AuthorWindow::paintEvent(QPaintEvent *)
{
    // two decorative lines under the picture
    QPainter painter(this);
    // The top margin of 24 plus the portrait's 150-pixel height, then 6 more, puts the lines just
    // under the picture.
    const int y = 24 + 150 + 6;
    painter.setPen(QPen(palette().color(QPalette::Mid), 1));
    // A Mid line above a Light one, 20 pixels in from each side.
    painter.drawLine(20, y, width() - 20, y);
    painter.setPen(QPen(palette().color(QPalette::Light), 1));
    painter.drawLine(20, y + 1, width() - 20, y + 1);
}

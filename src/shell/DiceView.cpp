// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/DiceView.h"

#include "play/Advisor.h"
#include "play/Decisions.h"
#include "play/DiceFlow.h"
#include "play/Game.h"
#include "play/SpokenSheet.h"
#include "shell/Accessibility.h"
#include "shell/Pictures.h"
#include "shell/Twips.h"

#include <QAccessible>
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>

namespace {

// Positions in twips of the client area.
constexpr int DieLefts[6] = {420, 1620, 2835, 4050, 5265, 6480};
constexpr int DieTop = 1080, DieWidth = 1095, DieHeight = 975;
constexpr int ButtonTop = 240, ButtonWidth = 900, ButtonHeight = 420;
constexpr int ButtonLefts[3] = {3960, 4920, 5880};
// The design height runs from the top of the client area to the bottom of the dice plus a margin:
// 1080 + 975 + 120 = 2175 twips, and layoutControls scales every place against it.
constexpr int DesignHeight = DieTop + DieHeight + 120;

} // namespace

DiceView::DiceView(Game &game, QWidget *parent)
    : QWidget(parent)
    , m_game(game)
    , m_throw(new QPushButton(this))
    , m_assign(new QPushButton(this))
    , m_write(new QPushButton(this))
    , m_talk(new QLabel(this))
{
    setObjectName(QStringLiteral("frmDices"));
    m_throw->setObjectName(QStringLiteral("cmdThrow"));
    m_assign->setObjectName(QStringLiteral("cmdAssign"));
    m_write->setObjectName(QStringLiteral("cmdWrite"));
    m_talk->setObjectName(QStringLiteral("lblTalk"));
    m_talk->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_talk->setWordWrap(true);
    QPalette talkPalette = m_talk->palette();
    talkPalette.setColor(QPalette::WindowText, QColor(255, 248, 220));
    m_talk->setPalette(talkPalette);
    // Strong focus lets the view itself hold the keyboard, so keyPressEvent still sees digits and
    // F1 when no child has focus.
    setFocusPolicy(Qt::StrongFocus);

    for (int i = 0; i < 6; ++i) {
        m_dice[i] = new DieWidget(game, i, this);
        m_dice[i]->setObjectName(QStringLiteral("User_Dice%1").arg(i));
        // The view filters its children's events, so previewKey runs before a focused die or
        // button handles a key.
        m_dice[i]->installEventFilter(this);
    }
    for (QPushButton *button : {m_throw, m_assign, m_write})
        button->installEventFilter(this);

    // The buttons only tell the game; what changes on screen comes back through refresh, which
    // reads the game's window state.
    connect(m_throw, &QPushButton::clicked, this, [this] { m_game.dice.cmdThrow_Click(); });
    connect(m_assign, &QPushButton::clicked, this, [this] { m_game.decisions.cmdAssign_Click(); });
    connect(m_write, &QPushButton::clicked, this, [this] { m_game.decisions.cmdWrite_Click(); });
}

QPushButton *DiceView::firstPressableButton() const
{
    // The order decides the answer: Throw! before Assign before Write. isHidden looks only at the
    // button's own hiding, so a button can count while the view itself is not shown.
    for (QPushButton *button : {m_throw, m_assign, m_write})
        if (button->isEnabled() && !button->isHidden())
            return button;
    return nullptr;
}

void DiceView::pressByKey(QPushButton *button)
{
    // the key does what a click does, and only when a click could
    if (button->isEnabled() && !button->isHidden())
        button->click();
    else
        m_game.beep();
}

int DiceView::designWidth() const
{
    // Five dice give the narrower width, and any other count the wider one, whose 7700 twips hold
    // the sixth die ending at 6480 + 1095 = 7575.
    return m_game.state.dice() == 5 ? 6600 : 7700;
}

QSize DiceView::sizeHint() const
{
    return QSize(toPixels(designWidth()), toPixels(DesignHeight));
}

void DiceView::refresh()
{
    const DiceWindow &w = m_game.frmDices;
    setWindowTitle(w.caption);
    setEnabled(w.enabled);
    m_throw->setText(w.cmdThrow.caption);
    m_throw->setEnabled(w.cmdThrow.enabled);
    m_throw->setVisible(w.cmdThrow.visible);
    m_assign->setText(w.cmdAssign.caption);
    m_assign->setEnabled(w.cmdAssign.enabled);
    m_assign->setVisible(w.cmdAssign.visible);
    m_write->setText(w.cmdWrite.caption);
    m_write->setEnabled(w.cmdWrite.enabled);
    m_write->setVisible(w.cmdWrite.visible);
    // Only new words are set and announced, so repeated refreshes do not make a screen reader say
    // the same message again.
    if (m_talk->text() != w.lblTalk) {
        m_talk->setText(w.lblTalk);
        announceTalk();
    }
    m_talk->setVisible(w.lblTalkVisible);
    for (int i = 0; i < 6; ++i) {
        // a sixth die lies outside the narrower window of a five-dice game
        m_dice[i]->setVisible(i < m_game.state.dice());
        m_dice[i]->setCursor(m_dice[i]->clickable() ? Qt::PointingHandCursor : Qt::ArrowCursor);
        // announceChange stays silent when the die's spoken text has not changed.
        m_dice[i]->announceChange();
        m_dice[i]->update();
    }
    // Layout comes after the visibility changes: designWidth depends on the dice count, and the
    // message font is fitted to the new text.
    layoutControls();
    update();
}

void DiceView::announceTalk()
{
    // the message line is how the game speaks to the player: a screen reader
    // says its new words as news, wherever the keyboard is
    if (!assistiveTechnologyListening())
        return;
    // The name change is sent before the alert, so the label's new name is already told when the
    // alert arrives.
    QAccessibleEvent named(m_talk, QAccessible::NameChanged);
    tellAssistiveTechnology(&named);
    QAccessibleEvent news(m_talk, QAccessible::Alert);
    tellAssistiveTechnology(&news);
}

void DiceView::layoutControls()
{
    // One scale for both axes, the smaller ratio, keeps the design's proportions inside the view:
    // 770 by 435 pixels in the wide layout gives min(770/7700, 435/2175) = min(0.1, 0.2) = 0.1.
    // The floor of 0.02 keeps sizes above zero in a tiny view.
    const qreal s = qMax(0.02, qMin(width() / qreal(designWidth()), height() / qreal(DesignHeight)));
    auto place = [s](QWidget *widget, int left, int top, int w, int h) {
        widget->setGeometry(QRectF(left * s, top * s, w * s, h * s).toRect());
    };
    QFont buttonFont = font();
    // At s = 0.1 the buttons get 18-pixel letters; 7 pixels is the least.
    buttonFont.setPixelSize(qMax(7, qRound(180 * s)));
    buttonFont.setBold(true);
    QPushButton *buttons[3] = {m_throw, m_assign, m_write};
    for (int i = 0; i < 3; ++i) {
        buttons[i]->setFont(buttonFont);
        place(buttons[i], ButtonLefts[i], ButtonTop, ButtonWidth, ButtonHeight);
    }
    // three lines, centred where the buttons are: a hint names two moves
    place(m_talk, 420, 0, 3450, 900);
    // a line longer than that (a long row and column name twice) takes a
    // smaller letter rather than lose its end
    QFont talkFont = font();
    talkFont.setBold(true);
    // Starts at 210 twips scaled (21 pixels at s = 0.1) and drops one pixel at a time until the
    // wrapped text fits the label's height; at 7 pixels it stops whether or not it fits. The font
    // is set on the label each time because heightForWidth measures with the label's own font.
    for (int pixels = qMax(7, qRound(210 * s));; --pixels) {
        talkFont.setPixelSize(pixels);
        m_talk->setFont(talkFont);
        if (pixels <= 7 || m_talk->heightForWidth(m_talk->width()) <= m_talk->height())
            break;
    }
    // Hidden dice are placed too, so a die shown later is already where it belongs.
    for (int i = 0; i < 6; ++i)
        place(m_dice[i], DieLefts[i], DieTop, DieWidth, DieHeight);
}

void DiceView::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    layoutControls();
}

void DiceView::paintEvent(QPaintEvent *)
{
    // a felt-covered dice table
    QPainter painter(this);
    // The gradient reaches three quarters of the longer side from the centre; a disabled view gets
    // a second pair of colours.
    QRadialGradient felt(rect().center(), qMax(width(), height()) * 0.75);
    const bool on = isEnabled();
    felt.setColorAt(0, on ? QColor(30, 122, 72) : QColor(74, 104, 88));
    felt.setColorAt(1, on ? QColor(14, 78, 44) : QColor(52, 76, 62));
    painter.fillRect(rect(), felt);
}

bool DiceView::previewKey(QKeyEvent *event)
{
    // A true answer means the key is used up: F1 asks for help at this window's context, and a
    // single digit character goes to the game as its character code, '3' as 51.
    if (event->key() == Qt::Key_F1) {
        Q_EMIT helpRequested(HelpContext);
        return true;
    }
    const QString text = event->text();
    if (text.size() == 1 && text.at(0).isDigit()) {
        m_game.dice.Form_KeyPress(text.at(0).unicode());
        return true;
    }
    return false;
}

bool DiceView::eventFilter(QObject *watched, QEvent *event)
{
    // Key presses of every filtered child pass here first, so a digit meant for the dice never
    // reaches a focused button; other events go on unchanged.
    if (event->type() == QEvent::KeyPress && previewKey(static_cast<QKeyEvent *>(event)))
        return true;
    return QWidget::eventFilter(watched, event);
}

void DiceView::keyPressEvent(QKeyEvent *event)
{
    if (!previewKey(event))
        QWidget::keyPressEvent(event);
}

DieWidget::DieWidget(Game &game, int index, QWidget *parent)
    : QWidget(parent)
    , m_game(game)
    , m_index(index)
{
    // The widget paints no background of its own, so the view's felt shows around the die.
    setAttribute(Qt::WA_TranslucentBackground);
}

void DieWidget::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const DieImage &die = m_game.frmDices.User_Dice[m_index];
    const QRectF area = QRectF(rect()).adjusted(2, 2, -2, -2);
    const int face = m_game.state.DiceValues[m_index];
    // A hidden die or a face below 1 shows an empty slot; a die looks active only when its picture
    // and the widget are both enabled.
    if (!die.visible || face < 1)
        Pictures::paintDieSlot(painter, area);
    else
        Pictures::paintDie(painter, area, face, m_game.state.KeptDice[m_index], die.enabled && isEnabled());
    if (m_game.advisor.dieMarked(m_index)) { // the hint keeps this die
        painter.setPen(QPen(QColor(230, 150, 20), 3));
        painter.setBrush(Qt::NoBrush);
        // Inset by half the 3-pixel pen, so the whole ring stays inside the widget.
        painter.drawRoundedRect(QRectF(rect()).adjusted(1.5, 1.5, -1.5, -1.5), 6, 6);
    }
}

bool DieWidget::clickable() const
{
    const DiceWindow &w = m_game.frmDices;
    return w.enabled && w.User_Dice[m_index].enabled && w.User_Dice[m_index].visible;
}

void DieWidget::press()
{
    m_game.dice.User_Dice_Click(m_index);
}

void DieWidget::announceChange()
{
    if (!assistiveTechnologyListening())
        return;
    const QString spoken = SpokenSheet::die(m_game, m_index);
    // Events go out only when the spoken text changed, as when a new face is thrown or the die is
    // kept or released.
    if (spoken == m_spoken)
        return;
    m_spoken = spoken;
    QAccessibleEvent named(this, QAccessible::NameChanged);
    tellAssistiveTechnology(&named);
    QAccessible::State changed;
    // The state here names what changed, the checked flag, not its new value.
    changed.checked = true;
    QAccessibleStateChangeEvent kept(this, changed);
    tellAssistiveTechnology(&kept);
}

void DieWidget::mousePressEvent(QMouseEvent *event)
{
    // Only the left button acts, and on press rather than on release.
    if (event->button() == Qt::LeftButton)
        press();
}

// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/ReplayWindow.h"

#include "play/Game.h"
#include "play/ReplayModel.h"
#include "shell/Pictures.h"
#include "shell/SheetView.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QShortcut>
#include <QSlider>
#include <QVBoxLayout>

// The dice of the replayed game as they lay at the position, kept dice framed.
class ReplayDice : public QWidget {
public:
    // The widget is vertically fixed and at least 44 pixels high; paintEvent derives the die size
    // from the height.
    explicit ReplayDice(QWidget *parent)
        : QWidget(parent)
    {
        setMinimumHeight(44);
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    }
    void setGame(const Game *game)
    {
        m_game = game;
        update();
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.fillRect(rect(), QColor(22, 96, 56));
        if (!m_game)
            return;
        const GameState &s = m_game->state;
        // Dice are squares 8 pixels shorter than the widget, spaced 8 apart. At height 44 each is
        // 36 wide, and they start at x 8, 52 and 96. A value below 1 marks a die not thrown yet,
        // which is drawn as an empty slot.
        const qreal side = height() - 8;
        for (int die = 0; die < s.dice(); ++die) {
            const QRectF place(8 + die * (side + 8), 4, side, side);
            if (s.DiceValues[die] < 1)
                Pictures::paintDieSlot(painter, place);
            else
                Pictures::paintDie(painter, place, s.DiceValues[die], s.KeptDice[die], true);
        }
    }

private:
    const Game *m_game = nullptr;
};

// Every navigation control ends in goTo(). The lambdas fall back to position 0 when no replay is
// open, and goTo then does nothing.
ReplayWindow::ReplayWindow(QWidget *parent)
    : QWidget(parent, Qt::Window)
    , m_first(new QPushButton(this))
    , m_back(new QPushButton(this))
    , m_forward(new QPushButton(this))
    , m_last(new QPushButton(this))
    , m_slider(new QSlider(Qt::Horizontal, this))
    , m_move(new QLabel(this))
    , m_next(new QLabel(this))
    , m_broken(new QLabel(this))
    , m_dice(new ReplayDice(this))
    , m_sheetArea(new QWidget(this))
    , m_sheetGrid(new QGridLayout(m_sheetArea))
{
    setObjectName(QStringLiteral("ReplayWindow"));
    setWindowIcon(Pictures::appIcon());
    m_first->setObjectName(QStringLiteral("replayFirst"));
    m_back->setObjectName(QStringLiteral("replayBack"));
    m_forward->setObjectName(QStringLiteral("replayForward"));
    m_last->setObjectName(QStringLiteral("replayLast"));
    m_slider->setObjectName(QStringLiteral("replaySlider"));
    m_move->setObjectName(QStringLiteral("replayMove"));
    m_next->setObjectName(QStringLiteral("replayNext"));
    m_move->setWordWrap(true);
    m_next->setWordWrap(true);
    m_broken->setWordWrap(true);
    m_broken->setStyleSheet(QStringLiteral("color: #a02020"));
    QFont bold = m_move->font();
    bold.setBold(true);
    m_move->setFont(bold);
    // the keyboard stays with the window, where the keys move through the game
    for (QWidget *w : {static_cast<QWidget *>(m_first), static_cast<QWidget *>(m_back),
                       static_cast<QWidget *>(m_forward), static_cast<QWidget *>(m_last), static_cast<QWidget *>(m_slider)})
        w->setFocusPolicy(Qt::NoFocus);
    // StrongFocus lets the window itself take focus by tab or click, since none of its controls
    // can.
    setFocusPolicy(Qt::StrongFocus);

    auto *buttons = new QHBoxLayout;
    buttons->addWidget(m_first);
    buttons->addWidget(m_back);
    buttons->addWidget(m_forward);
    buttons->addWidget(m_last);
    buttons->addWidget(m_slider, 1);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(buttons);
    layout->addWidget(m_move);
    layout->addWidget(m_next);
    layout->addWidget(m_broken);
    layout->addWidget(m_dice);
    layout->addWidget(m_sheetArea, 1);
    m_sheetGrid->setContentsMargins(0, 0, 0, 0);

    connect(m_first, &QPushButton::clicked, this, [this] { goTo(0); });
    connect(m_back, &QPushButton::clicked, this, [this] { goTo(m_model ? m_model->position() - 1 : 0); });
    connect(m_forward, &QPushButton::clicked, this, [this] { goTo(m_model ? m_model->position() + 1 : 0); });
    connect(m_last, &QPushButton::clicked, this, [this] { goTo(m_model ? m_model->moves() : 0); });
    // A value equal to the current position is ignored, so moving the slider onto where the replay
    // already stands plays nothing again.
    connect(m_slider, &QSlider::valueChanged, this, [this](int value) {
        if (m_model && value != m_model->position())
            goTo(value);
    });
    // This sets the captions. showPosition then returns at once, as no replay is open yet.
    setLanguage(Language::English);
}

// m_model is destroyed right after this body and before QWidget deletes the child views, so their
// models are cleared first.
ReplayWindow::~ReplayWindow()
{
    // the views point into the replayed game: they go first
    for (SheetView *view : m_sheets)
        view->setModel(nullptr, 0);
}

void ReplayWindow::open(std::unique_ptr<ReplayModel> model, int position)
{
    // The views are cut loose before the old replay, and the game they point into, is destroyed by
    // the move assignment.
    for (SheetView *view : m_sheets)
        view->setModel(nullptr, 0);
    m_model = std::move(model);
    m_slider->setRange(0, m_model->moves());
    // -1 forces new views on the next showPosition, even if the new replay's generation equals the
    // old one's.
    m_viewsOf = -1;
    goTo(position);
}

void ReplayWindow::placeSheets()
{
    // Old views and labels are deleted before a full set is built for the replay's player count.
    qDeleteAll(m_sheets);
    qDeleteAll(m_names);
    m_sheets.clear();
    m_names.clear();
    const int players = m_model->record().players();
    // two sheets a row from three players on, so that each stays readable
    const int perRow = players <= 2 ? players : 2;
    for (int p = 1; p <= players; ++p) {
        // The const_cast only fits the SheetView constructor; showPosition marks each sheet
        // readOnly.
        auto *view = new SheetView(const_cast<Game &>(m_model->game()), m_sheetArea);
        view->setFocusPolicy(Qt::NoFocus);
        view->setMinimumSize(160, 120);
        auto *name = new QLabel(m_sheetArea);
        QFont bold = name->font();
        bold.setBold(true);
        name->setFont(bold);
        // Each player takes a name row and a sheet row. With 3 players, perRow is 2 and player 3
        // goes to column 0, grid rows 2 and 3. Only sheet rows stretch.
        const int row = (p - 1) / perRow;
        const int col = (p - 1) % perRow;
        m_sheetGrid->addWidget(name, 2 * row, col);
        m_sheetGrid->addWidget(view, 2 * row + 1, col);
        m_sheetGrid->setRowStretch(2 * row + 1, 1);
        m_sheets << view;
        m_names << name;
    }
}

void ReplayWindow::goTo(int position)
{
    if (!m_model)
        return;
    m_model->goTo(position);
    showPosition();
}

void ReplayWindow::showPosition()
{
    if (!m_model)
        return;
    const Game &game = m_model->game();
    const int at = m_model->position();
    // a step back plays the record again on a new game: the views, which
    // read the game they were made for, are made again for it
    if (m_model->generation() != m_viewsOf) {
        placeSheets();
        m_viewsOf = m_model->generation();
    }
    // The loop is bounded by both the views and the game's sheets; sheets and players are counted
    // from 1.
    for (int i = 0; i < m_sheets.size() && i < game.sheetCount(); ++i) {
        // the sheet is shown for viewing only: its clicks, keys and buttons do nothing
        auto &sheet = const_cast<SheetWindow &>(game.sheet(i + 1));
        sheet.readOnly = true;
        sheet.applyLanguage(m_language);
        m_sheets[i]->setModel(&sheet, i + 1);
        QString name = m_model->playerName(i + 1);
        if (name.isEmpty())
            name = filledText(Text::ReplayPlayer, m_language, {QString::number(i + 1)});
        const QString total = game.sheet(i + 1).resultText();
        // A triangle marks the player on turn while the game runs, and the total follows a dash
        // only when resultText() gives one.
        const bool onTurn = !game.state.GameOver && game.state.CurrentPlayer == i + 1;
        m_names[i]->setText((onTurn ? QStringLiteral("\u25B6 ") : QString()) + name
                            + (total.isEmpty() ? QString() : QStringLiteral(" \u2014 ") + total));
    }
    m_dice->setGame(&game);
    const int moves = m_model->moves();
    // Position 0 shows the start text. Otherwise the label shows the position, the move count and
    // a description of that move, as in move 3 of 40.
    m_move->setText(at == 0 ? text(Text::ReplayAtStart, m_language)
                            : filledText(Text::ReplayMove, m_language,
                                         {QString::number(at), QString::number(moves), m_model->describe(at, m_language)}));
    // The next move is described only before the end.
    m_next->setText(at < moves ? filledText(Text::ReplayNext, m_language, {m_model->describe(at + 1, m_language)})
                               : QString());
    m_broken->setText(m_model->broken() ? filledText(Text::ReplayBroken, m_language, {QString::number(moves)}) : QString());
    // The broken notice, with the move count, shows only when the model reports the record as
    // broken.
    m_broken->setVisible(m_model->broken());
    m_first->setEnabled(at > 0);
    m_back->setEnabled(at > 0);
    m_forward->setEnabled(at < moves);
    m_last->setEnabled(at < moves);
    // The signal is blocked, so setting the slider does not call goTo again.
    const QSignalBlocker quiet(m_slider);
    m_slider->setValue(at);
}

void ReplayWindow::setLanguage(Language language)
{
    m_language = language;
    setWindowTitle(text(Text::ReplayCaption, language));
    m_first->setText(QStringLiteral("|\u25C0  ") + text(Text::ReplayFirst, language));
    m_back->setText(QStringLiteral("\u25C0  ") + text(Text::ReplayBack, language));
    m_forward->setText(text(Text::ReplayForward, language) + QStringLiteral("  \u25B6"));
    m_last->setText(text(Text::ReplayLast, language) + QStringLiteral("  \u25B6|"));
    // The window redraws at once, so the move texts and names follow the language.
    showPosition();
}

void ReplayWindow::keyPressEvent(QKeyEvent *event)
{
    // Without a replay, keys get the default handling.
    if (!m_model) {
        QWidget::keyPressEvent(event);
        return;
    }
    const int at = m_model->position();
    switch (event->key()) {
    case Qt::Key_Home: goTo(0); return;
    case Qt::Key_End: goTo(m_model->moves()); return;
    case Qt::Key_Left: goTo(at - 1); return;
    case Qt::Key_Right: goTo(at + 1); return;
    // Left and Right step one move, and Page Up and Page Down ten. The position is passed to goTo
    // as computed, so from position 3 Page Up passes -7.
    case Qt::Key_PageUp: goTo(at - 10); return;
    case Qt::Key_PageDown: goTo(at + 10); return;
    case Qt::Key_Escape: close(); return;
    case Qt::Key_F1: Q_EMIT helpRequested(HelpContext); return;
    default: QWidget::keyPressEvent(event);
    }
}

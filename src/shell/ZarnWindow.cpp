// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/ZarnWindow.h"

#include "play/ComputerTurns.h"
#include "play/Game.h"
#include "play/NewGameFlow.h"
#include "shell/AboutWindow.h"
#include "shell/DiceView.h"
#include "shell/GameFileDialogs.h"
#include "shell/HelpWindow.h"
#include "shell/MdiPlacement.h"
#include "shell/NamesDialogView.h"
#include "shell/OptionsDialogView.h"
#include "shell/Pictures.h"
#include "shell/ReplayWindow.h"
#include "shell/ReviewWindow.h"
#include "shell/StatisticsWindow.h"
#include "shell/ScoreWindows.h"
#include "shell/SheetPrinter.h"
#include "shell/SheetView.h"
#include "shell/Twips.h"
#include "store/Store.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QStyle>
#include <QTimer>

#include <utility>

namespace {

// Room for the sheets and the dice window below them in a one-player game.
constexpr int SingleWindowHeightTwips = 8100;

} // namespace

ZarnWindow::ZarnWindow(Game &game, Store &store, QWidget *parent)
    : QMainWindow(parent)
    , m_game(game)
    , m_store(store)
    , m_menu(game)
    , m_mdi(new QMdiArea(this))
    , m_options(new OptionsDialogView(game, this))
    , m_names(new NamesDialogView(game, this))
    , m_help(new HelpWindow(nullptr))
    , m_about(new AboutWindow(nullptr))
    , m_printer(new SheetPrinter(game))
    , m_fileDialogs(new GameFileDialogs(this))
{
    setObjectName(QStringLiteral("Zarn"));
    setWindowTitle(QStringLiteral("Zarn"));
    setWindowIcon(Pictures::appIcon());
    m_mdi->setObjectName(QStringLiteral("mdiArea"));
    m_mdi->setBackground(QColor(44, 56, 68));
    // the sheets stand side by side from the left edge, however narrow the
    // window: what does not fit is scrolled to
    m_mdi->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_mdi->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setCentralWidget(m_mdi);
    buildMenus();
    refreshMenus();

    m_store.fileChooser = m_fileDialogs;
    connect(&m_game, &Game::changed, this, &ZarnWindow::gameChanged);
    // The area, not the main window, is the context: sub-windows are still
    // activated while the main window is being torn down.
    connect(m_mdi, &QMdiArea::subWindowActivated, m_mdi, [mdi = m_mdi](QMdiSubWindow *window) {
        // a window chosen with the keyboard comes into view; one clicked stays
        // where it is, so that the click lands where it was aimed
        if (QGuiApplication::mouseButtons() == Qt::NoButton)
            MdiPlacement::bringIntoView(mdi, window);
    });
    connect(m_options, &OptionsDialogView::helpRequested, this, &ZarnWindow::showHelp);

    // the dice window's keys work wherever the keyboard is in the main window,
    // and beep when their button cannot be pressed (the dice window disabled or gone)
    const std::pair<int, QPushButton *(DiceView::*)() const> diceKeys[] = {
        {DiceView::ThrowKey, &DiceView::cmdThrow},
        {DiceView::AssignKey, &DiceView::cmdAssign},
        {DiceView::WriteKey, &DiceView::cmdWrite},
    };
    for (const auto &[key, button] : diceKeys) {
        auto *shortcut = new QShortcut(QKeySequence(key), this);
        connect(shortcut, &QShortcut::activated, this, [this, button = button] {
            if (DiceView *view = diceView())
                view->pressByKey((view->*button)());
            else
                m_game.beep();
        });
    }
}

ZarnWindow::~ZarnWindow()
{
    for (SheetChild &child : m_sheets)
        if (child.view)
            child.view->setModel(nullptr, 0);
    delete m_help;
    delete m_about;
    delete m_replay;
    delete m_review;
    delete m_statistics;
    delete m_printer;
    if (m_store.fileChooser == m_fileDialogs)
        m_store.fileChooser = nullptr;
    delete m_fileDialogs;
}

void ZarnWindow::start(const QString &startupDir, const QString &fallbackDir)
{
    m_fileDialogs->remembered = m_game.remembered;
    m_store.attach(startupDir, fallbackDir);
    m_game.newGame.startProgram();
}

// --- children

QMdiSubWindow *ZarnWindow::addChild(QWidget *widget, bool closable)
{
    Qt::WindowFlags flags = Qt::SubWindow | Qt::CustomizeWindowHint | Qt::WindowTitleHint
        | Qt::WindowMinMaxButtonsHint;
    if (closable)
        flags |= Qt::WindowCloseButtonHint | Qt::WindowSystemMenuHint;
    QMdiSubWindow *sub = m_mdi->addSubWindow(widget, flags);
    sub->setWindowIcon(Pictures::appIcon());
    sub->show();
    return sub;
}

void ZarnWindow::activate(QMdiSubWindow *window)
{
    m_mdi->setActiveSubWindow(window);
    MdiPlacement::bringIntoView(m_mdi, window);
}

QList<SheetView *> ZarnWindow::sheetViews() const
{
    QList<SheetView *> views;
    for (const SheetChild &child : m_sheets)
        views << child.view;
    return views;
}

DiceView *ZarnWindow::diceView() const
{
    return m_diceWindow ? qobject_cast<DiceView *>(m_diceWindow->widget()) : nullptr;
}

void ZarnWindow::syncSheets(bool &newGame)
{
    const int count = m_game.sheetCount();
    while (m_sheets.size() > count) {
        SheetChild child = m_sheets.takeLast();
        child.view->setModel(nullptr, 0);
        // may run inside a click of this very window: remove it later
        child.window->hide();
        child.window->deleteLater();
        newGame = true;
    }
    for (int i = 0; i < count; ++i) {
        SheetWindow *model = m_game.Sheets[size_t(i)].get();
        if (i >= m_sheets.size()) {
            SheetChild child;
            child.view = new SheetView(m_game);
            connect(child.view, &SheetView::helpRequested, this, &ZarnWindow::showHelp);
            child.window = addChild(child.view, false);
            m_sheets << child;
            newGame = true;
        }
        if (m_sheets[i].model != model)
            newGame = true;
    }
    for (int i = 0; i < count; ++i) {
        SheetChild &child = m_sheets[i];
        SheetWindow *model = m_game.Sheets[size_t(i)].get();
        child.model = model;
        child.view->setModel(model, i + 1);
        child.window->setWindowTitle(model->caption);
        const Geometry &g = model->geometry;
        const QRect wanted = toPixels(g);
        if (newGame || wanted != child.applied) {
            // a window the player moved stays where he put it; only its width follows
            if (!newGame && !child.applied.isNull())
                child.window->resize(wanted.size());
            else
                MdiPlacement::place(m_mdi, child.window, wanted);
            child.applied = wanted;
        }
    }
}

void ZarnWindow::syncDiceWindow(bool newGame)
{
    const DiceWindow &model = m_game.frmDices;
    if (!model.loaded) {
        if (m_diceWindow) {
            m_diceWindow->hide();
            m_diceWindow->deleteLater();
            m_diceWindow = nullptr;
        }
        return;
    }
    bool created = false;
    if (!m_diceWindow) {
        auto *view = new DiceView(m_game);
        connect(view, &DiceView::helpRequested, this, &ZarnWindow::showHelp);
        m_diceWindow = addChild(view, false);
        created = true;
    }
    diceView()->refresh();
    m_diceWindow->setWindowTitle(model.caption);
    const QRect wanted = toPixels(model.geometry);
    if (created || newGame || wanted != m_diceApplied) {
        MdiPlacement::place(m_mdi, m_diceWindow, wanted);
        m_diceApplied = wanted;
        m_diceHome = m_diceShifted = m_diceWindow->geometry().translated(MdiPlacement::scrolled(m_mdi));
    }
    if (created)
        m_diceWindow->raise();
}

void ZarnWindow::arrangeMainWindow(bool newGame)
{
    const MainWindowState &w = m_game.mainWindow;
    if (!w.arranged)
        return;
    if (w.maximized) {
        // every game of two or more players maximizes the window again; a
        // one-player game leaves it as the player has made it
        if ((newGame && m_game.state.PlayerCount >= 2) || !m_wasMaximized)
            showMaximized();
    } else if (w.width != m_appliedWidth) {
        if (isMaximized())
            showNormal();
        QSize wanted(toPixels(w.width), toPixels(SingleWindowHeightTwips) + menuBar()->sizeHint().height());
        // on a small or strongly scaled screen the window keeps within it,
        // frame and all; the scroll bars of its area reach the rest
        if (const QScreen *shown = screen()) {
            // a window not yet shown has no frame: the title bar is allowed for
            QSize frame = frameGeometry().size() - size();
            if (frame.isNull())
                frame = QSize(0, style()->pixelMetric(QStyle::PM_TitleBarHeight));
            wanted = wanted.boundedTo(shown->availableGeometry().size() - frame);
        }
        resize(wanted);
        m_appliedWidth = w.width;
    }
    m_wasMaximized = w.maximized;
}

void ZarnWindow::syncDialogs()
{
    const bool optionsWanted = m_game.frmOptions.visible;
    if (optionsWanted) {
        m_options->refresh();
        if (!m_options->isVisible()) {
            m_options->adjustSize();
            m_options->move(geometry().center() - m_options->rect().center());
            m_options->show();
            m_options->activateWindow();
        }
    } else if (m_options->isVisible()) {
        m_options->hide();
    }

    const bool namesWanted = m_game.frmNames.visible;
    m_namesWereVisible = namesWanted; // refresh() looks at it for the start of a new game
    if (namesWanted) {
        placeNamesDialog();
        m_names->refresh();
        if (!m_names->isVisible()) {
            m_names->show();
            m_names->activateWindow();
            m_names->refresh(); // takes the focus now that it shows
        }
    } else if (m_names->isVisible()) {
        m_names->hide();
        m_names->refresh();
    }
}

void ZarnWindow::placeNamesDialog()
{
    // the first name is asked below the sheets' top, near the left edge; the
    // dialog stays inside the main window and on its screen
    const QScreen *shown = screen();
    m_names->setPlace(m_mdi->mapToGlobal(QPoint(40, 380)), frameGeometry(),
                      shown ? shown->availableGeometry() : QRect());
}

void ZarnWindow::moveEvent(QMoveEvent *event)
{
    QMainWindow::moveEvent(event);
    if (m_names->isVisible())
        placeNamesDialog();
}

void ZarnWindow::resizeEvent(QResizeEvent *event)
{
    QMainWindow::resizeEvent(event);
    if (m_names->isVisible())
        placeNamesDialog();
}

void ZarnWindow::gameChanged()
{
    // What a person does shows at once. A computer at full speed changes the
    // game many times a frame, and each refresh would repaint every sheet:
    // its play shows once a frame. Whatever starts its play (a new game, a
    // person's write, a dialog closed) and whatever ends it (the turn handed
    // to a person, the end of the game) shows at once.
    const GameState &s = m_game.state;
    const bool computerPlays = !s.GameOver && !m_game.isNetworkGame() && m_game.computers.isComputer(s.CurrentPlayer);
    if (computerPlays && m_computerWasPlaying)
        m_refreshPacer.request();
    else
        m_refreshPacer.runNow();
    m_computerWasPlaying = computerPlays;
}

void ZarnWindow::refresh()
{
    bool newGame = false;
    // the names dialog opens with every new game: the windows take their places again
    if (m_game.frmNames.visible && !m_namesWereVisible)
        newGame = true;
    syncSheets(newGame);
    syncDiceWindow(newGame);
    syncScoreWindows();
    refreshStatistics();
    arrangeMainWindow(newGame);
    syncDialogs();
    m_help->setLanguage(m_game.language());
    refreshMenus();
    applyFocus();
}

// --- closing

void ZarnWindow::closeEvent(QCloseEvent *event)
{
    m_help->close();
    m_about->close();
    if (m_replay)
        m_replay->close();
    if (m_review)
        m_review->close();
    if (m_statistics)
        m_statistics->close();
    for (QWidget *child : m_about->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly))
        if (child->isWindow())
            child->close();
    event->accept();
}

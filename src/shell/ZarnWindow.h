// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "play/MainMenu.h"
#include "shell/FramePacer.h"

#include <QList>
#include <QMainWindow>
#include <QPointer>

#include <functional>

class AboutWindow;
class BestScoresView;
class DuelScoresView;
class GameFileDialogs;
class DiceView;
class Game;
class HelpWindow;
class NamesDialogView;
class OptionsDialogView;
class QMdiArea;
class QMdiSubWindow;
class QMenu;
class ReplayWindow;
class ReviewWindow;
class StatisticsWindow;
class QToolButton;
class GameRecord;
class SheetPrinter;
class SheetView;
class Store;

// The main window "Zarn": the menu bar and the multiple-document area where
// the sheets and the dice window live. It redraws its children from the
// game's models after every change and routes the menu commands.
class ZarnWindow : public QMainWindow {
    Q_OBJECT

public:
    ZarnWindow(Game &game, Store &store, QWidget *parent = nullptr);
    ~ZarnWindow() override;

    // Starts the first game of the run; best scores and the duel tally live in
    // `startupDir`, or in `fallbackDir` when that cannot be written.
    void start(const QString &startupDir, const QString &fallbackDir = QString());

    MainMenu &mainMenu() { return m_menu; }
    QAction *action(MainMenu::Entry entry) const { return m_actions[entry]; }
    QMenu *menu(MainMenu::Entry entry) const { return m_menus[entry]; }
    QMdiArea *mdiArea() const { return m_mdi; }
    QList<SheetView *> sheetViews() const;
    DiceView *diceView() const;
    BestScoresView *bestScoresView() const;
    SheetView *scoreSheetView() const;
    DuelScoresView *duelView() const;
    OptionsDialogView *optionsDialog() const { return m_options; }
    NamesDialogView *namesDialog() const { return m_names; }
    HelpWindow *helpWindow() const { return m_help; }
    AboutWindow *aboutWindow() const { return m_about; }
    // The replay window; none until a replay was first asked for.
    ReplayWindow *replayWindow() const { return m_replay; }
    // The review window; none until a review was first asked for.
    ReviewWindow *reviewWindow() const { return m_review; }
    // The statistics window; none until Results > Statistics was first chosen.
    StatisticsWindow *statisticsWindow() const { return m_statistics; }
    // Beside the menus once a game is over: opens its review.
    QToolButton *reviewOffer() const { return m_reviewOffer; }
    SheetPrinter &printer() { return *m_printer; }

    // A message box for the player, shown once the current action is over;
    // `then`, when given, runs once the player has closed it.
    void showMessage(const QString &text, const QString &title, std::function<void()> then = {});
    // Opens the help file at a topic (0: its contents); silent without a help file.
    void showHelp(int context);

protected:
    void closeEvent(QCloseEvent *event) override;
    void moveEvent(QMoveEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // The game changed: the windows follow at once, or once a frame while the computer plays.
    void gameChanged();
    void refresh();
    void buildMenus();
    void onMenu(MainMenu::Entry entry);
    void refreshMenus();
    void fillWindowMenu();
    void giveUp();
    // Game > Replay: the game on the table played again in a window of its own.
    void showReplay();
    // A record played again, at the position where its entry `entry` was made (the start for -1).
    void showReplayOf(const GameRecord &record, int entry);
    // Game > Review: the engine's view of the game on the table.
    void showReview();
    void printReview();
    // Results > Statistics: the games kept, read again whenever more were kept.
    void showStatistics();
    void refreshStatistics();

    void syncSheets(bool &newGame);
    void syncDiceWindow(bool newGame);
    void syncDialogs();
    void placeNamesDialog();
    void arrangeMainWindow(bool newGame);
    void syncScoreWindows();
    void applyFocus();
    void showTurn();
    void showSheetToWrite(int player);
    void keepDiceBesideTheSheet();
    void activate(QMdiSubWindow *window); // makes it the active window and brings it into view
    void flushMessages();

    QMdiSubWindow *addChild(QWidget *widget, bool closable);

    Game &m_game;
    Store &m_store;
    MainMenu m_menu;
    QMdiArea *m_mdi;
    QAction *m_actions[MainMenu::EntryCount] = {};
    QMenu *m_menus[MainMenu::EntryCount] = {};
    // the Language menu's entries of the further languages, after Serbian
    QList<QPair<Language, QAction *>> m_furtherLanguages;

    struct SheetChild {
        QPointer<QMdiSubWindow> window;
        SheetView *view = nullptr;
        const void *model = nullptr;
        QRect applied;
    };
    QList<SheetChild> m_sheets;
    QPointer<QMdiSubWindow> m_diceWindow;
    QRect m_diceApplied;
    // In the whole area: the dice window's own place (the game's or where the
    // player put it), and where it was last put to stay in view.
    QRect m_diceHome;
    QRect m_diceShifted;
    QPointer<QMdiSubWindow> m_scoresWindow;
    QPointer<QMdiSubWindow> m_scoreSheetWindow;
    const void *m_scoreSheetModel = nullptr;
    QPointer<QMdiSubWindow> m_duelWindow;
    int m_scoresFocusSerial = 0;

    OptionsDialogView *m_options;
    NamesDialogView *m_names;
    HelpWindow *m_help;
    AboutWindow *m_about;
    ReplayWindow *m_replay = nullptr;
    ReviewWindow *m_review = nullptr;
    StatisticsWindow *m_statistics = nullptr;
    int m_statisticsRevision = -1; // of the reading on show
    QToolButton *m_reviewOffer = nullptr;
    SheetPrinter *m_printer;
    GameFileDialogs *m_fileDialogs;

    bool m_namesWereVisible = false;
    bool m_wasMaximized = false;
    int m_appliedWidth = 0;
    int m_focusSerial = 0;
    bool m_sheetWaited = false;
    struct TurnShown {
        int generation = -1;
        int round = -1;
        int player = 0;
        bool operator==(const TurnShown &) const = default;
    };
    TurnShown m_turnShown; // the turn whose windows were last brought into view
    struct Message {
        QString text;
        QString title;
        std::function<void()> then;
    };
    QList<Message> m_messages;
    bool m_flushPending = false;
    FramePacer m_refreshPacer{[this] { refresh(); }};
    bool m_computerWasPlaying = false; // at the last change of the game
};

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "play/DiceWindow.h"
#include "play/GameRecord.h"
#include "play/GameState.h"
#include "play/NamesDialog.h"
#include "play/OptionsDialog.h"
#include "play/SheetWindow.h"
#include "play/Ui.h"

#include <QObject>

#include <array>
#include <memory>
#include <optional>
#include <vector>

class Advisor;
class ComputerTurns;
class Decisions;
class DiceFlow;
class DiceSource;
class NewGameFlow;
class Percentages;
class Sums;
class TurnFlow;
class UndoFlow;
class Remembered;
struct Move;
struct SavedPosition;

// One game of Zarn: its state, the models of its windows and the procedures
// that act on them. Nothing here is global, so games can run side by side.
//
// The procedures are grouped by subsystem into the members below; each group
// keeps a reference back to the game and reaches the others through it.
class Game : public QObject {
    Q_OBJECT

    // The procedure groups, owned here; the members below name them. Their
    // headers are included only where they are used.
    struct Procedures;
    std::unique_ptr<Procedures> m_procedures;

public:
    Game(Ui &ui, DiceSource &diceSource, QObject *parent = nullptr);
    ~Game() override;

    // --- state and window models
    GameState state;
    // What happened so far, move by move (GameRecord.h).
    GameRecord record;
    MenuState menu;
    MainWindowState mainWindow;
    QString PlayerNames[MaxPlayers + 1]; // 1..4; empty until a name was entered
    DiceWindow frmDices;
    std::vector<std::unique_ptr<SheetWindow>> Sheets; // Sheets[0] is player 1's

    SheetWindow &sheet(int player) { return *Sheets.at(size_t(player - 1)); }
    const SheetWindow &sheet(int player) const { return *Sheets.at(size_t(player - 1)); }
    SheetWindow &currentSheet() { return sheet(state.CurrentPlayer); }
    const SheetWindow &currentSheetConst() const { return *Sheets.at(size_t(state.CurrentPlayer - 1)); }
    int sheetCount() const { return int(Sheets.size()); }

    // --- procedures, by subsystem (behind forward declarations: include the
    // group's header where it is used)
    Percentages &percent;
    Sums &sums;
    TurnFlow &turn;
    DiceFlow &dice;
    Decisions &decisions;
    UndoFlow &undo;
    NewGameFlow &newGame;
    ComputerTurns &computers;
    Advisor &advisor;
    // the dialogs' models, with their handlers
    OptionsDialog frmOptions;
    NamesDialog frmNames;
    // The seats the options dialog gives to the computer; a new local game takes them.
    bool computerChoice[MaxPlayers + 1] = {};

    // --- services
    Ui &ui;
    DiceSource &diceSource;
    NetLink *Network = nullptr;          // set while a network game is connected
    ResultsRecorder *results = nullptr;  // best scores and duel tally
    NetworkStarter *networkStarter = nullptr;
    Remembered *remembered = nullptr;    // what the player typed in earlier runs

    bool frmTalkVisible = false; // the chat window shows in network games only

    Language language() const { return menu.language; }
    const QString &tr(Text id) const { return text(id, language()); }

    // A 20-character name field as the captions show it.
    QString paddedName(int player) const;

    // The dice window's caption names the player whose turn it is; it is
    // set at every turn, made again only when the name or language changed.
    void captionDiceWindow(int player);

    // True when the game is a network game and this copy plays `player`.
    bool isNetworkGame() const { return state.NetworkGame; }
    bool isLocalPlayer(int player) const;
    // This copy may act for the player whose turn it is, and no dialog of the
    // game (names, options) is waiting for an answer. A computer's turn takes
    // only the computer's own input.
    bool localTurn() const { return localTurnOf(state.CurrentPlayer); }
    // The same for `player`'s decisions (Undo is the writer's after the turn has passed).
    bool localTurnOf(int player) const;
    // The names dialog's box and OK, told to the other copies.
    void tellName(const QString &name);
    void tellNameConfirmed();

    // --- starting and resuming
    // The variant of the game being set up is known (at once in a local game,
    // from the server in a network game): sheets, names and the first turn follow.
    void startVariant(Variant variant);
    // Puts a saved game on the table in place of the one there: its sheets,
    // names and figures, and a fresh turn of the player on turn. The game's
    // record goes on from the saved one; without one it starts at the opened
    // position and cannot tell the game from its start.
    void resume(const SavedPosition &saved);
    // Whether the next game is played over the network.
    void setNetworkGame(bool network) { state.NetworkGame = network; }
    // This game was saved or opened once more (the count stops at its maximum).
    void countSaveOrOpen();

    // --- moves: every player's action, whoever makes it
    enum class Verdict {
        Allowed,
        NotNow,  // nothing of the kind is offered now: ignored
        Refused, // offered, but not this way (a cell the rules do not allow): a beep
    };
    // Whether the rules allow `player` this move now, from the game's own state.
    Verdict judge(const Move &move, int player) const;
    bool legal(const Move &move, int player) const { return judge(move, player) == Verdict::Allowed; }
    // The part of judging that is the same for every move but Undo and
    // Preview: the turn runs, it is `player`'s, and no Check is in progress.
    bool turnOpenTo(int player) const;
    // judge() of such a move by the player on turn, once turnOpenTo() said
    // yes: for a search over many cells that asks the common part once.
    Verdict judgeInOpenTurn(const Move &move) const;
    // Carries out a legal move of the player on turn (of Undo: of the player it concerns).
    void apply(const Move &move);
    // How many moves this game object has carried out: an answer of the
    // engine asked for before the last of them is not for the game as it stands.
    quint64 movesApplied() const { return m_movesApplied; }
    // A move of this copy's own player, a person or a computer: taken only
    // when this copy acts for the player on turn and the rules allow it.
    Verdict play(const Move &move);
    // Tells the other copies of a network game what this copy's player did.
    void tell(const Move &move);
    // A turn is under way: the dice window is there and nothing stops the game.
    bool turnRunning() const;
    // Check is armed, or its preview is on the sheet.
    bool checkInProgress() const;

    // Sets the windows' flags from the turn's phase; when the grid starts to
    // wait for a cell, puts the keyboard cursor on one it can take.
    void showTurn();

    void beep() { ui.beep(); }
    void requestFocus(Focus target);
    Focus focus() const { return m_focus; }
    int focusSerial() const { return m_focusSerial; }

Q_SIGNALS:
    // Emitted once after each outside event (input, timer, network) that changed the models.
    void changed();
    // The players' sheets were thrown away: a new game or an opened one replaces them.
    void sheetsUnloaded();
    // A new game begins in place of the one on the table (Game > New, Options,
    // a network game, giving up); an opened game is not new.
    void newGameBegun();

private:
    Verdict judgeUndo(int player) const;
    // The outermost change is over: the windows show the turn, a computer may
    // move, and the listeners hear of it.
    void changeDone();
    void startResumedTurn();
    friend class ChangeGuard;
    int m_changeDepth = 0;
    quint64 m_movesApplied = 0;
    // Connections to changed(), counted generously: a disconnection that takes
    // several away at once is told once. Games live on one thread.
    int m_changeListeners = 0;
    void connectNotify(const QMetaMethod &signal) override;
    void disconnectNotify(const QMetaMethod &signal) override;
    Focus m_focus = Focus::None;
    int m_focusSerial = 0;
    bool m_onlyDiceKept = false; // the change now ending was a keep of a die and nothing else
    bool m_gridWaited = false; // the grid of the player on turn waited for a cell when the turn was last shown
    // Each player's dice-window caption as last made, with the name and
    // language it was made from: the turn passes thousands of times a game.
    struct DiceCaption {
        QString caption;
        QString name;
        Language language = Language::English;
    };
    std::array<std::optional<DiceCaption>, MaxPlayers + 1> m_diceCaptions;
};

// Wraps a handler that outside code calls; the outermost one announces the change.
class ChangeGuard {
public:
    explicit ChangeGuard(Game &game) : m_game(game) { ++m_game.m_changeDepth; }
    ~ChangeGuard()
    {
        if (--m_game.m_changeDepth == 0)
            m_game.changeDone();
    }
    ChangeGuard(const ChangeGuard &) = delete;
    ChangeGuard &operator=(const ChangeGuard &) = delete;

private:
    Game &m_game;
};

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Copies of the game side by side in one process, joined over loopback.

#include "FakeUi.h"
#include "LoopbackPorts.h"
#include "ScriptedDiceSource.h"
#include "Snapshot.h"
#include "net/NetPlay.h"
#include "play/DiceSource.h"
#include "play/Game.h"
#include "play/NewGameFlow.h"
#include "play/Percentages.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QStringList>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>
#include <vector>

// Spins the event loop until `done` holds; false when it does not within the time.
inline bool waitUntil(const std::function<bool()> &done, int timeoutMs = 5000)
{
    QElapsedTimer timer;
    timer.start();
    QTimer tick; // wakes the wait below now and then to look at the clock
    tick.start(10);
    while (!done()) {
        if (timer.elapsed() > timeoutMs)
            return false;
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    return true;
}

// Records the end of a game: the grand totals of every sheet when the best
// scores, the duel tally and the statistics were asked to update.
class RecordingResults : public ResultsRecorder {
public:
    explicit RecordingResults(Game &game) : m_game(game) {}
    void UpdateBestScores() override { bestScores << totals(); }
    void UpdateDuelScore() override { duel << totals(); }
    void recordStatistics() override { statistics << totals(); }

    QStringList bestScores;
    QStringList duel;
    QStringList statistics;

private:
    QString totals() const
    {
        QStringList t;
        for (int p = 1; p <= m_game.sheetCount(); ++p)
            t << m_game.sheet(p).resultText();
        return t.join(u',');
    }
    Game &m_game;
};

// One copy of the program: a game with scripted dice and its network side.
struct NetCopy {
    FakeUi ui;
    ScriptedDiceSource dice;
    Game game{ui, dice};
    RecordingResults results{game};
    NetPlay net{game};

    NetCopy(int players, int columnsOption)
    {
        game.results = &results;
        game.state.PendingPlayerCount = players;
        game.state.ColumnsOption = variantAt(columnsOption);
        game.state.NetworkGame = true;
    }

    // New game, settings dialog answered as the server on a free port.
    void startServer(int port = 0)
    {
        game.newGame.NewGame();
        net.frmNetLog.chkServer_Click(true);
        net.frmNetLog.port = port;
        net.frmNetLog.cmdOk_Click();
    }

    void startClient(const QString &address)
    {
        game.newGame.NewGame();
        net.frmNetLog.txtServerAddress = address;
        net.frmNetLog.cmdOk_Click();
    }

    quint16 serverPort() const { return net.Network() ? net.Network()->serverPort() : 0; }
    int player() const { return net.Network() ? net.Network()->player() : 0; }
    bool playing() const { return net.phase() == NetPlay::Phase::Playing; }
};

// Everything of a game that must be the same on every copy: the turn, the
// dice on the table, the names, every sheet with its sums and labels, and the
// record of the game so far.
inline QString fingerprint(const Game &game)
{
    const GameState &s = game.state;
    QStringList f;
    f << QStringLiteral("NoC %1 NoD %2 players %3 current %4 round %5 throw %6 announced %7 over %8")
             .arg(s.columns()).arg(s.dice()).arg(s.PlayerCount).arg(s.CurrentPlayer).arg(s.RoundNumber)
             .arg(s.ThrowNumber).arg(announcementText(s.announcement)).arg(s.GameOver);
    QStringList dice;
    for (int i = 0; i < s.dice(); ++i)
        dice << QStringLiteral("%1%2").arg(s.DiceValues[i]).arg(s.KeptDice[i] ? QStringLiteral("k") : QString());
    f << dice.join(u' ');
    for (int p = 1; p <= MaxPlayers; ++p)
        f << game.PlayerNames[p];
    for (int p = 1; p <= game.sheetCount(); ++p) {
        const SheetWindow *sheet = game.Sheets.at(size_t(p - 1)).get();
        f << sheet->caption << sheet->resultText();
        for (int r = 0; r < SheetRows; ++r)
            for (int c = 0; c < sheet->columns(); ++c)
                f << cellText(sheet->griMain.at(r, c));
        for (int k = 0; k < 4; ++k)
            f << game.percent.achievedLabel(p, k) << game.percent.possibleLabel(p, k);
    }
    f << QString::fromLatin1(game.record.compact().toHex());
    return f.join(u'|');
}

// A network game of `players` copies: the server first, then the clients one
// after the other, so that the numbering follows the order of the copies.
struct NetTable {
    std::vector<std::unique_ptr<NetCopy>> copies;

    NetTable(int players, int columnsOption)
    {
        for (int i = 0; i < players; ++i)
            copies.push_back(std::make_unique<NetCopy>(players, columnsOption));
    }

    NetCopy &copy(int player) { return *copies.at(size_t(player - 1)); }
    int size() const { return int(copies.size()); }

    bool connectAll()
    {
        copy(1).startServer();
        const quint16 port = copy(1).serverPort();
        if (port == 0)
            return false;
        for (int p = 2; p <= size(); ++p) {
            copy(p).startClient(loopback(port));
            // the next client calls only once this one was accepted
            if (!waitUntil([&] { return copy(1).net.Network()->MaxSocket() == p - 1 || copy(1).player() == 1; }))
                return false;
        }
        return waitUntil([&] {
            for (auto &c : copies)
                if (!c->playing() || !c->game.frmNames.visible)
                    return false;
            return true;
        });
    }

    // Each copy types its own player's name, letter by letter, and confirms it.
    bool enterNames(const QStringList &names)
    {
        for (int p = 1; p <= size(); ++p) {
            Game &g = copy(p).game;
            QString typed;
            for (QChar c : names.at(p - 1)) {
                typed += c;
                g.frmNames.txtName_Change(typed);
            }
            g.frmNames.cmdOk_Click();
            if (!waitUntil([&] {
                    for (auto &c : copies)
                        if (c->game.frmNames.visible && c->game.frmNames.NameIndex != p + 1)
                            return false;
                    return true;
                }))
                return false;
        }
        return agree();
    }

    bool agree(int timeoutMs = 5000)
    {
        return waitUntil([&] {
            const QString first = fingerprint(copies.front()->game);
            for (auto &c : copies)
                if (fingerprint(c->game) != first)
                    return false;
            return true;
        }, timeoutMs);
    }

    // The copy whose player has the turn (every copy agrees on it).
    NetCopy &current() { return copy(copies.front()->game.state.CurrentPlayer); }
};

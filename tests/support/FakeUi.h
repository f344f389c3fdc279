// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "net/MoveCodec.h"
#include "play/Ui.h"

#include <QStringList>

#include <functional>
#include <utility>
#include <vector>

// Records what the core asked of the user interface.
class FakeUi : public Ui {
public:
    void beep() override { ++beeps; }
    void message(const QString &text, const QString &title) override { messages << title + QStringLiteral(": ") + text; }
    void messageThen(const QString &text, const QString &title, std::function<void()> then) override
    {
        message(text, title);
        open.push_back(std::move(then));
    }

    // The player closes the boxes that hold the game up, oldest first.
    void closeMessages()
    {
        for (auto &then : std::exchange(open, {}))
            then();
    }

    int beeps = 0;
    QStringList messages;
    std::vector<std::function<void()>> open; // what waits for a box to close
};

// Records what a network game would send, for the copy playing `localPlayer`.
class RecordingNetLink : public NetLink {
public:
    explicit RecordingNetLink(int localPlayer, bool server = false) : m_player(localPlayer), m_server(server) {}
    int player() const override { return m_player; }
    bool isServer() const override { return m_server; }
    void send(const Move &move) override
    {
        const QString text = MoveCodec::encode(move);
        if (!text.isEmpty())
            sent << text;
    }
    void sendName(const QString &name) override { sent << MoveCodec::nameText(name); }
    void sendNameConfirmed() override { sent << MoveCodec::nameConfirmed(); }
    void sendChat(const QString &line) override { sent << MoveCodec::chatLine(line); }
    void sendHintTaken(int player) override { sent << MoveCodec::hintTaken(player); }

    QStringList sent;

private:
    int m_player;
    bool m_server;
};

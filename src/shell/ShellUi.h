// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "play/Ui.h"

#include <functional>

// The desktop's answer to the game's requests: a real beep, and message boxes
// shown by the main window once the current action has finished.
class ShellUi : public Ui {
public:
    // Shows a box; `then`, when given, runs once it is closed.
    using MessageSink = std::function<void(const QString &text, const QString &title, std::function<void()> then)>;

    void setMessageSink(MessageSink sink) { m_sink = std::move(sink); }

    void beep() override;
    void message(const QString &text, const QString &title) override;
    void messageThen(const QString &text, const QString &title, std::function<void()> then) override;

private:
    MessageSink m_sink;
};

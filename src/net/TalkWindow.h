// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "play/WindowParts.h"
#include "texts/Texts.h"

#include <QString>

class Game;

// The chat window frmTalk: the lines of the other players in txtOthers, the
// local player's typing in txtMe. Enter sends the last line typed; nothing is
// ever cleared. It is shown in network games only.
class TalkWindow {
public:
    explicit TalkWindow(Game &game) : g(game) {}

    // A line longer than this is cut before it is sent, so it always fits the
    // receivers' buffers.
    static constexpr int MaxLine = 1000;
    // The chat shows the latest lines only: a peer that chats without end
    // must not fill the memory. Between this and twice this many characters
    // are kept, cut at a line break.
    static constexpr qsizetype MaxHistory = 32 * 1024;

    bool visible() const;

    // Called with every typed character before the text box inserts it; the
    // box's text and caret are in txtMe and txtMeSelStart.
    void txtMe_KeyPress(int keyAscii);
    // The text box changed (typing, pasting, deleting).
    void txtMe_Change(const QString &text);

    // A line from another copy: appended with its line break; the oldest
    // lines go once the history is too long.
    void receive(const QString &line);

    // The line Enter would send: everything after the last line break.
    static QString lastLine(const QString &text);

    QString caption = text(Text::TalkCaption, Language::English); // English in both languages
    QString txtOthers;
    QString txtMe;
    int txtMeSelStart = 0; // the caret in txtMe
    Geometry geometry{8100, 5200, 3700, 2800};

private:
    Game &g;
};

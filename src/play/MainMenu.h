// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "play/GameState.h"

#include <QString>

class Game;

// The main window's menu bar as the game sees it: the tree of entries with
// their captions (which follow the language), shortcuts, check marks and
// visibility, and the handlers of the entries that act on the game itself.
// Entries that open windows (files, best scores, help) are the shell's.
class MainMenu {
public:
    enum Entry {
        mnuGame, mnuGameNew, mnuGameOpen, mnuGameSave, mnuGameSaveAs, mnuGamePrint, mnuGive, mnuGameHint,
        mnuGameReplay, mnuGameReview,
        mnuGameLine2, mnuOptions, mnuLanguage, mnuEnglish, mnuSerbian, mnuGameLine1, mnuGameExit,
        mnuResults, mnuBestScores, mnuBestScores1, mnuBestScores2, mnuBestScores3, mnuDuelScores,
        mnuResultsLine1, mnuResultsStatistics,
        mnuShow, mnuPercentage, mnuOptionsDuel, mnuOptionsStatistics,
        mnuComputerSpeed, mnuSpeedSlow, mnuSpeedNormal, mnuSpeedFast, mnuSpeedInstant,
        mnuWindow,
        mnuHelp, mnuHelpContents, mnuHelpAbout,
        EntryCount
    };

    // The fixed shape of one entry.
    struct Item {
        Entry entry;
        const char *name;
        int level;            // 1 for the menu bar, 2 and 3 below it
        const char *shortcut; // portable key text, "" for none
        bool separator;
        bool checkable;
        int helpContext;      // of the top-level menus; 0 elsewhere
    };

    explicit MainMenu(Game &game);

    // The entries in menu order; an entry's parent is the nearest earlier one a level up.
    static const Item &item(Entry entry);
    static Entry parent(Entry entry);
    static bool hasChildren(Entry entry);

    QString caption(Entry entry) const { return m_captions[entry]; }
    bool checked(Entry entry) const;
    bool visible(Entry entry) const;
    bool enabled(Entry entry) const;
    // The game on the table has a record to replay and review: one that
    // follows it from its start and holds at least one move.
    bool canReplay() const;
    // The game is over and can be reviewed: the window offers the review.
    bool offersReview() const;

    // Checks `language` in the Language menu and re-captions the menus, the
    // dice window and every sheet in it. English and Serbian have entries of
    // their own; a further language's entry is the shell's, named by
    // languageOwnName (texts/Languages.h).
    void chooseLanguage(Language language);

    void mnuGameNew_Click();
    void mnuOptions_Click();
    void mnuEnglish_Click();
    void mnuSerbian_Click();
    void mnuPercentage_Click();
    void mnuOptionsDuel_Click();
    void mnuOptionsStatistics_Click();
    void mnuSpeed_Click(ComputerSpeed speed);

    // Give up: the shell asks "Are you sure...?" first and reports the answer here.
    QString giveUpQuestion() const;
    QString giveUpTitle() const;
    void GiveUp(bool confirmed);

private:
    Game &g;
    QString m_captions[EntryCount];

    // Re-captions everything in the language now checked; the message line
    // is told what it said in `previous`.
    void applyLanguage(Language previous);
};

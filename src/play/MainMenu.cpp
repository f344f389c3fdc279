// SPDX-License-Identifier: GPL-3.0-or-later
#include "play/MainMenu.h"

#include "play/Advisor.h"
#include "play/ComputerTurns.h"
#include "play/DiceFlow.h"
#include "play/Game.h"
#include "play/NewGameFlow.h"
#include "play/Remembered.h"

namespace {

using E = MainMenu::Entry;

// name, level, shortcut, separator, checkable, help context
constexpr MainMenu::Item Items[MainMenu::EntryCount] = {
    {E::mnuGame, "mnuGame", 1, "", false, false, 2},
    {E::mnuGameNew, "mnuGameNew", 2, "F2", false, false, 0},
    {E::mnuGameOpen, "mnuGameOpen", 2, "Ctrl+O", false, false, 0},
    {E::mnuGameSave, "mnuGameSave", 2, "Ctrl+S", false, false, 0},
    {E::mnuGameSaveAs, "mnuGameSaveAs", 2, "", false, false, 0},
    {E::mnuGamePrint, "mnuGamePrint", 2, "Ctrl+P", false, false, 0},
    {E::mnuGive, "mnuGive", 2, "", false, false, 0},
    {E::mnuGameHint, "mnuGameHint", 2, "Ctrl+H", false, false, 0},
    {E::mnuGameReplay, "mnuGameReplay", 2, "", false, false, 0},
    {E::mnuGameReview, "mnuGameReview", 2, "", false, false, 0},
    {E::mnuGameLine2, "mnuGameLine2", 2, "", true, false, 0},
    {E::mnuOptions, "mnuOptions", 2, "Ctrl+A", false, false, 0},
    {E::mnuLanguage, "mnuLanguage", 2, "", false, false, 0},
    {E::mnuEnglish, "mnuEnglish", 3, "", false, true, 0},
    {E::mnuSerbian, "mnuSerbian", 3, "", false, true, 0},
    {E::mnuGameLine1, "mnuGameLine1", 2, "", true, false, 0},
    {E::mnuGameExit, "mnuGameExit", 2, "", false, false, 0},
    {E::mnuResults, "mnuResults", 1, "", false, false, 3},
    {E::mnuBestScores, "mnuBestScores", 2, "", false, false, 0},
    {E::mnuBestScores1, "mnuBestScores1", 3, "Ctrl+F1", false, false, 0},
    {E::mnuBestScores2, "mnuBestScores2", 3, "Ctrl+F2", false, false, 0},
    {E::mnuBestScores3, "mnuBestScores3", 3, "Ctrl+F3", false, false, 0},
    {E::mnuDuelScores, "mnuDuelScores", 2, "", false, false, 0},
    {E::mnuResultsLine1, "mnuResultsLine1", 2, "", true, false, 0},
    {E::mnuResultsStatistics, "mnuResultsStatistics", 2, "", false, false, 0},
    {E::mnuShow, "mnuShow", 1, "", false, false, 4},
    {E::mnuPercentage, "mnuPercentage", 2, "", false, true, 0},
    {E::mnuOptionsDuel, "mnuOptionsDuel", 2, "", false, true, 0},
    {E::mnuOptionsStatistics, "mnuOptionsStatistics", 2, "", false, true, 0},
    {E::mnuComputerSpeed, "mnuComputerSpeed", 2, "", false, false, 0},
    {E::mnuSpeedSlow, "mnuSpeedSlow", 3, "", false, true, 0},
    {E::mnuSpeedNormal, "mnuSpeedNormal", 3, "", false, true, 0},
    {E::mnuSpeedFast, "mnuSpeedFast", 3, "", false, true, 0},
    {E::mnuSpeedInstant, "mnuSpeedInstant", 3, "", false, true, 0},
    {E::mnuWindow, "mnuWindow", 1, "", false, false, 5},
    {E::mnuHelp, "mnuHelp", 1, "", false, false, 0},
    {E::mnuHelpContents, "mnuHelpContents", 2, "", false, false, 0},
    {E::mnuHelpAbout, "mnuHelpAbout", 2, "", false, false, 0},
};

// The captions the program starts with. The language switch uses the text
// table, which differs from these in "Save&As", the best-score lists and
// "&Percentages"; entries it does not list keep these in both languages.
constexpr const char *DesignCaptions[MainMenu::EntryCount] = {
    "&Game", "&New", "&Open", "&Save", "Save &As", "&Print", "Give &up", "&Hint", "R&eplay", "Re&view", "-", "Op&tions", "&Language",
    "&English", "&Serbian", "-", "E&xit",
    "&Results", "&Best Scores", "4 Columns, 5 Dices", "4 Columns, 6 Dices", "6 Columns, 6 Dices",
    "&Duel Scores", "-", "&Statistics",
    "&Options", "&Percentage", "&Duel Score", "&Statistics",
    "&Computer speed", "&Slow", "&Normal", "&Fast", "&Instant",
    "&Window",
    "&Help", "&Contents", "&About",
};

// Pairs a menu entry with the text-table entry that captions it in the chosen language. Entries
// not paired keep their design caption in every language: Contents, the three separator lines and
// the hidden Options > Statistics.
struct Switched {
    E entry;
    Text text;
};

// applyLanguage walks this list once per switch, and each pair writes only its own caption slot,
// so the order of the pairs does not matter.
constexpr Switched SwitchedCaptions[] = {
    {E::mnuGame, Text::MenuGame}, {E::mnuGameNew, Text::MenuGameNew}, {E::mnuGameOpen, Text::MenuGameOpen},
    {E::mnuGameSave, Text::MenuGameSave}, {E::mnuGameSaveAs, Text::MenuGameSaveAs},
    {E::mnuGamePrint, Text::MenuGamePrint}, {E::mnuGive, Text::MenuGive}, {E::mnuOptions, Text::MenuOptions},
    {E::mnuLanguage, Text::MenuLanguage}, {E::mnuEnglish, Text::MenuEnglish}, {E::mnuSerbian, Text::MenuSerbian},
    {E::mnuGameExit, Text::MenuGameExit}, {E::mnuResults, Text::MenuResults},
    {E::mnuBestScores, Text::MenuBestScores}, {E::mnuBestScores1, Text::MenuBestScores1},
    {E::mnuBestScores2, Text::MenuBestScores2}, {E::mnuBestScores3, Text::MenuBestScores3},
    {E::mnuDuelScores, Text::MenuDuelScores}, {E::mnuResultsStatistics, Text::MenuResultsStatistics},
    {E::mnuShow, Text::MenuShow},
    {E::mnuPercentage, Text::MenuPercentage}, {E::mnuOptionsDuel, Text::MenuOptionsDuel},
    {E::mnuGameHint, Text::MenuGameHint}, {E::mnuGameReplay, Text::MenuGameReplay},
    {E::mnuGameReview, Text::MenuGameReview}, {E::mnuComputerSpeed, Text::MenuComputerSpeed},
    {E::mnuSpeedSlow, Text::MenuSpeedSlow}, {E::mnuSpeedNormal, Text::MenuSpeedNormal},
    {E::mnuSpeedFast, Text::MenuSpeedFast}, {E::mnuSpeedInstant, Text::MenuSpeedInstant},
    {E::mnuWindow, Text::MenuWindow}, {E::mnuHelp, Text::MenuHelp}, {E::mnuHelpAbout, Text::MenuHelpAbout},
};

} // namespace

// Every caption starts as its design text. chooseLanguage re-captions only on a real change, so
// choosing the language already checked leaves these captions in place.
MainMenu::MainMenu(Game &game)
    : g(game)
{
    for (int e = 0; e < EntryCount; ++e)
        m_captions[e] = QString::fromLatin1(DesignCaptions[e]);
}

// Indexing by Entry works because Items lists the entries in enum order: Items[e].entry is e for
// each e.
const MainMenu::Item &MainMenu::item(Entry entry)
{
    return Items[entry];
}

// Walks back to the nearest earlier entry with a smaller level. For example, mnuEnglish (level 3)
// stops at mnuLanguage (level 2), and mnuGameNew (level 2) stops at mnuGame. A level-1 entry finds
// nothing smaller, so it is returned as its own parent.
MainMenu::Entry MainMenu::parent(Entry entry)
{
    const int level = Items[entry].level;
    for (int e = entry - 1; e >= 0; --e)
        if (Items[e].level < level)
            return Entry(e);
    return entry; // a menu of the bar has no parent
}

// True when the next entry lies deeper. mnuLanguage (2) is followed by mnuEnglish (3), so it has
// children. mnuWindow (1) is followed by mnuHelp (1), so it has none. The last entry fails the
// bound check.
bool MainMenu::hasChildren(Entry entry)
{
    return entry + 1 < EntryCount && Items[entry + 1].level > Items[entry].level;
}

// Only checkable entries with state in the menu settings can be checked. Exactly one speed equals
// computerSpeed, so the four speed entries behave as a single choice, and the same holds for the
// two languages.
bool MainMenu::checked(Entry entry) const
{
    switch (entry) {
    case mnuEnglish: return g.menu.language == Language::English;
    case mnuSerbian: return g.menu.language == Language::Serbian;
    case mnuPercentage: return g.menu.percentage;
    case mnuOptionsDuel: return g.menu.optionsDuel;
    case mnuOptionsStatistics: return g.menu.optionsStatistics;
    case mnuSpeedSlow: return g.menu.computerSpeed == ComputerSpeed::Slow;
    case mnuSpeedNormal: return g.menu.computerSpeed == ComputerSpeed::Normal;
    case mnuSpeedFast: return g.menu.computerSpeed == ComputerSpeed::Fast;
    case mnuSpeedInstant: return g.menu.computerSpeed == ComputerSpeed::Instant;
    default: return false;
    }
}

bool MainMenu::visible(Entry entry) const
{
    // Results > Statistics opens the statistics of the games kept; the Options
    // entry of the same name (a new game without the names dialog) stays hidden.
    return entry != mnuOptionsStatistics;
}

// Replay and Review are enabled together on the same condition. Duel Score follows
// optionsDuelEnabled, and every other entry is always enabled here.
bool MainMenu::enabled(Entry entry) const
{
    switch (entry) {
    case mnuOptionsDuel: return g.menu.optionsDuelEnabled;
    case mnuGameReplay:
    case mnuGameReview: return canReplay();
    default: return true;
    }
}

// An empty record, or one that does not follow the game from its start, has nothing to replay.
bool MainMenu::canReplay() const
{
    return g.record.started() && g.record.size() > 0;
}

// Adds to canReplay that the game has ended, so a running game is never offered for review.
bool MainMenu::offersReview() const
{
    return g.state.GameOver && canReplay();
}

// One ChangeGuard spans every step, so the windows see the switch as a single change. The captions
// change first, then the dice window, then the sheets.
void MainMenu::applyLanguage(Language previous)
{
    ChangeGuard guard(g);
    const Language lang = g.menu.language;
    for (const Switched &s : SwitchedCaptions)
        m_captions[s.entry] = text(s.text, lang);

    // Re-captioning brings the dice window back if it was not there, except
    // after the end of a game, when there is nothing left to throw.
    if (!g.state.GameOver)
        g.dice.ensureLoaded();
    // Skipped when the game is over and the dice window was not loaded, since ensureLoaded was not
    // called then. The advisor is asked to retell first, and the dice window's talk line is retold
    // only when the advisor had nothing to retell.
    if (g.frmDices.loaded) {
        g.captionDiceWindow(g.state.CurrentPlayer);
        g.frmDices.applyLanguage(lang);
        // the message line says what it said, in the new language
        if (!g.advisor.retell(previous, lang))
            g.frmDices.retellTalk(previous, lang);
    }
    for (auto &sheet : g.Sheets)
        sheet->applyLanguage(lang);
}

// The old sheets are unloaded before NewGame lays out the new game.
void MainMenu::mnuGameNew_Click()
{
    ChangeGuard guard(g);
    g.newGame.UnloadSheets();
    g.newGame.NewGame();
}

void MainMenu::mnuOptions_Click()
{
    g.frmOptions.show(); // its OK starts the new game
}

void MainMenu::mnuEnglish_Click()
{
    chooseLanguage(Language::English);
}

void MainMenu::mnuSerbian_Click()
{
    chooseLanguage(Language::Serbian);
}

// A repeated choice returns early, with no re-captioning. The old language is kept so the message
// line can be retold from what it said in it.
void MainMenu::chooseLanguage(Language language)
{
    if (g.menu.language == language)
        return;
    const Language previous = g.menu.language;
    g.menu.language = language;
    applyLanguage(previous);
}

// Turning percentages on or off changes what the sheets show, so they are sized again.
void MainMenu::mnuPercentage_Click()
{
    ChangeGuard guard(g);
    g.menu.percentage = !g.menu.percentage;
    g.newGame.SizeSheets();
}

void MainMenu::mnuOptionsDuel_Click()
{
    ChangeGuard guard(g);
    g.menu.optionsDuel = !g.menu.optionsDuel;
}

void MainMenu::mnuOptionsStatistics_Click()
{
    ChangeGuard guard(g);
    g.menu.optionsStatistics = !g.menu.optionsStatistics;
}

// The speed takes effect for this run through the menu settings. It carries over to the next run
// only when a Remembered store exists.
void MainMenu::mnuSpeed_Click(ComputerSpeed speed)
{
    ChangeGuard guard(g);
    g.menu.computerSpeed = speed;
    if (g.remembered)
        g.remembered->setComputerSpeed(speed); // the next run starts with it
}

QString MainMenu::giveUpQuestion() const
{
    return g.tr(Text::GiveUpQuestion);
}

QString MainMenu::giveUpTitle() const
{
    return g.tr(Text::GiveUpTitle);
}

// A declined confirmation changes nothing. A confirmed give-up updates the duel score only with
// Duel Score checked, a results store present and no computer seat. A new game starts either way.
void MainMenu::GiveUp(bool confirmed)
{
    if (!confirmed)
        return;
    ChangeGuard guard(g);
    // Giving up counts as a duel whatever the number of players; the duel
    // file records people, so not a game with a computer seat.
    if (g.menu.optionsDuel && g.results && !g.computers.anyComputer())
        g.results->UpdateDuelScore();
    g.newGame.NewGame();
}

// SPDX-License-Identifier: GPL-3.0-or-later
#include "play/Advisor.h"

#include "play/ComputerPlayer.h"
#include "play/ComputerTurns.h"
#include "play/Game.h"
#include "play/NewGameFlow.h"
#include "play/SpokenSheet.h"
#include "rules/RowScoring.h"

namespace {

Text rowName(int row)
{
    // Rows 6 and 9 have no row name and read as HintNone.
    static const Text names[14] = {Text::RowName0, Text::RowName1, Text::RowName2, Text::RowName3, Text::RowName4,
                                   Text::RowName5, Text::HintNone, Text::RowName7, Text::RowName8, Text::HintNone,
                                   Text::RowName10, Text::RowName11, Text::RowName12, Text::RowName13};
    // Out-of-range rows are clamped to 0 or 13 instead of indexing outside the table.
    return names[std::clamp(row, 0, 13)];
}

} // namespace

quint64 Advisor::position() const
{
    // what the hint depends on: whose turn, which throw, the announcement, the
    // dice on the table and whether Write was pressed
    const GameState &s = g.state;
    // Packs the position into bits: player 0-2, round from 3, throw 19-21, announcement from 22,
    // the low 8 bits of the game generation from 28. For player 2, round 5, throw 3 the low part
    // is 2 + 40 + 1572864 = 1572906.
    quint64 key = quint64(s.CurrentPlayer) | quint64(s.RoundNumber) << 3 | quint64(s.ThrowNumber) << 19
        | quint64(announcementKey(s.announcement)) << 22 | quint64(g.newGame.generation() & 0xff) << 28;
    for (int i = 0; i < s.dice(); ++i)
        key |= quint64(s.DiceValues[i] & 7) << (36 + 3 * i);
    if (s.phase.stage == TurnPhase::Stage::ChoosingCell)
        key |= 1ull << 54;
    // Bit 63 is always set, so a real position is never 0, the value m_position uses for no hint
    // shown.
    return key | 1ull << 63;
}

bool Advisor::offered() const
{
    const GameState &s = g.state;
    // sheetCount() >= CurrentPlayer ensures the current player's sheet exists before
    // currentPosition reads it.
    return !s.GameOver && g.frmDices.loaded && g.sheetCount() >= s.CurrentPlayer && g.localTurn()
        && !g.computers.isComputer(s.CurrentPlayer) && !g.checkInProgress();
}

void Advisor::mnuGameHint_Click()
{
    ChangeGuard guard(g);
    if (!offered()) {
        g.beep();
        return;
    }
    // The position key and stamp are captured at the time of asking, so show can tell whether the
    // answer is still for the same position.
    m_worker.decide(currentPosition(g), [this, asked = position(), stamp = DecisionStamp::of(g)](
                                            const engine::Advice &hint) { show(hint, asked, stamp); });
}

void Advisor::show(const engine::Advice &hint, quint64 asked, const DecisionStamp &stamp)
{
    ChangeGuard guard(g);
    // the player moved on, or the game is another one: the hint is not for it
    if (asked != position() || !(stamp == DecisionStamp::of(g)) || !offered())
        return;
    DiceWindow &w = g.frmDices;
    m_hint = hint;
    m_position = asked;
    const int player = g.state.CurrentPlayer;
    // hintTaken is still false only on the first hint for this player, so peers are told just
    // once. noteHintTaken then sets it.
    if (!g.state.hintTaken[player] && g.isNetworkGame() && g.Network)
        g.Network->sendHintTaken(player); // once is enough
    noteHintTaken(player);
    w.lblTalk = describe(m_hint, g.language());
    w.lblTalkVisible = true;
}

void Advisor::noteHintTaken(int player)
{
    ChangeGuard guard(g);
    // the player's total is no longer his own work alone
    if (player >= 1 && player <= MaxPlayers)
        g.state.hintTaken[player] = true;
}

bool Advisor::retell(Language from, Language to)
{
    DiceWindow &w = g.frmDices;
    // The line is retold only while it still holds exactly this hint in the old language. Other
    // text written over it is left alone.
    if (m_position == 0 || w.lblTalk != describe(m_hint, from))
        return false;
    w.lblTalk = describe(m_hint, to);
    return true;
}

const engine::Advice *Advisor::currentAdvice() const
{
    // Returns null as soon as the position key changes, such as after a throw, so the dice and
    // cell marks disappear with no explicit clearing.
    return m_position != 0 && m_position == position() && !g.state.GameOver ? &m_hint : nullptr;
}

const engine::Action *Advisor::current() const
{
    const engine::Advice *advice = currentAdvice();
    return advice ? &advice->best : nullptr;
}

bool Advisor::dieMarked(int die) const
{
    const engine::Action *a = current();
    // Keep marks show only after the first throw. The 0..5 check keeps the index inside keep.
    return a && a->kind == engine::Action::Kind::Throw && g.state.ThrowNumber > 1 && die >= 0 && die < 6
        && a->keep[size_t(die)];
}

bool Advisor::cellMarked(int player, int row, int col) const
{
    const engine::Action *a = current();
    return a && player == g.state.CurrentPlayer
        && (a->kind == engine::Action::Kind::Write || a->kind == engine::Action::Kind::Announce) && a->row == row
        && a->col == col;
}

QString Advisor::moveWords(const engine::Action &a, Language language) const
{
    const GameState &s = g.state;
    switch (a.kind) {
    case engine::Action::Kind::None:
        break;
    case engine::Action::Kind::Throw: {
        QStringList faces;
        for (int i = 0; i < s.dice(); ++i)
            if (a.keep[size_t(i)])
                faces << QString::number(s.DiceValues[i]);
        // Before the second throw there are no dice to keep, so the advice is a plain throw
        // whatever keep holds.
        if (s.ThrowNumber <= 1)
            return text(Text::HintThrow, language);
        if (faces.isEmpty())
            return text(Text::HintThrowAll, language);
        // Keeping dice that show 6, 2, 6 reads "2 6 6", the same whichever dice hold those faces.
        faces.sort(); // the faces kept, not the dice: the same keep reads the same
        return filledText(Text::HintKeep, language, {faces.join(QLatin1Char(' '))});
    }
    case engine::Action::Kind::Announce:
        return filledText(Text::HintAnnounce, language, {text(rowName(a.row), language)});
    case engine::Action::Kind::Write: {
        // a combination the dice do not make is crossed out
        const bool cross = isCombinationRow(a.row) && scoreRow(countFaces(s.DiceValues, s.dice()), a.row) == 0;
        const QString row = text(rowName(a.row), language);
        if (s.announcement.hasRow())
            return filledText(cross ? Text::HintCrossAnnounced : Text::HintWriteAnnounced, language, {row});
        return filledText(cross ? Text::HintCross : Text::HintWrite, language,
                          {row, text(SpokenSheet::columnName(columnKind(s.columns(), a.col)), language)});
    }
    }
    return {};
}

QString Advisor::describe(const engine::Advice &advice, Language language) const
{
    if (advice.best.kind == engine::Action::Kind::None)
        return text(Text::HintNone, language);
    // Expected totals are rounded to whole points: 212.6 is said as 213.
    auto total = [](const engine::Action &a) { return QString::number(qRound(a.expectedTotal)); };
    if (!advice.alternative)
        return filledText(Text::HintOnlyMove, language, {moveWords(advice.best, language), total(advice.best)});
    return filledText(Text::HintExpected, language,
                      {moveWords(advice.best, language), total(advice.best), moveWords(*advice.alternative, language),
                       total(*advice.alternative)});
}

// SPDX-License-Identifier: GPL-3.0-or-later
#include "play/GameReview.h"

#include "engine/MoveAppraisal.h"
#include "play/ComputerPlayer.h"
#include "play/Game.h"
#include "play/RecordReplay.h"
#include "play/SpokenSheet.h"

#include <algorithm>
#include <numeric>

namespace {

// A row as the object of a move: the hint's word for the straight ("kentu"), the header's for the others.
Text rowWord(int row)
{
    return row == Straight ? Text::RowName10 : SpokenSheet::rowName(row);
}

} // namespace

double GameReview::totalLoss(int player) const
{
    double sum = 0;
    for (const ReviewedDecision &d : decisions)
        if (d.player == player)
            sum += d.loss;
    return sum;
}

int GameReview::decisionCount(int player) const
{
    return int(std::count_if(decisions.begin(), decisions.end(), [player](const ReviewedDecision &d) {
        return d.player == player;
    }));
}

std::vector<int> GameReview::costliest(int count) const
{
    bool anyPerson = false;
    for (int p = 1; p <= players; ++p)
        anyPerson = anyPerson || !computer[size_t(p)];
    std::vector<int> order;
    for (int i = 0; i < int(decisions.size()); ++i)
        if (decisions[size_t(i)].loss > 0 && (!anyPerson || !computer[size_t(decisions[size_t(i)].player)]))
            order.push_back(i);
    std::stable_sort(order.begin(), order.end(), [this](int a, int b) {
        return decisions[size_t(a)].loss > decisions[size_t(b)].loss;
    });
    if (int(order.size()) > count)
        order.resize(size_t(count));
    return order;
}

namespace {

// The move the player made with the entry about to be played, if it is a
// choice: a throw after the first (which dice to keep, rather than write),
// an announcement, or a write (with the press of Write that leads to it).
// A decision taken back later is not the one that stood, and is left out.
std::optional<engine::Action> choiceOf(const GameRecord &record, int at, const GameState &s)
{
    const RecordEntry e = record.at(at);
    if (e.undone())
        return std::nullopt;
    engine::Action a;
    switch (e.kind()) {
    case RecordEntry::Kind::Throw:
        if (s.ThrowNumber <= 1)
            return std::nullopt; // nothing to choose before the first throw
        a.kind = engine::Action::Kind::Throw;
        for (int die = 0; die < s.dice(); ++die)
            a.keep[size_t(die)] = e.kept(die);
        return a;
    case RecordEntry::Kind::Announce:
        a.kind = engine::Action::Kind::Announce;
        a.row = e.row();
        a.col = e.col();
        return a;
    case RecordEntry::Kind::WritePress: {
        if (at + 1 >= record.size())
            return std::nullopt;
        const RecordEntry write = record.at(at + 1);
        if (write.kind() != RecordEntry::Kind::Write || write.undone())
            return std::nullopt; // taken back
        a.kind = engine::Action::Kind::Write;
        a.row = write.row();
        a.col = write.col();
        return a;
    }
    case RecordEntry::Kind::Write:
        if (s.announcement.hasRow())
            return std::nullopt; // the announcement chose it
        a.kind = engine::Action::Kind::Write;
        a.row = e.row();
        a.col = e.col();
        return a;
    default:
        return std::nullopt;
    }
}

} // namespace

std::optional<GameReview> reviewGame(const GameRecord &record, const std::array<bool, MaxPlayers + 1> &computer,
                                     const std::function<bool(int, int)> &progress)
{
    GameReview review;
    review.players = record.players();
    review.computer = computer;
    std::array<int, MaxPlayers> turns{};
    std::array<int, MaxPlayers> lastRound;
    lastRound.fill(-1);
    engine::MoveAppraiser appraiser;
    RecordReplay replay(record);
    int sinceTold = 0;
    while (!replay.atEnd() && !replay.failed()) {
        if (progress && ++sinceTold >= 32) {
            sinceTold = 0;
            if (!progress(replay.played(), record.size()))
                return std::nullopt;
        }
        const Game &game = replay.game();
        const GameState &s = game.state;
        const int at = replay.played();
        const RecordEntry e = record.at(at);
        const int player = e.player();
        if (e.kind() == RecordEntry::Kind::Throw && s.ThrowNumber <= 1 && !s.GameOver) {
            // a turn starts: what the engine expects the sheet to total now
            std::vector<double> &line = review.expected[size_t(player - 1)];
            const double expected = appraiser.expectedTotal(currentPosition(game));
            // a turn begun again after the game was opened is the same turn
            if (lastRound[size_t(player - 1)] == s.RoundNumber && !line.empty()) {
                line.back() = expected;
            } else {
                line.push_back(expected);
                ++turns[size_t(player - 1)];
                lastRound[size_t(player - 1)] = s.RoundNumber;
            }
        }
        if (const std::optional<engine::Action> made = choiceOf(record, at, s)) {
            const engine::Appraisal appraisal = appraiser.appraise(currentPosition(game), *made);
            ReviewedDecision d;
            d.entry = at;
            d.player = player;
            d.turn = std::max(1, turns[size_t(player - 1)]);
            d.throwNumber = s.ThrowNumber;
            for (int die = 0; die < s.dice(); ++die)
                d.dice[size_t(die)] = s.DiceValues[die];
            d.made = *made;
            d.best = appraisal.best;
            d.madeTotal = appraisal.madeTotal;
            d.loss = appraisal.loss();
            review.decisions.push_back(d);
        }
        if (!replay.step())
            break;
    }
    const Game &end = replay.game();
    review.over = end.state.GameOver;
    for (int p = 1; p <= review.players && p <= end.sheetCount(); ++p) {
        review.finalTotal[size_t(p - 1)] = end.sheet(p).result.value_or(0);
        // the line ends in the total scored, once there is one to end in
        if (review.over)
            review.expected[size_t(p - 1)].push_back(review.finalTotal[size_t(p - 1)]);
    }
    if (progress && !progress(record.size(), record.size()))
        return std::nullopt;
    return review;
}

QString moveInWords(const engine::Action &a, const std::array<int, 6> &dice, Variant variant, Language language)
{
    switch (a.kind) {
    case engine::Action::Kind::Throw: {
        QStringList kept;
        for (int die = 0; die < diceOf(variant); ++die)
            if (a.keep[size_t(die)])
                kept << QString::number(dice[size_t(die)]);
        if (kept.isEmpty())
            return text(Text::ReviewThrowAll, language);
        std::sort(kept.begin(), kept.end());
        return filledText(Text::ReviewKeep, language, {kept.join(QLatin1Char(' '))});
    }
    case engine::Action::Kind::Announce:
        return filledText(Text::ReviewAnnounce, language, {text(rowWord(a.row), language)});
    case engine::Action::Kind::Write:
        return filledText(Text::ReviewWrite, language,
                          {text(rowWord(a.row), language), text(SpokenSheet::columnName(columnKind(columnsOf(variant), a.col)), language)});
    case engine::Action::Kind::None:
        break;
    }
    return QStringLiteral("-");
}

// SPDX-License-Identifier: GPL-3.0-or-later
#include "play/ReplayModel.h"

#include "play/Game.h"
#include "play/RecordReplay.h"
#include "play/SpokenSheet.h"

#include <algorithm>

namespace {

// A row as the object of a move: the hint's word for the straight ("kentu"), the header's for the others.
Text rowWord(int row)
{
    return row == Straight ? Text::RowName10 : SpokenSheet::rowName(row);
}

} // namespace

ReplayModel::ReplayModel(const GameRecord &record, const QStringList &names)
    : m_record(record)
    , m_names(names)
{
    // players of the same name (the computer's seats) are told apart by number
    for (int p = 0; p < m_names.size(); ++p) {
        const QString name = m_names[p].trimmed();
        m_names[p] = name;
        int same = 0;
        for (const QString &other : names)
            same += other.trimmed() == name;
        if (!name.isEmpty() && same > 1)
            m_names[p] = name + QLatin1Char(' ') + QString::number(p + 1);
    }
    // One pass to the end finds where each move ends; going back plays the
    // record again from the start, which costs a fraction of a millisecond.
    restart();
    m_stops.push_back(0);
    while (!m_replay->atEnd()) {
        if (!m_replay->step()) {
            m_broken = true;
            break;
        }
        m_stops.push_back(m_replay->played());
    }
    m_broken = m_broken || m_replay->failed();
    restart();
}

ReplayModel::~ReplayModel() = default;

void ReplayModel::restart()
{
    m_replay = std::make_unique<RecordReplay>(m_record);
    m_position = 0;
    ++m_generation;
}

const Game &ReplayModel::game() const
{
    return m_replay->game();
}

void ReplayModel::goTo(int position)
{
    position = std::clamp(position, 0, moves());
    if (position < m_position)
        restart();
    while (m_position < position && m_replay->step())
        ++m_position;
}

int ReplayModel::positionBefore(int entry) const
{
    // the last position that had not yet played the entry
    const auto after = std::upper_bound(m_stops.begin(), m_stops.end(), entry);
    return std::max(0, int(after - m_stops.begin()) - 1);
}

QString ReplayModel::playerName(int player) const
{
    return player >= 1 && player <= m_names.size() ? m_names[player - 1] : QString();
}

QString ReplayModel::describeEntry(int index, bool takenBackShown, Language language) const
{
    const RecordEntry e = m_record.at(index);
    QString who = playerName(e.player());
    if (who.isEmpty())
        who = filledText(Text::ReplayPlayer, language, {QString::number(e.player())});
    const int columns = columnsOf(m_record.variant());
    QString what;
    switch (e.kind()) {
    case RecordEntry::Kind::Throw: {
        QStringList faces;
        for (int die = 0; die < diceOf(m_record.variant()); ++die) {
            const QString face = QString::number(e.face(die));
            faces << (e.kept(die) ? QLatin1Char('[') + face + QLatin1Char(']') : face);
        }
        what = filledText(Text::ReplayThrow, language, {who, faces.join(QLatin1Char(' '))});
        break;
    }
    case RecordEntry::Kind::Announce:
        what = filledText(Text::ReplayAnnounce, language, {who, text(rowWord(e.row()), language)});
        break;
    case RecordEntry::Kind::WritePress:
        what = filledText(Text::ReplayWritePress, language, {who});
        break;
    case RecordEntry::Kind::Write:
        what = filledText(Text::ReplayWrite, language,
                          {who, text(rowWord(e.row()), language), text(SpokenSheet::columnName(columnKind(columns, e.col())), language)});
        break;
    case RecordEntry::Kind::Undo:
        what = filledText(Text::ReplayUndo, language, {who});
        break;
    case RecordEntry::Kind::Resume:
        what = text(Text::ReplayResume, language);
        break;
    }
    return takenBackShown && e.undone() ? filledText(Text::ReplayTakenBack, language, {what}) : what;
}

QString ReplayModel::describe(int move, Language language) const
{
    if (move <= 0 || move > moves())
        return text(Text::ReplayAtStart, language);
    const int begin = firstEntryOf(move);
    const int end = endEntryOf(move);
    QStringList parts;
    for (int i = begin; i < end; ++i) {
        // a press of Write says nothing the write after it does not
        if (m_record.at(i).kind() == RecordEntry::Kind::WritePress && i + 1 < end
            && m_record.at(i + 1).kind() == RecordEntry::Kind::Write)
            continue;
        parts << describeEntry(i, true, language);
    }
    return parts.join(QStringLiteral("; "));
}

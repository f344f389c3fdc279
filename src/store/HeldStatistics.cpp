// SPDX-License-Identifier: GPL-3.0-or-later
#include "store/HeldStatistics.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace HeldStatistics {

// Each game becomes one object in an array under "zarnHeldGames". The finish time is written as
// ISO text in UTC and the variant as the number from variantNumber, which decode reads back as 1
// to 3.
QByteArray encode(const QList<PlayedGame> &games)
{
    QJsonArray list;
    for (const PlayedGame &game : games) {
        QJsonObject entry{{QStringLiteral("finished"), game.finished.toUTC().toString(Qt::ISODate)},
                          {QStringLiteral("player"), game.player},
                          {QStringLiteral("variant"), variantNumber(game.variant)},
                          {QStringLiteral("total"), game.total},
                          {QStringLiteral("computer"), game.computer}};
        // A game without points lost gets no "pointsLost" key at all, and decode reads the missing
        // key back as an empty value.
        if (game.pointsLost)
            entry.insert(QStringLiteral("pointsLost"), *game.pointsLost);
        list.append(entry);
    }
    return QJsonDocument(QJsonObject{{QStringLiteral("zarnHeldGames"), list}}).toJson();
}

bool decode(const QByteArray &bytes, QList<PlayedGame> &games)
{
    // Cleared first, so that every return of false leaves `games` empty.
    games.clear();
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &error);
    const QJsonValue list = document.object().value(QStringLiteral("zarnHeldGames"));
    // A broken document, or one without the array, fails as a whole. A non-object document gives
    // an empty object here, so its value is not an array.
    if (error.error != QJsonParseError::NoError || !list.isArray())
        return false;
    for (const QJsonValue &value : list.toArray()) {
        const QJsonObject entry = value.toObject();
        PlayedGame game;
        game.finished = QDateTime::fromString(entry.value(QStringLiteral("finished")).toString(), Qt::ISODate);
        game.player = entry.value(QStringLiteral("player")).toString();
        // Missing keys fall back to defaults: variant 0 fails the range check below, and total
        // becomes -1.
        const int variant = entry.value(QStringLiteral("variant")).toInt(0);
        game.total = entry.value(QStringLiteral("total")).toInt(-1);
        const QJsonValue computer = entry.value(QStringLiteral("computer"));
        const QJsonValue lost = entry.value(QStringLiteral("pointsLost"));
        // A bad entry is skipped and the rest are still read. A stored variant of 2 passes here
        // and becomes variantAt(1).
        if (variant < 1 || variant > 3 || !computer.isBool() || !(lost.isUndefined() || lost.isDouble()))
            continue;
        if (lost.isDouble())
            game.pointsLost = lost.toDouble();
        // Entries that isPlausible rejects are skipped as well.
        if (!isPlausible(game))
            continue;
        game.variant = variantAt(variant - 1);
        game.computer = computer.toBool();
        games << game;
    }
    // This is still true when every entry was skipped.
    return true;
}

} // namespace HeldStatistics

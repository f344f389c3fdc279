// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "play/PlayedGame.h"
#include "store/FileAccess.h"

#include <QByteArray>
#include <QList>

// Games the statistics database could not take before the program ended,
// kept beside it in a small JSON file until a later run writes them there.
namespace HeldStatistics {

constexpr const char *FileName = "statistics-held.json";
constexpr qint64 MaxFileSize = 4 * 1024 * 1024;

QByteArray encode(const QList<PlayedGame> &games);
// The games of a held file; false when it is not one (then `games` is empty).
// Entries with values no game can have are left out.
bool decode(const QByteArray &bytes, QList<PlayedGame> &games);

} // namespace HeldStatistics

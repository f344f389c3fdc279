// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "texts/Texts.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>

// What is wrong with a file, said in the player's language. The message text
// names the file first; the details fill the text's further places in order.
struct FileProblem {
    Text what;
    QStringList details;

    QString message(const QString &path, Language language) const;
};

using MaybeProblem = std::optional<FileProblem>;

// Whether nothing stands at `path`. A link that leads to nothing counts as
// nothing (a write creates what it names); a loop of links is something, and
// not an ordinary file.
bool isMissing(const QString &path);

// Reads the whole file into `bytes`. Only an ordinary file is opened: a
// folder, a device, a pipe, a socket or a loop of links is refused at once. A file longer than
// `maxBytes` is refused unread beyond that, so a huge file costs nothing.
MaybeProblem readWholeFile(const QString &path, qint64 maxBytes, QByteArray &bytes);

// Replaces the file with `bytes` through QSaveFile: either the new content is
// there in full, or the old file is left as it was. Something other than an
// ordinary file in its place is refused and left alone. A failed write names
// its cause as the system does ("No space left on device"). What killed
// writes of this file left beside it is removed first, once it is stale.
MaybeProblem writeWholeFile(const QString &path, const QByteArray &bytes);

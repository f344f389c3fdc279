// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "texts/Texts.h"

#include <QStringList>

// A connection problem to be told to the player, in the language of the moment.
struct NetFailure {
    Text id = Text::NetConnectFailed;
    QStringList args;

    QString text(Language language) const { return filledText(id, language, args); }
};

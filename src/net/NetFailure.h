#pragma once

#include "net/NetTexts.h"

#include <QStringList>

// A connection problem to be told to the player, in the language of the moment.
struct NetFailure {
    NetText::Failure id = NetText::Failure::ConnectFailed;
    QStringList args;

    QString text(Language language) const
    {
        QString t = NetText::failure(id, language);
        for (const QString &arg : args)
            t = t.arg(arg);
        return t;
    }
};

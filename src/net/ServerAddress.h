// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// The server address as typed in the settings dialog: a host name or a dotted
// address, optionally followed by ":port" ("[...]:port" for an IPv6 address).
struct ServerAddress {
    QString host;
    quint16 port = 0;
    bool valid = false;
    bool badPort = false; // a port was given but is not 1..65535

    static ServerAddress parse(const QString &typed, quint16 defaultPort);
};

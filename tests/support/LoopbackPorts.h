// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Addresses on this computer for network tests.

#include <QHostAddress>
#include <QString>
#include <QTcpServer>

// A port on which nobody listens: taken from the system and given back at
// once. 0 when no port could be had.
inline quint16 closedPort()
{
    QTcpServer probe;
    if (!probe.listen(QHostAddress::LocalHost, 0))
        return 0;
    const quint16 port = probe.serverPort();
    probe.close();
    return port;
}

// The server address a client types to reach `port` on this computer.
inline QString loopback(quint16 port)
{
    return QStringLiteral("127.0.0.1:%1").arg(port);
}

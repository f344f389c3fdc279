// SPDX-License-Identifier: GPL-3.0-or-later
#include "net/ServerAddress.h"

#include <QRegularExpression>

namespace {

bool toPort(const QString &text, quint16 &port)
{
    bool ok = false;
    const uint value = text.toUInt(&ok);
    // toUInt fails on empty or non-digit text, so "80x" is rejected. The range check rejects 0 and
    // anything above 65535, such as 70000.
    if (!ok || value < 1 || value > 65535)
        return false;
    port = quint16(value);
    return true;
}

} // namespace

ServerAddress ServerAddress::parse(const QString &typed, quint16 defaultPort)
{
    ServerAddress a;
    const QString text = typed.trimmed();
    QString portText;

    // "[::1]:4000" gives host "::1" and port text "4000". "[::1]" alone leaves group 2 unmatched
    // and keeps the default port.
    static const QRegularExpression bracketed(QStringLiteral("^\\[([^\\]]+)\\](?::(.*))?$"));
    if (const auto m = bracketed.match(text); m.hasMatch()) {
        a.host = m.captured(1);
        portText = m.captured(2);
        // A colon with nothing after it, as in "[::1]:", matches group 2 with empty text. That
        // differs from group 2 being absent.
        if (m.capturedStart(2) >= 0 && portText.isEmpty()) {
            a.badPort = true;
            return a;
        }
    } else if (text.count(u':') == 1) {
        const qsizetype colon = text.indexOf(u':');
        a.host = text.left(colon);
        portText = text.mid(colon + 1);
        if (portText.isEmpty()) {
            a.badPort = true;
            return a;
        }
    } else {
        a.host = text; // a name, a dotted address, or a bare IPv6 address
    }

    // An empty host or one with a space returns with both valid and badPort false, which marks a
    // bad address, not a bad port.
    if (a.host.isEmpty() || a.host.contains(u' '))
        return a;
    a.port = defaultPort;
    if (!portText.isEmpty() && !toPort(portText, a.port)) {
        a.badPort = true;
        return a;
    }
    // A defaultPort of 0 with no port typed leaves valid false.
    a.valid = a.port != 0;
    return a;
}

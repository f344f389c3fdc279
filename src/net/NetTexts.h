#pragma once

#include "texts/Texts.h"

#include <QString>

// Texts of the network windows and of connection failures. The settings, wait
// and chat windows are English in both languages; the failure reports follow
// the language of the menu.
namespace NetText {

inline const QString NetLogCaption = QStringLiteral("Net Settings");
inline const QString ServerCheck = QStringLiteral("Is this going to be a server?");
inline const QString ServerAddressLabel = QStringLiteral("Server Address");
inline const QString PortLabel = QStringLiteral("Port");
inline const QString OkButton = QStringLiteral("OK");
inline const QString CancelButton = QStringLiteral("Cancel");
inline const QString HelpButton = QStringLiteral("Help");

inline const QString WaitCaption = QStringLiteral("Wait status");
inline const QString ServerStatus = QStringLiteral("Server status");
inline const QString ClientStatus = QStringLiteral("Client status");
inline const QString Waiting = QStringLiteral("Waiting for connection . . .");

inline const QString TalkCaption = QStringLiteral("Talk");
inline const QString MeLabel = QStringLiteral("Me:");

enum class Failure {
    BadAddress,        // %1: the address as typed
    BadPort,           // %1: the port as typed
    NoListen,          // %1: port, %2: the system's reason
    HostNotFound,      // %1: host
    Refused,           // %1: host, %2: port
    ConnectFailed,     // %1: host, %2: port, %3: the system's reason
    ServerClosed,      // the server went away before the game started
    TooManyPlayers,    // %1: this copy's number of players, %2: the number the server gave
    BadVariant,        // the server sent a variant that does not exist
    PeerLost,          // %1: player number
    ServerLost,
    PeerFlooded,       // %1: player number
    ServerFlooded,
};

QString failure(Failure id, Language language);

// The title of the message box that reports a lost connection.
inline const QString FailureTitle = QStringLiteral("Zarn");

} // namespace NetText

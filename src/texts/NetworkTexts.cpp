// SPDX-License-Identifier: GPL-3.0-or-later
// The English wording of the network game's texts (its windows keep English in
// every language; its messages are translated). Other languages translate it
// in translations/zarn_<language>.ts, found by the context "Zarn" and the
// text's name; Texts.cpp looks them up.
#include "texts/TextTable.h"

#include <QtGlobal>

namespace {

// Each QT_TRANSLATE_NOOP3 leaves its English text and name untouched as the brace pair that fills
// TextEntry::source, while marking them for the translation tools under the context given.
// Texts.cpp passes the name to QTranslator as the disambiguation, so a translator's entry must
// match both. The placeholders %1 to %3 are filled in order by filledText through QString::arg.
// Each Text id should appear once across the three tables: wordingIn fills slots in the order
// Window, Feature, Network, so a repeated id keeps the wording seen last. An id without an entry
// stays a null string.
const TextEntry Table[] = {
    {Text::NetLogCaption, QT_TRANSLATE_NOOP3("Zarn", "Net Settings", "NetLogCaption")},
    {Text::ServerCheck, QT_TRANSLATE_NOOP3("Zarn", "Is this going to be a server?", "ServerCheck")},
    {Text::ServerAddressLabel, QT_TRANSLATE_NOOP3("Zarn", "Server Address", "ServerAddressLabel")},
    {Text::PortLabel, QT_TRANSLATE_NOOP3("Zarn", "Port", "PortLabel")},
    {Text::NetOkButton, QT_TRANSLATE_NOOP3("Zarn", "OK", "NetOkButton")},
    {Text::NetCancelButton, QT_TRANSLATE_NOOP3("Zarn", "Cancel", "NetCancelButton")},
    {Text::NetHelpButton, QT_TRANSLATE_NOOP3("Zarn", "Help", "NetHelpButton")},
    {Text::WaitCaption, QT_TRANSLATE_NOOP3("Zarn", "Wait status", "WaitCaption")},
    {Text::ServerStatus, QT_TRANSLATE_NOOP3("Zarn", "Server status", "ServerStatus")},
    {Text::ClientStatus, QT_TRANSLATE_NOOP3("Zarn", "Client status", "ClientStatus")},
    {Text::Waiting, QT_TRANSLATE_NOOP3("Zarn", "Waiting for connection . . .", "Waiting")},
    {Text::TalkCaption, QT_TRANSLATE_NOOP3("Zarn", "Talk", "TalkCaption")},
    {Text::MeLabel, QT_TRANSLATE_NOOP3("Zarn", "Me:", "MeLabel")},
    {Text::NetFailureTitle, QT_TRANSLATE_NOOP3("Zarn", "Zarn", "NetFailureTitle")},
    {Text::NetBadAddress,
     QT_TRANSLATE_NOOP3(
         "Zarn",
         "\"%1\" is not a server address. Type a name or a number such as 192.168.0.2, optionally followed by a colon and a port.",
         "NetBadAddress")},
    {Text::NetBadPort,
     QT_TRANSLATE_NOOP3("Zarn", "\"%1\" is not a port number. Use a number from 1 to 65535.", "NetBadPort")},
    {Text::NetNoListen,
     QT_TRANSLATE_NOOP3(
         "Zarn", "This computer cannot wait for players on port %1: %2. Choose another port, or cancel to play here.",
         "NetNoListen")},
    {Text::NetHostNotFound,
     QT_TRANSLATE_NOOP3("Zarn", "The server \"%1\" could not be found. Check the address.", "NetHostNotFound")},
    {Text::NetRefused,
     QT_TRANSLATE_NOOP3("Zarn",
                        "The server %1 refused the connection on port %2. Is the game there waiting for players?",
                        "NetRefused")},
    {Text::NetConnectFailed,
     QT_TRANSLATE_NOOP3("Zarn", "The connection to %1, port %2, failed: %3.", "NetConnectFailed")},
    {Text::NetServerClosed,
     QT_TRANSLATE_NOOP3("Zarn", "The server closed the connection before the game started.", "NetServerClosed")},
    {Text::NetTooManyPlayers,
     QT_TRANSLATE_NOOP3(
         "Zarn",
         "This game is set up for %1 players, but the server's game has at least %2. Choose the same number of players on every computer.",
         "NetTooManyPlayers")},
    {Text::NetBadVariant,
     QT_TRANSLATE_NOOP3("Zarn", "The server sent a game this program cannot play.", "NetBadVariant")},
    {Text::NetPeerLost,
     QT_TRANSLATE_NOOP3(
         "Zarn", "The connection to player %1 was lost, so the game cannot go on. Start a new game to play again.",
         "NetPeerLost")},
    {Text::NetServerLost,
     QT_TRANSLATE_NOOP3(
         "Zarn", "The connection to the server was lost, so the game cannot go on. Start a new game to play again.",
         "NetServerLost")},
    {Text::NetPeerFlooded,
     QT_TRANSLATE_NOOP3("Zarn", "Player %1's program sent data this game cannot read, and was disconnected.",
                        "NetPeerFlooded")},
    {Text::NetServerFlooded,
     QT_TRANSLATE_NOOP3("Zarn", "The server sent data this game cannot read; the connection was closed.",
                        "NetServerFlooded")},
    {Text::NetTooLateToChange,
     QT_TRANSLATE_NOOP3("Zarn", "Too late to change: the next player had already thrown. Your write stands.",
                        "NetTooLateToChange")},
    {Text::NetThrowTakenBack,
     QT_TRANSLATE_NOOP3("Zarn",
                        "The previous player took back his write before your throw arrived. It is his turn again.",
                        "NetThrowTakenBack")},
    {Text::NetPlayerLeft,
     QT_TRANSLATE_NOOP3(
         "Zarn",
         "Player %1 left the game: the server lost the connection to that player, so the game cannot go on. Start a new game to play again.",
         "NetPlayerLeft")},
    {Text::NetPlayersDiffer,
     QT_TRANSLATE_NOOP3(
         "Zarn",
         "This game is set up for %1 players, but the server's game has %2, so the game cannot start. Choose the same number of players on every computer and connect again.",
         "NetPlayersDiffer")},
    {Text::NetPeerPlayersDiffer,
     QT_TRANSLATE_NOOP3(
         "Zarn",
         "Player %1's program is set up for %2 players, but this game has %3, so the game cannot start. Choose the same number of players on every computer and start again.",
         "NetPeerPlayersDiffer")},
};

} // namespace

// The span takes its length from the array, so an added entry is picked up by forEveryText with no
// count to change. Although it is a const at namespace scope, it keeps external linkage because
// TextTable.h, included above, declares it extern first.
const std::span<const TextEntry> NetworkTexts = Table;

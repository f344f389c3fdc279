/*
 * Turns a connection failure into the message the player reads, in English or in the other
 * language the menu offers. Callers look up a Failure id and get back a template whose %1, %2 and
 * %3 placeholders they must fill in order. Each id's comment in NetTexts.h lists the values it
 * expects. Nothing here depends on the connection's state.
 */
#include "net/NetTexts.h"

namespace NetText {

// Returns the template with its placeholders still unfilled, so a caller that skips filling them
// shows a literal "%1" to the player.
QString failure(Failure id, Language language)
{
    // Any language other than English gets the second text of each pair.
    const bool en = language == Language::English;
    // Every enumerator has its own case and there is no default, so a compiler can warn when a new
    // Failure is added without a text.
    switch (id) {
    case Failure::BadAddress:
        // %1 is the text as typed, so a player sees exactly what was rejected.
        return en ? QStringLiteral("\"%1\" is not a server address. Type a name or a number such as 192.168.0.2, "
                                   "optionally followed by a colon and a port.")
                  : QStringLiteral("\"%1\" nije adresa servera. Unesite ime ili broj kao 192.168.0.2, "
                                   "po zelji sa dvotackom i portom.");
    case Failure::BadPort:
        return en ? QStringLiteral("\"%1\" is not a port number. Use a number from 1 to 65535.")
                  : QStringLiteral("\"%1\" nije broj porta. Unesite broj od 1 do 65535.");
    case Failure::NoListen:
        // %2 is the system's reason, placed after the port in %1.
        return en ? QStringLiteral("This computer cannot wait for players on port %1: %2. "
                                   "Choose another port, or cancel to play here.")
                  : QStringLiteral("Ovaj racunar ne moze da ceka igrace na portu %1: %2. "
                                   "Izaberite drugi port ili odustanite i igrajte ovde.");
    case Failure::HostNotFound:
        return en ? QStringLiteral("The server \"%1\" could not be found. Check the address.")
                  : QStringLiteral("Server \"%1\" nije pronadjen. Proverite adresu.");
    case Failure::Refused:
        // Host comes first and port second, matching the order of ConnectFailed below.
        return en ? QStringLiteral("The server %1 refused the connection on port %2. "
                                   "Is the game there waiting for players?")
                  : QStringLiteral("Server %1 je odbio vezu na portu %2. Da li igra tamo ceka igrace?");
    case Failure::ConnectFailed:
        return en ? QStringLiteral("The connection to %1, port %2, failed: %3.")
                  : QStringLiteral("Veza sa %1, port %2, nije uspela: %3.");
    case Failure::ServerClosed:
        return en ? QStringLiteral("The server closed the connection before the game started.")
                  : QStringLiteral("Server je prekinuo vezu pre pocetka igre.");
    case Failure::TooManyPlayers:
        // %1 is this copy's player count and %2 the count the server gave, so the two sides can be
        // compared.
        return en ? QStringLiteral("This game is set up for %1 players, but the server's game has at least %2. "
                                   "Choose the same number of players on every computer.")
                  : QStringLiteral("Ova igra je za %1 igraca, a igra na serveru ima bar %2. "
                                   "Izaberite isti broj igraca na svakom racunaru.");
    case Failure::BadVariant:
        return en ? QStringLiteral("The server sent a game variant this program does not know.")
                  : QStringLiteral("Server je poslao vrstu igre koju ovaj program ne poznaje.");
    case Failure::PeerLost:
        // %1 is a player number.
        return en ? QStringLiteral("The connection to player %1 was lost. "
                                   "The game cannot go on past that player's turn; start a new game to play again.")
                  : QStringLiteral("Veza sa igracem %1 je prekinuta. "
                                   "Igra ne moze dalje od poteza tog igraca; zapocnite novu igru.");
    case Failure::ServerLost:
        return en ? QStringLiteral("The connection to the server was lost. Start a new game to play again.")
                  : QStringLiteral("Veza sa serverom je prekinuta. Zapocnite novu igru.");
    case Failure::PeerFlooded:
        return en ? QStringLiteral("Player %1's program sent data this game cannot read, and was disconnected.")
                  : QStringLiteral("Program igraca %1 je poslao necitljive podatke i veza je prekinuta.");
    case Failure::ServerFlooded:
        return en ? QStringLiteral("The server sent data this game cannot read; the connection was closed.")
                  : QStringLiteral("Server je poslao necitljive podatke; veza je prekinuta.");
    }
    // Reached only for a value outside the enumerators, such as an integer cast to Failure; it
    // yields an empty string.
    return {};
}

} // namespace NetText

// SPDX-License-Identifier: GPL-3.0-or-later
// The message dispatcher: a network game seen from one copy, fed what the
// other copies might send, in pieces of any size. Whatever arrives, the game
// must stay a game: sheets that hold only what a sheet can hold, a turn that
// belongs to a player, dice that are dice.
//
// Input: one byte of setup, then pieces, each a header byte and its bytes.
//   setup: bit 0 server; bits 1-2 players (2 + value % 3); bits 3-4 variant
//          (value % 3: 4 columns/5 dice, 4/6, 6/6); bit 5 a client that still
//          waits for the variant; bits 6-7 which client this copy plays.
//   header: bits 0-2 the sender (0..4; 5..7: this copy's own player takes
//           one step instead, typing a name or playing on); bits 3-7 the
//           length of the piece (31: the rest of the input).
#include "FuzzSupport.h"

#include "AutoPlayer.h"
#include "FakeUi.h"
#include "SheetChecks.h"
#include "Snapshot.h"
#include "net/Connection.h"
#include "net/MessageDispatcher.h"
#include "net/TalkWindow.h"
#include "play/DiceSource.h"
#include "play/Game.h"

namespace {

void checkConsistent(Game &g)
{
    const GameState &s = g.state;
    if (s.columns() != 4 && s.columns() != 6)
        Fuzz::broken("columns", QString::number(s.columns()));
    if (s.dice() != 5 && s.dice() != 6)
        Fuzz::broken("dice", QString::number(s.dice()));
    for (int i = 0; i < MaxDice; ++i) {
        if (s.DiceValues[i] < 0 || s.DiceValues[i] > 6)
            Fuzz::broken("die face", QString::number(s.DiceValues[i]));
    }
    if (g.sheetCount() == 0)
        return;
    if (g.sheetCount() != s.PlayerCount)
        Fuzz::broken("sheets and players differ");
    if (s.CurrentPlayer < 1 || s.CurrentPlayer > s.PlayerCount)
        Fuzz::broken("nobody's turn", QString::number(s.CurrentPlayer));
    if (s.ThrowNumber < 1 || s.ThrowNumber > 4)
        Fuzz::broken("throw number", QString::number(s.ThrowNumber));
    for (int p = 1; p <= g.sheetCount(); ++p) {
        const Grid &grid = g.sheet(p).griMain;
        if (grid.Cols != s.columns())
            Fuzz::broken("sheet width");
    }
    if (const QString bad = firstBadCell(g); !bad.isEmpty())
        Fuzz::broken("cell", bad);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    Fuzz::setUp();
    if (size == 0)
        return 0;
    const uint8_t setup = data[0];
    const bool server = setup & 1;
    const int players = 2 + ((setup >> 1) & 3) % 3;
    const int option = ((setup >> 3) & 3) % 3;
    const bool awaitVariant = !server && (setup & 0x20);
    const int local = server ? 1 : 2 + ((setup >> 6) & 3) % (players - 1);

    FakeUi ui;
    RandomDiceSource dice(setup);
    Game game(ui, dice);
    TalkWindow talk(game);
    MessageDispatcher dispatcher(game, talk);
    // Own throws and undos are told to the dispatcher, as the connection does,
    // so that messages crossing them are fuzzed too.
    struct TellingLink : RecordingNetLink {
        using RecordingNetLink::RecordingNetLink;
        void aboutToAct() override { dispatcher->beforeOwnAction(); }
        MessageDispatcher *dispatcher = nullptr;
    } link(local, server);
    link.dispatcher = &dispatcher;
    GameState &s = game.state;
    s.PlayerCount = players;
    s.ColumnsOption = variantAt(option);
    s.NetworkGame = true;
    game.Network = &link;
    if (awaitVariant) {
        dispatcher.expectVariant([&game](Variant variant) { game.startVariant(variant); }, [](const NetFailure &) {});
    } else {
        game.startVariant(variantAt(option));
    }
    AutoPlayer me(game, setup, {true, true});

    QByteArray pending;
    size_t at = 1;
    while (at < size) {
        const uint8_t header = data[at++];
        const int sender = header & 7;
        const size_t length = (header >> 3) == 31 ? size - at : std::min<size_t>(header >> 3, size - at);
        const QByteArray piece = Fuzz::bytesOf(data + at, length);
        at += length;
        if (Fuzz::verbose())
            qDebug("player %d turn, throw %d, announced %s, grid at %d,%d | %s %s", s.CurrentPlayer, s.ThrowNumber,
                   qPrintable(announcementText(s.announcement)), game.sheetCount() ? game.currentSheet().griMain.Row : -1,
                   game.sheetCount() ? game.currentSheet().griMain.Col : -1,
                   sender > 4 ? "own step" : qPrintable(QStringLiteral("from %1:").arg(sender)),
                   sender > 4 ? "" : piece.toPercentEncoding(" ~").constData());
        if (sender > 4) {
            // this copy's player: names himself when asked, or plays one step;
            // the names dialog is modal, nothing else can be done while it shows
            if (game.frmNames.visible) {
                if (game.frmNames.enabled) {
                    game.frmNames.txtName_Change(QStringLiteral("Me"));
                    game.frmNames.cmdOk_Click();
                }
            } else if (game.sheetCount() > 0 && !s.GameOver && game.localTurn()) {
                me.playToEnd(1);
            }
        } else {
            pending += piece;
            dispatcher.DispatchMessages(pending, sender);
            // the connection gives up on a peer whose message never ends
            if (pending.size() > Connection::MaxPendingBytes)
                break;
        }
        checkConsistent(game);
    }
    return 0;
}

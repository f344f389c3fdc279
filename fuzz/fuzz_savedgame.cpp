// SPDX-License-Identifier: GPL-3.0-or-later
// The saved-game reader: any bytes as a *.zrn file. What the reader refuses is
// reported and changes nothing; what it takes must write back as the same game,
// open through the whole Open flow and play on to the end of the game.
#include "FuzzSupport.h"
#include "play/NewGameFlow.h"

#include "AutoPlayer.h"
#include "FakeUi.h"
#include "play/DiceSource.h"
#include "play/Game.h"
#include "play/RecordReplay.h"
#include "store/SavedGameFile.h"
#include "store/Store.h"

#include <QCryptographicHash>

namespace {

quint32 seedOf(const QByteArray &bytes)
{
    const QByteArray hash = QCryptographicHash::hash(bytes, QCryptographicHash::Md5);
    return quint32(quint8(hash[0])) | quint32(quint8(hash[1])) << 8 | quint32(quint8(hash[2])) << 16;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    Fuzz::setUp();
    Fuzz::clearScratch();
    const QByteArray bytes = Fuzz::bytesOf(data, size);

    // A file longer than the longest game with the longest trailer is refused
    // before it is decoded. A trailer that cannot be used leaves the game
    // sound: it opens without it, and the player is told.
    SavedGame first;
    TrailerFault fault = TrailerFault::None;
    bool recordDropped = false;
    const bool sound = bytes.size() <= MaxSavedGameFileSize && !decodeSavedGame(bytes, first, &fault, &recordDropped);
    if (sound) {
        const QByteArray written = encodeSavedGame(first);
        SavedGame second;
        TrailerFault again = TrailerFault::None;
        bool droppedAgain = false;
        if (decodeSavedGame(written, second, &again, &droppedAgain) || again != TrailerFault::None || droppedAgain)
            Fuzz::broken("a game that was read cannot be read back once written");
        if (first.record.complete() && !replaysTo(first.record, first))
            Fuzz::broken("a record was taken that does not play to its game");
        if (recordDropped && first.record.started())
            Fuzz::broken("a dropped record was kept");
        if (encodeSavedGame(second) != written)
            Fuzz::broken("a game changes when written and read again");
        if (fault != TrailerFault::None)
            for (int p = 0; p < first.PlayerCount; ++p)
                if (first.players[p].marks.computer || !first.players[p].marks.seatUnknown)
                    Fuzz::broken("a seat of an unusable trailer was taken, or not marked unknown");
    }

    // The Open flow into a running game, as the menu runs it.
    FakeUi ui;
    RandomDiceSource dice(seedOf(bytes));
    Game game(ui, dice);
    game.menu.optionsStatistics = true; // no names dialog
    game.menu.optionsDuel = false;
    Store store(game);
    store.attach(Fuzz::scratchDir());
    game.newGame.NewGame();
    const QString path = Fuzz::putFile(QStringLiteral("game.zrn"), bytes);
    const bool opened = store.savedGames.openFile(path);
    if (opened != sound)
        Fuzz::broken(sound ? "a sound file was not opened" : "a damaged file was opened");
    const bool toldOfProblem = !opened || fault != TrailerFault::None || recordDropped;
    if (ui.messages.size() != (toldOfProblem ? 1 : 0))
        Fuzz::broken("the player was not told once, or told of a problem that is none", ui.messages.join(u'\n'));
    if (!opened)
        return 0;

    // An opened game goes on as if it had never been stored, to its end.
    if (!game.state.GameOver) {
        AutoPlayer player(game, seedOf(bytes), {true, true});
        if (!player.playToEnd())
            Fuzz::broken("an opened game cannot be played to its end");
    }
    store.savedGames.WriteGameFile();
    return 0;
}

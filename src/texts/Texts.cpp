// SPDX-License-Identifier: GPL-3.0-or-later
#include "texts/Texts.h"

#include <algorithm>
#include <array>

namespace {

struct Pair {
    const char *english;
    const char *serbian;
};

struct Entry {
    Text id;
    Pair texts;
};

// Every text by name, in English and Serbian.
constexpr Entry Table[] = {
    {Text::DiceCaption, {"Throw dices, ", "Kockice baca "}},
    {Text::ThrowButton, {"Throw!", "Bacaj!"}},
    {Text::AssignButton, {"Assign", "Najava"}},
    {Text::WriteButton, {"Write", "Upisi"}},
    {Text::TakeAThrow, {"Take a throw !", "Prvo bacanje !"}},
    {Text::ChooseDicesToKeep, {"Choose dices to keep", "Koje kockice ostaviti?"}},
    {Text::WhereToWrite, {"Where to write?", "Sta upisati?"}},
    {Text::YouCantAssign, {"You can't assign", "Ne mozete najaviti"}},
    {Text::AssignWhat, {"Assign What?", "Najaviti sta?"}},
    {Text::ChooseDicesToKeepAnnounced, {"Choose dices to keep!", "Koje kockice sacuvati?"}},
    {Text::YouMustAssign, {"You must assign", "Morate najaviti"}},
    {Text::YouMustHand, {"You must hand", "Morate upisati rucno"}},
    {Text::AssignOrHand, {"Assign or hand ?", "Najava ili rucno ?"}},
    {Text::ChangedDecision, {"Changed decision!", "Promenjena odluka!"}},

    {Text::AssignHeader, {"Assig", "Najava"}},
    {Text::HandHeader, {"Hand", "Rucno"}},
    {Text::CheckButton, {"Check", "Prov"}},
    {Text::UndoButton, {"Undo", "Vrati"}},

    {Text::NoHighScores,
     {"You cannot reach high scores, because you've already made your bonus of number of saving this game !",
      "Ne mozete uci medju najbolje rezultate, jer ste premasili dozvoljeni broj snimanja/ucitavanja partije!"}},
    {Text::GiveUpQuestion, {"Are you sure you want to give up?", "Da li ste sigurni da zelite da odustanete?"}},
    {Text::GiveUpTitle, {"Check it!", "Proverite!"}},
    {Text::DontBeSilly, {"Don't be Silly !", "Luckasto!"}},

    {Text::NamesCaption, {"Names", "Imena"}},
    {Text::EnterPlayerName, {"Enter ", "Unesite ime "}},
    {Text::EnterPlayerNameTail, {". Player's Name", ". igraca"}},
    {Text::OptionsCaption, {"Options", "Opcije"}},
    {Text::PlayersFrame, {"Number of players", "Broj igraca"}},
    {Text::PlayersLabel, {"Select the number of players:", "Unesite broj igraca:"}},
    {Text::ColumnsFrame, {"Number of columns/dices", "Broj kolona/kockica"}},
    {Text::Variant1, {"4 columns and 5 dices", "4 kolone, 5 kockica"}},
    {Text::Variant2, {"4 columns and 6 dices", "4 kolone, 6 kockica"}},
    {Text::Variant3, {"6 columns and 6 dices", "6 kolona, 6 kockica"}},

    {Text::BestScoresHeader1, {"Best Scores (4 Columns, 5 Dices)", "Najbolji rezultati (4 kolone, 5 kockica)"}},
    {Text::BestScoresHeader2, {"Best Scores (4 Columns, 6 Dices)", "Najbolji rezultati (4 kolone, 6 kockica)"}},
    {Text::BestScoresHeader3, {"Best Scores (6 Columns, 6 Dices)", "Najbolji rezultati (6 kolona, 6 kockica)"}},

    {Text::MenuGame, {"&Game", "Igra"}},
    {Text::MenuGameNew, {"&New", "Nova"}},
    {Text::MenuGameOpen, {"&Open", "Ucitaj"}},
    {Text::MenuGameSave, {"&Save", "Snimi"}},
    {Text::MenuGameSaveAs, {"Save&As", "Snimi Kao"}},
    {Text::MenuGamePrint, {"&Print", "Stampaj"}},
    {Text::MenuGive, {"Give &up", "Predaja"}},
    {Text::MenuOptions, {"Op&tions", "Opcije"}},
    {Text::MenuLanguage, {"&Language", "Jezik"}},
    {Text::MenuEnglish, {"&English", "Engleski"}},
    {Text::MenuSerbian, {"&Serbian", "Srpski"}},
    {Text::MenuGameExit, {"E&xit", "Izlaz"}},
    {Text::MenuResults, {"&Results", "Rezultati"}},
    {Text::MenuBestScores, {"&Best Scores", "Najbolji rezultati"}},
    {Text::MenuBestScores1, {"4 columns, 5 dices", "4 kolone, 5 kockica"}},
    {Text::MenuBestScores2, {"4 columns, 6 dices", "4 kolone, 6 kockica"}},
    {Text::MenuBestScores3, {"6 columns, 6 dices", "6 kolona, 6 kockica"}},
    {Text::MenuDuelScores, {"&Duel Scores", "Rezultati duela"}},
    {Text::MenuShow, {"&Options", "Opcije"}},
    {Text::MenuPercentage, {"&Percentages", "Procenti"}},
    {Text::MenuOptionsDuel, {"&Duel Score", "Rezultati duela"}},
    {Text::MenuWindow, {"&Window", "Prozor"}},
    {Text::MenuHelp, {"&Help", "Pomoc"}},
    {Text::MenuHelpAbout, {"&About", "O programu"}},

    {Text::FileCannotOpen, {"The file %1 could not be opened: %2", "Datoteka %1 ne moze da se otvori: %2"}},
    {Text::FileCannotWrite,
     {"The file %1 could not be written: %2. Nothing was saved.",
      "Datoteka %1 ne moze da se snimi: %2. Nista nije snimljeno."}},
    {Text::FileTooShort,
     {"The file %1 is damaged: it is %2 bytes long, but its contents need %3.",
      "Datoteka %1 je ostecena: duga je %2 bajtova, a njen sadrzaj trazi %3."}},
    {Text::FileTooLong,
     {"The file %1 is not a Zarn file: it is %2 bytes long, and such a file has at most %3.",
      "Datoteka %1 nije Zarn datoteka: duga je %2 bajtova, a takva datoteka ima najvise %3."}},
    {Text::ScoreFileLength,
     {"The best-score list %1 is damaged: it is %2 bytes long instead of %3. It was left as it is.",
      "Lista najboljih rezultata %1 je ostecena: duga je %2 bajtova umesto %3. Ostavljena je kakva jeste."}},
    {Text::DuelFileLength,
     {"The duel-score file %1 is damaged: its %2 bytes are not whole records of 88 bytes. It was left as it is.",
      "Datoteka rezultata duela %1 je ostecena: njenih %2 bajtova nisu celi zapisi od 88 bajtova. Ostavljena je kakva jeste."}},
    {Text::SavedGamePlayers,
     {"The file %1 is not a Zarn game: it is for %2 players, and a game has 1 to 4.",
      "Datoteka %1 nije Zarn partija: u njoj je %2 igraca, a partija ima od 1 do 4."}},
    {Text::SavedGameTag,
     {"The file %1 is not a Zarn game: the value at byte %2 has the unknown type %3.",
      "Datoteka %1 nije Zarn partija: vrednost na bajtu %2 je nepoznatog tipa %3."}},
    {Text::SavedGameColumns,
     {"The file %1 is not a Zarn game: it has %2 columns, and a sheet has 4 or 6.",
      "Datoteka %1 nije Zarn partija: ima %2 kolona, a list ima 4 ili 6."}},
    {Text::SavedGameDice,
     {"The file %1 is not a Zarn game: it is for %2 dices, and a game has 5 or 6.",
      "Datoteka %1 nije Zarn partija: ima %2 kockica, a partija ima 5 ili 6."}},
    {Text::SavedGameVariant,
     {"The file %1 is not a Zarn game: it has 6 columns with 5 dices, and 6 columns are played with 6.",
      "Datoteka %1 nije Zarn partija: ima 6 kolona sa 5 kockica, a 6 kolona se igra sa 6."}},
    {Text::SavedGameCell,
     {"The file %1 is damaged: player %2 has %3 in row %4, column %5, which no sheet can hold.",
      "Datoteka %1 je ostecena: igrac %2 ima %3 u redu %4, koloni %5, sto nijedan list ne moze da sadrzi."}},
    {Text::SavedGameTotal,
     {"The file %1 is damaged: the total %3 of player %2 cannot be reached on any sheet.",
      "Datoteka %1 je ostecena: zbir %3 igraca %2 ne moze da se postigne ni na jednom listu."}},
    {Text::SavedGameCurrentPlayer,
     {"The file %1 is damaged: player %2 is on turn, but the game has %3 players.",
      "Datoteka %1 je ostecena: na potezu je igrac %2, a partija ima %3 igraca."}},
    {Text::SavedGameCounter,
     {"The file %1 is damaged: its count of saves and loads is %2.",
      "Datoteka %1 je ostecena: broj snimanja i ucitavanja je %2."}},
    {Text::SavedGameNotWrittenBack,
     {"The game in %1 was not opened, because its raised count of saves and loads could not be written back: %2",
      "Partija iz %1 nije ucitana, jer uvecan broj snimanja i ucitavanja ne moze da se upise nazad: %2"}},
    {Text::ScoreFileCell,
     {"The best-score list %1 is damaged: entry %2 has %3 in row %4, column %5, which no sheet can hold. It was left as it is.",
      "Lista najboljih rezultata %1 je ostecena: rezultat %2 ima %3 u redu %4, koloni %5, sto nijedan list ne moze da sadrzi. Ostavljena je kakva jeste."}},
    {Text::ScoreFileTotal,
     {"The best-score list %1 is damaged: the total %3 of entry %2 cannot be reached on any sheet. It was left as it is.",
      "Lista najboljih rezultata %1 je ostecena: zbir %3 rezultata %2 ne moze da se postigne ni na jednom listu. Ostavljena je kakva jeste."}},
    {Text::DuelFileWins,
     {"The duel-score file %1 is damaged: record %2 has %3 wins. It was left as it is.",
      "Datoteka rezultata duela %1 je ostecena: zapis %2 ima %3 pobeda. Ostavljena je kakva jeste."}},
    {Text::FileNotOrdinary,
     {"The file %1 is not an ordinary file (it is a folder, a device, a pipe or a loop of links), so it is neither read nor written.",
      "Datoteka %1 nije obicna datoteka (vec fascikla, uredjaj, cev ili petlja veza), pa se ne cita i ne upisuje."}},
    {Text::FileNameTooLong,
     {"The file %1 was not written: its name is %2 bytes long, and a file there is replaced safely only under a name of at most %3 bytes. Choose a shorter name.",
      "Datoteka %1 nije upisana: ime joj je dugo %2 bajtova, a tu se datoteka bezbedno zamenjuje samo pod imenom od najvise %3 bajtova. Izaberite krace ime."}},
    {Text::SavedGameNameTooLong,
     {"The game in %1 was not opened: its name is %2 bytes long, too long for its raised count of saves and loads to be written back safely (at most %3 bytes there). Give the file a shorter name.",
      "Partija iz %1 nije ucitana: ime joj je dugo %2 bajtova, predugo da bi se uvecan broj snimanja i ucitavanja bezbedno upisao nazad (tu najvise %3 bajtova). Dajte datoteci krace ime."}},
    {Text::DuelFileFull,
     {"The duel-score file %1 holds %2 groups, as many as it can: the win of this new group was not counted.",
      "Datoteka rezultata duela %1 vec ima %2 grupa, koliko najvise moze: pobeda ove nove grupe nije uracunata."}},
    {Text::SavedGameSum,
     {"The file %1 is damaged: in column %3 of player %2, row %4 does not agree with the cells it adds up.",
      "Datoteka %1 je ostecena: u koloni %3 igraca %2 red %4 se ne slaze sa poljima koja sabira."}},
    {Text::SavedGameOrder,
     {"The file %1 is damaged: in column %3 of player %2, row %4 is written before the rows its column fills first.",
      "Datoteka %1 je ostecena: u koloni %3 igraca %2 upisan je red %4 pre redova koje ta kolona popunjava prve."}},
    {Text::SavedGameTurns,
     {"The file %1 is damaged: the cells the players have written do not fit player %2 being on turn.",
      "Datoteka %1 je ostecena: polja koja su igraci upisali ne odgovaraju tome da je na potezu igrac %2."}},
    {Text::SavedGameTotalMismatch,
     {"The file %1 is damaged: the total of player %2 is %3, but the cells of the sheet give %4.",
      "Datoteka %1 je ostecena: zbir igraca %2 je %3, a polja lista daju %4."}},
    {Text::SavedGameTrailerLost,
     {"The game in %1 was opened without what was saved after it, which says which players the computer plays and who asked for hints: %2. Every player of this game now plays as a person, and the game stays out of the best-score lists.",
      "Partija iz %1 je ucitana bez onoga sto je snimljeno posle nje, a sto kaze koje igrace igra racunar i ko je trazio savet: %2. Svi igraci ove partije sada igraju kao ljudi, a partija ne ulazi medju najbolje rezultate."}},
    {Text::TrailerCutShort, {"the file ends in the middle of it", "datoteka se zavrsava usred toga"}},
    {Text::TrailerNewer, {"a newer version of Zarn wrote it", "to je upisala novija verzija Zarna"}},
    {Text::TrailerDamaged, {"it is damaged", "to je osteceno"}},
    {Text::TrailerOtherGame,
     {"the game was changed after it by a program that does not keep it",
      "partiju je posle toga menjao program koji to ne cuva"}},
    {Text::SavedGameRecordDropped,
     {"The game in %1 was opened as its sheets stand. The record of its moves saved with it does not lead to them and was dropped: the game goes on, but cannot be replayed from its start.",
      "Partija iz %1 je ucitana onakva kakva je na listovima. Zapis njenih poteza snimljen uz nju ne vodi do njih i odbacen je: partija se nastavlja, ali ne moze da se ponovi od pocetka."}},
    {Text::OpenInNetworkGame,
     {"A saved game cannot be opened during a network game: the other players' programs would not follow it. Start a game on this computer first.",
      "Snimljena partija ne moze da se ucita tokom mrezne igre: programi ostalih igraca je ne bi pratili. Prvo zapocnite igru na ovom racunaru."}},
    {Text::FilesKeptElsewhere,
     {"The folder Zarn was started from, %1, cannot be written. The best-score and duel files are kept in %2 instead.",
      "U folder iz kog je Zarn pokrenut, %1, ne moze da se pise. Najbolji rezultati i rezultati duela se zato cuvaju u %2."}},
    {Text::SettingsNotOrdinary,
     {"The settings file %1 is not an ordinary file (it is a folder, a device, a pipe or a loop of links), so Zarn starts without the names, addresses and computer speed of earlier runs and keeps nothing in it.",
      "Datoteka podesavanja %1 nije obicna datoteka (vec fascikla, uredjaj, cev ili petlja veza), pa Zarn pocinje bez imena, adresa i brzine racunara iz ranijih pokretanja i nista u nju ne upisuje."}},
    {Text::NoPrinter, {"There is no printer. The sheet was saved as\n%1", "Nema stampaca. List je sacuvan kao\n%1"}},
    {Text::PrintTitle, {"Print", "Stampa"}},
    {Text::SpokenEmpty, {"empty", "prazno"}},
    {Text::SpokenCrossed, {"crossed out", "precrtano"}},
    {Text::SpokenAnnounced, {"announced", "najavljeno"}},
    {Text::SpokenWritable, {"%1, can be written now", "%1, moze se upisati"}},
    {Text::SpokenCellPlace, {"%1, %2 column", "%1, kolona %2"}},
    {Text::SpokenUpperSum, {"Sum of numbers", "zbir brojeva"}},
    {Text::SpokenDifference, {"Max minus min, times ones", "maksimum minus minimum, puta jedinice"}},
    {Text::SpokenLowerSum, {"Sum of combinations", "zbir kombinacija"}},
    {Text::SpokenColumnTotal, {"Column total", "zbir kolone"}},
    {Text::SpokenStraight, {"Straight", "kenta"}},
    {Text::SpokenDie, {"die %1", "kockica %1"}},
    {Text::SpokenDieShows, {"die %1 shows %2", "kockica %1 pokazuje %2"}},
    {Text::SpokenDieKept, {"%1, kept", "%1, sacuvana"}},
    {Text::UnknownSeatsNotListed,
     {"This game does not enter the best scores: the file it was opened from no longer said which players the computer played.",
      "Ova partija ne ulazi medju najbolje rezultate: datoteka iz koje je ucitana vise nije govorila koje igrace igra racunar."}},
    {Text::HintedNotListed,
     {"A total reached with hints does not enter the best scores. In this game hints were asked by: %1",
      "Rezultat postignut uz savete ne ulazi medju najbolje rezultate. U ovoj partiji savet su trazili: %1"}},
    {Text::ComputersFrame, {"Computer players", "Igra racunar"}},
    {Text::ComputerLabel, {"Computer", "Racunar"}},
    {Text::MenuGameHint, {"&Hint", "&Savet"}},
    {Text::MenuComputerSpeed, {"&Computer speed", "&Brzina racunara"}},
    {Text::MenuSpeedSlow, {"&Slow", "&Sporo"}},
    {Text::MenuSpeedNormal, {"&Normal", "&Normalno"}},
    {Text::MenuSpeedFast, {"&Fast", "&Brzo"}},
    {Text::MenuSpeedInstant, {"&Instant", "&Odmah"}},
    {Text::HintThrow, {"Hint: throw", "Savet: bacaj"}},
    {Text::HintThrowAll, {"Hint: throw all again", "Savet: bacaj sve ponovo"}},
    {Text::HintKeep, {"Hint: keep %1, throw again", "Savet: sacuvaj %1, bacaj"}},
    {Text::HintAnnounce, {"Hint: announce %1", "Savet: najavi %1"}},
    {Text::HintWrite, {"Hint: write %1 in the %2 column", "Savet: upisi %1, kolona %2"}},
    {Text::HintWriteAnnounced, {"Hint: write the announced %1 now", "Savet: upisi najavljeno %1"}},
    {Text::HintExpected, {"%1 (total ~%2)", "%1 (zbir ~%2)"}},
    {Text::HintNone, {"No hint now", "Sada nema saveta"}},
    {Text::RowName0, {"Ones", "jedinice"}},
    {Text::RowName1, {"Twos", "dvojke"}},
    {Text::RowName2, {"Threes", "trojke"}},
    {Text::RowName3, {"Fours", "cetvorke"}},
    {Text::RowName4, {"Fives", "petice"}},
    {Text::RowName5, {"Sixes", "sestice"}},
    {Text::RowName7, {"Max", "maksimum"}},
    {Text::RowName8, {"Min", "minimum"}},
    {Text::RowName10, {"Straight", "kentu"}},
    {Text::RowName11, {"Full", "ful"}},
    {Text::RowName12, {"Poker", "poker"}},
    {Text::RowName13, {"Zarn", "zarn"}},
    {Text::ColumnDown, {"down", "nadole"}},
    {Text::ColumnFree, {"free", "slobodna"}},
    {Text::ColumnUp, {"up", "nagore"}},
    {Text::ColumnMiddle, {"middle", "od sredine"}},
    {Text::ColumnAnnounce, {"announce", "najava"}},
    {Text::ColumnHand, {"hand", "rucno"}},
    {Text::NetLogCaption, {"Net Settings", "Net Settings"}},
    {Text::ServerCheck, {"Is this going to be a server?", "Is this going to be a server?"}},
    {Text::ServerAddressLabel, {"Server Address", "Server Address"}},
    {Text::PortLabel, {"Port", "Port"}},
    {Text::NetOkButton, {"OK", "OK"}},
    {Text::NetCancelButton, {"Cancel", "Cancel"}},
    {Text::NetHelpButton, {"Help", "Help"}},
    {Text::WaitCaption, {"Wait status", "Wait status"}},
    {Text::ServerStatus, {"Server status", "Server status"}},
    {Text::ClientStatus, {"Client status", "Client status"}},
    {Text::Waiting, {"Waiting for connection . . .", "Waiting for connection . . ."}},
    {Text::TalkCaption, {"Talk", "Talk"}},
    {Text::MeLabel, {"Me:", "Me:"}},
    {Text::NetFailureTitle, {"Zarn", "Zarn"}},
    {Text::NetBadAddress,
     {"\"%1\" is not a server address. Type a name or a number such as 192.168.0.2, optionally followed by a colon and a port.",
      "\"%1\" nije adresa servera. Unesite ime ili broj kao 192.168.0.2, po zelji sa dvotackom i portom."}},
    {Text::NetBadPort,
     {"\"%1\" is not a port number. Use a number from 1 to 65535.",
      "\"%1\" nije broj porta. Unesite broj od 1 do 65535."}},
    {Text::NetNoListen,
     {"This computer cannot wait for players on port %1: %2. Choose another port, or cancel to play here.",
      "Ovaj racunar ne moze da ceka igrace na portu %1: %2. Izaberite drugi port ili odustanite i igrajte ovde."}},
    {Text::NetHostNotFound,
     {"The server \"%1\" could not be found. Check the address.", "Server \"%1\" nije pronadjen. Proverite adresu."}},
    {Text::NetRefused,
     {"The server %1 refused the connection on port %2. Is the game there waiting for players?",
      "Server %1 je odbio vezu na portu %2. Da li igra tamo ceka igrace?"}},
    {Text::NetConnectFailed, {"The connection to %1, port %2, failed: %3.", "Veza sa %1, port %2, nije uspela: %3."}},
    {Text::NetServerClosed,
     {"The server closed the connection before the game started.", "Server je prekinuo vezu pre pocetka igre."}},
    {Text::NetTooManyPlayers,
     {"This game is set up for %1 players, but the server's game has at least %2. Choose the same number of players on every computer.",
      "Ova igra je za %1 igraca, a igra na serveru ima bar %2. Izaberite isti broj igraca na svakom racunaru."}},
    {Text::NetBadVariant,
     {"The server sent a game this program cannot play.", "Server je poslao igru koju ovaj program ne moze da igra."}},
    {Text::NetPeerLost,
     {"The connection to player %1 was lost, so the game cannot go on. Start a new game to play again.",
      "Veza sa igracem %1 je prekinuta, pa igra ne moze dalje. Zapocnite novu igru."}},
    {Text::NetServerLost,
     {"The connection to the server was lost, so the game cannot go on. Start a new game to play again.",
      "Veza sa serverom je prekinuta, pa igra ne moze dalje. Zapocnite novu igru."}},
    {Text::NetPeerFlooded,
     {"Player %1's program sent data this game cannot read, and was disconnected.",
      "Program igraca %1 je poslao necitljive podatke i veza je prekinuta."}},
    {Text::NetServerFlooded,
     {"The server sent data this game cannot read; the connection was closed.",
      "Server je poslao necitljive podatke; veza je prekinuta."}},
    {Text::NetTooLateToChange,
     {"Too late to change: the next player had already thrown. Your write stands.",
      "Prekasno za promenu: sledeci igrac je vec bacio. Vas upis ostaje."}},
    {Text::NetThrowTakenBack,
     {"The previous player took back his write before your throw arrived. It is his turn again.",
      "Prethodni igrac je povukao upis pre nego sto je stiglo vase bacanje. Ponovo je on na potezu."}},
    {Text::NetPlayerLeft,
     {"Player %1 left the game: the server lost the connection to that player, so the game cannot go on. Start a new game to play again.",
      "Igrac %1 je napustio igru: server je izgubio vezu sa njim, pa igra ne moze dalje. Zapocnite novu igru."}},
    {Text::NetPlayersDiffer,
     {"This game is set up for %1 players, but the server's game has %2, so the game cannot start. Choose the same number of players on every computer and connect again.",
      "Ova igra je za %1 igraca, a igra na serveru ima %2, pa igra ne moze da pocne. Izaberite isti broj igraca na svakom racunaru i povezite se ponovo."}},
    {Text::NetPeerPlayersDiffer,
     {"Player %1's program is set up for %2 players, but this game has %3, so the game cannot start. Choose the same number of players on every computer and start again.",
      "Program igraca %1 je podesen za %2 igraca, a ova igra ima %3, pa igra ne moze da pocne. Izaberite isti broj igraca na svakom racunaru i pocnite ponovo."}},
};

// Every text in both languages, indexed by name; one empty pair past the end
// answers a name the table does not know.
using Strings = std::array<std::array<QString, 2>, std::size_t(Text::Count) + 1>;

// Kept out of line so that the lookup below stays a few instructions.
Q_NEVER_INLINE Strings buildStrings()
{
    // The characters are made once and kept for the life of the program; the
    // strings handed out only view them, so copying one into a label or a
    // caption, thousands of times a game, counts no references.
    static const Strings *const characters = [] {
        auto *made = new Strings;
        for (const Entry &entry : Table)
            (*made)[std::size_t(entry.id)] = {QString::fromLatin1(entry.texts.english),
                                              QString::fromLatin1(entry.texts.serbian)};
        return made;
    }();
    Strings views;
    for (std::size_t i = 0; i < views.size(); ++i)
        for (std::size_t l = 0; l < 2; ++l)
            if (const QString &kept = (*characters)[i][l]; !kept.isNull())
                views[i][l] = QString::fromRawData(kept.constData(), kept.size());
    return views;
}

} // namespace

const QString &text(Text id, Language language)
{
    // Built once: handing out a shared QString costs no allocation.
    static const Strings strings = buildStrings();
    const std::size_t index = std::min(std::size_t(id), std::size_t(Text::Count));
    return strings[index][language == Language::English ? 0 : 1];
}

QString filledText(Text id, Language language, const QStringList &args)
{
    const QString &pattern = text(id, language);
    switch (args.size()) {
    case 0: return pattern;
    case 1: return pattern.arg(args[0]);
    case 2: return pattern.arg(args[0], args[1]);
    case 3: return pattern.arg(args[0], args[1], args[2]);
    case 4: return pattern.arg(args[0], args[1], args[2], args[3]);
    default: return pattern.arg(args[0], args[1], args[2], args[3], args[4]);
    }
}

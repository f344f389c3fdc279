<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sr">
<context>
    <name>Zarn</name>
    <message>
        <source>Throw dices, </source>
        <comment>DiceCaption</comment>
        <translation>Kockice baca </translation>
    </message>
    <message>
        <source>Throw!</source>
        <comment>ThrowButton</comment>
        <translation>Bacaj!</translation>
    </message>
    <message>
        <source>Assign</source>
        <comment>AssignButton</comment>
        <translation>Najava</translation>
    </message>
    <message>
        <source>Write</source>
        <comment>WriteButton</comment>
        <translation>Upisi</translation>
    </message>
    <message>
        <source>Take a throw !</source>
        <comment>TakeAThrow</comment>
        <translation>Prvo bacanje !</translation>
    </message>
    <message>
        <source>Choose dices to keep</source>
        <comment>ChooseDicesToKeep</comment>
        <translation>Koje kockice ostaviti?</translation>
    </message>
    <message>
        <source>Where to write?</source>
        <comment>WhereToWrite</comment>
        <translation>Sta upisati?</translation>
    </message>
    <message>
        <source>You can&apos;t assign</source>
        <comment>YouCantAssign</comment>
        <translation>Ne mozete najaviti</translation>
    </message>
    <message>
        <source>Assign What?</source>
        <comment>AssignWhat</comment>
        <translation>Najaviti sta?</translation>
    </message>
    <message>
        <source>Choose dices to keep!</source>
        <comment>ChooseDicesToKeepAnnounced</comment>
        <translation>Koje kockice sacuvati?</translation>
    </message>
    <message>
        <source>You must assign</source>
        <comment>YouMustAssign</comment>
        <translation>Morate najaviti</translation>
    </message>
    <message>
        <source>You must hand</source>
        <comment>YouMustHand</comment>
        <translation>Morate upisati rucno</translation>
    </message>
    <message>
        <source>Assign or hand ?</source>
        <comment>AssignOrHand</comment>
        <translation>Najava ili rucno ?</translation>
    </message>
    <message>
        <source>Changed decision!</source>
        <comment>ChangedDecision</comment>
        <translation>Promenjena odluka!</translation>
    </message>
    <message>
        <source>Assig</source>
        <comment>AssignHeader</comment>
        <translation>Najava</translation>
    </message>
    <message>
        <source>Hand</source>
        <comment>HandHeader</comment>
        <translation>Rucno</translation>
    </message>
    <message>
        <source>Check</source>
        <comment>CheckButton</comment>
        <translation>Prov</translation>
    </message>
    <message>
        <source>Undo</source>
        <comment>UndoButton</comment>
        <translation>Vrati</translation>
    </message>
    <message>
        <source>You cannot reach high scores, because you&apos;ve already made your bonus of number of saving this game !</source>
        <comment>NoHighScores</comment>
        <translation>Ne mozete uci medju najbolje rezultate, jer ste premasili dozvoljeni broj snimanja/ucitavanja partije!</translation>
    </message>
    <message>
        <source>Are you sure you want to give up?</source>
        <comment>GiveUpQuestion</comment>
        <translation>Da li ste sigurni da zelite da odustanete?</translation>
    </message>
    <message>
        <source>Check it!</source>
        <comment>GiveUpTitle</comment>
        <translation>Proverite!</translation>
    </message>
    <message>
        <source>Don&apos;t be Silly !</source>
        <comment>DontBeSilly</comment>
        <translation>Luckasto!</translation>
    </message>
    <message>
        <source>Names</source>
        <comment>NamesCaption</comment>
        <translation>Imena</translation>
    </message>
    <message>
        <source>Enter </source>
        <comment>EnterPlayerName</comment>
        <translation>Unesite ime </translation>
    </message>
    <message>
        <source>. Player&apos;s Name</source>
        <comment>EnterPlayerNameTail</comment>
        <translation>. igraca</translation>
    </message>
    <message>
        <source>Options</source>
        <comment>OptionsCaption</comment>
        <translation>Opcije</translation>
    </message>
    <message>
        <source>Number of players</source>
        <comment>PlayersFrame</comment>
        <translation>Broj igraca</translation>
    </message>
    <message>
        <source>Select the number of players:</source>
        <comment>PlayersLabel</comment>
        <translation>Unesite broj igraca:</translation>
    </message>
    <message>
        <source>Number of columns/dices</source>
        <comment>ColumnsFrame</comment>
        <translation>Broj kolona/kockica</translation>
    </message>
    <message>
        <source>4 columns and 5 dices</source>
        <comment>Variant1</comment>
        <translation>4 kolone, 5 kockica</translation>
    </message>
    <message>
        <source>4 columns and 6 dices</source>
        <comment>Variant2</comment>
        <translation>4 kolone, 6 kockica</translation>
    </message>
    <message>
        <source>6 columns and 6 dices</source>
        <comment>Variant3</comment>
        <translation>6 kolona, 6 kockica</translation>
    </message>
    <message>
        <source>Best Scores (4 Columns, 5 Dices)</source>
        <comment>BestScoresHeader1</comment>
        <translation>Najbolji rezultati (4 kolone, 5 kockica)</translation>
    </message>
    <message>
        <source>Best Scores (4 Columns, 6 Dices)</source>
        <comment>BestScoresHeader2</comment>
        <translation>Najbolji rezultati (4 kolone, 6 kockica)</translation>
    </message>
    <message>
        <source>Best Scores (6 Columns, 6 Dices)</source>
        <comment>BestScoresHeader3</comment>
        <translation>Najbolji rezultati (6 kolona, 6 kockica)</translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <comment>MenuGame</comment>
        <translation>Igra</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <comment>MenuGameNew</comment>
        <translation>Nova</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <comment>MenuGameOpen</comment>
        <translation>Ucitaj</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <comment>MenuGameSave</comment>
        <translation>Snimi</translation>
    </message>
    <message>
        <source>Save&amp;As</source>
        <comment>MenuGameSaveAs</comment>
        <translation>Snimi Kao</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <comment>MenuGamePrint</comment>
        <translation>Stampaj</translation>
    </message>
    <message>
        <source>Give &amp;up</source>
        <comment>MenuGive</comment>
        <translation>Predaja</translation>
    </message>
    <message>
        <source>Op&amp;tions</source>
        <comment>MenuOptions</comment>
        <translation>Opcije</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <comment>MenuLanguage</comment>
        <translation>Jezik</translation>
    </message>
    <message>
        <source>&amp;English</source>
        <comment>MenuEnglish</comment>
        <translation>Engleski</translation>
    </message>
    <message>
        <source>&amp;Serbian</source>
        <comment>MenuSerbian</comment>
        <translation>Srpski</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <comment>MenuGameExit</comment>
        <translation>Izlaz</translation>
    </message>
    <message>
        <source>&amp;Results</source>
        <comment>MenuResults</comment>
        <translation>Rezultati</translation>
    </message>
    <message>
        <source>&amp;Best Scores</source>
        <comment>MenuBestScores</comment>
        <translation>Najbolji rezultati</translation>
    </message>
    <message>
        <source>4 columns, 5 dices</source>
        <comment>MenuBestScores1</comment>
        <translation>4 kolone, 5 kockica</translation>
    </message>
    <message>
        <source>4 columns, 6 dices</source>
        <comment>MenuBestScores2</comment>
        <translation>4 kolone, 6 kockica</translation>
    </message>
    <message>
        <source>6 columns, 6 dices</source>
        <comment>MenuBestScores3</comment>
        <translation>6 kolona, 6 kockica</translation>
    </message>
    <message>
        <source>&amp;Duel Scores</source>
        <comment>MenuDuelScores</comment>
        <translation>Rezultati duela</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <comment>MenuShow</comment>
        <translation>Opcije</translation>
    </message>
    <message>
        <source>&amp;Percentages</source>
        <comment>MenuPercentage</comment>
        <translation>Procenti</translation>
    </message>
    <message>
        <source>&amp;Duel Score</source>
        <comment>MenuOptionsDuel</comment>
        <translation>Rezultati duela</translation>
    </message>
    <message>
        <source>&amp;Window</source>
        <comment>MenuWindow</comment>
        <translation>Prozor</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <comment>MenuHelp</comment>
        <translation>Pomoc</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <comment>MenuHelpAbout</comment>
        <translation>O programu</translation>
    </message>
    <message>
        <source>The file %1 could not be opened: %2</source>
        <comment>FileCannotOpen</comment>
        <translation>Datoteka %1 ne moze da se otvori: %2</translation>
    </message>
    <message>
        <source>The file %1 could not be written: %2. Nothing was saved.</source>
        <comment>FileCannotWrite</comment>
        <translation>Datoteka %1 ne moze da se snimi: %2. Nista nije snimljeno.</translation>
    </message>
    <message>
        <source>The file %1 is damaged: it is %2 bytes long, but its contents need %3.</source>
        <comment>FileTooShort</comment>
        <translation>Datoteka %1 je ostecena: duga je %2 bajtova, a njen sadrzaj trazi %3.</translation>
    </message>
    <message>
        <source>The file %1 is not a Zarn file: it is %2 bytes long, and such a file has at most %3.</source>
        <comment>FileTooLong</comment>
        <translation>Datoteka %1 nije Zarn datoteka: duga je %2 bajtova, a takva datoteka ima najvise %3.</translation>
    </message>
    <message>
        <source>The best-score list %1 is damaged: it is %2 bytes long instead of %3. It was left as it is.</source>
        <comment>ScoreFileLength</comment>
        <translation>Lista najboljih rezultata %1 je ostecena: duga je %2 bajtova umesto %3. Ostavljena je kakva jeste.</translation>
    </message>
    <message>
        <source>The duel-score file %1 is damaged: its %2 bytes are not whole records of 88 bytes. It was left as it is.</source>
        <comment>DuelFileLength</comment>
        <translation>Datoteka rezultata duela %1 je ostecena: njenih %2 bajtova nisu celi zapisi od 88 bajtova. Ostavljena je kakva jeste.</translation>
    </message>
    <message>
        <source>The file %1 is not a Zarn game: it is for %2 players, and a game has 1 to 4.</source>
        <comment>SavedGamePlayers</comment>
        <translation>Datoteka %1 nije Zarn partija: u njoj je %2 igraca, a partija ima od 1 do 4.</translation>
    </message>
    <message>
        <source>The file %1 is not a Zarn game: the value at byte %2 has the unknown type %3.</source>
        <comment>SavedGameTag</comment>
        <translation>Datoteka %1 nije Zarn partija: vrednost na bajtu %2 je nepoznatog tipa %3.</translation>
    </message>
    <message>
        <source>The file %1 is not a Zarn game: it has %2 columns, and a sheet has 4 or 6.</source>
        <comment>SavedGameColumns</comment>
        <translation>Datoteka %1 nije Zarn partija: ima %2 kolona, a list ima 4 ili 6.</translation>
    </message>
    <message>
        <source>The file %1 is not a Zarn game: it is for %2 dices, and a game has 5 or 6.</source>
        <comment>SavedGameDice</comment>
        <translation>Datoteka %1 nije Zarn partija: ima %2 kockica, a partija ima 5 ili 6.</translation>
    </message>
    <message>
        <source>The file %1 is not a Zarn game: it has 6 columns with 5 dices, and 6 columns are played with 6.</source>
        <comment>SavedGameVariant</comment>
        <translation>Datoteka %1 nije Zarn partija: ima 6 kolona sa 5 kockica, a 6 kolona se igra sa 6.</translation>
    </message>
    <message>
        <source>The file %1 is damaged: player %2 has %3 in row %4, column %5, which no sheet can hold.</source>
        <comment>SavedGameCell</comment>
        <translation>Datoteka %1 je ostecena: igrac %2 ima %3 u redu %4, koloni %5, sto nijedan list ne moze da sadrzi.</translation>
    </message>
    <message>
        <source>The file %1 is damaged: the total %3 of player %2 cannot be reached on any sheet.</source>
        <comment>SavedGameTotal</comment>
        <translation>Datoteka %1 je ostecena: zbir %3 igraca %2 ne moze da se postigne ni na jednom listu.</translation>
    </message>
    <message>
        <source>The file %1 is damaged: player %2 is on turn, but the game has %3 players.</source>
        <comment>SavedGameCurrentPlayer</comment>
        <translation>Datoteka %1 je ostecena: na potezu je igrac %2, a partija ima %3 igraca.</translation>
    </message>
    <message>
        <source>The file %1 is damaged: its count of saves and loads is %2.</source>
        <comment>SavedGameCounter</comment>
        <translation>Datoteka %1 je ostecena: broj snimanja i ucitavanja je %2.</translation>
    </message>
    <message>
        <source>The game in %1 was not opened, because its raised count of saves and loads could not be written back: %2</source>
        <comment>SavedGameNotWrittenBack</comment>
        <translation>Partija iz %1 nije ucitana, jer uvecan broj snimanja i ucitavanja ne moze da se upise nazad: %2</translation>
    </message>
    <message>
        <source>The best-score list %1 is damaged: entry %2 has %3 in row %4, column %5, which no sheet can hold. It was left as it is.</source>
        <comment>ScoreFileCell</comment>
        <translation>Lista najboljih rezultata %1 je ostecena: rezultat %2 ima %3 u redu %4, koloni %5, sto nijedan list ne moze da sadrzi. Ostavljena je kakva jeste.</translation>
    </message>
    <message>
        <source>The best-score list %1 is damaged: the total %3 of entry %2 cannot be reached on any sheet. It was left as it is.</source>
        <comment>ScoreFileTotal</comment>
        <translation>Lista najboljih rezultata %1 je ostecena: zbir %3 rezultata %2 ne moze da se postigne ni na jednom listu. Ostavljena je kakva jeste.</translation>
    </message>
    <message>
        <source>The duel-score file %1 is damaged: record %2 has %3 wins. It was left as it is.</source>
        <comment>DuelFileWins</comment>
        <translation>Datoteka rezultata duela %1 je ostecena: zapis %2 ima %3 pobeda. Ostavljena je kakva jeste.</translation>
    </message>
    <message>
        <source>The file %1 is not an ordinary file (it is a folder, a device, a pipe or a loop of links), so it is neither read nor written.</source>
        <comment>FileNotOrdinary</comment>
        <translation>Datoteka %1 nije obicna datoteka (vec fascikla, uredjaj, cev ili petlja veza), pa se ne cita i ne upisuje.</translation>
    </message>
    <message>
        <source>The file %1 was not written: its name is %2 bytes long, and a file there is replaced safely only under a name of at most %3 bytes. Choose a shorter name.</source>
        <comment>FileNameTooLong</comment>
        <translation>Datoteka %1 nije upisana: ime joj je dugo %2 bajtova, a tu se datoteka bezbedno zamenjuje samo pod imenom od najvise %3 bajtova. Izaberite krace ime.</translation>
    </message>
    <message>
        <source>The game in %1 was not opened: its name is %2 bytes long, too long for its raised count of saves and loads to be written back safely (at most %3 bytes there). Give the file a shorter name.</source>
        <comment>SavedGameNameTooLong</comment>
        <translation>Partija iz %1 nije ucitana: ime joj je dugo %2 bajtova, predugo da bi se uvecan broj snimanja i ucitavanja bezbedno upisao nazad (tu najvise %3 bajtova). Dajte datoteci krace ime.</translation>
    </message>
    <message>
        <source>The duel-score file %1 holds %2 groups, as many as it can: the win of this new group was not counted.</source>
        <comment>DuelFileFull</comment>
        <translation>Datoteka rezultata duela %1 vec ima %2 grupa, koliko najvise moze: pobeda ove nove grupe nije uracunata.</translation>
    </message>
    <message>
        <source>The file %1 is damaged: in column %3 of player %2, row %4 does not agree with the cells it adds up.</source>
        <comment>SavedGameSum</comment>
        <translation>Datoteka %1 je ostecena: u koloni %3 igraca %2 red %4 se ne slaze sa poljima koja sabira.</translation>
    </message>
    <message>
        <source>The file %1 is damaged: in column %3 of player %2, row %4 is written before the rows its column fills first.</source>
        <comment>SavedGameOrder</comment>
        <translation>Datoteka %1 je ostecena: u koloni %3 igraca %2 upisan je red %4 pre redova koje ta kolona popunjava prve.</translation>
    </message>
    <message>
        <source>The file %1 is damaged: the cells the players have written do not fit player %2 being on turn.</source>
        <comment>SavedGameTurns</comment>
        <translation>Datoteka %1 je ostecena: polja koja su igraci upisali ne odgovaraju tome da je na potezu igrac %2.</translation>
    </message>
    <message>
        <source>The file %1 is damaged: the total of player %2 is %3, but the cells of the sheet give %4.</source>
        <comment>SavedGameTotalMismatch</comment>
        <translation>Datoteka %1 je ostecena: zbir igraca %2 je %3, a polja lista daju %4.</translation>
    </message>
    <message>
        <source>The game in %1 was opened without what was saved after it, which says which players the computer plays and who asked for hints: %2. Every player of this game now plays as a person, and the game stays out of the best-score lists.</source>
        <comment>SavedGameTrailerLost</comment>
        <translation>Partija iz %1 je ucitana bez onoga sto je snimljeno posle nje, a sto kaze koje igrace igra racunar i ko je trazio savet: %2. Svi igraci ove partije sada igraju kao ljudi, a partija ne ulazi medju najbolje rezultate.</translation>
    </message>
    <message>
        <source>the file ends in the middle of it</source>
        <comment>TrailerCutShort</comment>
        <translation>datoteka se zavrsava usred toga</translation>
    </message>
    <message>
        <source>a newer version of Zarn wrote it</source>
        <comment>TrailerNewer</comment>
        <translation>to je upisala novija verzija Zarna</translation>
    </message>
    <message>
        <source>it is damaged</source>
        <comment>TrailerDamaged</comment>
        <translation>to je osteceno</translation>
    </message>
    <message>
        <source>the game was changed after it by a program that does not keep it</source>
        <comment>TrailerOtherGame</comment>
        <translation>partiju je posle toga menjao program koji to ne cuva</translation>
    </message>
    <message>
        <source>The game in %1 was opened as its sheets stand. The record of its moves saved with it does not lead to them and was dropped: the game goes on, but cannot be replayed from its start.</source>
        <comment>SavedGameRecordDropped</comment>
        <translation>Partija iz %1 je ucitana onakva kakva je na listovima. Zapis njenih poteza snimljen uz nju ne vodi do njih i odbacen je: partija se nastavlja, ali ne moze da se ponovi od pocetka.</translation>
    </message>
    <message>
        <source>A saved game cannot be opened during a network game: the other players&apos; programs would not follow it. Start a game on this computer first.</source>
        <comment>OpenInNetworkGame</comment>
        <translation>Snimljena partija ne moze da se ucita tokom mrezne igre: programi ostalih igraca je ne bi pratili. Prvo zapocnite igru na ovom racunaru.</translation>
    </message>
    <message>
        <source>The folder Zarn was started from, %1, cannot be written. The best-score and duel files are kept in %2 instead.</source>
        <comment>FilesKeptElsewhere</comment>
        <translation>U folder iz kog je Zarn pokrenut, %1, ne moze da se pise. Najbolji rezultati i rezultati duela se zato cuvaju u %2.</translation>
    </message>
    <message>
        <source>The settings file %1 is not an ordinary file (it is a folder, a device, a pipe or a loop of links), so Zarn starts without the names, addresses and computer speed of earlier runs and keeps nothing in it.</source>
        <comment>SettingsNotOrdinary</comment>
        <translation>Datoteka podesavanja %1 nije obicna datoteka (vec fascikla, uredjaj, cev ili petlja veza), pa Zarn pocinje bez imena, adresa i brzine racunara iz ranijih pokretanja i nista u nju ne upisuje.</translation>
    </message>
    <message>
        <source>There is no printer. The sheet was saved as
%1</source>
        <comment>NoPrinter</comment>
        <translation>Nema stampaca. List je sacuvan kao
%1</translation>
    </message>
    <message>
        <source>Print</source>
        <comment>PrintTitle</comment>
        <translation>Stampa</translation>
    </message>
    <message>
        <source>empty</source>
        <comment>SpokenEmpty</comment>
        <translation>prazno</translation>
    </message>
    <message>
        <source>crossed out</source>
        <comment>SpokenCrossed</comment>
        <translation>precrtano</translation>
    </message>
    <message>
        <source>announced</source>
        <comment>SpokenAnnounced</comment>
        <translation>najavljeno</translation>
    </message>
    <message>
        <source>%1, can be written now</source>
        <comment>SpokenWritable</comment>
        <translation>%1, moze se upisati</translation>
    </message>
    <message>
        <source>%1, %2 column</source>
        <comment>SpokenCellPlace</comment>
        <translation>%1, kolona %2</translation>
    </message>
    <message>
        <source>Sum of numbers</source>
        <comment>SpokenUpperSum</comment>
        <translation>zbir brojeva</translation>
    </message>
    <message>
        <source>Max minus min, times ones</source>
        <comment>SpokenDifference</comment>
        <translation>maksimum minus minimum, puta jedinice</translation>
    </message>
    <message>
        <source>Sum of combinations</source>
        <comment>SpokenLowerSum</comment>
        <translation>zbir kombinacija</translation>
    </message>
    <message>
        <source>Column total</source>
        <comment>SpokenColumnTotal</comment>
        <translation>zbir kolone</translation>
    </message>
    <message>
        <source>Straight</source>
        <comment>SpokenStraight</comment>
        <translation>kenta</translation>
    </message>
    <message>
        <source>die %1</source>
        <comment>SpokenDie</comment>
        <translation>kockica %1</translation>
    </message>
    <message>
        <source>die %1 shows %2</source>
        <comment>SpokenDieShows</comment>
        <translation>kockica %1 pokazuje %2</translation>
    </message>
    <message>
        <source>%1, kept</source>
        <comment>SpokenDieKept</comment>
        <translation>%1, sacuvana</translation>
    </message>
    <message>
        <source>Zarn Help</source>
        <comment>HelpTitle</comment>
        <translation>Zarn pomoc</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <comment>HelpContents</comment>
        <translation>&amp;Sadrzaj</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <comment>HelpBack</comment>
        <translation>&amp;Nazad</translation>
    </message>
    <message>
        <source>&amp;Forward</source>
        <comment>HelpForward</comment>
        <translation>N&amp;apred</translation>
    </message>
    <message>
        <source>Close</source>
        <comment>HelpClose</comment>
        <translation>Zatvori</translation>
    </message>
    <message>
        <source>This game does not enter the best scores: the file it was opened from no longer said which players the computer played.</source>
        <comment>UnknownSeatsNotListed</comment>
        <translation>Ova partija ne ulazi medju najbolje rezultate: datoteka iz koje je ucitana vise nije govorila koje igrace igra racunar.</translation>
    </message>
    <message>
        <source>A total reached with hints does not enter the best scores. In this game hints were asked by: %1</source>
        <comment>HintedNotListed</comment>
        <translation>Rezultat postignut uz savete ne ulazi medju najbolje rezultate. U ovoj partiji savet su trazili: %1</translation>
    </message>
    <message>
        <source>Computer players</source>
        <comment>ComputersFrame</comment>
        <translation>Igra racunar</translation>
    </message>
    <message>
        <source>Computer</source>
        <comment>ComputerLabel</comment>
        <translation>Racunar</translation>
    </message>
    <message>
        <source>&amp;Hint</source>
        <comment>MenuGameHint</comment>
        <translation>&amp;Savet</translation>
    </message>
    <message>
        <source>&amp;Computer speed</source>
        <comment>MenuComputerSpeed</comment>
        <translation>&amp;Brzina racunara</translation>
    </message>
    <message>
        <source>&amp;Slow</source>
        <comment>MenuSpeedSlow</comment>
        <translation>&amp;Sporo</translation>
    </message>
    <message>
        <source>&amp;Normal</source>
        <comment>MenuSpeedNormal</comment>
        <translation>&amp;Normalno</translation>
    </message>
    <message>
        <source>&amp;Fast</source>
        <comment>MenuSpeedFast</comment>
        <translation>&amp;Brzo</translation>
    </message>
    <message>
        <source>&amp;Instant</source>
        <comment>MenuSpeedInstant</comment>
        <translation>&amp;Odmah</translation>
    </message>
    <message>
        <source>throw</source>
        <comment>HintThrow</comment>
        <translation>bacaj</translation>
    </message>
    <message>
        <source>throw all again</source>
        <comment>HintThrowAll</comment>
        <translation>bacaj sve</translation>
    </message>
    <message>
        <source>keep %1, throw</source>
        <comment>HintKeep</comment>
        <translation>sacuvaj %1, bacaj</translation>
    </message>
    <message>
        <source>announce %1</source>
        <comment>HintAnnounce</comment>
        <translation>najavi %1</translation>
    </message>
    <message>
        <source>write %1 (%2)</source>
        <comment>HintWrite</comment>
        <translation>upisi %1 (%2)</translation>
    </message>
    <message>
        <source>cross %1 (%2)</source>
        <comment>HintCross</comment>
        <translation>precrtaj %1 (%2)</translation>
    </message>
    <message>
        <source>write the announced %1</source>
        <comment>HintWriteAnnounced</comment>
        <translation>upisi najavljeno %1</translation>
    </message>
    <message>
        <source>cross the announced %1</source>
        <comment>HintCrossAnnounced</comment>
        <translation>precrtaj najavljeno %1</translation>
    </message>
    <message>
        <source>Hint: %1: ~%2; %3: ~%4</source>
        <comment>HintExpected</comment>
        <translation>Savet: %1: ~%2; %3: ~%4</translation>
    </message>
    <message>
        <source>Hint: %1: ~%2, the only move</source>
        <comment>HintOnlyMove</comment>
        <translation>Savet: %1: ~%2, jedini potez</translation>
    </message>
    <message>
        <source>No hint now</source>
        <comment>HintNone</comment>
        <translation>Sada nema saveta</translation>
    </message>
    <message>
        <source>Ones</source>
        <comment>RowName0</comment>
        <translation>jedinice</translation>
    </message>
    <message>
        <source>Twos</source>
        <comment>RowName1</comment>
        <translation>dvojke</translation>
    </message>
    <message>
        <source>Threes</source>
        <comment>RowName2</comment>
        <translation>trojke</translation>
    </message>
    <message>
        <source>Fours</source>
        <comment>RowName3</comment>
        <translation>cetvorke</translation>
    </message>
    <message>
        <source>Fives</source>
        <comment>RowName4</comment>
        <translation>petice</translation>
    </message>
    <message>
        <source>Sixes</source>
        <comment>RowName5</comment>
        <translation>sestice</translation>
    </message>
    <message>
        <source>Max</source>
        <comment>RowName7</comment>
        <translation>maksimum</translation>
    </message>
    <message>
        <source>Min</source>
        <comment>RowName8</comment>
        <translation>minimum</translation>
    </message>
    <message>
        <source>Straight</source>
        <comment>RowName10</comment>
        <translation>kentu</translation>
    </message>
    <message>
        <source>Full</source>
        <comment>RowName11</comment>
        <translation>ful</translation>
    </message>
    <message>
        <source>Poker</source>
        <comment>RowName12</comment>
        <translation>poker</translation>
    </message>
    <message>
        <source>Zarn</source>
        <comment>RowName13</comment>
        <translation>zarn</translation>
    </message>
    <message>
        <source>down</source>
        <comment>ColumnDown</comment>
        <translation>nadole</translation>
    </message>
    <message>
        <source>free</source>
        <comment>ColumnFree</comment>
        <translation>slobodna</translation>
    </message>
    <message>
        <source>up</source>
        <comment>ColumnUp</comment>
        <translation>nagore</translation>
    </message>
    <message>
        <source>middle</source>
        <comment>ColumnMiddle</comment>
        <translation>od sredine</translation>
    </message>
    <message>
        <source>announce</source>
        <comment>ColumnAnnounce</comment>
        <translation>najava</translation>
    </message>
    <message>
        <source>hand</source>
        <comment>ColumnHand</comment>
        <translation>rucno</translation>
    </message>
    <message>
        <source>R&amp;eplay</source>
        <comment>MenuGameReplay</comment>
        <translation>Ponavljanje partije</translation>
    </message>
    <message>
        <source>Re&amp;view</source>
        <comment>MenuGameReview</comment>
        <translation>Analiza partije</translation>
    </message>
    <message>
        <source>Replay</source>
        <comment>ReplayCaption</comment>
        <translation>Ponavljanje partije</translation>
    </message>
    <message>
        <source>&amp;First</source>
        <comment>ReplayFirst</comment>
        <translation>&amp;Prvi</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <comment>ReplayBack</comment>
        <translation>&amp;Nazad</translation>
    </message>
    <message>
        <source>&amp;Forward</source>
        <comment>ReplayForward</comment>
        <translation>N&amp;apred</translation>
    </message>
    <message>
        <source>&amp;Last</source>
        <comment>ReplayLast</comment>
        <translation>P&amp;oslednji</translation>
    </message>
    <message>
        <source>The start of the game</source>
        <comment>ReplayAtStart</comment>
        <translation>Pocetak partije</translation>
    </message>
    <message>
        <source>Move %1 of %2: %3</source>
        <comment>ReplayMove</comment>
        <translation>Potez %1 od %2: %3</translation>
    </message>
    <message>
        <source>Next: %1</source>
        <comment>ReplayNext</comment>
        <translation>Sledi: %1</translation>
    </message>
    <message>
        <source>Player %1</source>
        <comment>ReplayPlayer</comment>
        <translation>Igrac %1</translation>
    </message>
    <message>
        <source>%1 throws %2</source>
        <comment>ReplayThrow</comment>
        <translation>%1 baca %2</translation>
    </message>
    <message>
        <source>%1 announces %2</source>
        <comment>ReplayAnnounce</comment>
        <translation>%1 najavljuje %2</translation>
    </message>
    <message>
        <source>%1 presses Write</source>
        <comment>ReplayWritePress</comment>
        <translation>%1 pritiska Upisi</translation>
    </message>
    <message>
        <source>%1 writes %2 in the %3 column</source>
        <comment>ReplayWrite</comment>
        <translation>%1 upisuje %2, kolona %3</translation>
    </message>
    <message>
        <source>%1 takes the last decision back</source>
        <comment>ReplayUndo</comment>
        <translation>%1 povlaci poslednju odluku</translation>
    </message>
    <message>
        <source>the game is opened from a file</source>
        <comment>ReplayResume</comment>
        <translation>partija je ucitana iz datoteke</translation>
    </message>
    <message>
        <source>%1 (taken back)</source>
        <comment>ReplayTakenBack</comment>
        <translation>%1 (povuceno)</translation>
    </message>
    <message>
        <source>The record of this game cannot be played past move %1; the moves after it are not shown.</source>
        <comment>ReplayBroken</comment>
        <translation>Zapis ove partije ne moze da se odigra posle poteza %1; potezi posle njega se ne prikazuju.</translation>
    </message>
    <message>
        <source>Review</source>
        <comment>ReviewCaption</comment>
        <translation>Analiza partije</translation>
    </message>
    <message>
        <source>The engine weighs every decision of the game...</source>
        <comment>ReviewWorking</comment>
        <translation>Racunar procenjuje svaku odluku u partiji...</translation>
    </message>
    <message>
        <source>The game is not over: the review covers the moves made so far.</source>
        <comment>ReviewNotOver</comment>
        <translation>Partija nije zavrsena: analiza obuhvata dosadasnje poteze.</translation>
    </message>
    <message>
        <source>Player</source>
        <comment>ReviewPlayerColumn</comment>
        <translation>Igrac</translation>
    </message>
    <message>
        <source>Decisions</source>
        <comment>ReviewDecisionsColumn</comment>
        <translation>Odluke</translation>
    </message>
    <message>
        <source>Expected points lost</source>
        <comment>ReviewLostColumn</comment>
        <translation>Izgubljeni ocekivani poeni</translation>
    </message>
    <message>
        <source>Per decision</source>
        <comment>ReviewPerDecisionColumn</comment>
        <translation>Po odluci</translation>
    </message>
    <message>
        <source>Total scored</source>
        <comment>ReviewFinalColumn</comment>
        <translation>Postignuti zbir</translation>
    </message>
    <message>
        <source>%1 (computer)</source>
        <comment>ReviewComputerMark</comment>
        <translation>%1 (racunar)</translation>
    </message>
    <message>
        <source>In all, the people lost %1 expected points against the engine&apos;s best moves.</source>
        <comment>ReviewInAll</comment>
        <translation>Ukupno su igraci izgubili %1 ocekivanih poena prema najboljim potezima racunara.</translation>
    </message>
    <message>
        <source>The three costliest decisions</source>
        <comment>ReviewCostliest</comment>
        <translation>Tri najskuplje odluke</translation>
    </message>
    <message>
        <source>No decision of a person lost points by the engine&apos;s measure.</source>
        <comment>ReviewNoLoss</comment>
        <translation>Po proceni racunara nijedna odluka igraca nije izgubila poene.</translation>
    </message>
    <message>
        <source>%1, turn %2 - played: %3; best: %4.</source>
        <comment>ReviewLine</comment>
        <translation>%1, potez %2 - odigrano: %3; najbolje: %4.</translation>
    </message>
    <message>
        <source>Expected total %1 instead of %2: %3 points lost.</source>
        <comment>ReviewCost</comment>
        <translation>Ocekivani zbir %1 umesto %2: izgubljeno %3 poena.</translation>
    </message>
    <message>
        <source>Show in the replay</source>
        <comment>ReviewShow</comment>
        <translation>Prikazi u ponavljanju</translation>
    </message>
    <message>
        <source>Expected final total at the start of each turn (dashed: the total scored)</source>
        <comment>ReviewChartTitle</comment>
        <translation>Ocekivani konacni zbir na pocetku svakog poteza (isprekidano: postignuti zbir)</translation>
    </message>
    <message>
        <source>turn</source>
        <comment>ReviewTurnAxis</comment>
        <translation>potez</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <comment>ReviewPrint</comment>
        <translation>&amp;Stampaj</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <comment>ReviewClose</comment>
        <translation>&amp;Zatvori</translation>
    </message>
    <message>
        <source>There is no printer. The review was saved as
%1</source>
        <comment>ReviewSavedAs</comment>
        <translation>Nema stampaca. Analiza je sacuvana kao
%1</translation>
    </message>
    <message>
        <source>Review the game</source>
        <comment>ReviewOffer</comment>
        <translation>Analiza partije</translation>
    </message>
    <message>
        <source>keep %1 and throw</source>
        <comment>ReviewKeep</comment>
        <translation>sacuvati %1 i baciti</translation>
    </message>
    <message>
        <source>throw all again</source>
        <comment>ReviewThrowAll</comment>
        <translation>baciti sve ponovo</translation>
    </message>
    <message>
        <source>announce %1</source>
        <comment>ReviewAnnounce</comment>
        <translation>najaviti %1</translation>
    </message>
    <message>
        <source>write %1 in the %2 column</source>
        <comment>ReviewWrite</comment>
        <translation>upisati %1, kolona %2</translation>
    </message>
    <message>
        <source>&amp;Statistics</source>
        <comment>MenuResultsStatistics</comment>
        <translation>Statistika</translation>
    </message>
    <message>
        <source>Statistics</source>
        <comment>StatisticsCaption</comment>
        <translation>Statistika</translation>
    </message>
    <message>
        <source>Player</source>
        <comment>StatisticsPlayerColumn</comment>
        <translation>Igrac</translation>
    </message>
    <message>
        <source>Game</source>
        <comment>StatisticsVariantColumn</comment>
        <translation>Igra</translation>
    </message>
    <message>
        <source>Games</source>
        <comment>StatisticsGamesColumn</comment>
        <translation>Partije</translation>
    </message>
    <message>
        <source>Mean total</source>
        <comment>StatisticsMeanColumn</comment>
        <translation>Prosecan zbir</translation>
    </message>
    <message>
        <source>Best total</source>
        <comment>StatisticsBestColumn</comment>
        <translation>Najbolji zbir</translation>
    </message>
    <message>
        <source>Points lost per game</source>
        <comment>StatisticsLostColumn</comment>
        <translation>Izgubljeno po partiji</translation>
    </message>
    <message>
        <source>Played by the computer</source>
        <comment>StatisticsComputerSeats</comment>
        <translation>Igrao racunar</translation>
    </message>
    <message>
        <source>No game has been finished yet. Every game played to its end is counted here.</source>
        <comment>StatisticsNone</comment>
        <translation>Jos nijedna partija nije zavrsena. Ovde se broji svaka partija odigrana do kraja.</translation>
    </message>
    <message>
        <source>Points lost: the expected points each game lost against the engine&apos;s best moves, as Game &gt; Review counts them; the mean of the games reviewed (their number in brackets when not all were).</source>
        <comment>StatisticsLostNote</comment>
        <translation>Izgubljeno: ocekivani poeni koje je partija izgubila prema najboljim potezima racunara, kao u analizi partije; prosek analiziranih partija (njihov broj u zagradi kada nisu sve).</translation>
    </message>
    <message>
        <source>Games of this run not yet in the database: %1. They are shown here and written as soon as it can be used.</source>
        <comment>StatisticsHeldNote</comment>
        <translation>Partije iz ovog pokretanja koje jos nisu u bazi: %1. Prikazane su ovde i bice upisane cim baza bude upotrebljiva.</translation>
    </message>
    <message>
        <source>Rows of the database left out because they hold values no game can have: %1.</source>
        <comment>StatisticsSkipped</comment>
        <translation>Redovi baze izostavljeni jer sadrze vrednosti koje nijedna partija ne moze imati: %1.</translation>
    </message>
    <message>
        <source>%1, %2: the total of each game (dashed: the mean)</source>
        <comment>StatisticsChartTitle</comment>
        <translation>%1, %2: zbir svake partije (isprekidano: prosek)</translation>
    </message>
    <message>
        <source>game</source>
        <comment>StatisticsGameAxis</comment>
        <translation>partija</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <comment>StatisticsClose</comment>
        <translation>&amp;Zatvori</translation>
    </message>
    <message>
        <source>The statistics database %1 is in use by another program.</source>
        <comment>StatisticsLocked</comment>
        <translation>Bazu statistike %1 koristi drugi program.</translation>
    </message>
    <message>
        <source>The statistics cannot be kept in %1: Qt&apos;s SQLite driver (the package libqt6sql6-sqlite) is not installed.</source>
        <comment>StatisticsNoDriver</comment>
        <translation>Statistika ne moze da se cuva u %1: Qt-ov SQLite drajver (paket libqt6sql6-sqlite) nije instaliran.</translation>
    </message>
    <message>
        <source>The statistics database %1 cannot be used: %2. It was left as it is; move it away, and Zarn starts a new one.</source>
        <comment>StatisticsUnreadable</comment>
        <translation>Baza statistike %1 ne moze da se koristi: %2. Ostavljena je kakva jeste; sklonite je, i Zarn ce zapoceti novu.</translation>
    </message>
    <message>
        <source>The file %1 is not Zarn&apos;s statistics database: it holds tables of another program. It was left as it is; move it away, and Zarn starts a new one.</source>
        <comment>StatisticsForeign</comment>
        <translation>Datoteka %1 nije Zarnova baza statistike: sadrzi tabele drugog programa. Ostavljena je kakva jeste; sklonite je, i Zarn ce zapoceti novu.</translation>
    </message>
    <message>
        <source>The statistics database %1 was written by a newer Zarn (its layout %2, this program knows up to %3). It was left as it is.</source>
        <comment>StatisticsNewer</comment>
        <translation>Bazu statistike %1 je pisao noviji Zarn (njen raspored %2, ovaj program zna do %3). Ostavljena je kakva jeste.</translation>
    </message>
    <message>
        <source>The results of the games are kept while Zarn runs and written there as soon as it can be used.</source>
        <comment>StatisticsHeld</comment>
        <translation>Rezultati partija se cuvaju dok Zarn radi i bice upisani cim baza bude upotrebljiva.</translation>
    </message>
    <message>
        <source>English</source>
        <comment>LanguageName</comment>
        <translation>Srpski</translation>
    </message>
    <message>
        <source>Net Settings</source>
        <comment>NetLogCaption</comment>
        <translation>Net Settings</translation>
    </message>
    <message>
        <source>Is this going to be a server?</source>
        <comment>ServerCheck</comment>
        <translation>Is this going to be a server?</translation>
    </message>
    <message>
        <source>Server Address</source>
        <comment>ServerAddressLabel</comment>
        <translation>Server Address</translation>
    </message>
    <message>
        <source>Port</source>
        <comment>PortLabel</comment>
        <translation>Port</translation>
    </message>
    <message>
        <source>OK</source>
        <comment>NetOkButton</comment>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <comment>NetCancelButton</comment>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Help</source>
        <comment>NetHelpButton</comment>
        <translation>Help</translation>
    </message>
    <message>
        <source>Wait status</source>
        <comment>WaitCaption</comment>
        <translation>Wait status</translation>
    </message>
    <message>
        <source>Server status</source>
        <comment>ServerStatus</comment>
        <translation>Server status</translation>
    </message>
    <message>
        <source>Client status</source>
        <comment>ClientStatus</comment>
        <translation>Client status</translation>
    </message>
    <message>
        <source>Waiting for connection . . .</source>
        <comment>Waiting</comment>
        <translation>Waiting for connection . . .</translation>
    </message>
    <message>
        <source>Talk</source>
        <comment>TalkCaption</comment>
        <translation>Talk</translation>
    </message>
    <message>
        <source>Me:</source>
        <comment>MeLabel</comment>
        <translation>Me:</translation>
    </message>
    <message>
        <source>Zarn</source>
        <comment>NetFailureTitle</comment>
        <translation>Zarn</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a server address. Type a name or a number such as 192.168.0.2, optionally followed by a colon and a port.</source>
        <comment>NetBadAddress</comment>
        <translation>&quot;%1&quot; nije adresa servera. Unesite ime ili broj kao 192.168.0.2, po zelji sa dvotackom i portom.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a port number. Use a number from 1 to 65535.</source>
        <comment>NetBadPort</comment>
        <translation>&quot;%1&quot; nije broj porta. Unesite broj od 1 do 65535.</translation>
    </message>
    <message>
        <source>This computer cannot wait for players on port %1: %2. Choose another port, or cancel to play here.</source>
        <comment>NetNoListen</comment>
        <translation>Ovaj racunar ne moze da ceka igrace na portu %1: %2. Izaberite drugi port ili odustanite i igrajte ovde.</translation>
    </message>
    <message>
        <source>The server &quot;%1&quot; could not be found. Check the address.</source>
        <comment>NetHostNotFound</comment>
        <translation>Server &quot;%1&quot; nije pronadjen. Proverite adresu.</translation>
    </message>
    <message>
        <source>The server %1 refused the connection on port %2. Is the game there waiting for players?</source>
        <comment>NetRefused</comment>
        <translation>Server %1 je odbio vezu na portu %2. Da li igra tamo ceka igrace?</translation>
    </message>
    <message>
        <source>The connection to %1, port %2, failed: %3.</source>
        <comment>NetConnectFailed</comment>
        <translation>Veza sa %1, port %2, nije uspela: %3.</translation>
    </message>
    <message>
        <source>The server closed the connection before the game started.</source>
        <comment>NetServerClosed</comment>
        <translation>Server je prekinuo vezu pre pocetka igre.</translation>
    </message>
    <message>
        <source>This game is set up for %1 players, but the server&apos;s game has at least %2. Choose the same number of players on every computer.</source>
        <comment>NetTooManyPlayers</comment>
        <translation>Ova igra je za %1 igraca, a igra na serveru ima bar %2. Izaberite isti broj igraca na svakom racunaru.</translation>
    </message>
    <message>
        <source>The server sent a game this program cannot play.</source>
        <comment>NetBadVariant</comment>
        <translation>Server je poslao igru koju ovaj program ne moze da igra.</translation>
    </message>
    <message>
        <source>The connection to player %1 was lost, so the game cannot go on. Start a new game to play again.</source>
        <comment>NetPeerLost</comment>
        <translation>Veza sa igracem %1 je prekinuta, pa igra ne moze dalje. Zapocnite novu igru.</translation>
    </message>
    <message>
        <source>The connection to the server was lost, so the game cannot go on. Start a new game to play again.</source>
        <comment>NetServerLost</comment>
        <translation>Veza sa serverom je prekinuta, pa igra ne moze dalje. Zapocnite novu igru.</translation>
    </message>
    <message>
        <source>Player %1&apos;s program sent data this game cannot read, and was disconnected.</source>
        <comment>NetPeerFlooded</comment>
        <translation>Program igraca %1 je poslao necitljive podatke i veza je prekinuta.</translation>
    </message>
    <message>
        <source>The server sent data this game cannot read; the connection was closed.</source>
        <comment>NetServerFlooded</comment>
        <translation>Server je poslao necitljive podatke; veza je prekinuta.</translation>
    </message>
    <message>
        <source>Too late to change: the next player had already thrown. Your write stands.</source>
        <comment>NetTooLateToChange</comment>
        <translation>Prekasno za promenu: sledeci igrac je vec bacio. Vas upis ostaje.</translation>
    </message>
    <message>
        <source>The previous player took back his write before your throw arrived. It is his turn again.</source>
        <comment>NetThrowTakenBack</comment>
        <translation>Prethodni igrac je povukao upis pre nego sto je stiglo vase bacanje. Ponovo je on na potezu.</translation>
    </message>
    <message>
        <source>Player %1 left the game: the server lost the connection to that player, so the game cannot go on. Start a new game to play again.</source>
        <comment>NetPlayerLeft</comment>
        <translation>Igrac %1 je napustio igru: server je izgubio vezu sa njim, pa igra ne moze dalje. Zapocnite novu igru.</translation>
    </message>
    <message>
        <source>This game is set up for %1 players, but the server&apos;s game has %2, so the game cannot start. Choose the same number of players on every computer and connect again.</source>
        <comment>NetPlayersDiffer</comment>
        <translation>Ova igra je za %1 igraca, a igra na serveru ima %2, pa igra ne moze da pocne. Izaberite isti broj igraca na svakom racunaru i povezite se ponovo.</translation>
    </message>
    <message>
        <source>Player %1&apos;s program is set up for %2 players, but this game has %3, so the game cannot start. Choose the same number of players on every computer and start again.</source>
        <comment>NetPeerPlayersDiffer</comment>
        <translation>Program igraca %1 je podesen za %2 igraca, a ova igra ima %3, pa igra ne moze da pocne. Izaberite isti broj igraca na svakom racunaru i pocnite ponovo.</translation>
    </message>
</context>
</TS>

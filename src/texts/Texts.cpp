#include "texts/Texts.h"

#include <QHash>

namespace {

struct Pair {
    const char *english;
    const char *serbian;
};

const QHash<Text, Pair> &table()
{
    static const QHash<Text, Pair> texts = {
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
    };
    return texts;
}

} // namespace

QString text(Text id, Language language)
{
    const Pair pair = table().value(id, Pair{"", ""});
    return QString::fromLatin1(language == Language::English ? pair.english : pair.serbian);
}

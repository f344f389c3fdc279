// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

// The languages of the interface. English is the language the program is
// written in and Serbian comes with it; a further language is a translation
// found with the program (texts/Languages.h), numbered after these two. The
// Language menu's check marks decide which one is in force; nothing is
// remembered between runs.
enum class Language : unsigned char { English, Serbian };

// Every user-visible text of the program, by name. src/texts/*Texts.cpp hold the
// English wording, the translations their own (translations/); models take
// their captions from them.
enum class Text {
    // dice window
    DiceCaption, ThrowButton, AssignButton, WriteButton,
    TakeAThrow, ChooseDicesToKeep, WhereToWrite, YouCantAssign, AssignWhat,
    ChooseDicesToKeepAnnounced, YouMustAssign, YouMustHand, AssignOrHand, ChangedDecision,
    // sheet windows
    AssignHeader, HandHeader, CheckButton, UndoButton,
    // messages
    NoHighScores, GiveUpQuestion, GiveUpTitle, DontBeSilly,
    // names and options dialogs
    NamesCaption, EnterPlayerName, EnterPlayerNameTail,
    OptionsCaption, PlayersFrame, PlayersLabel, ColumnsFrame,
    Variant1, Variant2, Variant3,
    // best scores
    BestScoresHeader1, BestScoresHeader2, BestScoresHeader3,
    // main menu
    MenuGame, MenuGameNew, MenuGameOpen, MenuGameSave, MenuGameSaveAs, MenuGamePrint,
    MenuGive, MenuOptions, MenuLanguage, MenuEnglish, MenuSerbian, MenuGameExit,
    MenuResults, MenuBestScores, MenuBestScores1, MenuBestScores2, MenuBestScores3,
    MenuDuelScores, MenuShow, MenuPercentage, MenuOptionsDuel, MenuWindow, MenuHelp,
    MenuHelpAbout,
    // files: %1 is always the file's path
    FileCannotOpen, FileCannotWrite, FileTooShort, FileTooLong, ScoreFileLength, DuelFileLength,
    SavedGamePlayers, SavedGameTag, SavedGameColumns, SavedGameDice, SavedGameVariant, SavedGameCell, SavedGameTotal,
    SavedGameCurrentPlayer, SavedGameCounter, SavedGameNotWrittenBack, OpenInNetworkGame,
    ScoreFileCell, ScoreFileTotal, DuelFileWins,
    FileNotOrdinary, FileNameTooLong, SavedGameNameTooLong, DuelFileFull,
    SavedGameSum, SavedGameOrder, SavedGameTurns, SavedGameTotalMismatch,
    // a saved game opened without its trailer: %2 is one of the reasons after it
    SavedGameTrailerLost, TrailerCutShort, TrailerNewer, TrailerDamaged, TrailerOtherGame,
    // a saved game opened without the record of its moves: %1 is the file
    SavedGameRecordDropped,
    // the start-up folder cannot be written: %1 is that folder, %2 where the files go instead
    FilesKeptElsewhere,
    // %1 is the settings file
    SettingsNotOrdinary,
    // printing without a printer: %1 is the PDF file's path
    NoPrinter, PrintTitle,
    // network windows, English in both languages
    NetLogCaption, ServerCheck, ServerAddressLabel, PortLabel, NetOkButton, NetCancelButton, NetHelpButton,
    WaitCaption, ServerStatus, ClientStatus, Waiting, TalkCaption, MeLabel, NetFailureTitle,
    // connection failures: %1.. are the address, port, player or the system's reason
    NetBadAddress, NetBadPort, NetNoListen, NetHostNotFound, NetRefused, NetConnectFailed, NetServerClosed, NetTooManyPlayers, NetBadVariant, NetPeerLost, NetServerLost, NetPeerFlooded, NetServerFlooded, NetTooLateToChange, NetThrowTakenBack,
    // a client is told which player the server lost: %1 is the player
    NetPlayerLeft,
    // the copies' numbers of players differ: %1 this copy's, %2 the server's;
    // on the server %1 the client's player, %2 its copy's count, %3 the game's
    NetPlayersDiffer, NetPeerPlayersDiffer,
    // what assistive technology is told of the sheet and the dice: a cell's
    // content (%1 the number), its place (%1 the row, %2 the column), the sum
    // rows' names, and a die (%1 its number from 1, %2 its face)
    SpokenEmpty, SpokenCrossed, SpokenAnnounced, SpokenWritable, SpokenCellPlace,
    SpokenUpperSum, SpokenDifference, SpokenLowerSum, SpokenColumnTotal, SpokenStraight,
    SpokenDie, SpokenDieShows, SpokenDieKept,
    // the help window
    HelpTitle, HelpContents, HelpBack, HelpForward, HelpClose,
    // computer players and hints
    UnknownSeatsNotListed,
    HintedNotListed,
    ComputersFrame, ComputerLabel, MenuGameHint, MenuComputerSpeed,
    MenuSpeedSlow, MenuSpeedNormal, MenuSpeedFast, MenuSpeedInstant,
    // the hint in the dice window's message line. A move: %1 the dice to keep,
    // a row, or a row and %2 its column. The line: %1 the best move and %2 the
    // sheet's expected final total after it, %3 and %4 the same of the best
    // other move
    HintThrow, HintThrowAll, HintKeep, HintAnnounce, HintWrite, HintCross, HintWriteAnnounced, HintCrossAnnounced,
    HintExpected, HintOnlyMove, HintNone,
    RowName0, RowName1, RowName2, RowName3, RowName4, RowName5, RowName7, RowName8,
    RowName10, RowName11, RowName12, RowName13,
    ColumnDown, ColumnFree, ColumnUp, ColumnMiddle, ColumnAnnounce, ColumnHand,
    // replay and review of a game: %1 of the moves is the player
    MenuGameReplay, MenuGameReview,
    ReplayCaption, ReplayFirst, ReplayBack, ReplayForward, ReplayLast,
    ReplayAtStart, ReplayMove, ReplayNext, ReplayPlayer,
    ReplayThrow, ReplayAnnounce, ReplayWritePress, ReplayWrite, ReplayUndo, ReplayResume, ReplayTakenBack,
    ReplayBroken,
    // the review: %1 of a line is the player, of the moves the dice or the row
    ReviewCaption, ReviewWorking, ReviewNotOver, ReviewPlayerColumn, ReviewDecisionsColumn, ReviewLostColumn,
    ReviewPerDecisionColumn, ReviewFinalColumn, ReviewComputerMark, ReviewInAll, ReviewCostliest, ReviewNoLoss,
    ReviewLine, ReviewCost, ReviewShow, ReviewChartTitle, ReviewTurnAxis, ReviewPrint, ReviewClose, ReviewSavedAs, ReviewOffer,
    ReviewKeep, ReviewThrowAll, ReviewAnnounce, ReviewWrite,
    // the name a language calls itself, in the Language menu of a further language
    LanguageName,
    // the statistics and their database: %1 of a problem is the file
    MenuResultsStatistics, StatisticsCaption, StatisticsPlayerColumn, StatisticsVariantColumn,
    StatisticsGamesColumn, StatisticsMeanColumn, StatisticsBestColumn, StatisticsLostColumn,
    StatisticsComputerSeats, StatisticsNone, StatisticsLostNote, StatisticsHeldNote, StatisticsSkipped,
    StatisticsChartTitle, StatisticsGameAxis, StatisticsClose,
    StatisticsLocked, StatisticsNoDriver, StatisticsUnreadable, StatisticsForeign, StatisticsNewer, StatisticsHeld,
    Count // the number of texts; keep it last
};

// The wording of a text; the reference stays valid for the whole run.
const QString &text(Text id, Language language);

// The wording with %1, %2 ... filled from `args` in one pass, so that a '%'
// inside an argument (a path, a host name, the system's reason) stays as it is.
QString filledText(Text id, Language language, const QStringList &args);

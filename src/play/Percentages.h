#pragma once

#include "rules/SheetLayout.h"

#include <QString>

#include <bitset>

class Game;

// The achieved and still-possible figures of each player, per section
// (0 upper, 1 middle, 2 lower, 3 whole sheet), and their labels on the sheets.
//
// Undo takes a decision back as a whole: before every write the current
// player's figures are copied, and so is each label's text before its first
// change in the decision; a restore brings back the copy. (One copy per section
// update would leave a Ones write, which touches the whole-sheet figures twice,
// half undone.)
class Percentages {
public:
    explicit Percentages(Game &game) : g(game) {}

    static constexpr int Sections = 4;

    // A new or opened game: achieved figures 0, possible figures at the section maxima.
    void reset(int player);

    void AddAchieved(int section, int value, int maximum);
    void LowerPossible(int section, int shortfall);
    void SetAchieved(int player, int section, int sum, int maximum);
    void SetPossible(int player, int section, int figure, int maximum);

    // Backup of the current player before a decision, and its restores.
    void beginDecision();
    void RestoreAchieved(int section);
    void RestorePossible(int section);

    // "45 (33.3%)": the figure, and the ratio in per cent with one decimal,
    // with the locale's decimal separator (or the one given).
    static QString label(int figure, float ratio);
    static QString label(int figure, float ratio, QStringView separator);

    int AchievedSum[MaxPlayers + 1][Sections] = {};
    int AchievedMax[MaxPlayers + 1][Sections] = {};
    int PossibleSum[MaxPlayers + 1][Sections] = {};

private:
    struct Backup {
        int achievedSum[Sections] = {};
        int achievedMax[Sections] = {};
        int possibleSum[Sections] = {};
        QString percentText[Sections];
        QString possPercentText[Sections];
        std::bitset<2 * Sections> kept; // which texts above belong to this decision
    };

public:
    // Every player's figures and the copy an undo would restore, as one value.
    struct Figures {
        int achievedSum[MaxPlayers + 1][Sections] = {};
        int achievedMax[MaxPlayers + 1][Sections] = {};
        int possibleSum[MaxPlayers + 1][Sections] = {};
        Backup backup;
    };
    Figures figures() const;
    void setFigures(const Figures &figures);

private:
    void keepForUndo(QString &text, QString &copy, int slot);
    void giveBack(QString &text, QString &copy, int slot);

    // Writes a label into the sheet's text, in its own buffer where it can.
    void setLabel(QString &target, int figure, float ratio) const;

    Game &g;
    Backup m_backup;
    QString m_separator = QStringLiteral("."); // the locale's, taken when a game starts
};

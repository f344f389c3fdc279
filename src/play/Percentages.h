#pragma once

#include "rules/Grid.h"
#include "rules/SheetLayout.h"

#include <QString>

class Game;

// The achieved and still-possible figures of each player, per section
// (0 upper, 1 middle, 2 lower, 3 whole sheet), and the labels the sheets show
// beside each section, made from them.
class Percentages {
public:
    explicit Percentages(Game &game) : g(game) {}

    static constexpr int Sections = 4;

    // A new or opened game: achieved figures 0, possible figures at the section maxima.
    void reset(int player);

    void AddAchieved(int section, int value, int maximum);
    void LowerPossible(int section, int shortfall);
    void SetAchieved(int player, int section, int sum, int maximum);
    void SetPossible(int player, int section, int figure);

    // "45 (33.3%)" beside a player's sheet: empty until the section's figure
    // first changes in this game.
    QString achievedLabel(int player, int section) const;
    QString possibleLabel(int player, int section) const;
    // The achieved label of a whole sheet of `columns` columns that has no
    // figures of its own (a best-score entry): its section sums against their maxima.
    static QString sheetLabel(const Grid &grid, int columns, int section);

    // "45 (33.3%)": the figure, and the ratio in per cent with one decimal,
    // with the locale's decimal separator (or the one given).
    static QString label(int figure, float ratio);
    static QString label(int figure, float ratio, QStringView separator);

    int AchievedSum[MaxPlayers + 1][Sections] = {};
    int AchievedMax[MaxPlayers + 1][Sections] = {};
    int PossibleSum[MaxPlayers + 1][Sections] = {};
    bool AchievedShown[MaxPlayers + 1][Sections] = {};
    bool PossibleShown[MaxPlayers + 1][Sections] = {};

    // One player's figures, and which of them are shown yet, as one value (undo keeps them).
    struct PlayerFigures {
        int achievedSum[Sections] = {};
        int achievedMax[Sections] = {};
        int possibleSum[Sections] = {};
        bool achievedShown[Sections] = {};
        bool possibleShown[Sections] = {};
    };
    PlayerFigures playerFigures(int player) const;
    void setPlayerFigures(int player, const PlayerFigures &figures);

    // Every player's figures, as one value.
    struct Figures {
        PlayerFigures players[MaxPlayers + 1];
    };
    Figures figures() const;
    void setFigures(const Figures &figures);

private:
    Game &g;
    QString m_separator = QStringLiteral("."); // the locale's, taken when a game starts
};

#pragma once

#include <optional>

class Game;

// Taking back the last decision: an announcement, a press of Write, or the
// last write of a turn until the next player throws.
class UndoFlow {
public:
    explicit UndoFlow(Game &game) : g(game) {}

    // The undo button of a player's sheet.
    void cmdUndo_Click(int sheetPlayer);
    // p is the player whose copy undoes; 0 when replaying another copy's undo.
    void UndoDecision(int player);
    void UndoSums(int row, int col);

    // The running total as it read before the write that undo may take back.
    void rememberBeforeWrite(std::optional<int> result) { m_resultBefore = result; }
    std::optional<int> resultBefore() const { return m_resultBefore; }

private:
    void backToThrowing(); // dice window on, grid off, Write and Throw usable
    void lockForOtherCopies();

    Game &g;
    std::optional<int> m_resultBefore;
};

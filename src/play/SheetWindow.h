// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "play/WindowParts.h"
#include "rules/Grid.h"
#include "texts/Texts.h"

#include <optional>

// A player's score sheet, of 4 or 6 columns. The grid is the only store of
// the player's scores, its sum rows included.
class SheetWindow {
public:
    enum class Kind { FourColumns, SixColumns };

    explicit SheetWindow(Kind kind);

    static Kind kindFor(int noc) { return noc == 6 ? Kind::SixColumns : Kind::FourColumns; }
    static int widthFor(Kind kind, bool percentShown);

    Kind kind() const { return m_kind; }
    int columns() const { return griMain.Cols; }

    // Captions that follow the language (set on load and by the language switch).
    void applyLanguage(Language language);

    Grid griMain;
    QString caption;
    // The running total under the grid: empty until something is scored.
    // Kept as the cells give it (countTotal) for the lists that read it.
    std::optional<int> result;
    QString resultText() const { return result ? QString::number(*result) : QString(); }
    // The cells changed: the total follows them.
    void countTotal();
    QString lblDate;
    bool lblDateVisible = false;
    QString lblAssign;
    QString lblHand;
    Button cmdCheck;
    Button cmdUndo;

    // What Check shows for two seconds: the number a write into (row, col)
    // would give, and the upper sum it would make. Drawn over the grid; the
    // grid itself never holds it. tmrCheck runs while it is there.
    struct CheckPreview {
        int row = 0;
        int col = 0;
        Cell cell;
        Cell upperSum;
    };
    std::optional<CheckPreview> preview;
    // The cell as the sheet shows it: the preview where there is one, else the grid.
    Cell shownCell(int row, int col) const
    {
        if (preview && col == preview->col && (row == preview->row || row == UpperSum))
            return row == preview->row ? preview->cell : preview->upperSum;
        return griMain.at(row, col);
    }

    bool enabled = true;   // the whole window; off on other copies' sheets in a network game
    bool readOnly = false; // shown for viewing only: a best-score entry, a replayed game
    Geometry geometry;

private:
    Kind m_kind;
};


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

    // The player number read back from the caption, leading blanks ignored.
    int playerFromCaption() const;

    Grid griMain;
    QString caption;
    // The running total under the grid: empty until something is scored.
    std::optional<int> result;
    QString resultText() const { return result ? QString::number(*result) : QString(); }
    QString lblDate;
    bool lblDateVisible = false;
    QString lblAssign;
    QString lblHand;
    Button cmdCheck;
    Button cmdUndo;
    bool tmrCheckEnabled = false;
    bool enabled = true;   // the whole window; off on other copies' sheets in a network game
    bool readOnly = false; // a best-score entry shown for viewing only
    Geometry geometry;

private:
    Kind m_kind;
};


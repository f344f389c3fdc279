// SPDX-License-Identifier: GPL-3.0-or-later
#include "store/BestScoresWindow.h"

#include "play/Game.h"
#include "play/Percentages.h"
#include "store/ScoreFile.h"
#include "store/Store.h"

BestScoresWindow::BestScoresWindow(Game &game, Store &store)
    : g(game)
    , store(store)
{
}

BestScoresWindow::~BestScoresWindow() = default;

// The rank is right-aligned in two places, and the name is padded or cut to 20 characters. Rank 3,
// "Ann", 245 gives " 3. Ann" with 17 blanks after it, then "245".
QString BestScoresWindow::listLine(int rank, const QString &name, int total)
{
    return QString::number(rank).rightJustified(2) + QStringLiteral(". ") + name.leftJustified(20, u' ', true)
        + QString::number(total);
}

void BestScoresWindow::showList(Variant variant)
{
    ChangeGuard guard(g);
    // An open window is unloaded first, which also closes any entry on view, so the list is read
    // afresh.
    if (loaded)
        Form_Unload();
    Form_Load(variant);
    visible = true;
    requestFocus();
}

void BestScoresWindow::Form_Load(Variant variant)
{
    // Clearing the entry, the lines and the selection means nothing carries over from a previous
    // load.
    ScoreSheet.reset();
    lstScores.clear();
    ListIndex = -1;
    loaded = true;
    caption = QStringLiteral("Best Scores");
    // these stay English in both languages
    cmdClose.caption = QStringLiteral("&Close");
    cmdShow.caption = QStringLiteral("&Show");
    cmdReset.caption = QStringLiteral("&Reset");
    ShownKind = variant;
    LoadScoreList();
    // The window sits further left in a one-player game than with more players.
    geometry = {g.state.PlayerCount == 1 ? 4400 : 7000, 100, 4350, 3700};
}

void BestScoresWindow::Form_Unload()
{
    closeScoreSheet();
    loaded = false;
    visible = false;
}

void BestScoresWindow::closeScoreSheet()
{
    ScoreSheet.reset();
}

void BestScoresWindow::LoadScoreList()
{
    // With no variant loaded there is no list to read.
    if (!ShownKind)
        return;
    const Variant kind = *ShownKind;
    ScoreList list;
    // On a read problem the lines stay empty, but the header is still set.
    if (MaybeProblem problem = store.bestScores.readList(kind, list)) {
        store.report(store.bestScores.listPath(kind), *problem);
    } else {
        // The store keeps the loaded list, and ShowScoreSheet reads its entries from there.
        store.list = list;
        for (int i = 0; i < ScoreList::Entries; ++i)
            lstScores << listLine(i + 1, list.ScoreNames[i], list.ScoreTotals[i]);
    }
    SetScoreHeader();
}

void BestScoresWindow::SetScoreHeader()
{
    static constexpr Text headers[3] = {Text::BestScoresHeader1, Text::BestScoresHeader2, Text::BestScoresHeader3};
    if (ShownKind)
        lblHeader = g.tr(headers[variantIndex(*ShownKind)]);
}

void BestScoresWindow::lstScores_Click(int index)
{
    ChangeGuard guard(g);
    // An index outside the lines clears the selection.
    ListIndex = index >= 0 && index < lstScores.size() ? index : -1;
}

void BestScoresWindow::lstScores_DblClick()
{
    ChangeGuard guard(g);
    ShowScoreSheet();
}

void BestScoresWindow::cmdShow_Click()
{
    ChangeGuard guard(g);
    // Show needs a selection. A double click relies on the checks in ShowScoreSheet instead.
    if (ListIndex >= 0)
        ShowScoreSheet();
}

void BestScoresWindow::ShowScoreSheet()
{
    const ScoreList &list = store.list;
    // Nothing opens unless the selection is a line of the list and an entry of the stored list.
    if (ListIndex < 0 || ListIndex >= lstScores.size() || ListIndex >= ScoreList::Entries)
        return;
    // Any entry on view is closed before the new one opens.
    ScoreSheet.reset();
    const int k = ListIndex + 1;
    const int entry = k - 1;
    const int columns = list.columns;

    auto sheet = std::make_unique<SheetWindow>(SheetWindow::kindFor(columns));
    sheet->readOnly = true;
    sheet->griMain.Enabled = false;
    sheet->applyLanguage(g.language());
    Grid &grid = sheet->griMain;
    for (int c = 0; c < columns; ++c) {
        for (int r = 0; r < SheetRows; ++r) {
            const int value = list.ScoreCells[entry][c][r];
            // A 0 in a combination row opens as a crossed-out cell; a 0 in any other row shows as
            // the number 0.
            grid.at(r, c) = value == 0 && isCombinationRow(r) ? Cell::crossed() : Cell::number(value);
        }
    }
    sheet->lblDateVisible = true;
    sheet->lblDate = list.ScoreDates[entry];
    sheet->result = list.ScoreTotals[entry];
    // The caption is the rank, " : " and the name padded or cut to 20 characters, as in "2 : Bob"
    // with padding.
    sheet->caption = QString::number(k) + QStringLiteral(" : ") + list.ScoreNames[entry].leftJustified(20, u' ', true);
    // The width comes from the sheet's kind and whether percentages are shown.
    sheet->geometry = {1000, 600, SheetWindow::widthFor(sheet->kind(), g.state.PercentShown), 5300};
    ScoreSheet = std::move(sheet);
    requestFocus();
}

void BestScoresWindow::cmdReset_Click()
{
    ChangeGuard guard(g);
    const QString date = resetDateText(store.clock());
    // Reset goes ahead only when the current player's padded name equals the code padded the same
    // way. Any other name gets a message and changes nothing.
    if (g.paddedName(g.state.CurrentPlayer) != ResetCode.leftJustified(20, u' ', true)) {
        g.ui.message(g.tr(Text::DontBeSilly), QStringLiteral("Zarn"));
        return;
    }
    if (!ShownKind)
        return;
    const Variant kind = *ShownKind;
    const QString path = store.bestScores.listPath(kind);
    // The file is written before the window changes, so a failed write leaves the window as it
    // was.
    if (MaybeProblem problem = writeWholeFile(path, encodeScoreList(resetScoreList(scoreColumns(kind), date)))) {
        store.report(path, *problem);
        return;
    }
    // the entry on view may be one the reset has just deleted
    closeScoreSheet();
    lstScores.clear();
    ListIndex = -1;
    // The window reloads from the file just reset, so it shows what is now stored.
    LoadScoreList();
}

void BestScoresWindow::cmdClose_Click()
{
    ChangeGuard guard(g);
    Form_Unload();
}

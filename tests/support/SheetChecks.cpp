#include "SheetChecks.h"

#include "rules/CellText.h"
#include "rules/SheetRows.h"

bool validCell(const QString &text, int row)
{
    if (text.isEmpty() || text == AnnouncedText || (text == CrossedText && isCombinationRow(row)))
        return true;
    bool number = false;
    const int value = text.trimmed().toInt(&number);
    return number && sheetRow(row).range.contains(value);
}

QString firstBadCell(const Game &g)
{
    for (int p = 1; p <= g.sheetCount(); ++p) {
        const Grid &grid = g.Sheets.at(size_t(p - 1))->griMain;
        for (int c = 0; c < grid.Cols; ++c)
            for (int r = 0; r < SheetRows; ++r)
                if (!validCell(grid.at(r, c), r))
                    return QStringLiteral("player %1 row %2 col %3: '%4'").arg(p).arg(r).arg(c).arg(grid.at(r, c));
    }
    return {};
}

// SPDX-License-Identifier: GPL-3.0-or-later
#include "rules/CellText.h"

// Reads like atoi: "  -12x" gives −12, and "///", "A!" or "" give 0, since reading stops at the
// first non-digit.
int cellValue(const QString &text)
{
    const QChar *p = text.constData();
    const QChar *const end = p + text.size();
    while (p != end && p->isSpace())
        ++p;
    bool negative = false;
    if (p != end && (*p == u'-' || *p == u'+')) {
        negative = *p == u'-';
        ++p;
    }
    long long value = 0;
    while (p != end && *p >= u'0' && *p <= u'9') {
        value = value * 10 + (p->unicode() - u'0');
        // Reading stops once the value passes 1000000, so "12345678" returns 1234567 and the
        // result always fits an int.
        if (value > 1000000) // far beyond any score; keeps garbage from overflowing
            break;
        ++p;
    }
    return int(negative ? -value : value);
}

QString cellText(const Cell &cell)
{
    switch (cell.kind()) {
    case Cell::Kind::Empty: return QString();
    case Cell::Kind::Crossed: return CrossedText;
    case Cell::Kind::Announced: return AnnouncedText;
    case Cell::Kind::Number: break;
    }
    // Only the Number kind gets here, since the other kinds return inside the switch.
    return QString::number(cell.value());
}

Cell cellFromText(const QString &text)
{
    if (text.isEmpty())
        return {};
    if (text == CrossedText)
        return Cell::crossed();
    if (text == AnnouncedText)
        return Cell::announced();
    // Any text other than the empty, cross and mark texts becomes a number, so unreadable text
    // becomes the number 0, not an empty cell.
    return Cell::number(cellValue(text));
}

// SPDX-License-Identifier: GPL-3.0-or-later
#include "play/Percentages.h"

#include "play/Game.h"

#include <QLocale>

#include <algorithm>
#include <array>
#include <cmath>

QString Percentages::label(int figure, float ratio)
{
    return label(figure, ratio, QLocale().decimalPoint());
}

namespace {

// Writes the decimal digits of a non-negative number ending just before `end`;
// returns the first. Two digits a step, from a table of the pairs 00..99.
char16_t *digitsBefore(char16_t *end, unsigned long long value)
{
    static constexpr auto pairs = [] {
        std::array<char16_t, 200> digits{};
        for (int n = 0; n < 100; ++n) {
            digits[2 * n] = char16_t(u'0' + n / 10);
            digits[2 * n + 1] = char16_t(u'0' + n % 10);
        }
        return digits;
    }();
    while (value >= 100) {
        const auto pair = 2 * (value % 100);
        value /= 100;
        *--end = pairs[pair + 1];
        *--end = pairs[pair];
    }
    if (value >= 10) {
        *--end = pairs[2 * value + 1];
        *--end = pairs[2 * value];
    } else {
        *--end = char16_t(u'0' + value);
    }
    return end;
}

// A label's characters, put together backwards so that they end at `end`:
// the per cent in tenths, rounded, then split around the separator. Returns the first.
char16_t *renderLabel(char16_t *end, int figure, float ratio, QStringView separator)
{
    if (!std::isfinite(ratio)) // a section without a maximum yet has no share to show
        ratio = 0.0f;
    ratio = std::clamp(ratio, -1e9f, 1e9f); // no sheet comes near; keeps llround in range
    const long long tenths = std::llround(double(ratio) * 1000.0);
    const unsigned long long magnitude = tenths < 0 ? 0ull - tenths : tenths;
    char16_t *p = end;
    *--p = u')';
    *--p = u'%';
    *--p = char16_t(u'0' + magnitude % 10);
    for (qsizetype i = separator.size(); i-- > 0;) // one character nearly always
        *--p = separator.utf16()[i];
    p = digitsBefore(p, magnitude / 10);
    if (tenths < 0)
        *--p = u'-';
    *--p = u'(';
    *--p = u' ';
    p = digitsBefore(p, figure < 0 ? 0ull - figure : figure);
    if (figure < 0)
        *--p = u'-';
    return p;
}

// Room for the longest label: two signed 64-bit numbers, a separator of up to
// MaxSeparator characters and five more characters.
constexpr int MaxSeparator = 8;
constexpr int LabelRoom = 64;

} // namespace

QString Percentages::label(int figure, float ratio, QStringView separator)
{
    if (separator.size() > MaxSeparator) // no locale has one this long; the buffer has no room for it
        separator = u".";
    char16_t buffer[LabelRoom];
    const char16_t *first = renderLabel(buffer + LabelRoom, figure, ratio, separator);
    return QString(reinterpret_cast<const QChar *>(first), buffer + LabelRoom - first);
}

SheetFigures Percentages::figures(int player) const
{
    const SheetWindow &sheet = *g.Sheets.at(size_t(player - 1));
    return sheetFigures(sheet.griMain, sheet.columns());
}

QString Percentages::achievedLabel(int player, int section) const
{
    const SheetFigures f = figures(player);
    if (!f.achievedShown[section])
        return {};
    const int sum = f.achieved[section], maximum = f.achievedMax[section];
    return label(sum, maximum ? float(sum) / float(maximum) : 0.0f, m_separator);
}

QString Percentages::sheetLabel(const Grid &grid, int columns, int section)
{
    const int maximum = ColumnSectionMaxima[section] * columns;
    if (maximum == 0)
        return {};
    int achieved = 0;
    for (int c = 0; c < columns; ++c)
        achieved += grid.value(SectionSumRow[section], c);
    return label(achieved, float(achieved) / float(maximum));
}

QString Percentages::possibleLabel(int player, int section) const
{
    const SheetFigures f = figures(player);
    if (!f.possibleShown[section])
        return {};
    const int figure = f.possible[section], maximum = g.state.SectionMaxima[section];
    return label(figure, maximum ? float(figure) / float(maximum) : 0.0f, m_separator);
}

void Percentages::takeSeparator()
{
    m_separator = QLocale().decimalPoint();
    if (m_separator.size() > MaxSeparator)
        m_separator = QStringLiteral(".");
}

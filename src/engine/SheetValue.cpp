// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/SheetValue.h"

#include "rules/SheetLayout.h"

#include <cmath>

namespace engine {

namespace {

constexpr int BonusThreshold = 60;
constexpr int Bonus = 30;

} // namespace

SheetValue::SheetValue(const WorthTable &table, int noc, int nod, int emptyAfter)
    : m_kinds(table[size_t(variantIndex(noc, nod))][size_t(clockStep(emptyAfter))])
    , m_noc(noc)
{
}

double SheetValue::column(int col, const ColumnCells &c) const
{
    // The table row worths for this column's kind, at the variant and clock step fixed in the
    // constructor.
    const auto &worth = m_kinds[size_t(columnKind(m_noc, col))];
    auto rowValue = [&](int row) { return c.has(row) ? double(c.value[size_t(row)]) : double(worth[size_t(row)].mean); };

    double written = 0, expected = 0, variance = 0;
    bool open = false;
    for (int row = Ones; row <= Sixes; ++row) {
        if (c.has(row)) {
            written += c.value[size_t(row)];
        } else {
            expected += worth[size_t(row)].mean;
            variance += worth[size_t(row)].variance;
            open = true;
        }
    }
    // The bonus chance treats the upper sum as normal, with mean written plus expected and spread
    // sqrt(variance + 1), so the divisor is never zero; for example, 40 written and 18 expected
    // with variance 20 gives z = (58 - 59.5) / 4.58, about -0.33, a chance near 0.37.
    double bonusChance;
    if (!open)
        bonusChance = written >= BonusThreshold ? 1 : 0;
    else // the number rows are multiples of their face: a continuity half-point
        bonusChance = 0.5 * std::erfc(-(written + expected - (BonusThreshold - 0.5)) / std::sqrt(2 * (variance + 1)));
    const double upper = written + expected + Bonus * bonusChance;

    // Empty rows enter by their means, so this is the product of the means rather than the mean of
    // the product.
    const double difference = (rowValue(Max) - rowValue(Min)) * rowValue(Ones);

    double lower = 0;
    for (int row = Straight; row <= ZarnRow; ++row)
        lower += rowValue(row);
    return upper + difference + lower;
}

double SheetValue::sheet(const Sheet &sheet) const
{
    double total = 0;
    for (int col = 0; col < sheet.noc; ++col)
        total += column(col, sheet.columns[size_t(col)]);
    return total;
}

} // namespace engine

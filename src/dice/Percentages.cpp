/*
 * Keeps, for each player and sheet section, the points achieved against their maximum and the
 * points still possible, and writes each as a "figure (x.y%)" label on that player's sheet. reset
 * starts a player afresh, AddAchieved and LowerPossible move the current player's figures one
 * write at a time, and the Set calls put whole figures in place. beginDecision snapshots the
 * current player's figures and labels, so RestoreAchieved and RestorePossible can undo a tentative
 * write section by section.
 */
#include "dice/Percentages.h"

#include "rules/Game.h"

#include <QLocale>

#include <algorithm>
#include <cmath>

QString Percentages::label(int figure, float ratio)
{
    // Looks the locale up on every call; the sheet updates use the separator cached by reset
    // instead.
    return label(figure, ratio, QLocale().decimalPoint());
}

namespace {

// Writes the decimal digits of a non-negative number ending just before `end`; returns the first.
char16_t *digitsBefore(char16_t *end, long long value)
{
    do {
        *--end = char16_t(u'0' + value % 10);
        value /= 10;
    } while (value > 0);
    return end;
}

} // namespace

QString Percentages::label(int figure, float ratio, QStringView separator)
{
    // Labels are rewritten at every write, so they are put together by hand:
    // the per cent in tenths, rounded, then split around the separator.
    if (!std::isfinite(ratio)) // a section without a maximum yet has no share to show
        ratio = 0.0f;
    // The ratio times 1000 is the per cent in tenths, e.g. 0.375 gives 375 and the label "45
    // (37.5%)" for figure 45; a tiny negative ratio rounds to 0 and shows no minus sign.
    const long long tenths = std::llround(double(ratio) * 1000.0);
    const long long magnitude = tenths < 0 ? -tenths : tenths;
    char16_t buffer[64];
    char16_t *const end = buffer + 64;
    char16_t *p = end;
    *--p = u')';
    *--p = u'%';
    *--p = char16_t(u'0' + magnitude % 10);
    // The separator may be longer than one character and goes between the whole per cent and its
    // last digit.
    p -= separator.size();
    std::copy(separator.utf16(), separator.utf16() + separator.size(), p);
    // At least one digit is always written, so 0.004 gives 4 tenths and "0.4%".
    p = digitsBefore(p, magnitude / 10);
    if (tenths < 0)
        *--p = u'-';
    *--p = u'(';
    *--p = u' ';
    // Negated in long long so that the smallest int does not overflow.
    p = digitsBefore(p, figure < 0 ? -(long long)figure : figure);
    if (figure < 0)
        *--p = u'-';
    return QString(reinterpret_cast<const QChar *>(p), end - p);
}

void Percentages::reset(int player)
{
    // Cached here so each later label skips the locale lookup.
    m_separator = QLocale().decimalPoint();
    const int noc = g.state.NoC;
    // Each section's possible sum starts at a fixed maximum scaled by g.state.NoC.
    const int maxima[Sections] = {noc * 135, noc * 125, noc * 282, noc * 542};
    for (int k = 0; k < Sections; ++k) {
        AchievedSum[player][k] = 0;
        AchievedMax[player][k] = 0;
        PossibleSum[player][k] = maxima[k];
    }
}

void Percentages::AddAchieved(int section, int value, int maximum)
{
    const int p = g.state.CurrentPlayer;
    AchievedMax[p][section] += maximum;
    AchievedSum[p][section] += value;
    // Until AchievedMax is above 0 the division gives inf or NaN, which label shows as 0.
    g.currentSheet().lblPercent[section] =
        label(AchievedSum[p][section], float(AchievedSum[p][section]) / float(AchievedMax[p][section]), m_separator);
}

void Percentages::LowerPossible(int section, int shortfall)
{
    const int p = g.state.CurrentPlayer;
    PossibleSum[p][section] -= shortfall;
    // Divides by g.state.SectionMaxima, not by the maxima set in reset.
    g.currentSheet().lblPossPercent[section] = label(
        PossibleSum[p][section], float(PossibleSum[p][section]) / float(g.state.SectionMaxima[section]), m_separator);
}

void Percentages::SetAchieved(int player, int section, int sum, int maximum)
{
    AchievedMax[player][section] = maximum;
    AchievedSum[player][section] = sum;
    // A zero maximum is caught here rather than left to label.
    g.sheet(player).lblPercent[section] = label(sum, maximum ? float(sum) / float(maximum) : 0.0f, m_separator);
}

void Percentages::SetPossible(int player, int section, int figure, int maximum)
{
    PossibleSum[player][section] = figure;
    g.sheet(player).lblPossPercent[section] =
        label(figure, maximum ? float(figure) / float(maximum) : 0.0f, m_separator);
}

// The snapshot holds only while CurrentPlayer stays the same; the Restore calls read it for
// whatever player is current.
void Percentages::beginDecision()
{
    const int p = g.state.CurrentPlayer;
    const SheetWindow &sheet = g.currentSheet();
    for (int k = 0; k < Sections; ++k) {
        m_backup.achievedSum[k] = AchievedSum[p][k];
        m_backup.achievedMax[k] = AchievedMax[p][k];
        m_backup.possibleSum[k] = PossibleSum[p][k];
        m_backup.percentText[k] = sheet.lblPercent[k];
        m_backup.possPercentText[k] = sheet.lblPossPercent[k];
    }
}

void Percentages::RestoreAchieved(int section)
{
    const int p = g.state.CurrentPlayer;
    AchievedSum[p][section] = m_backup.achievedSum[section];
    AchievedMax[p][section] = m_backup.achievedMax[section];
    g.currentSheet().lblPercent[section] = m_backup.percentText[section];
}

void Percentages::RestorePossible(int section)
{
    const int p = g.state.CurrentPlayer;
    PossibleSum[p][section] = m_backup.possibleSum[section];
    g.currentSheet().lblPossPercent[section] = m_backup.possPercentText[section];
}

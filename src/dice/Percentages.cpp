#include "dice/Percentages.h"

#include "rules/Game.h"

#include <QLocale>

QString Percentages::label(int figure, float ratio)
{
    // The labels are rewritten at every write: format in C and put in the
    // locale's decimal separator, rather than asking the locale each time.
    static thread_local QLocale cachedLocale;
    static thread_local QString separator = cachedLocale.decimalPoint();
    if (QLocale() != cachedLocale) {
        cachedLocale = QLocale();
        separator = cachedLocale.decimalPoint();
    }
    QString percent = QString::number(double(ratio) * 100.0, 'f', 1);
    if (separator != QLatin1String("."))
        percent.replace(u'.', separator);
    return QString::number(figure) + QLatin1String(" (") + percent + QLatin1String("%)");
}

void Percentages::reset(int player)
{
    const int noc = g.state.NoC;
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
    g.currentSheet().lblPercent[section] =
        label(AchievedSum[p][section], float(AchievedSum[p][section]) / float(AchievedMax[p][section]));
}

void Percentages::LowerPossible(int section, int shortfall)
{
    const int p = g.state.CurrentPlayer;
    PossibleSum[p][section] -= shortfall;
    g.currentSheet().lblPossPercent[section] =
        label(PossibleSum[p][section], float(PossibleSum[p][section]) / float(g.state.SectionMaxima[section]));
}

void Percentages::SetAchieved(int player, int section, int sum, int maximum)
{
    AchievedMax[player][section] = maximum;
    AchievedSum[player][section] = sum;
    g.sheet(player).lblPercent[section] = label(sum, maximum ? float(sum) / float(maximum) : 0.0f);
}

void Percentages::SetPossible(int player, int section, int figure, int maximum)
{
    PossibleSum[player][section] = figure;
    g.sheet(player).lblPossPercent[section] = label(figure, maximum ? float(figure) / float(maximum) : 0.0f);
}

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

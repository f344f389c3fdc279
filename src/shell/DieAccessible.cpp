// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/DieAccessible.h"

#include "play/Game.h"
#include "play/SpokenSheet.h"
#include "shell/DiceView.h"

DieAccessible::DieAccessible(DieWidget *die)
    : QAccessibleWidget(die, QAccessible::Button)
{
}

DieWidget *DieAccessible::die() const
{
    return static_cast<DieWidget *>(widget());
}

QString DieAccessible::text(QAccessible::Text t) const
{
    // The name is the same SpokenSheet::die text that DieWidget::announceChange compares, so what
    // is announced and what is asked for agree.
    if (t == QAccessible::Name)
        return SpokenSheet::die(die()->game(), die()->index());
    return QAccessibleWidget::text(t);
}

QAccessible::State DieAccessible::state() const
{
    QAccessible::State s = QAccessibleWidget::state();
    s.checkable = true;
    s.checked = die()->game().state.KeptDice[die()->index()];
    // A die that cannot be clicked reads as disabled even while its widget is enabled.
    s.disabled = s.disabled || !die()->clickable();
    return s;
}

QStringList DieAccessible::actionNames() const
{
    return die()->clickable() ? QStringList{pressAction(), toggleAction()} : QStringList();
}

void DieAccessible::doAction(const QString &name)
{
    // Both action names do what a click does; any other name is ignored.
    if (name == pressAction() || name == toggleAction())
        die()->press();
}

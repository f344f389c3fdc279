// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAccessibleWidget>

class DieWidget;

// A die as assistive technology sees it: a checkable button, "die 3 shows 5,
// kept", pressed to keep or release it as a click does.
class DieAccessible : public QAccessibleWidget {
public:
    explicit DieAccessible(DieWidget *die);

    QString text(QAccessible::Text t) const override;
    QAccessible::State state() const override;
    QStringList actionNames() const override;
    void doAction(const QString &name) override;

private:
    DieWidget *die() const;
};

// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/Accessibility.h"

#include "shell/DiceView.h"
#include "shell/DieAccessible.h"
#include "shell/SheetAccessible.h"
#include "shell/SheetView.h"

#include <QAccessible>

namespace {

// One listener for the whole program, kept in a function-local static and empty until set.
std::function<void(QAccessibleEvent *)> &listener()
{
    static std::function<void(QAccessibleEvent *)> heard;
    return heard;
}

// Gives sheets and dice their own interfaces; returning nullptr for any other object lets Qt look
// elsewhere.
QAccessibleInterface *paintedParts(const QString &, QObject *object)
{
    if (auto *sheet = qobject_cast<SheetView *>(object))
        return new SheetAccessible(sheet);
    if (auto *die = qobject_cast<DieWidget *>(object))
        return new DieAccessible(die);
    return nullptr;
}

} // namespace

void installAccessibility()
{
    // The static is initialised once, so the factory is installed on the first call only.
    static const bool installed = [] {
        QAccessible::installFactory(paintedParts);
        return true;
    }();
    Q_UNUSED(installed);
}

bool assistiveTechnologyListening()
{
    return QAccessible::isActive() || listener();
}

void tellAssistiveTechnology(QAccessibleEvent *event)
{
    // The listener hears the event before Qt is told.
    if (listener())
        listener()(event);
    QAccessible::updateAccessibility(event);
}

void setAccessibilityListener(std::function<void(QAccessibleEvent *)> heard)
{
    listener() = std::move(heard);
}

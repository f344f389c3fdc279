#include "rules/CellText.h"

#include <vector>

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
        if (value > 1000000) // far beyond any score; keeps garbage from overflowing
            break;
        ++p;
    }
    return int(negative ? -value : value);
}

void setNumber(QString &text, int value)
{
    // Every write puts several numbers on a sheet; sharing their texts spares
    // an allocation each. One table per thread keeps games on other threads apart.
    constexpr int First = -256, Last = 2047;
    if (value < First || value > Last) {
        text = QString::number(value);
        return;
    }
    thread_local std::vector<QString> made(Last - First + 1);
    QString &shared = made[std::size_t(value - First)];
    if (shared.isNull())
        shared = QString::number(value);
    if (!text.isSharedWith(shared))
        text = shared;
}

#include "rules/CellText.h"

#include "rules/InPlaceText.h"

#include <algorithm>
#include <charconv>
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
    // an allocation each. The table is made whole at first use, so that later
    // games do not grow it, and never changes after (sharing is thread-safe).
    constexpr int First = -256, Last = 1023;
    if (value < First || value > Last) { // a running total, most likely: written in place
        char digits[16];
        const char *const end = std::to_chars(digits, digits + sizeof digits, value).ptr;
        char16_t wide[sizeof digits];
        std::copy(static_cast<const char *>(digits), end, wide);
        assignInPlace(text, QStringView(wide, end - digits));
        return;
    }
    static const std::vector<QString> made = [] {
        std::vector<QString> numbers;
        numbers.reserve(Last - First + 1);
        for (int n = First; n <= Last; ++n)
            numbers.push_back(QString::number(n));
        return numbers;
    }();
    const QString &shared = made[std::size_t(value - First)];
    if (!text.isSharedWith(shared))
        text = shared;
}

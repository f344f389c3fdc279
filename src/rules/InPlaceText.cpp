#include "rules/InPlaceText.h"

#include <algorithm>

void assignInPlace(QString &target, QStringView text)
{
    if (target.isDetached() && target.capacity() >= text.size()) {
        if (target.size() != text.size())
            target.resize(text.size());
        std::copy(text.begin(), text.end(), target.data());
    } else {
        target = text.toString();
    }
}

void assignJoined(QString &target, std::initializer_list<QStringView> parts)
{
    qsizetype size = 0;
    for (QStringView part : parts)
        size += part.size();
    if (!target.isDetached() || target.capacity() < size) {
        target = QString(size, Qt::Uninitialized);
    } else if (target.size() != size) {
        target.resize(size);
    }
    QChar *out = target.data();
    for (QStringView part : parts)
        out = std::copy(part.begin(), part.end(), out);
}

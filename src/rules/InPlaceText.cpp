#include "rules/InPlaceText.h"

#include <algorithm>

namespace {

// Whether `part` points into the characters `target` owns.
bool overlaps(const QString &target, QStringView part)
{
    const QChar *begin = target.constData();
    return !part.isEmpty() && part.data() < begin + target.capacity() && begin < part.data() + part.size();
}

} // namespace

void assignInPlace(QString &target, QStringView text)
{
    if (overlaps(target, text)) { // a piece of itself: copy it out first
        target = text.toString();
        return;
    }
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
    bool aliased = false;
    for (QStringView part : parts) {
        size += part.size();
        aliased = aliased || overlaps(target, part);
    }
    if (aliased) { // a part is a piece of the target: put the whole together elsewhere
        QString joined(size, Qt::Uninitialized);
        QChar *out = joined.data();
        for (QStringView part : parts)
            out = std::copy(part.begin(), part.end(), out);
        target = std::move(joined);
        return;
    }
    if (!target.isDetached() || target.capacity() < size) {
        target = QString(size, Qt::Uninitialized);
    } else if (target.size() != size) {
        target.resize(size);
    }
    QChar *out = target.data();
    for (QStringView part : parts)
        out = std::copy(part.begin(), part.end(), out);
}

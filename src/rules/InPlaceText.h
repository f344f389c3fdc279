#pragma once

#include <QString>
#include <QStringView>

#include <initializer_list>

// Model texts that change at every turn (labels, captions) are rewritten in
// the buffer they already own when nobody shares it, so a game in progress does
// not allocate for them. A text may be given a piece of itself.

// target = text.
void assignInPlace(QString &target, QStringView text);

// target = the parts one after the other.
void assignJoined(QString &target, std::initializer_list<QStringView> parts);

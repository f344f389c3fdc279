// SPDX-License-Identifier: GPL-3.0-or-later
#include "play/DiceSource.h"

#include <QDateTime>

// Only the low 32 bits of the millisecond clock seed the generator.
RandomDiceSource::RandomDiceSource()
    : m_generator(quint32(QDateTime::currentMSecsSinceEpoch()))
{
}

/*
 * Throws faces 1 to 6 from a generator seeded with the current clock in milliseconds.
 */
#include "dice/DiceSource.h"

#include <QDateTime>

RandomDiceSource::RandomDiceSource()
    : m_generator(quint32(QDateTime::currentMSecsSinceEpoch()))
{
}

int RandomDiceSource::nextFace()
{
    return int(m_generator.bounded(6)) + 1;
}

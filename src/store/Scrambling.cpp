#include "store/Scrambling.h"

#include "rules/CellText.h"

#include <algorithm>

qint16 EncodeCell(const QString &text)
{
    int n = 0;
    if (text.isEmpty())
        n = 0;
    else if (text == QStringLiteral("0"))
        n = -1;
    else
        n = std::clamp(cellValue(text), -32768, 32767);
    return qint16(n ^ CellMask);
}

QString DecodeCell(qint16 value)
{
    if (value == CellMask)
        return QString();
    const int n = value ^ CellMask;
    if (n == -1)
        return QStringLiteral("0");
    return n < 0 ? QString::number(n) : QStringLiteral(" ") + QString::number(n);
}

QByteArray FlipName(const QByteArray &field)
{
    QByteArray flipped(field);
    for (char &byte : flipped)
        byte = char(255 - quint8(byte));
    return flipped;
}

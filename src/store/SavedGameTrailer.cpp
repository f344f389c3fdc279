// SPDX-License-Identifier: GPL-3.0-or-later
#include "store/SavedGameTrailer.h"

#include <QDataStream>
#include <QtEndian>
#include <QIODevice>

#include <array>
#include <utility>

namespace {

// A seat byte with any bit outside these three makes decodeTrailer report the whole trailer as
// damaged, so a reader never keeps a seat whose marks it only partly understands.
constexpr quint8 KnownSeatMarks = SeatComputer | SeatUnknown | SeatHinted;

QByteArray magic() { return QByteArray(TrailerMagic, 4); }

// Little-endian numbers inside bytes whose length was checked first.
quint16 u16At(const QByteArray &bytes, qsizetype at) { return qFromLittleEndian<quint16>(bytes.constData() + at); }
quint32 u32At(const QByteArray &bytes, qsizetype at) { return qFromLittleEndian<quint32>(bytes.constData() + at); }

// Packs a seat's three flags into one byte; seatMarks reverses it for the known bits and drops any
// others, which is why decodeTrailer rejects unknown bits before calling it.
quint8 seatByte(const SeatMarks &marks)
{
    return quint8((marks.computer ? SeatComputer : 0) | (marks.seatUnknown ? SeatUnknown : 0)
                  | (marks.hinted ? SeatHinted : 0));
}

SeatMarks seatMarks(quint8 byte)
{
    return {(byte & SeatComputer) != 0, (byte & SeatUnknown) != 0, (byte & SeatHinted) != 0};
}

} // namespace

// Table-driven CRC-32: each table entry is a byte value run through eight shift-and-xor steps, so
// the main loop handles one input byte per lookup. The start value and the final inversion make an
// empty input give 0.
quint32 crc32(const QByteArray &bytes)
{
    static constexpr auto table = [] {
        std::array<quint32, 256> t{};
        for (quint32 n = 0; n < 256; ++n) {
            quint32 c = n;
            for (int k = 0; k < 8; ++k)
                c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            t[n] = c;
        }
        return t;
    }();
    quint32 crc = 0xFFFFFFFFu;
    for (char byte : bytes)
        crc = table[(crc ^ quint8(byte)) & 0xFF] ^ (crc >> 8);
    return crc ^ 0xFFFFFFFFu;
}

// Only the first `players` seats are looked at. The seats section is written only when some seat
// is marked, and the record section only when the record is not empty.
QByteArray encodeTrailer(const Trailer &trailer, int players, const QByteArray &game)
{
    bool marked = false;
    for (int p = 0; p < players; ++p)
        marked = marked || trailer.seats[p].any();
    if (!marked && trailer.record.isEmpty())
        return {};

    QByteArray seats;
    if (marked)
        for (int p = 0; p < players; ++p)
            seats.append(char(seatByte(trailer.seats[p])));

    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out.setByteOrder(QDataStream::LittleEndian);
    const std::pair<int, const QByteArray *> sections[] = {{TrailerSeatsTag, &seats}, {TrailerRecordTag, &trailer.record}};
    // The size goes into the header, so it is summed before anything is written: seats for 2
    // players and no record give 14 + 4 + 6 + 2 = 26 bytes.
    quint32 size = TrailerHeaderSize + TrailerCheckSize;
    for (const auto &[tag, body] : sections)
        if (!body->isEmpty())
            size += TrailerSectionHeaderSize + quint32(body->size());
    out.writeRawData(TrailerMagic, 4);
    out << quint16(TrailerVersion) << size << crc32(game);
    for (const auto &[tag, body] : sections) {
        if (body->isEmpty())
            continue;
        out << quint16(tag) << quint32(body->size());
        out.writeRawData(body->constData(), int(body->size()));
    }
    // The trailer check covers every byte written so far, magic included, and is the last field,
    // so the result is exactly `size` bytes long.
    out << crc32(bytes);
    return bytes;
}

TrailerFault decodeTrailer(const QByteArray &rest, int players, const QByteArray &game, Trailer &result)
{
    // Cleared first, so every early return below leaves the caller's trailer empty.
    result = {};
    // Anything not starting with the magic, an empty `rest` included, is taken as no trailer at
    // all.
    if (!rest.startsWith(magic()))
        return TrailerFault::None;
    if (rest.size() < TrailerHeaderSize)
        return TrailerFault::CutShort;
    if (u16At(rest, 4) != TrailerVersion)
        return TrailerFault::Newer;
    const quint32 size = u32At(rest, 6);
    // Too small to hold the header and the check, or larger than any trailer this program writes,
    // counts as damaged even when the file holds that many bytes.
    if (size < quint32(TrailerHeaderSize + TrailerCheckSize) || size > quint32(MaxTrailerSize))
        return TrailerFault::Damaged;
    if (size > quint32(rest.size()))
        return TrailerFault::CutShort;
    // Bytes past `size` are ignored; the trailer check sits at offset checked.size().
    const QByteArray checked = rest.left(qsizetype(size) - TrailerCheckSize);
    if (u32At(rest, checked.size()) != crc32(checked))
        return TrailerFault::Damaged;
    // The game check is compared only after the trailer's own check has passed, so a corrupted
    // trailer reads as Damaged and not as OtherGame.
    if (u32At(rest, 10) != crc32(game))
        return TrailerFault::OtherGame;

    Trailer trailer;
    bool seatsSeen = false;
    bool recordSeen = false;
    qsizetype at = TrailerHeaderSize;
    while (at < checked.size()) {
        if (checked.size() - at < TrailerSectionHeaderSize)
            return TrailerFault::Damaged;
        const quint16 tag = u16At(checked, at);
        const quint32 length = u32At(checked, at + 2);
        at += TrailerSectionHeaderSize;
        // Each section must fit within `checked`, so none can run into the trailer check; the
        // comparison is unsigned, so a huge length cannot wrap around.
        if (length > quint32(checked.size() - at))
            return TrailerFault::Damaged;
        const QByteArray body = checked.mid(at, qsizetype(length));
        at += qsizetype(length);
        // A second record or an empty one counts as damage, since encodeTrailer never writes
        // either.
        if (tag == TrailerRecordTag) {
            if (recordSeen || body.isEmpty())
                return TrailerFault::Damaged;
            recordSeen = true;
            trailer.record = body;
            continue;
        }
        // An unknown section's body has already been stepped over, so parsing continues at the
        // next tag.
        if (tag != TrailerSeatsTag)
            continue; // a later version's section
        if (seatsSeen || body.size() != players)
            return TrailerFault::Damaged;
        seatsSeen = true;
        for (int p = 0; p < players; ++p) {
            const quint8 byte = quint8(body[p]);
            if (byte & ~KnownSeatMarks)
                return TrailerFault::Damaged;
            trailer.seats[p] = seatMarks(byte);
        }
    }
    // The result is set only when every section has been read, so part of a trailer never reaches
    // the caller.
    result = trailer;
    return TrailerFault::None;
}

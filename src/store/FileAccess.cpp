#include "store/FileAccess.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>

QString FileProblem::message(const QString &path, Language language) const
{
    QStringList args{QDir::toNativeSeparators(path)};
    args += details;
    return filledText(what, language, args);
}

MaybeProblem readWholeFile(const QString &path, qint64 maxBytes, QByteArray &bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return FileProblem{Text::FileCannotOpen, {file.errorString()}};
    // Read as far as one byte past the limit, in pieces: asking QFile for the
    // whole limit at once would allocate all of it for every file read.
    bytes.clear();
    char piece[16384];
    while (bytes.size() <= maxBytes) {
        const qint64 got = file.read(piece, std::min<qint64>(sizeof piece, maxBytes + 1 - bytes.size()));
        if (got <= 0)
            break;
        bytes.append(piece, qsizetype(got));
    }
    if (bytes.size() > maxBytes) {
        const qint64 size = std::max<qint64>(file.size(), bytes.size());
        bytes.clear();
        return FileProblem{Text::FileTooLong, {QString::number(size), QString::number(maxBytes)}};
    }
    if (file.error() != QFileDevice::NoError)
        return FileProblem{Text::FileCannotOpen, {file.errorString()}};
    return std::nullopt;
}

MaybeProblem writeWholeFile(const QString &path, const QByteArray &bytes)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return FileProblem{Text::FileCannotWrite, {file.errorString()}};
    // QSaveFile buffers the bytes and writes them out at commit, where a
    // failure to write them would go unnoticed and a short file would replace
    // the old one: they are flushed here, and a failure cancels the save.
    if (file.write(bytes) != bytes.size() || !file.flush()) {
        const QString reason = file.errorString();
        file.cancelWriting();
        return FileProblem{Text::FileCannotWrite, {reason}};
    }
    if (!file.commit())
        return FileProblem{Text::FileCannotWrite, {file.errorString()}};
    return std::nullopt;
}

// SPDX-License-Identifier: GPL-3.0-or-later
#include "store/FileAccess.h"

#include "play/FilePlace.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <algorithm>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {

// A folder, a device, a pipe, a socket or a loop of links is never one of our
// files, and opening a pipe would wait for a writer for ever.
FileProblem notOrdinary() { return FileProblem{Text::FileNotOrdinary, {}}; }

// Opens `path` for reading only if it is an ordinary file, without waiting on
// whatever else it may be.
MaybeProblem openOrdinaryFile(const QString &path, QFile &file)
{
#ifdef Q_OS_UNIX
    // Not blocking in open, then looking at what was opened: no other
    // program can swap a pipe in between the look and the open.
    const QByteArray name = QFile::encodeName(path);
    const int fd = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        const int error = errno;
        // a socket cannot be opened at all, nor a loop of links
        if (error == ELOOP || filePlace(path) == FilePlace::Other)
            return notOrdinary();
        return FileProblem{Text::FileCannotOpen, {qt_error_string(error)}};
    }
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        return notOrdinary();
    }
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return FileProblem{Text::FileCannotOpen, {file.errorString()}};
    }
#else
    const QFileInfo info(path);
    if (info.exists() && !info.isFile())
        return notOrdinary();
    file.setFileName(path);
    if (!file.open(QIODevice::ReadOnly))
        return FileProblem{Text::FileCannotOpen, {file.errorString()}};
#endif
    return std::nullopt;
}

// QSaveFile writes the new content beside the file, under the file's name and
// a suffix of seven characters, and only then puts it in the file's place: a
// name that leaves no room for the suffix cannot be replaced safely.
constexpr int SaveSuffixLength = 7;

// A write killed at the moment its new content takes the file's place can
// leave that content beside the file, under the file's name, a dot and six
// random letters of both cases, where nothing would ever remove it. Such a
// leftover of ours that has not been touched for a while (no other copy of
// the program is still writing it) goes before the next write of the file. A
// name a person would give, in one case like "backup", is never taken for one.
constexpr int TemporarySuffixLength = SaveSuffixLength - 1;
constexpr qint64 StaleAfterSeconds = 60;

bool isTemporarySuffix(QStringView suffix)
{
    const auto upper = [](QChar c) { return c >= u'A' && c <= u'Z'; };
    const auto lower = [](QChar c) { return c >= u'a' && c <= u'z'; };
    return suffix.size() == TemporarySuffixLength
        && std::all_of(suffix.begin(), suffix.end(), [&](QChar c) { return upper(c) || lower(c); })
        && std::any_of(suffix.begin(), suffix.end(), upper) && std::any_of(suffix.begin(), suffix.end(), lower);
}

void removeStaleTemporaries(const QFileInfo &file)
{
    const QDir folder = file.absoluteDir();
    const QString prefix = file.fileName() + u'.';
    const QDateTime stale = QDateTime::currentDateTimeUtc().addSecs(-StaleAfterSeconds);
    const QFileInfoList entries = folder.entryInfoList(QDir::Files | QDir::Hidden | QDir::NoSymLinks);
    for (const QFileInfo &entry : entries) {
        const QString name = entry.fileName();
        if (!name.startsWith(prefix) || !isTemporarySuffix(QStringView(name).mid(prefix.size())))
            continue;
#ifdef Q_OS_UNIX
        if (entry.ownerId() != ::geteuid())
            continue;
#endif
        if (entry.lastModified().toUTC() < stale)
            QFile::remove(entry.absoluteFilePath());
    }
}

int longestSafeName(const QString &folder)
{
    long longest = 255;
#ifdef Q_OS_UNIX
    const long limit = ::pathconf(QFile::encodeName(folder).constData(), _PC_NAME_MAX);
    if (limit > 0)
        longest = limit;
#else
    Q_UNUSED(folder);
#endif
    return int(longest) - SaveSuffixLength;
}

} // namespace

bool isMissing(const QString &path)
{
    return filePlace(path) == FilePlace::Missing;
}

QString FileProblem::message(const QString &path, Language language) const
{
    QStringList args{QDir::toNativeSeparators(path)};
    args += details;
    return filledText(what, language, args);
}

MaybeProblem readWholeFile(const QString &path, qint64 maxBytes, QByteArray &bytes)
{
    QFile file;
    if (MaybeProblem problem = openOrdinaryFile(path, file))
        return problem;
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
    // QSaveFile would put a new file in the place of the pipe, the device or
    // the loop of links.
    if (filePlace(path) == FilePlace::Other)
        return notOrdinary();
    const QFileInfo target(path);
    const QFileInfo written(target.isSymLink() ? target.symLinkTarget() : target.absoluteFilePath());
    const int nameLength = int(QFile::encodeName(written.fileName()).size());
    const int longest = longestSafeName(written.absolutePath());
    if (nameLength > longest)
        return FileProblem{Text::FileNameTooLong, {QString::number(nameLength), QString::number(longest)}};
    removeStaleTemporaries(written);
    // Unbuffered, each write reaches the system at once: a write that goes out
    // in part says nothing, and only the next one hears from the system why
    // the rest cannot follow. A failure cancels the save.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return FileProblem{Text::FileCannotWrite, {file.errorString()}};
    for (qint64 done = 0; done < bytes.size();) {
        const qint64 wrote = file.write(bytes.constData() + done, bytes.size() - done);
        if (wrote <= 0) {
            const QString reason = file.errorString();
            file.cancelWriting();
            return FileProblem{Text::FileCannotWrite, {reason}};
        }
        done += wrote;
    }
    if (!file.commit())
        return FileProblem{Text::FileCannotWrite, {file.errorString()}};
    return std::nullopt;
}

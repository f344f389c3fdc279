// SPDX-License-Identifier: GPL-3.0-or-later
#include "play/FilePlace.h"

#include <QFile>
#include <QFileInfo>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <sys/stat.h>
#endif

FilePlace filePlace(const QString &path)
{
#ifdef Q_OS_UNIX
    struct stat info {};
    if (::stat(QFile::encodeName(path).constData(), &info) == 0)
        return S_ISREG(info.st_mode) ? FilePlace::Ordinary : FilePlace::Other;
    if (errno == ELOOP)
        return FilePlace::Other;
    // a file the folder does not let us look at is left to the open to report
    return errno == ENOENT || errno == ENOTDIR ? FilePlace::Missing : FilePlace::Ordinary;
#else
    const QFileInfo info(path);
    return !info.exists() ? FilePlace::Missing : info.isFile() ? FilePlace::Ordinary : FilePlace::Other;
#endif
}

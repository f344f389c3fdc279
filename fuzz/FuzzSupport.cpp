// SPDX-License-Identifier: GPL-3.0-or-later
#include "FuzzSupport.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>
#include <memory>

namespace {

// Drops every message.
void quiet(QtMsgType, const QMessageLogContext &, const QString &) {}

} // namespace

namespace Fuzz {

void setUp()
{
    // A second call, or a program that already has an application, leaves it as it is.
    if (QCoreApplication::instance())
        return;
    // These are static because QCoreApplication holds on to argc and argv for its whole life.
    static int argc = 1;
    static char name[] = "fuzz";
    static char *argv[] = {name, nullptr};
    if (!verbose()) {
        // The handler is installed before the application is built, so messages from its
        // construction are dropped too.
        qInstallMessageHandler(quiet);
        QLoggingCategory::setFilterRules(QStringLiteral("*.debug=false\n*.info=false"));
    }
    static QCoreApplication app(argc, argv);
}

bool verbose()
{
    // The variable is read once; later changes to the environment are not seen.
    static const bool on = qEnvironmentVariableIsSet("ZARN_FUZZ_VERBOSE");
    return on;
}

QString scratchDir()
{
    // The folder is created on first use and goes away with the QTemporaryDir when the program
    // exits.
    static std::unique_ptr<QTemporaryDir> dir = [] {
        // in memory where there is such a place: every save syncs its file to disk
        const bool shm = QFileInfo(QStringLiteral("/dev/shm")).isWritable();
        auto made = shm ? std::make_unique<QTemporaryDir>(QStringLiteral("/dev/shm/zarn-fuzz-XXXXXX"))
                        : std::make_unique<QTemporaryDir>();
        if (!made->isValid())
            broken("no scratch folder");
        return made;
    }();
    return dir->path();
}

void clearScratch()
{
    QDir dir(scratchDir());
    // This removes only files, hidden ones included; subfolders stay.
    for (const QString &name : dir.entryList(QDir::Files | QDir::Hidden))
        dir.remove(name);
}

QString putFile(const QString &name, const QByteArray &bytes)
{
    const QString path = QDir(scratchDir()).filePath(name);
    QFile file(path);
    // A short write counts as a failure, just as a failed open does.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
        broken("scratch file not written", path);
    return path;
}

QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    // An unreadable file and an empty one give the same result.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void broken(const char *what, const QString &detail)
{
    std::fprintf(stderr, "BROKEN: %s %s\n", what, qPrintable(detail));
    // stderr is flushed before abort so that the message is not lost with the process.
    std::fflush(stderr);
    std::abort();
}

} // namespace Fuzz

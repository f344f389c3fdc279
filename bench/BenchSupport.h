// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Small helpers every benchmark uses: the machine it ran on, medians, and the
// memory of a process as the kernel counts it.

#include <QFile>
#include <QList>
#include <QString>
#include <QSysInfo>
#include <QThread>

#include <algorithm>
#include <cstdio>
#include <sys/types.h>

namespace Bench {

inline QString cpuModel()
{
    QFile cpuinfo(QStringLiteral("/proc/cpuinfo"));
    if (cpuinfo.open(QIODevice::ReadOnly))
        for (const QByteArray &line : cpuinfo.readAll().split('\n'))
            if (line.startsWith("model name"))
                return QString::fromLatin1(line.mid(line.indexOf(':') + 1).trimmed());
    return QStringLiteral("unknown");
}

inline void printMachine()
{
    std::printf("machine: %s, %d cores, %s\n", qPrintable(cpuModel()), QThread::idealThreadCount(),
                qPrintable(QSysInfo::prettyProductName()));
}

// The value at fraction `q` (0.5: the median) of the sorted samples.
inline double quantile(QList<double> samples, double q)
{
    if (samples.isEmpty())
        return 0;
    std::sort(samples.begin(), samples.end());
    const qsizetype at = std::min<qsizetype>(samples.size() - 1, qsizetype(q * double(samples.size())));
    return samples.at(at);
}

inline double median(const QList<double> &samples) { return quantile(samples, 0.5); }

// A field of /proc/<pid>/status in kB (VmHWM: peak resident memory, VmRSS:
// resident now); -1 when it cannot be read. pid 0 is this process.
inline long statusKb(pid_t pid, const char *field)
{
    QFile status(pid == 0 ? QStringLiteral("/proc/self/status") : QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray key = QByteArray(field) + ':';
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith(key))
            return line.mid(key.size()).trimmed().split(' ').value(0).toLong();
    return -1;
}

inline double mib(long kb) { return double(kb) / 1024.0; }

} // namespace Bench

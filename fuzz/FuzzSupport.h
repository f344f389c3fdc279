// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What every fuzz target needs: a quiet Qt with an event dispatcher, a scratch
// folder for the files a reader opens, and a way to stop on a broken promise.

#include <QByteArray>
#include <QString>

#include <cstddef>
#include <cstdint>

namespace Fuzz {

// Sets Qt up once: a core application (timers need its dispatcher) and no
// log output, which would cost more than the code under test — unless
// ZARN_FUZZ_VERBOSE is set, for looking into one input by hand.
void setUp();

// Whether ZARN_FUZZ_VERBOSE asks for a trace of what the target does.
bool verbose();

// A folder of the process's own (in memory where possible), created once.
QString scratchDir();

// Removes every file of the scratch folder, so that no input depends on the
// ones before it.
void clearScratch();

// Replaces the file `name` in the scratch folder with `bytes`; its full path.
QString putFile(const QString &name, const QByteArray &bytes);

// What a file holds now; empty when it cannot be read.
QByteArray fileBytes(const QString &path);

// Stops the run with a message when a promise of the code under test is broken.
[[noreturn]] void broken(const char *what, const QString &detail = {});

inline QByteArray bytesOf(const uint8_t *data, size_t size)
{
    return QByteArray(reinterpret_cast<const char *>(data), qsizetype(size));
}

} // namespace Fuzz

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size);

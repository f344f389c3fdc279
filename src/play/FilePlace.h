// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// What a path leads to, links followed, found out without opening it: opening
// a pipe would wait for a writer for ever.
enum class FilePlace {
    Missing,  // nothing, or a link that leads to nothing (a write creates what it names)
    Ordinary, // an ordinary file, or a link to one
    Other,    // a folder, a device, a pipe, a socket or a loop of links
};

FilePlace filePlace(const QString &path);

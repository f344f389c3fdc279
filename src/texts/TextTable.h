// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "texts/Texts.h"

#include <cstddef>

// One text in both languages, as the table holds it (Latin-1).
struct TextEntry {
    Text id;
    struct {
        const char *english;
        const char *serbian;
    } texts;
};

// Every text by name; the order does not matter, the lookup indexes them.
extern const TextEntry TextTable[];
extern const std::size_t TextTableSize;

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "texts/Texts.h"

#include <cstddef>

// One text as the program is written: its English wording and its name. The
// name goes with the wording to a translator, tells which text it is, and keeps
// apart two texts that read alike in English but not in another language.
struct TextEntry {
    Text id;
    struct {
        const char *english;
        const char *name;
    } source;
};

// The context every text is translated in.
inline constexpr const char *TextContext = "Zarn";

// Every text by name; the order does not matter, the lookup indexes them.
extern const TextEntry TextTable[];
extern const std::size_t TextTableSize;

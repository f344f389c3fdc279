// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "texts/Texts.h"

#include <initializer_list>
#include <span>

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

// Every text by name, kept in a file for each part of the program it serves;
// the order does not matter, the lookup indexes them.
// WindowTexts.cpp: the game's windows, menus and files; FeatureTexts.cpp:
// screen readers, computer players, hints, replay, review and statistics;
// NetworkTexts.cpp: the network game.
extern const std::span<const TextEntry> WindowTexts;
extern const std::span<const TextEntry> FeatureTexts;
extern const std::span<const TextEntry> NetworkTexts;

// Hands every text of the three to `visit`.
template <typename Visit> void forEveryText(Visit visit)
{
    for (const std::span<const TextEntry> *texts : {&WindowTexts, &FeatureTexts, &NetworkTexts})
        for (const TextEntry &entry : *texts)
            visit(entry);
}

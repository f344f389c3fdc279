// SPDX-License-Identifier: GPL-3.0-or-later
#include "texts/Texts.h"

#include "texts/TextTable.h"

#include <algorithm>
#include <array>

namespace {

// Every text in both languages, indexed by name; one empty pair past the end
// answers a name the table does not know.
using Strings = std::array<std::array<QString, 2>, std::size_t(Text::Count) + 1>;

// Kept out of line so that the lookup below stays a few instructions.
Q_NEVER_INLINE Strings buildStrings()
{
    // The characters are made once and kept for the life of the program; the
    // strings handed out only view them, so copying one into a label or a
    // caption, thousands of times a game, counts no references.
    static const Strings *const characters = [] {
        auto *made = new Strings;
        for (std::size_t i = 0; i < TextTableSize; ++i) {
            const TextEntry &entry = TextTable[i];
            (*made)[std::size_t(entry.id)] = {QString::fromLatin1(entry.texts.english),
                                              QString::fromLatin1(entry.texts.serbian)};
        }
        return made;
    }();
    Strings views;
    for (std::size_t i = 0; i < views.size(); ++i)
        for (std::size_t l = 0; l < 2; ++l)
            if (const QString &kept = (*characters)[i][l]; !kept.isNull())
                views[i][l] = QString::fromRawData(kept.constData(), kept.size());
    return views;
}

} // namespace

const QString &text(Text id, Language language)
{
    // Built once: handing out a shared QString costs no allocation.
    static const Strings strings = buildStrings();
    const std::size_t index = std::min(std::size_t(id), std::size_t(Text::Count));
    return strings[index][language == Language::English ? 0 : 1];
}

QString filledText(Text id, Language language, const QStringList &args)
{
    const QString &pattern = text(id, language);
    switch (args.size()) {
    case 0: return pattern;
    case 1: return pattern.arg(args[0]);
    case 2: return pattern.arg(args[0], args[1]);
    case 3: return pattern.arg(args[0], args[1], args[2]);
    case 4: return pattern.arg(args[0], args[1], args[2], args[3]);
    default: return pattern.arg(args[0], args[1], args[2], args[3], args[4]);
    }
}

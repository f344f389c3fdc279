// SPDX-License-Identifier: GPL-3.0-or-later
#include "texts/Texts.h"

#include "texts/Languages.h"
#include "texts/TextTable.h"

#include <QTranslator>

#include <algorithm>
#include <array>
#include <atomic>
#include <mutex>

namespace {

// Every text of one language, indexed by name; one empty string past the end
// answers a name the table does not know.
using Strings = std::array<QString, std::size_t(Text::Count) + 1>;

constexpr std::size_t LanguageSlots = 2 + MaxFurtherLanguages;

// The wording of every text in `language`: the translation's where it has
// one, the English otherwise.
Strings wordingIn(Language language)
{
    QTranslator translation;
    const QString file = translationResource(language);
    const bool translated = !file.isEmpty() && translation.load(file);
    Strings wording;
    forEveryText([&](const TextEntry &entry) {
        QString words;
        if (translated)
            words = translation.translate(TextContext, entry.source.english, entry.source.name);
        if (words.isEmpty())
            words = QString::fromUtf8(entry.source.english);
        wording[std::size_t(entry.id)] = words;
    });
    return wording;
}

// A language's texts: the characters, made once and kept for the life of the
// program, and the strings handed out, which only view them, so that copying
// one into a label or a caption, thousands of times a game, counts no references.
struct LanguageTexts {
    Strings characters;
    Strings views;
};

// Kept out of line so that the lookup below stays a few instructions.
Q_NEVER_INLINE const LanguageTexts *buildTexts(Language language)
{
    auto *made = new LanguageTexts{wordingIn(language), {}};
    for (std::size_t i = 0; i < made->views.size(); ++i)
        if (const QString &kept = made->characters[i]; !kept.isNull())
            made->views[i] = QString::fromRawData(kept.constData(), kept.size());
    return made;
}

// A language's texts, read from its translation the first time it is asked
// for: a program that stays in English never opens one.
const Strings &stringsOf(Language language)
{
    static std::array<std::atomic<const LanguageTexts *>, LanguageSlots> made {};
    static std::mutex making;
    std::size_t slot = std::size_t(language);
    if (slot >= LanguageSlots)
        slot = std::size_t(Language::English);
    if (const LanguageTexts *ready = made[slot].load(std::memory_order_acquire))
        return ready->views;
    const std::lock_guard lock(making);
    if (!made[slot].load(std::memory_order_relaxed))
        made[slot].store(buildTexts(Language(slot)), std::memory_order_release);
    return made[slot].load(std::memory_order_relaxed)->views;
}

} // namespace

const QString &text(Text id, Language language)
{
    const std::size_t index = std::min(std::size_t(id), std::size_t(Text::Count));
    return stringsOf(language)[index];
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

// SPDX-License-Identifier: GPL-3.0-or-later
#include "texts/Languages.h"

#include <QDir>

namespace {

const QString TranslationFolder = QStringLiteral(":/i18n/");
const QString SerbianCode = QStringLiteral("sr");

// The codes of the further translations present, looked up once: the
// resources do not change while the program runs.
const QStringList &furtherCodes()
{
    static const QStringList codes = [] {
        // the names are matched by hand: a name filter would bring in the
        // regular-expression engine at every start for one listing
        const QString prefix = QStringLiteral("zarn_"), suffix = QStringLiteral(".qm");
        QStringList found;
        const QStringList files = QDir(TranslationFolder).entryList(QDir::Files, QDir::Name);
        for (const QString &file : files) {
            if (!file.startsWith(prefix) || !file.endsWith(suffix) || file.size() <= prefix.size() + suffix.size())
                continue;
            const QString code = file.mid(prefix.size(), file.size() - prefix.size() - suffix.size());
            if (code != SerbianCode && found.size() < MaxFurtherLanguages)
                found.append(code);
        }
        return found;
    }();
    return codes;
}

} // namespace

QList<Language> furtherLanguages()
{
    QList<Language> languages;
    for (qsizetype i = 0; i < furtherCodes().size(); ++i)
        languages.append(Language(int(Language::Serbian) + 1 + i));
    return languages;
}

QString languageCode(Language language)
{
    if (language == Language::English)
        return QStringLiteral("en");
    if (language == Language::Serbian)
        return SerbianCode;
    const qsizetype further = qsizetype(language) - qsizetype(Language::Serbian) - 1;
    return further < furtherCodes().size() ? furtherCodes()[further] : QString();
}

QString translationResource(Language language)
{
    if (language == Language::English)
        return {};
    const QString code = languageCode(language);
    return code.isEmpty() ? QString() : TranslationFolder + QStringLiteral("zarn_") + code + QStringLiteral(".qm");
}

QString languageOwnName(Language language)
{
    const QString &own = text(Text::LanguageName, language);
    if (language != Language::English && own == text(Text::LanguageName, Language::English))
        return languageCode(language);
    return own;
}

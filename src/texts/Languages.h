// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "texts/Texts.h"

#include <QList>
#include <QString>

// The translations the program carries: zarn_<code>.qm among its resources
// under /i18n, built from translations/zarn_<code>.ts. Serbian is "sr"; every
// other translation found is a further language, numbered after Serbian in
// the order of the codes.

// The further languages present, in that order; none in a program that
// carries Serbian alone.
QList<Language> furtherLanguages();

// A language's code: "en" for English, the translation's code otherwise.
QString languageCode(Language language);

// The name a further language calls itself, for the Language menu: the
// translation's own wording of it, or its code where the translation leaves it out.
QString languageOwnName(Language language);

// The resource that holds a language's translation; empty for English and for
// a language whose translation is not present.
QString translationResource(Language language);

// The most further languages the program takes; translations past them are left out.
inline constexpr int MaxFurtherLanguages = 14;

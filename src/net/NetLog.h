// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLoggingCategory>

// Connections and dropped messages; quiet unless QT_LOGGING_RULES asks for "zarn.net.info=true" or "zarn.net.debug=true".
Q_DECLARE_LOGGING_CATEGORY(lcNet)

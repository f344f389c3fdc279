// SPDX-License-Identifier: GPL-3.0-or-later
#include "net/NetLog.h"

// Only warnings show by default; info and debug need logging rules.
Q_LOGGING_CATEGORY(lcNet, "zarn.net", QtWarningMsg)

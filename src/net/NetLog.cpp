#include "net/NetLog.h"

Q_LOGGING_CATEGORY(lcNet, "zarn.net", QtWarningMsg)

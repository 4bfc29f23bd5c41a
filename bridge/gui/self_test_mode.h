// Whether the scripted self-checks run: the self-test variable is present in the environment (even
// empty). The window and the receive control then add machine-readable lines on standard error.
#pragma once

#include <QtGlobal>

inline bool bridgeSelfTestMode() { return qEnvironmentVariableIsSet("QARN_BRIDGE_GUI_SELFTEST"); }

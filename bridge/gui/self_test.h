// Scripted self-checks of the window, switched on by QARN_BRIDGE_GUI_* variables: machine-readable lines on
// standard error and one scenario that normally ends with the orderly quit.
#pragma once

#include <QString>

class BridgeWindow;

// "state=<hero text> startEnabled=0|1 stopEnabled=0|1".
QString stateText(const BridgeWindow& window);
// Run once, 1500 ms after start, when QARN_BRIDGE_GUI_SELFTEST is set.
void runSelfTest(BridgeWindow* window);

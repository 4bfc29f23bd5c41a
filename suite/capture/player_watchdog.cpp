/*
 * Holds the one set of stop times the program uses, read by reference.
 */
#include "capture/player_watchdog.h"

namespace {
PlayerWatchdogTimes current;
}

const PlayerWatchdogTimes& playerWatchdogTimes() { return current; }

void setPlayerWatchdogTimesForTest(const PlayerWatchdogTimes& times) { current = times; }

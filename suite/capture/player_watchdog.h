// The player's stop watchdog: how long a stopped player may take to end before it is terminated,
// and how long after that before it is killed. Tests shorten them; the program never does.
#pragma once

struct PlayerWatchdogTimes {
    int stopOverdueMs = 8000;  // "stop" sent -> terminate()
    int killAfterMs = 1500;    // terminate() -> kill()
    int reportedSeconds = 8;   // the number the log lines name
};

const PlayerWatchdogTimes& playerWatchdogTimes();
// Test seam: replaces the times until the next call.
void setPlayerWatchdogTimesForTest(const PlayerWatchdogTimes& times);

// FarlinkCli's statistics: the change test, the quiet-mode throttle and the printed lines.
#pragma once

#include <cstdint>
#include <string>

namespace farlink_cli {

// One reading of the receiver's counters (taken without locks, so fields may be from slightly
// different moments).
struct StatsSnapshot {
    uint64_t in = 0, out = 0, lost = 0, bad = 0, underrun = 0, drop = 0, pkt = 0;
    uint64_t wrong = 0, late = 0, xrun = 0;
    bool xrunKnown = false;
    uint64_t dsdDrop = 0, dsdIns = 0, dsdSkip = 0;
    double ppm = 0.0;
    bool hasSender = false;
};

uint64_t changeHash(const StatsSnapshot& s);

// The statistics line and the clock line.
std::string statsLines(const StatsSnapshot& s);
// The FINAL line and the diagnostics line.
std::string finalLines(const StatsSnapshot& s);

extern const char kQuietNotice[];

// Decides, interval by interval, whether the statistics are printed: always after a change; once
// nothing changes, a one-time notice and then every 30th unchanged interval.
class StatsThrottle {
public:
    struct Decision {
        bool notice = false;  // print kQuietNotice (before any statistics)
        bool stats = false;
    };
    Decision step(uint64_t hash);

private:
    uint64_t last_ = ~uint64_t(0);
    uint64_t unchanged_ = 0;
};

}  // namespace farlink_cli

/*
 * Turns a StatsSnapshot into the printed lines and decides how often they are worth printing.
 * changeHash folds the counters into one number, and StatsThrottle compares it with the number of
 * the step before, so one throttle object must see the intervals in order.
 */
#include "stats_report.h"

#include "log.h"

namespace farlink_cli {

using qarn_bridge_rx::formatLogLine;
using ull = unsigned long long;

const char kQuietNotice[] = "[bridge] 统计连续无变化(空闲或会话已停) ⇒ 之后每 30 s 才打一条\n";

uint64_t changeHash(const StatsSnapshot& s) {
    // Leaves out bad, drop, wrong, late, dsdSkip and ppm: a change in those alone counts as an
    // unchanged interval.
    return (s.in * 1000003ull) ^ s.out ^ (s.pkt << 7) ^ (s.lost << 13) ^ (s.underrun << 19) ^ (s.xrun << 23) ^
           (s.dsdDrop << 29) ^ (s.dsdIns << 31) ^ (s.hasSender ? 1ull : 0ull);
}

std::string statsLines(const StatsSnapshot& s) {
    // The casts give %llu the exact type it reads, whatever uint64_t is on the platform.
    return formatLogLine("[bridge] in=%llu out=%llu frames lost=%llu bad=%llu underrun=%llu drop=%llu pkt=%llu "
                         "wrong=%llu late=%llu xrun=%llu xrun_known=%d dsd_drop=%llu dsd_ins=%llu dsd_skip=%llu\n",
                         ull(s.in), ull(s.out), ull(s.lost), ull(s.bad), ull(s.underrun), ull(s.drop), ull(s.pkt),
                         ull(s.wrong), ull(s.late), ull(s.xrun), s.xrunKnown ? 1 : 0, ull(s.dsdDrop), ull(s.dsdIns),
                         ull(s.dsdSkip)) +
           formatLogLine("[bridge] clock ppm=%+.1f\n", s.ppm);
}

std::string finalLines(const StatsSnapshot& s) {
    return formatLogLine("[bridge] FINAL in=%llu out=%llu frames lost=%llu bad=%llu underrun=%llu drop=%llu "
                         "xrun=%llu xrun_known=%d dsd_drop=%llu dsd_ins=%llu\n",
                         ull(s.in), ull(s.out), ull(s.lost), ull(s.bad), ull(s.underrun), ull(s.drop), ull(s.xrun),
                         s.xrunKnown ? 1 : 0, ull(s.dsdDrop), ull(s.dsdIns)) +
           formatLogLine("[bridge] 诊断 late=%llu wrongStream=%llu\n", ull(s.late), ull(s.wrong));
}

StatsThrottle::Decision StatsThrottle::step(uint64_t hash) {
    Decision d;
    if (hash != last_) {
        last_ = hash;
        unchanged_ = 0;
        d.stats = true;
        return d;
    }
    // The notice belongs to the first unchanged interval after a change; a count that only a change
    // resets says that on its own.
    d.notice = unchanged_ == 0;
    ++unchanged_;
    // Counted after the increment: the 1st unchanged step brings only the notice, the 30th and the
    // 60th bring statistics.
    d.stats = unchanged_ % 30 == 0;
    return d;
}

}  // namespace farlink_cli

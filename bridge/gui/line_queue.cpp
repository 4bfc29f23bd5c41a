/*
 * A mutex guards both the entries and the scheduled_ flag, which ties the two sides together. The
 * push that finds the flag clear sets it and returns true, and a take that empties the queue
 * clears it, so one wake-up covers a whole run of lines.
 */
#include "line_queue.h"

#include <algorithm>

// With a bound of 1 the very first push would become a drop count and return false, and no drain
// would ever be asked for.
LineQueue::LineQueue(std::size_t bound) : bound_(std::max<std::size_t>(bound, 2)) {}

bool LineQueue::push(QString line)
{
    if (line.size() > kMaxLineLength) {
        line.truncate(kMaxLineLength);
        line += QStringLiteral(" …");
    }
    const std::lock_guard<std::mutex> lock(mutex_);
    if (!entries_.empty() && entries_.back().dropped > 0) {
        // Lines go on being left out until the drain has made room.
        if (entries_.size() >= bound_ / 2) {
            // With a bound of 2000, counting starts at the 2000th entry and goes on until fewer
            // than 1000 are left, so a flood leaves one long gap and not many short ones.
            ++entries_.back().dropped;
            return false;
        }
    } else if (entries_.size() + 1 >= bound_) {
        // The last place holds the count of what is left out from here on.
        entries_.push_back({QString(), 1});
        highWater_ = std::max(highWater_, entries_.size());
        return false;
    }
    entries_.push_back({std::move(line), 0});
    highWater_ = std::max(highWater_, entries_.size());
    const bool wake = !scheduled_;
    scheduled_ = true;
    return wake;
}

std::vector<LineQueue::Entry> LineQueue::take(std::size_t max, bool* more)
{
    std::vector<Entry> out;
    const std::lock_guard<std::mutex> lock(mutex_);
    const std::size_t n = std::min(max, entries_.size());
    out.reserve(n);
    for (std::size_t i = 0; i < n; ++i) {
        out.push_back(std::move(entries_.front()));
        entries_.pop_front();
    }
    scheduled_ = !entries_.empty();
    *more = scheduled_;
    return out;
}

std::size_t LineQueue::size() const
{
    const std::lock_guard<std::mutex> lock(mutex_);
    return entries_.size();
}

std::size_t LineQueue::highWater() const
{
    const std::lock_guard<std::mutex> lock(mutex_);
    return highWater_;
}

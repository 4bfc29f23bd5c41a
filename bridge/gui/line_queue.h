// The receiver's log lines on their way from its threads to the window: a bounded queue that the GUI
// thread empties a batch at a time. A flood of lines costs at most the bound; what did not fit is
// counted in one entry where the gap is.
#pragma once

#include <QString>

#include <cstddef>
#include <cstdint>
#include <deque>
#include <mutex>
#include <vector>

class LineQueue {
public:
    // A line, or with `dropped` > 0 the count of lines left out at this place.
    struct Entry {
        QString line;
        uint64_t dropped = 0;
    };
    // A line longer than this is cut (a datagram can carry a line of about 64 KiB).
    static constexpr qsizetype kMaxLineLength = 4096;

    explicit LineQueue(std::size_t bound);

    // Any thread. True when the queue was idle, so that the caller schedules a drain.
    bool push(QString line);
    // The GUI thread: up to `max` entries in order. When nothing remains the queue becomes idle again
    // (`*more` false) and the next push asks for a drain.
    std::vector<Entry> take(std::size_t max, bool* more);

    std::size_t bound() const { return bound_; }
    std::size_t size() const;
    // The most entries the queue has held at once.
    std::size_t highWater() const;

private:
    const std::size_t bound_;
    mutable std::mutex mutex_;
    std::deque<Entry> entries_;
    std::size_t highWater_ = 0;
    bool scheduled_ = false;
};

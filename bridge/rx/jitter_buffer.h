// The queue of received Audio payloads between the receive thread and the playback thread.
// Not locked itself: the receiver's lock guards it.
#pragma once

#include "protocol.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace qarn_bridge_rx {

class JitterBuffer {
public:
    // Never more than this is buffered, whatever the rate and setting (a sender's claims included).
    static constexpr uint64_t kMaxBytes = uint64_t(64) << 20;

    // Bytes kept at most: the byte rate times max(4 x bufferMs, 300) ms, and at most kMaxBytes.
    static uint64_t boundBytes(double bytesPerSecond, uint32_t bufferMs);
    static uint64_t boundBytes(const StreamFormat& f, uint32_t bufferMs) {
        return boundBytes(qarn_bridge_rx::bytesPerSecond(f), bufferMs);
    }

    // Appends a copy of the payload after dropping the oldest payloads that would exceed the bound
    // (a payload larger than the bound is still kept once everything older is gone). Returns the drops.
    uint64_t push(const uint8_t* data, size_t size, uint64_t bound);

    // Moves the oldest payload into chunk; while chunk is shorter than minBytes, appends the following ones.
    bool pop(std::vector<uint8_t>& chunk, uint64_t minBytes);

    void clear();
    bool empty() const { return count_ == 0; }
    uint64_t bytes() const { return bytes_; }
    size_t payloads() const { return count_; }
    double levelMs(double byteRate) const { return byteRate > 0.0 ? double(bytes_) / byteRate * 1000.0 : 0.0; }

private:
    std::vector<uint8_t>& front() { return slots_[head_]; }
    void dropFront();

    // A ring of payload buffers that keep their capacity: once it has grown to the stream's needs, pushing
    // and popping allocate nothing (a popped buffer is swapped with the caller's chunk and reused).
    std::vector<std::vector<uint8_t>> slots_;
    size_t head_ = 0;
    size_t count_ = 0;
    uint64_t bytes_ = 0;
};

// The buffer's level averaged over time: what it held between two readings, however the pushes and pops
// fell in between. A level read at one moment swings by a packet or a chunk with their timing, and a mean
// of the levels after each push lies a packet above what the buffer holds over time.
class LevelMeter {
public:
    // Before the buffer changes: it held `bytes` until now.
    void hold(uint64_t bytes, int64_t nowNs) {
        if (!started_) {
            started_ = true;
            from_ = nowNs;
        } else if (nowNs > since_) {
            area_ += double(bytes) * double(nowNs - since_);
        }
        since_ = nowNs;
    }
    // The average held since the last reading (`bytes` itself when no time has passed), and starts afresh.
    double take(uint64_t bytes, int64_t nowNs) {
        hold(bytes, nowNs);
        const double avg = nowNs > from_ ? area_ / double(nowNs - from_) : double(bytes);
        area_ = 0.0;
        from_ = nowNs;
        return avg;
    }
    void reset() { *this = LevelMeter(); }

private:
    bool started_ = false;
    int64_t from_ = 0;   // the reading's interval began here
    int64_t since_ = 0;  // the buffer's last change
    double area_ = 0.0;  // byte nanoseconds since from_
};

}  // namespace qarn_bridge_rx
